#pragma once
// Linked shader programs kept between runs as the driver's own binaries, so a start loads them
// instead of compiling every shader again: one cache file a program, under the driver's name and
// the sources, so a binary another driver or another version of the shaders made is never used
// (nor a damaged one); the program is then built from source and its file written again.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "render/CacheFile.h"

namespace desktop {

struct ProgramBinary {
    std::uint32_t format = 0;  // the driver's name for the binary's format (a GLenum)
    std::vector<std::uint8_t> bytes;
};

class ProgramCache {
public:
    // Files in `folder`, of the programs of the shader sources of `version`; with an empty folder
    // nothing is kept. Writing a program removes those of older versions.
    explicit ProgramCache(std::filesystem::path folder, std::string version = "") : shelf_{std::move(folder), "program", std::move(version)} {}
    // The renderer's: "programs" in the user's cache folder, versioned by all the renderer's shader
    // sources. Tests may point it elsewhere.
    static ProgramCache& Shared();

    // The binary kept for the program of `source` built by `driver`; nothing when no file is
    // there, or it is stale or damaged.
    std::optional<ProgramBinary> Read(std::string_view driver, std::string_view source) const;
    void Write(std::string_view driver, std::string_view source, const ProgramBinary& binary) const;
    // The file a program is kept in (empty when nothing is kept).
    std::filesystem::path FileFor(std::string_view driver, std::string_view source) const;

private:
    CacheShelf shelf_;
};

}  // namespace desktop
