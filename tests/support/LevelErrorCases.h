#pragma once
// Level texts the reader must refuse, each with (a part of) the one-line error it gives.
#include <filesystem>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "levels/LevelErrors.h"
#include "levels/LevelFile.h"

namespace testkit {

struct LevelErrorCase {
    std::string text, error;
};

inline void ExpectLevelErrors(const std::vector<LevelErrorCase>& cases, const std::filesystem::path& assets) {
    for (const LevelErrorCase& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            game::ExpandLevelText(c.text, "bad.toml", assets);
            ADD_FAILURE() << "no error";
        } catch (const game::LevelFileError& e) {
            EXPECT_THAT(e.what(), ::testing::HasSubstr(c.error));
        }
    }
}

}  // namespace testkit
