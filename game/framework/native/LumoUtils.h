#pragma once
// The maker's utility plugin as the app calls it: a static facade forwarding to a client, made at
// first use on the phone platform (elsewhere there is no client and the calls only log), with the
// texts of the rating and new-version prompts.
#include <memory>
#include <string>
#include <vector>

#include "game/framework/core/CallBack.h"
#include "game/framework/native/AlertData.h"
#include "game/framework/native/ILumoUtilsClient.h"

namespace tt {

class LumoUtils {
public:
    static const AlertData rateUsZh;
    static const AlertData rateUsEn;
    static const AlertData newVersionZh;
    static const AlertData newVersionEn;

    // The running engine's client; nothing off the phone platform.
    static std::shared_ptr<ILumoUtilsClient> client();

    static void ShowLoading();
    static void HideLoading();
    static void ShowAlert(const std::string& title, const std::string& message,
                          const std::vector<std::string>& btns, CallBack<int> callback);
    static void ShowToast(const std::string& message, bool isLong);
    static void GotoHuaweiMarket(const std::string& url);
    static void SavePhoto(const std::string& imgUrl);
    // Opens a store link on every platform (an empty link opens nothing).
    static void OpenInStore(const std::string& link);

    // Rating prompt: on "rate" (index 1) runs onClose, when set, then opens the rating page.
    static void ShowRateAlert(CallBack<> onClose);
    // New-version prompt: on "update" (index 1) opens the store page.
    static void ShowUpdateHint();
    static void Jump2Rate();
    static void Jump2Update();

    // Whether the system language's name contains "chinese" (any case).
    static bool UsesChineseTexts();
};

}  // namespace tt
