/*
 * Builds alert dialogs from UI objects and queues those asked for while one is up. present() puts
 * a request at the back of the queue; showNext() takes the front one, keeps its answer and has
 * build() create the canvas, panel and buttons. A button's listener leads to press(), which takes
 * the dialog down, calls the answer with the button's index and turns to the queue again. root_
 * tells whether a dialog is up, and answer_ belongs to that dialog.
 */
#include "engine/platform/UiAlertPresenter.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"

namespace eng {
namespace {

const Color kBackdrop{0.0f, 0.0f, 0.0f, 0.55f};
const Color kPanel{1.0f, 0.97f, 0.9f, 1.0f};
const Color kInk{0.3f, 0.2f, 0.12f, 1.0f};
const Color kButton{0.36f, 0.72f, 0.36f, 1.0f};
const Color kButtonText{1.0f, 1.0f, 1.0f, 1.0f};

// The panel's place in the screen, as anchor fractions.
constexpr float kPanelLeft = 0.18f, kPanelRight = 0.82f, kPanelBottom = 0.2f, kPanelTop = 0.8f;

// Creates a child placed by its anchors alone: with size delta and position at zero, anchors {0,
// 0} and {1, 1} cover the whole parent.
RectTransform* element(const std::string& name, GameObject* parent, Vector2 anchorMin, Vector2 anchorMax) {
    GameObject* o = createObject(name, parent->transform());
    auto* rect = o->addComponent<RectTransform>();
    rect->setAnchorMin(anchorMin);
    rect->setAnchorMax(anchorMax);
    rect->setSizeDelta({0.0f, 0.0f});
    rect->setAnchoredPosition({0.0f, 0.0f});
    return rect;
}

Text* label(const std::string& name, GameObject* parent, Vector2 anchorMin, Vector2 anchorMax,
            const std::string& text, int size, Color color) {
    RectTransform* rect = element(name, parent, anchorMin, anchorMax);
    auto* t = rect->gameObject()->addComponent<Text>();
    t->setText(text);
    t->setFontSize(size);
    t->setAlignment(TextAnchor::MiddleCenter);
    // Text from the caller is drawn as written, with no markup read from it.
    t->setRichText(false);
    t->setColor(color);
    // Lets a tap on a button's label reach the button beneath it.
    t->setRaycastTarget(false);
    return t;
}

// Breaks the message into lines of about `width` ems: Latin text at spaces (a Latin letter counts
// about half an em), Chinese between any two characters. The text drawer does not wrap by itself.
std::string wrap(const std::string& text, float width) {
    // Text gathers in `word`, moves to `line` once the word is complete, and to `out` once the
    // line is. With a width of 3, "abc de" gives 1.65 for "abc", 1.95 with the space and 3.05 with
    // "de", so the result is "abc\nde".
    std::string out, line, word;
    float lineWidth = 0, wordWidth = 0;
    auto flushWord = [&] {
        if (word.empty()) return;
        // An empty line takes a word of any width, so a word wider than the limit stands whole on
        // its own line instead of causing an empty one before it.
        if (lineWidth > 0 && lineWidth + wordWidth > width) {
            while (!line.empty() && line.back() == ' ') line.pop_back();
            out += line + '\n';
            line.clear();
            lineWidth = 0;
        }
        line += word;
        lineWidth += wordWidth;
        word.clear();
        wordWidth = 0;
    };
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        // The first byte gives the length of a UTF-8 character, so a character is not cut in two.
        // The clamp below keeps a sequence broken off at the end of the text within bounds.
        std::size_t len = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        len = std::min(len, text.size() - i);
        const std::string ch = text.substr(i, len);
        i += len;
        if (ch == "\n") {
            flushWord();
            out += line + '\n';
            line.clear();
            lineWidth = 0;
        } else if (ch == " ") {
            // The space joins the line after the word before it; if the next word does not fit,
            // flushWord() strips it from the line's end.
            flushWord();
            line += ' ';
            lineWidth += 0.3f;
        } else if (len == 1) {
            word += ch;
            wordWidth += 0.55f;
        } else {
            flushWord();
            // Each multi-byte character is a word of one em by itself, which allows a break on
            // either side of it. The Latin word before it has to be flushed first, or this
            // assignment would lose it.
            word = ch;
            wordWidth = 1.0f;
            flushWord();
        }
    }
    // The last word has no space or line break after it to flush it.
    flushWord();
    return out + line;
}

}  // namespace

void UiAlertPresenter::present(const AlertRequest& request, std::function<void(int)> answer) {
    // The request is not queued in this case, and its answer is not called.
    if (!Engine::exists()) {
        Log::error("alert \"" + request.title + "\" not shown: no engine runs");
        return;
    }
    // Queued even when the screen is free, so that showNext() has a single source and requests are
    // taken in the order they came.
    queue_.push_back({request, std::move(answer)});
    if (showing()) {
        Log::info("alert \"" + request.title + "\" waits for the dialog on screen");
        return;
    }
    showNext();
}

bool UiAlertPresenter::showing() const {
    return root_.get() != nullptr;
}

void UiAlertPresenter::showNext() {
    if (queue_.empty() || !Engine::exists()) return;
    Pending next = std::move(queue_.front());
    queue_.pop_front();
    // Set before build(), so the answer is in place by the time a button can be pressed.
    answer_ = std::move(next.answer);
    build(next.request);
    Log::info("alert shown: " + next.request.title);
}

void UiAlertPresenter::build(const AlertRequest& request) {
    GameObject* root = createObject(kRootName);
    auto* rootRect = root->addComponent<RectTransform>();
    auto* canvas = root->addComponent<Canvas>();
    canvas->setRenderMode(Canvas::RenderMode::ScreenSpaceOverlay);
    canvas->setSortingOrder(kSortingOrder);
    (void)rootRect;
    dontDestroyOnLoad(root);
    root_ = root;

    // At least 1, so that the sizes derived from the screen stay positive. The font sizes scale
    // with the height and have floors that keep them readable on a small screen.
    const float h = static_cast<float>(std::max(1, Screen::height()));
    const float w = static_cast<float>(std::max(1, Screen::width()));
    const int titleSize = std::max(12, static_cast<int>(h * 0.06f));
    const int messageSize = std::max(10, static_cast<int>(h * 0.04f));
    const int buttonSize = std::max(10, static_cast<int>(h * 0.045f));

    // Taps anywhere outside the buttons land on the backdrop and go no further.
    element("Backdrop", root, {0, 0}, {1, 1})->gameObject()->addComponent<UIImage>()->setColor(kBackdrop);
    GameObject* panel =
        element("Panel", root, {kPanelLeft, kPanelBottom}, {kPanelRight, kPanelTop})->gameObject();
    panel->addComponent<UIImage>()->setColor(kPanel);
    label("Title", panel, {0.05f, 0.74f}, {0.95f, 0.95f}, request.title, titleSize, kInk);
    // The label's width in units of its font size, as wrap() expects. The 0.9 matches the label's
    // anchors, 0.05 to 0.95 of the panel: with a screen 1000 wide and a font size of 20 this is
    // 0.64 * 1000 * 0.9 / 20 = 28.8 ems.
    const float messageEms = (kPanelRight - kPanelLeft) * w * 0.9f / static_cast<float>(messageSize);
    label("Message", panel, {0.05f, 0.3f}, {0.95f, 0.74f}, wrap(request.message, messageEms), messageSize,
          kInk);

    // The buttons share the panel's bottom strip; they are the root's own children so that their
    // names read "Alert/Button0", ....
    const int count = static_cast<int>(request.buttons.size());
    const float span = kPanelRight - kPanelLeft;
    const float gap = span * 0.04f;
    // One gap before each button and one after the last. For two buttons the gap is 0.0256 and
    // each is (0.64 - 0.0768) / 2 = 0.2816 wide; they start at 0.2056 and 0.5128, and the second
    // ends one gap short of the panel's right edge. With no buttons the check avoids a division by
    // zero.
    const float each =
        count > 0 ? (span - gap * static_cast<float>(count + 1)) / static_cast<float>(count) : 0;
    // Weak, so a dialog still on screen does not keep its presenter alive; once that is gone, a
    // press does nothing. The presenter must be owned by a shared_ptr, otherwise this pointer is
    // empty and no button works.
    std::weak_ptr<UiAlertPresenter> self = weak_from_this();
    for (int i = 0; i < count; ++i) {
        const float left = kPanelLeft + gap + static_cast<float>(i) * (each + gap);
        const float bottom = kPanelBottom + (kPanelTop - kPanelBottom) * 0.06f;
        const float top = kPanelBottom + (kPanelTop - kPanelBottom) * 0.26f;
        RectTransform* rect = element("Button" + std::to_string(i), root, {left, bottom}, {left + each, top});
        GameObject* button = rect->gameObject();
        button->addComponent<UIImage>()->setColor(kButton);
        auto* b = button->addComponent<Button>();
        label("Text", button, {0, 0}, {1, 1}, request.buttons[static_cast<std::size_t>(i)], buttonSize,
              kButtonText);
        b->onClick.addListener([self, i] {
            if (auto presenter = self.lock()) presenter->press(i);
        });
    }
    canvas->refresh();
}

void UiAlertPresenter::press(int index) {
    GameObject* root = root_.get();
    if (!root) return;
    // Renamed at once: the next dialog may open in this same frame, before the destroy is done.
    root->setName(std::string(kRootName) + " (closed)");
    // Hidden straight away for the same reason.
    root->setActive(false);
    destroy(root);
    root_ = nullptr;
    // Moved to a local before the call, because the answer may itself call present(). With root_
    // already cleared, that can build a new dialog at once and store a new answer_, which must not
    // be overwritten or destroyed under the running function.
    std::function<void(int)> answer = std::move(answer_);
    answer_ = nullptr;
    if (answer) answer(index);
    showNext();
}

}  // namespace eng
