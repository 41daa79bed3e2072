#include "engine/assets/Assets.h"

namespace engine {

AssetLibrary& AssetLibrary::Get() {
    static AssetLibrary library;
    return library;
}

}  // namespace engine
