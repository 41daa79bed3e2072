#pragma once
// The game's own identifiers: the advert units, the app's package and names, the store and the
// feedback mail settings. Fixed at start-up.
#include <string>

namespace game {

class AdNetworkID_Android {
public:
    // Our publisher identifier with the advert network.
    inline static const std::string kPublisher = "cellbreak-pub-4172093558";
    // Advert identifiers: publisher "/" ten-digit unit (banner, interstitial), publisher "~" app.
    inline static const std::string AD_MOB_ID = kPublisher + "/5820913476";
    inline static const std::string AD_MOB_INTERSTITIAL_ID = kPublisher + "/9036472185";
    inline static const std::string appId = kPublisher + "~2608351794";

    // Store and mail settings.
    inline static const std::string PACKAGE_NAME = "com.cellbreakstudio.cellbreak";
    inline static const std::string APP_NAME = "Cellbreak";
    // The app store's address; the maker's page and the app's detail page live under it.
    inline static const std::string STORE_URL = "https://store.cellbreak-studio.example";
    inline static const std::string MORE_APPS_URL = STORE_URL + "/store/apps/developer?id=Cellbreak+Studio";
    inline static const std::string EMAIL_VERSION = "1 , 1.0";

    // Logs "Adnetworks Initialized " unless the saved "ad_flag" is 2 or the game is off Android.
    static void LoadAdNetworks();
};

}  // namespace game
