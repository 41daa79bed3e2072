/*
 * Keeps computed data in files named by kind, hashed version and hashed key. Reading checks the
 * header, the full key and a checksum, and anything that does not match counts as a miss. Writing
 * goes through a partial file that is renamed into place, and its failures are silent because a
 * lost entry is just a later miss. Reads refresh a file's modification time, which pruning then
 * uses to decide which version's files to keep.
 */
#include "render/CacheFile.h"

#include <array>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <vector>

#include <unistd.h>

namespace desktop {

namespace {

// A file: the header, then the key and the contents.
constexpr std::array<char, 8> kMagic{'C', 'B', 'C', 'A', 'C', 'H', 'E', '1'};
// Written and read back as raw memory, 32 bytes in the machine's own byte order. Changing the
// fields makes existing files unreadable, so the magic should change with them.
struct Header {
    std::array<char, 8> magic = kMagic;
    std::uint64_t keyLength = 0, contentLength = 0;
    std::uint64_t checksum = 0;  // of the contents
};

// Far above anything kept: a length past it is a damaged file, not a reason to allocate.
constexpr std::uintmax_t kLargestFile = 256u << 20;

// A partly written file this old belongs to a program that stopped before renaming it.
constexpr auto kAbandonedAfter = std::chrono::minutes(10);

// 16 digits with leading zeros, plus the terminator. The fixed width matters: VersionInName finds
// the parts of a name by position.
std::string Hex(std::uint64_t value) {
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
    return text;
}

// The version part of a file name of the kind (`kind-<version>-<key>.bin`); "" for a name of the
// kind in another form.
std::string VersionInName(const std::string& name, const std::string& kind) {
    // For the kind "mesh" the version starts at 5 and the key at 22, so a well-formed name is 42
    // characters long.
    const std::size_t versionAt = kind.size() + 1, keyAt = versionAt + 17;
    const bool shaped = name.size() == keyAt + 16 + 4 && name[keyAt - 1] == '-' && name.ends_with(".bin");
    return shaped ? name.substr(versionAt, 16) : std::string();
}

}  // namespace

// The FNV-1a step, with unsigned wrap-around intended. Passing an earlier result as `hash`
// continues it, so two pieces hash like their concatenation.
std::uint64_t CacheHash(std::string_view bytes, std::uint64_t hash) {
    for (unsigned char c : bytes) hash = (hash ^ c) * 0x100000001b3ull;
    return hash;
}

std::filesystem::path CacheFileFor(const CacheShelf& shelf, std::string_view key) {
    // No folder means no cache: the empty path makes ReadCacheFile miss and WriteCacheFile do
    // nothing.
    if (shelf.folder.empty()) return {};
    return shelf.folder / (shelf.kind + "-" + Hex(CacheHash(shelf.version)) + "-" + Hex(CacheHash(key)) + ".bin");
}

std::optional<std::string> ReadCacheFile(const std::filesystem::path& file, std::string_view key) {
    if (file.empty()) return std::nullopt;
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    // Checked before allocating; a missing file ends here too, through the error.
    if (error || size < sizeof(Header) || size > kLargestFile) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    std::string content(static_cast<std::size_t>(size), '\0');
    if (!in.read(content.data(), static_cast<std::streamsize>(size))) return std::nullopt;
    Header header;
    std::memcpy(&header, content.data(), sizeof header);
    // The lengths must account for the file exactly: a 5-byte key and 100 bytes of contents make
    // 137 bytes, so a truncated file is refused.
    if (header.magic != kMagic || header.keyLength != key.size() ||
        sizeof header + header.keyLength + header.contentLength != content.size())
        return std::nullopt;
    if (std::string_view(content).substr(sizeof header, key.size()) != key) return std::nullopt;  // a hash shared by chance
    content.erase(0, sizeof header + key.size());
    if (CacheHash(content) != header.checksum) return std::nullopt;
    // PruneCacheShelf reads this time as the last use. A failure to set it is ignored and the
    // contents are still returned.
    std::filesystem::last_write_time(file, std::filesystem::file_time_type::clock::now(), error);  // used now
    return content;
}

void WriteCacheFile(const std::filesystem::path& file, std::string_view key, std::string_view contents) {
    if (file.empty()) return;
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    Header header;
    header.keyLength = key.size();
    header.contentLength = contents.size();
    header.checksum = CacheHash(contents);
    // The process number keeps two programs writing the same entry out of each other's partial
    // file.
    const std::filesystem::path partial = file.string() + "." + std::to_string(getpid()) + ".part";
    bool written = false;
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(&header), sizeof header);
        out.write(key.data(), static_cast<std::streamsize>(key.size()));
        out.write(contents.data(), static_cast<std::streamsize>(contents.size()));
        // Flushed before the result is taken, so an error in writing out the buffer counts as a
        // failure.
        written = static_cast<bool>(out.flush());
    }
    // The rename replaces an older entry in one step, so a reader finds the old file or the new
    // one, not half of one.
    if (written) std::filesystem::rename(partial, file, error);
    if (!written || error) std::filesystem::remove(partial, error);
}

// Groups this kind's files by the version in their names, then deletes all but the current version
// and the one other used last. With the current version plus one used yesterday and one used last
// week, last week's goes.
void PruneCacheShelf(const CacheShelf& shelf) {
    if (shelf.folder.empty()) return;
    const std::string prefix = shelf.kind + "-", current = Hex(CacheHash(shelf.version));
    const auto now = std::filesystem::file_time_type::clock::now();
    struct Version {
        std::filesystem::file_time_type lastUsed = std::filesystem::file_time_type::min();
        std::vector<std::filesystem::path> files;
    };
    std::map<std::string, Version> versions;
    std::error_code error;
    // A folder that cannot be opened gives an empty iteration, not an exception.
    for (const auto& entry : std::filesystem::directory_iterator(shelf.folder, error)) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with(prefix)) continue;
        const auto changed = entry.last_write_time(error);
        if (error) continue;
        if (name.ends_with(".part")) {
            // A younger partial file may still be in another program's hands, so it is left alone.
            if (now - changed > kAbandonedAfter) std::filesystem::remove(entry.path(), error);
            continue;
        }
        if (!name.ends_with(".bin")) continue;
        // Names in another form share the entry "", which competes like any version that is not
        // current.
        Version& version = versions[VersionInName(name, shelf.kind)];
        // A version is as recent as its most recently used file.
        version.lastUsed = std::max(version.lastUsed, changed);
        version.files.push_back(entry.path());
    }
    // The version used most recently besides this one is kept too.
    auto previous = versions.end();
    // If the current version has no files yet, one older version is still kept.
    for (auto it = versions.begin(); it != versions.end(); ++it)
        if (it->first != current && (previous == versions.end() || it->second.lastUsed > previous->second.lastUsed)) previous = it;
    for (auto it = versions.begin(); it != versions.end(); ++it)
        if (it->first != current && it != previous)
            for (const auto& file : it->second.files) std::filesystem::remove(file, error);
}

}  // namespace desktop
