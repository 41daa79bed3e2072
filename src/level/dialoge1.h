#pragma once
// A scripted story dialogue of six lines, typed one after another; 9.5 s after the sixth line
// begins the success dialog opens. Plays only in scenes 3 and 4.
#include <array>

#include "level/MissionTyper.h"

namespace game {

class dialoge1 : public MissionTyper {
public:
    std::string d1, d2, d3, d4, d5, d6;  // the lines
    float t1 = 0, t2 = 0, t3 = 0, t4 = 0, t5 = 0;  // how long lines 1 to 5 stay

    void Start() override;
    // Line n (2 to 6): after line n - 1's time the text is emptied, and 0.5 s later line n types.
    engine::Sequence NextLine(int n);
    engine::Sequence levelComplete();

    static void reflect(engine::Reflection<dialoge1>& r);

private:
    static constexpr double kBlankSeconds = 0.5;
    static constexpr int kLines = 6;
    const std::string& Line(int n) const;
    float StayTime(int n) const;
};

}  // namespace game
