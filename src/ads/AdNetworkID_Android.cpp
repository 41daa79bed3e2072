/*
 * Writes one log line at most, depending on a saved flag and the platform; it starts no SDK.
 */
#include "ads/AdNetworkID_Android.h"

#include "core/SavedKeys.h"
#include "engine/Application.h"
#include "engine/Debug.h"

namespace game {

void AdNetworkID_Android::LoadAdNetworks() {
    if (SavedProgress::Get(SavedKeys::ad_flag) != 2 && engine::Application::isAndroid())
        engine::Debug::Log("Adnetworks Initialized ");
}

}  // namespace game
