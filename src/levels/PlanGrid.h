#pragma once
// The plan's grid: which letter stands in each cell, and where that cell is in the world.
#include <cstddef>

#include <nlohmann/json.hpp>

#include "levels/LevelDescription.h"

namespace game::levels {

class PlanGrid {
public:
    explicit PlanGrid(const Level& level);

    std::size_t width() const { return width_; }
    std::size_t height() const { return height_; }
    // ' ' outside the plan.
    char LetterCharAt(std::size_t row, std::size_t col) const;
    const Letter* LetterAt(std::size_t row, std::size_t col) const;
    bool Walled(std::size_t row, std::size_t col) const;
    // The centre of a plan cell; the plan's middle is the world's origin, north (+z) up.
    nlohmann::json Position(double row, double col, double y) const;
    // A door or breakable wall spans its cell across the way: along x between walls left and right,
    // else along z.
    bool AlongZ(std::size_t row, std::size_t col) const;

private:
    const Level& level_;
    std::size_t width_ = 0, height_ = 0;
};

}  // namespace game::levels
