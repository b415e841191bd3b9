/*
 * Offers alerts, toasts, store links and two ready-made prompts as static calls. Plugin calls run
 * through forward, which fetches the client from the engine's service and logs a warning when
 * there is none. ShowRateAlert and ShowUpdateHint pick their texts by system language, show them
 * through showPrompt and, on the second button, go to Jump2Rate or Jump2Update, which build a link
 * for OpenInStore. OpenInStore checks the link itself and works with or without a client.
 */
#include "game/framework/native/LumoUtils.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/services/PlatformInfo.h"
#include "engine/services/UrlOpener.h"
#include "game/framework/native/LumoUtilsClient.h"

namespace tt {
namespace {

// The facade's client belongs to one engine; it is made at the facade's first use.
class LumoUtilsState final : public eng::EngineService {
public:
    explicit LumoUtilsState(eng::Engine&) {
        if (eng::PlatformInfo::isAndroid()) client = std::make_shared<LumoUtilsClient>();
    }
    std::shared_ptr<LumoUtilsClient> client;
};

template <class F>
void forward(const char* what, F&& f) {
    // The local shared_ptr keeps the client alive for the length of the call. In the other branch
    // f is not run, so a callback meant for an alert is dropped with it.
    if (auto c = LumoUtils::client())
        f(*c);
    else
        eng::Log::warning(std::string("LumoUtils.") + what + " not supported on this platform");
}

void showPrompt(const AlertData& texts, CallBack<int> handler) {
    // The order of the buttons fixes the answers: btnNo comes first, as index 0, and btnYes
    // second, as index 1, the value the prompt handlers test for.
    LumoUtils::ShowAlert(texts.title, texts.message, {texts.btnNo, texts.btnYes}, std::move(handler));
}

}  // namespace

const AlertData LumoUtils::rateUsZh{
    "请给个好评吧", "有了大家的支持我们会更加努力的做出更多的精品游戏，动动小手给个好评吧，谢谢", "给好评",
    "稍后提醒"};
const AlertData LumoUtils::rateUsEn{
    "Rate this game", "Rate this game please! We appreciate your comments as they means a lot to us!",
    "Rate it Now", "Remind Me Later"};
const AlertData LumoUtils::newVersionZh{"新版本发布啦", "新功能，快去体验吧!", "去更新", "稍后"};
const AlertData LumoUtils::newVersionEn{"New Version Available",
                                        "A new version is available.Please update now.", "Update", "Later"};

std::shared_ptr<ILumoUtilsClient> LumoUtils::client() {
    // A failing bridge call while making the client propagates, and the next use tries again.
    return eng::Engine::current().service<LumoUtilsState>().client;
}

void LumoUtils::ShowLoading() {
    forward("ShowLoading", [](auto& c) { c.ShowLoading(); });
}

void LumoUtils::HideLoading() {
    forward("HideLoading", [](auto& c) { c.HideLoading(); });
}

void LumoUtils::ShowAlert(const std::string& title, const std::string& message,
                          const std::vector<std::string>& btns, CallBack<int> callback) {
    forward("ShowAlert", [&](auto& c) { c.ShowAlert(title, message, btns, std::move(callback)); });
}

void LumoUtils::ShowToast(const std::string& message, bool isLong) {
    forward("ShowToast", [&](auto& c) { c.ShowToast(message, isLong); });
}

void LumoUtils::GotoHuaweiMarket(const std::string& url) {
    forward("GotoHuaweiMarket", [&](auto& c) { c.GotoHuaweiMarket(url); });
}

void LumoUtils::SavePhoto(const std::string& imgUrl) {
    forward("SavePhoto", [&](auto& c) { c.SavePhoto(imgUrl); });
}

void LumoUtils::OpenInStore(const std::string& link) {
    // The client's OpenStore makes no Java call either: every platform opens the link through the
    // engine's URL opener, store and web schemes only.
    if (link.empty()) {
        eng::Log::info("LumoUtils.OpenInStore: no link; nothing is opened");
        return;
    }
    // Store links come with downloaded promotion data: only the characters a URI may hold (no
    // space, quote, angle bracket, backslash or byte outside ASCII) reach the opener.
    static constexpr std::string_view kUriPunctuation = "-._~:/?#[]@!$&()*+,;=%";
    // One bad character refuses the whole link instead of being cut out: the space in "id=a b" is
    // enough. The cast matters because std::isalnum is undefined for negative char values, which
    // bytes above 127 can be.
    for (char c : link)
        if (!std::isalnum(static_cast<unsigned char>(c)) &&
            kUriPunctuation.find(c) == std::string_view::npos) {
            eng::Log::warning("LumoUtils.OpenInStore: link refused (characters a link cannot hold): " +
                              link.substr(0, 200));
            return;
        }
    // Both branches end at the URL opener with the same list of schemes.
    // LumoUtilsClient::OpenStore holds the other copy, so a change to one list must be made in
    // both.
    if (auto c = client())
        c->OpenStore(link);
    else
        eng::UrlOpener::open(link, {"market", "https", "http", "itms-apps"});
}

bool LumoUtils::UsesChineseTexts() {
    std::string name(eng::PlatformInfo::languageName(eng::PlatformInfo::language()));
    // Lower-casing makes the search independent of case: a name such as "ChineseSimplified"
    // becomes "chinesesimplified" and matches.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char ch) { return std::tolower(ch); });
    return name.find("chinese") != std::string::npos;
}

void LumoUtils::ShowRateAlert(CallBack<> onClose) {
    showPrompt(UsesChineseTexts() ? rateUsZh : rateUsEn, [onClose = std::move(onClose)](int index) {
        // Another index ends here, so onClose is not a general "dialog closed" signal: it runs
        // only for the rating button, before the store link is opened.
        if (index != 1) return;
        if (onClose) onClose();
        Jump2Rate();
    });
}

void LumoUtils::ShowUpdateHint() {
    showPrompt(UsesChineseTexts() ? newVersionZh : newVersionEn, [](int index) {
        if (index == 1) Jump2Update();
    });
}

void LumoUtils::Jump2Rate() {
    // For package id com.example.app the link ends in "id=com.example.app&showAllReviews=true";
    // its scheme and punctuation are among those OpenInStore lets through.
    OpenInStore("market://details?id=" + eng::PlatformInfo::packageId() + "&showAllReviews=true");
}

void LumoUtils::Jump2Update() {
    OpenInStore("market://details?id=" + eng::PlatformInfo::packageId());
}

}  // namespace tt
