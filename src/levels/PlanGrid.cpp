/*
 * Answers by row and column, from the legend and the neighbouring cells. It refers to the level
 * and measures the plan once, so the level must outlive it and keep its plan.
 */
#include "levels/PlanGrid.h"

#include <algorithm>

namespace game::levels {

PlanGrid::PlanGrid(const Level& level) : level_(level) {
    height_ = level.plan.size();
    for (auto& row : level.plan) width_ = std::max(width_, row.size());
}

char PlanGrid::LetterCharAt(std::size_t row, std::size_t col) const {
    if (row >= height_ || col >= level_.plan[row].size()) return ' ';
    return level_.plan[row][col];
}

const Letter* PlanGrid::LetterAt(std::size_t row, std::size_t col) const {
    auto it = level_.legend.find(LetterCharAt(row, col));
    return it == level_.legend.end() ? nullptr : &it->second;
}

bool PlanGrid::Walled(std::size_t row, std::size_t col) const {
    const Letter* l = LetterAt(row, col);
    return l && (l->kind == Kind::Wall || l->kind == Kind::Breakable || l->kind == Kind::Door);
}

nlohmann::json PlanGrid::Position(double row, double col, double y) const {
    // With 5 columns and a tile of 2, column 0 lies at x -4 and column 4 at 4. Rows count
    // southwards, so z is subtracted the other way round.
    const double x = (col - (static_cast<double>(width_) - 1) / 2) * level_.tile;
    const double z = ((static_cast<double>(height_) - 1) / 2 - row) * level_.tile;
    return {x, y, z};
}

bool PlanGrid::AlongZ(std::size_t row, std::size_t col) const {
    const bool leftRight = (col > 0 && Walled(row, col - 1)) || Walled(row, col + 1);
    const bool upDown = (row > 0 && Walled(row - 1, col)) || Walled(row + 1, col);
    // Walls both ways, or none, count as along x.
    return !leftRight && upDown;
}

}  // namespace game::levels
