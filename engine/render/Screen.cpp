/*
 * Keeps the screen's size, density and full-screen flag in one static shared by all callers.
 * Setting a value only stores it; RenderSystem::device() compares the size when it is next asked
 * for a software device.
 */
#include "engine/render/Screen.h"

#include <algorithm>

namespace eng {
namespace {

struct ScreenState {
    int width = 1280;
    int height = 720;
    float dpi = 96.0f;
    bool fullScreen = false;
};

ScreenState& state() {
    static ScreenState s;
    return s;
}

}  // namespace

int Screen::width() {
    return state().width;
}
int Screen::height() {
    return state().height;
}
Rect Screen::safeArea() {
    return Rect(0, 0, static_cast<float>(width()), static_cast<float>(height()));
}
float Screen::dpi() {
    return state().dpi;
}
void Screen::setSize(int w, int h) {
    state().width = std::max(1, w);
    state().height = std::max(1, h);
}
void Screen::setDpi(float dpi) {
    // Zero, negative and NaN densities all fail the comparison and become 96.
    state().dpi = dpi > 0 ? dpi : 96.0f;
}
bool Screen::fullScreen() {
    return state().fullScreen;
}
void Screen::setFullScreenFlag(bool fullScreen) {
    state().fullScreen = fullScreen;
}

}  // namespace eng
