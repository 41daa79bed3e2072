#pragma once
// The level format's errors: each names the file, the line and the column where the fault is, and
// what is wrong, so that a level maker can go straight there.
#include <stdexcept>
#include <string>
#include <vector>

#include "levels/LevelDescription.h"

namespace game {

// Thrown by the level format's entry points: every error found, one line each, in file order.
class LevelFileError : public std::runtime_error {
public:
    explicit LevelFileError(std::vector<std::string> lines);
    explicit LevelFileError(const std::string& line) : LevelFileError(std::vector<std::string>{line}) {}
    const std::vector<std::string>& lines() const { return lines_; }

private:
    std::vector<std::string> lines_;
};

namespace levels {

// The errors of one level file, gathered so that a reader or checker can report them all at once.
class LevelErrors {
public:
    explicit LevelErrors(std::string file) : file_(std::move(file)) {}

    void Add(SourcePos at, const std::string& what);
    // A line that names its own file and place already; `at` sorts it among the others.
    void AddLine(const std::string& line, SourcePos at = {}) { lines_.push_back({at, line}); }
    bool empty() const { return lines_.empty(); }
    const std::string& file() const { return file_; }
    // The lines in file order ("file:line:column: what").
    std::vector<std::string> Lines() const;
    // Throws them all as one LevelFileError, if there are any.
    void ThrowIfAny() const;

private:
    struct Entry {
        SourcePos at;
        std::string line;
    };
    std::string file_;
    std::vector<Entry> lines_;
};

}  // namespace levels
}  // namespace game
