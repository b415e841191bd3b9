/*
 * Shows an alert in SDL's message box and reports the index of the pressed button. The call blocks
 * until the box closes, so the answer runs inside present().
 */
#include "engine/platform/SdlAlertPresenter.h"

#include <SDL.h>

#include "engine/core/Log.h"

namespace eng {

void SdlAlertPresenter::present(const AlertRequest& request, std::function<void(int)> answer) {
    std::vector<SDL_MessageBoxButtonData> buttons;
    // The button id is its index in the request, which is what the answer receives. The text is
    // borrowed from the request, which outlives the blocking call.
    for (std::size_t i = 0; i < request.buttons.size(); ++i)
        buttons.push_back(SDL_MessageBoxButtonData{0, static_cast<int>(i), request.buttons[i].c_str()});
    SDL_MessageBoxData data{SDL_MESSAGEBOX_INFORMATION,
                            nullptr,
                            request.title.c_str(),
                            request.message.c_str(),
                            static_cast<int>(buttons.size()),
                            buttons.data(),
                            nullptr};
    // Stays negative when the box closes without a button.
    int pressed = -1;
    if (SDL_ShowMessageBox(&data, &pressed) != 0) {
        Log::error(std::string("alert could not be shown: ") + SDL_GetError());
        return;
    }
    // Closing the box without a button answers nothing, as dismissing the phone's dialog does not.
    if (pressed >= 0 && answer) answer(pressed);
}

}  // namespace eng
