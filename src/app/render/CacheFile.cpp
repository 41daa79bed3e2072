#include "render/CacheFile.h"

#include <array>
#include <cstdio>
#include <cstring>
#include <fstream>

#include <unistd.h>

namespace desktop {

namespace {

// A file: the header, then the key and the contents.
constexpr std::array<char, 8> kMagic{'C', 'B', 'C', 'A', 'C', 'H', 'E', '1'};
struct Header {
    std::array<char, 8> magic = kMagic;
    std::uint64_t keyLength = 0, contentLength = 0;
    std::uint64_t checksum = 0;  // of the contents
};

// Far above anything kept: a length past it is a damaged file, not a reason to allocate.
constexpr std::uintmax_t kLargestFile = 256u << 20;

}  // namespace

std::uint64_t CacheHash(std::string_view bytes, std::uint64_t hash) {
    for (unsigned char c : bytes) hash = (hash ^ c) * 0x100000001b3ull;
    return hash;
}

std::filesystem::path CacheFileFor(const std::filesystem::path& folder, std::string_view prefix, std::string_view key) {
    if (folder.empty()) return {};
    char hash[17];
    std::snprintf(hash, sizeof hash, "%016llx", static_cast<unsigned long long>(CacheHash(key)));
    return folder / (std::string(prefix) + "-" + hash + ".bin");
}

std::optional<std::string> ReadCacheFile(const std::filesystem::path& file, std::string_view key) {
    if (file.empty()) return std::nullopt;
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error || size < sizeof(Header) || size > kLargestFile) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    std::string content(static_cast<std::size_t>(size), '\0');
    if (!in.read(content.data(), static_cast<std::streamsize>(size))) return std::nullopt;
    Header header;
    std::memcpy(&header, content.data(), sizeof header);
    if (header.magic != kMagic || header.keyLength != key.size() ||
        sizeof header + header.keyLength + header.contentLength != content.size())
        return std::nullopt;
    if (std::string_view(content).substr(sizeof header, key.size()) != key) return std::nullopt;  // a hash shared by chance
    content.erase(0, sizeof header + key.size());
    if (CacheHash(content) != header.checksum) return std::nullopt;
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
    const std::filesystem::path partial = file.string() + "." + std::to_string(getpid()) + ".part";
    bool written = false;
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(&header), sizeof header);
        out.write(key.data(), static_cast<std::streamsize>(key.size()));
        out.write(contents.data(), static_cast<std::streamsize>(contents.size()));
        written = static_cast<bool>(out.flush());
    }
    if (written) std::filesystem::rename(partial, file, error);
    if (!written || error) std::filesystem::remove(partial, error);
}

}  // namespace desktop
