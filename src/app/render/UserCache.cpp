/*
 * Reads the environment anew on each call, takes an empty variable as unset, and creates nothing
 * on disk.
 */
#include "render/UserCache.h"

#include <cstdlib>

namespace desktop {

std::filesystem::path UserCacheFolder() {
    if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "cellbreak";
    if (const char* home = std::getenv("HOME"); home && *home) return std::filesystem::path(home) / ".cache" / "cellbreak";
    return {};
}

}  // namespace desktop
