#pragma once
// The program's folder in the user's cache ($XDG_CACHE_HOME/cellbreak, else ~/.cache/cellbreak):
// what is slow to make and can be made again (surface textures, linked shader programs).
#include <filesystem>

namespace desktop {

// Empty when neither variable names a home for it.
std::filesystem::path UserCacheFolder();

}  // namespace desktop
