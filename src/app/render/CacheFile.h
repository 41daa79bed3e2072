#pragma once
// Files in the user's cache folder that keep what was made from something slow to make. A file
// keeps its key (a description of what it was made from) whole and a checksum of its contents, so
// a file made from anything else, or damaged, reads as missing and is made again.
//
// Files of one kind are named `kind-<version>-<key>.bin` (both hashes), the version being that of
// whatever makes them (a recipe, a set of shader sources). A new version's files replace the old
// ones: after writing, the kind's files of every version but this one and the one used most
// recently before it are removed (two, so that two builds used in turn do not make everything
// again at each start).
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace desktop {

// FNV-1a, 64 bits: enough to tell a damaged file, or to name one after its key.
std::uint64_t CacheHash(std::string_view bytes, std::uint64_t hash = 0xcbf29ce484222325ull);

// Where files of one kind and version go.
struct CacheShelf {
    std::filesystem::path folder;  // empty: nothing is kept
    std::string kind;              // the names' prefix: letters and digits
    std::string version;
};

// The shelf's file for `key`; empty when the folder is.
std::filesystem::path CacheFileFor(const CacheShelf& shelf, std::string_view key);

// The contents kept in `file` under `key`; nothing when there is no such file, or it was made
// under another key, or is damaged. A file read counts as used now.
std::optional<std::string> ReadCacheFile(const std::filesystem::path& file, std::string_view key);

// Written whole to a temporary file, then renamed: a reader never sees half a file. A folder that
// cannot be written keeps nothing (it is only made again next time).
void WriteCacheFile(const std::filesystem::path& file, std::string_view key, std::string_view contents);

// Removes the shelf's kind's files of other versions than its own and the one used most recently
// before it (files of the kind named otherwise, from older builds, count as one version), and
// partly written files left by a program that stopped while writing.
void PruneCacheShelf(const CacheShelf& shelf);

}  // namespace desktop
