/*
 * Opens the game's outside links through the system and hands feedback mail to a native plugin,
 * with values taken from AdNetworkID_Android.
 */
#include "ads/AdNetwork.h"

#include "engine/platform/MailPlugin.h"
#include "engine/platform/NativeClass.h"
#include "engine/platform/SystemOpener.h"

namespace game {

using namespace engine;

void AdNetwork::moreAppsLink() { SystemOpener::OpenURL(AdNetworkID_Android::MORE_APPS_URL); }

std::string AdNetwork::rateUsAddress() {
    // Kept apart from rateUsLink so the address can be had without opening anything.
    return AdNetworkID_Android::STORE_URL + "/store/apps/details?id=" + AdNetworkID_Android::PACKAGE_NAME + "&hl=en";
}

void AdNetwork::rateUsLink() { SystemOpener::OpenURL(rateUsAddress()); }

void AdNetwork::SendFeedbackMail() {
    NativeClass mailClass(MailPlugin::kClassName);
    NativeObject mail = mailClass.CallStatic("instance");
    // The plugin gets these by position, so their order must stay.
    mail.Call("sendEmail", EMAIL_SUBJECT, AdNetworkID_Android::PACKAGE_NAME, AdNetworkID_Android::EMAIL_VERSION,
              EMAIL_ID);
}

void AdNetwork::loadAdNetwork() { AdNetworkID_Android::LoadAdNetworks(); }

}  // namespace game
