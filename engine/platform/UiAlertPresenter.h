#pragma once
// The stand-ins' dialog drawn as the app's own UI, over everything else on screen (the loading
// overlay and the app's own panels too): a dim backdrop that takes every tap beneath it, a panel
// with the title and the message, and one button per text, named "Alert/Button0",
// "Alert/Button1", ... in the order given, so that scripts and tests press them by name. Unlike
// SDL's message box it never stops the frame loop, and it shows in headless runs.
//
// One dialog shows at a time: one asked for meanwhile waits until the dialog on screen closes.
// The dialog is kept across engine scene loads and closes when one of its buttons is pressed (it
// cannot be dismissed otherwise); the answer is that button's index.
#include <deque>
#include <functional>
#include <memory>

#include "engine/core/Handle.h"
#include "engine/platform/AlertPresenter.h"

namespace eng {

class GameObject;

class UiAlertPresenter : public AlertPresenter, public std::enable_shared_from_this<UiAlertPresenter> {
public:
    static constexpr const char* kRootName = "Alert";
    // Above every canvas of the app.
    static constexpr int kSortingOrder = 32000;

    void present(const AlertRequest& request, std::function<void(int)> answer) override;
    bool showing() const override;

    // The dialog on screen, or nullptr.
    GameObject* root() const { return root_.get(); }
    // Dialogs waiting behind the one on screen.
    std::size_t waiting() const { return queue_.size(); }

private:
    struct Pending {
        AlertRequest request;
        std::function<void(int)> answer;
    };

    void showNext();
    void build(const AlertRequest& request);
    void press(int index);

    std::deque<Pending> queue_;
    Handle<GameObject> root_;
    std::function<void(int)> answer_;
};

}  // namespace eng
