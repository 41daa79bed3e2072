#pragma once
// Links out of the game: the maker's store page, this app's store page and the feedback mail.
#include <string>

#include "ads/AdNetworkID_Android.h"

namespace game {

class AdNetwork {
public:
    inline static const std::string EMAIL_SUBJECT = AdNetworkID_Android::APP_NAME;
    inline static const std::string EMAIL_ID = "feedback@cellbreak-studio.example";

    // Opens MORE_APPS_URL with the system's URL handler.
    static void moreAppsLink();
    // Opens this app's detail page in the store.
    static void rateUsLink();
    // The address rateUsLink opens.
    static std::string rateUsAddress();
    // Hands the subject, package, version and recipient to the mail plugin (Android only).
    static void SendFeedbackMail();
    static void loadAdNetwork();
};

}  // namespace game
