/*
 * Gathers faults as finished text lines and throws them as one exception. Sorting is done on a
 * copy in Lines(), so the gathered list keeps the order of adding.
 */
#include "levels/LevelErrors.h"

#include <algorithm>

namespace game {

namespace {
std::string Joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const std::string& line : lines) all += (all.empty() ? "" : "\n") + line;
    return all;
}
}  // namespace

// The base class is initialised before lines_, so Joined reads the lines before they are moved
// away.
LevelFileError::LevelFileError(std::vector<std::string> lines) : std::runtime_error(Joined(lines)), lines_(std::move(lines)) {}

namespace levels {

void LevelErrors::Add(SourcePos at, const std::string& what) {
    std::string line = file_;
    // A line of 0 stands for no known place and gives just "file: what"; a column of 0 is written
    // as 1.
    if (at.line > 0) line += ":" + std::to_string(at.line) + ":" + std::to_string(std::max<std::size_t>(at.column, 1));
    lines_.push_back({at, line + ": " + what});
}

std::vector<std::string> LevelErrors::Lines() const {
    std::vector<Entry> sorted = lines_;
    // The sort is stable, so faults at the same place stay in the order they were added.
    std::stable_sort(sorted.begin(), sorted.end(), [](const Entry& a, const Entry& b) {
        return a.at.line != b.at.line ? a.at.line < b.at.line : a.at.column < b.at.column;
    });
    std::vector<std::string> lines;
    for (const Entry& e : sorted) lines.push_back(e.line);
    return lines;
}

void LevelErrors::ThrowIfAny() const {
    if (!empty()) throw LevelFileError(Lines());
}

}  // namespace levels
}  // namespace game
