#pragma once
// The partner's user centre as the app calls it: a static facade forwarding to a client. On the
// phone platform the client is made by a start-up hook once per launch; elsewhere there is no
// client: the privacy step agrees at once, nobody is logged in and the other calls do nothing.
#include <memory>
#include <string>

#include "game/framework/core/CallBack.h"
#include "game/framework/native/ILumoUserClient.h"

namespace tt {

class LumoUser {
public:
    // The start-up hook (after the first engine scene is loaded, before its starts).
    static void DoInit();
    static bool inited();
    // The running engine's client; nothing off the phone platform or before DoInit.
    static std::shared_ptr<ILumoUserClient> client();

    static void ShowUC();
    static void ShowPrivacy();
    static void ShowProtocol();
    static void ShowFirstParentSetting();
    static void ShowParentVerify(CallBack<> callback);
    static void ShowPrivacyAtFirst(CallBack<> callback);
    static bool IsLogined();
    static void LogEvent(const std::string& evtName);
    static void LogEvent(const std::string& evtName, const std::string& propertyName,
                         const std::string& value);
    static void LogEvent(const std::string& evtName, const std::string& propertyName, const char* value);
    static void LogEvent(const std::string& evtName, const std::string& propertyName, int value);
    static void LogEvent(const std::string& evtName, const std::string& propertyName, float value);
    static void LogEvent(const std::string& evtName, const std::string& propertyName, double value);
    static void LogEvent(const std::string& evtName, const std::string& propertyName, bool value);
};

}  // namespace tt
