#pragma once
// Files in the user's cache folder that keep what was made from something slow to make. A file
// keeps its key (a description of what it was made from) whole and a checksum of its contents, so
// a file made from anything else, or damaged, reads as missing and is made again.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace desktop {

// FNV-1a, 64 bits: enough to tell a damaged file, or to name one after its key.
std::uint64_t CacheHash(std::string_view bytes, std::uint64_t hash = 0xcbf29ce484222325ull);

// `folder`/`prefix`-<hash of key>.bin; empty when the folder is.
std::filesystem::path CacheFileFor(const std::filesystem::path& folder, std::string_view prefix, std::string_view key);

// The contents kept in `file` under `key`; nothing when there is no such file, or it was made
// under another key, or is damaged.
std::optional<std::string> ReadCacheFile(const std::filesystem::path& file, std::string_view key);

// Written whole to a temporary file, then renamed: a reader never sees half a file. A folder that
// cannot be written keeps nothing (it is only made again next time).
void WriteCacheFile(const std::filesystem::path& file, std::string_view key, std::string_view contents);

}  // namespace desktop
