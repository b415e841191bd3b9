#pragma once
// What the utilities facade asks of the maker's utility plugin; the phone platform's
// implementation calls the plugin's static methods.
#include <string>
#include <vector>

#include "game/framework/core/CallBack.h"

namespace tt {

class ILumoUtilsClient {
public:
    virtual ~ILumoUtilsClient() = default;
    virtual void ShowLoading() = 0;
    virtual void HideLoading() = 0;
    // `callback` gets the index of the pressed button in `btns`, on the main thread.
    virtual void ShowAlert(const std::string& title, const std::string& message,
                           const std::vector<std::string>& btns, CallBack<int> callback) = 0;
    virtual void ShowToast(const std::string& message, bool isLong) = 0;
    virtual void GotoHuaweiMarket(const std::string& url) = 0;
    virtual void SavePhoto(const std::string& imgUrl) = 0;
    virtual void OpenStore(const std::string& link) = 0;
};

}  // namespace tt
