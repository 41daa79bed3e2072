/*
 * Packs a program's format and bytes into one string for the cache-file functions, and unpacks it
 * again. Read and Write derive the same path and key from driver and source and share one byte
 * layout, so a change to either side must be made in both. Shared ties its shelf to a hash of the
 * shader sources.
 */
#include "render/ProgramCache.h"

#include <cstring>
#include <string>

#include "render/Shaders.h"
#include "render/UserCache.h"

namespace desktop {

namespace {

// Kept under the driver's name and both sources; the contents are the format, then the binary.
std::string KeyOf(std::string_view driver, std::string_view source) {
    // The zero byte marks where the driver's name ends; without it "ab" with "c" and "a" with "bc"
    // would make the same key.
    return std::string(driver) + '\0' + std::string(source);
}

// Every source a program of the renderer is made from: a change to any of them is a new version.
std::string ShaderSourcesVersion() {
    // Each hash is passed into the next, so the result depends on all these sources together. A
    // new list of variants has to be added here too.
    std::uint64_t hash = CacheHash(shaders::kModelDefines);
    for (const shaders::ProgramSource& program : shaders::kAllPrograms)
        hash = CacheHash(program.fragment, CacheHash(program.vertex, hash));
    for (const char* defines : shaders::kWorldVariants) hash = CacheHash(defines, hash);
    for (const char* defines : shaders::kPostVariants) hash = CacheHash(defines, hash);
    return std::to_string(hash);
}

}  // namespace

ProgramCache& ProgramCache::Shared() {
    static ProgramCache cache(
        [] {
            const std::filesystem::path folder = UserCacheFolder();
            // An empty folder must stay empty: joined with "programs" it would become a path
            // relative to the working directory.
            return folder.empty() ? folder : folder / "programs";
        }(),
        ShaderSourcesVersion());
    return cache;
}

std::filesystem::path ProgramCache::FileFor(std::string_view driver, std::string_view source) const {
    return CacheFileFor(shelf_, KeyOf(driver, source));
}

std::optional<ProgramBinary> ProgramCache::Read(std::string_view driver, std::string_view source) const {
    const std::optional<std::string> contents = ReadCacheFile(FileFor(driver, source), KeyOf(driver, source));
    // At least one byte must follow the format, as Write stores no empty binary.
    if (!contents || contents->size() <= sizeof(std::uint32_t)) return std::nullopt;
    ProgramBinary binary;
    // Copied bytewise, since the string's data need not be aligned for a 32-bit read.
    std::memcpy(&binary.format, contents->data(), sizeof binary.format);
    binary.bytes.assign(contents->begin() + sizeof binary.format, contents->end());
    return binary;
}

void ProgramCache::Write(std::string_view driver, std::string_view source, const ProgramBinary& binary) const {
    if (binary.bytes.empty()) return;
    // The format takes the first four bytes, in the machine's own byte order.
    std::string contents(sizeof binary.format, '\0');
    std::memcpy(contents.data(), &binary.format, sizeof binary.format);
    contents.append(reinterpret_cast<const char*>(binary.bytes.data()), binary.bytes.size());
    WriteCacheFile(FileFor(driver, source), KeyOf(driver, source), contents);
    PruneCacheShelf(shelf_);
}

}  // namespace desktop
