#pragma once
// The utilities client of the phone platform: calls the static methods of the maker's utility
// class; alert answers come back through its AlertCloseListener. One alert is tracked at a time.
#include <memory>

#include "engine/platform/JavaClass.h"
#include "engine/platform/JavaObject.h"
#include "game/framework/native/AlertCloseListener.h"
#include "game/framework/native/ILumoUtilsClient.h"

namespace tt {

class LumoUtilsClient final : public ILumoUtilsClient {
public:
    static constexpr const char* kClassName = "com.lumoworld.kelvo.android.LumoUtils";

    // A failing bridge call propagates to the caller.
    LumoUtilsClient();

    void ShowLoading() override;
    void HideLoading() override;
    void ShowAlert(const std::string& title, const std::string& message, const std::vector<std::string>& btns,
                   CallBack<int> callback) override;
    void ShowToast(const std::string& message, bool isLong) override;
    void GotoHuaweiMarket(const std::string& url) override;
    void SavePhoto(const std::string& imgUrl) override;
    void OpenStore(const std::string& link) override;

    eng::JavaObject activity;
    eng::JavaClass client;
    std::shared_ptr<AlertCloseListener> alertCloseListener;
};

}  // namespace tt
