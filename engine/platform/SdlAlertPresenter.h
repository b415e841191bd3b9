#pragma once
// The desktop's default dialog: SDL's modal message box with one button per given text.
#include "engine/platform/AlertPresenter.h"

namespace eng {

class SdlAlertPresenter : public AlertPresenter {
public:
    void present(const AlertRequest& request, std::function<void(int)> answer) override;
};

}  // namespace eng
