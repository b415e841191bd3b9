#pragma once
// Shows a native-style dialog for the alert stand-ins and reports the index of the pressed button
// (in the order the buttons were given). present() and the answer run on the main thread.
// UiAlertPresenter draws the dialog as the app's own UI; SdlAlertPresenter shows SDL's message box.
#include <functional>
#include <string>
#include <vector>

namespace eng {

struct AlertRequest {
    std::string title;
    std::string message;
    std::vector<std::string> buttons;
};

class AlertPresenter {
public:
    virtual ~AlertPresenter() = default;
    // Calls answer(index) once when a button is pressed; never when the dialog could not be shown.
    virtual void present(const AlertRequest& request, std::function<void(int)> answer) = 0;
    // Whether a dialog is on screen now (it then has the device's keys, as the phone's has).
    virtual bool showing() const { return false; }
};

}  // namespace eng
