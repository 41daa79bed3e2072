#include "support/Statics.h"

#include "ads/KavrelDemoScript.h"
#include "engine/platform/SystemOpener.h"
#include "engine/ui/Joystick.h"

namespace testkit {

namespace {
const StaticKeeper& StartingValues() {
    static const StaticKeeper keeper = [] {
        StaticKeeper k;
        KeepGameStatics(k);
        return k;
    }();
    return keeper;
}
// Taken while the test program starts, before any test has changed a static.
[[maybe_unused]] const bool kTaken = (StartingValues(), true);
}  // namespace

void ResetStatics() {
    StartingValues().RestoreAll();
    // The glue's adverts belong to the engine that made them: they go before it does.
    game::KavrelDemoScript::interstitial.reset();
    game::KavrelDemoScript::bannerView.reset();
    engine::Joystick::SetStickSource({});
    engine::SystemOpener::SetLauncher({});
}

}  // namespace testkit
