/*
 * Turns the utility calls into static calls on one Java class, which is given the current activity
 * in the constructor. Alerts share one listener that holds the callback of the latest alert; store
 * links go to the engine's URL opener instead of Java.
 */
#include "game/framework/native/LumoUtilsClient.h"

#include "engine/core/Log.h"
#include "engine/services/UrlOpener.h"
#include "game/framework/native/NativeBridge.h"

namespace tt {
namespace {

eng::JavaClass openClass() {
    NativeBridge::Get();  // the bridge must exist before any class is opened
    return eng::JavaClass(LumoUtilsClient::kClassName);
}

}  // namespace

LumoUtilsClient::LumoUtilsClient()
    : client(openClass()), alertCloseListener(std::make_shared<AlertCloseListener>()) {
    // Fetched here and not in the initialiser list: activity is declared before client, so it
    // would be initialised before openClass has made the bridge.
    activity = eng::JavaClass(eng::JavaBridge::kPlayerClass).getStaticAs<eng::JavaObject>("currentActivity");
    client.callStaticAs("setActivity", activity);
}

void LumoUtilsClient::ShowLoading() {
    client.callStaticAs("showLoading");
}

void LumoUtilsClient::HideLoading() {
    client.callStaticAs("hideLoading");
}

void LumoUtilsClient::ShowAlert(const std::string& title, const std::string& message,
                                const std::vector<std::string>& btns, CallBack<int> callback) {
    // Set before the Java call so the answer finds it. The listener is shared, so a new alert
    // replaces the callback of one still open.
    alertCloseListener->OnClosedCallback = std::move(callback);
    client.callStaticAs("showAlert", alertCloseListener, title, message, btns);
}

void LumoUtilsClient::ShowToast(const std::string& message, bool isLong) {
    client.callStaticAs("showToast", message, isLong);
}

void LumoUtilsClient::GotoHuaweiMarket(const std::string& url) {
    client.callStaticAs("gotoHuaweiMarket", url);
}

void LumoUtilsClient::SavePhoto(const std::string&) {}

void LumoUtilsClient::OpenStore(const std::string& link) {
    // Store links only: the link comes from downloaded promotion data.
    eng::UrlOpener::open(link, {"market", "https", "http", "itms-apps"});
}

}  // namespace tt
