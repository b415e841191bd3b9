/*
 * Abstract boundary between the game and a user-centre SDK: callers hold this interface, and
 * follow-up steps for the parent check and first privacy prompt are passed in as callbacks.
 */
#pragma once
// What the user-centre facade asks of the partner's user-centre SDK; the phone platform's
// implementation holds the SDK's objects.
#include <string>

#include "game/framework/core/CallBack.h"

namespace tt {

class ILumoUserClient {
public:
    virtual ~ILumoUserClient() = default;
    virtual void ShowUC() = 0;
    virtual void ShowPrivacy() = 0;
    virtual void ShowProtocol() = 0;
    virtual void ShowParentVerify(CallBack<> callback) = 0;
    virtual void ShowPrivacyAtFirst(CallBack<> onPrivacyAgreed) = 0;
    virtual bool IsLogined() = 0;
    virtual void ShowFirstParentSetting() = 0;
    virtual void LogEvent(const std::string& eventName) = 0;
    // The overloads differ only in the value's type, so the argument's type picks the one called.
    // A string literal would convert to bool before std::string; text has to be passed as a
    // std::string.
    virtual void LogEvent(const std::string& eventName, const std::string& propertyName, double value) = 0;
    virtual void LogEvent(const std::string& eventName, const std::string& propertyName, float value) = 0;
    virtual void LogEvent(const std::string& eventName, const std::string& propertyName,
                          const std::string& value) = 0;
    virtual void LogEvent(const std::string& eventName, const std::string& propertyName, int value) = 0;
    virtual void LogEvent(const std::string& eventName, const std::string& propertyName, bool value) = 0;
};

}  // namespace tt
