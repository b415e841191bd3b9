#pragma once
// The size of the drawing surface in pixels (the window's client area, or the headless runner's
// picture), its safe area and density. The window and the headless runner set it; cameras and
// input read it. Screen coordinates have their origin at the bottom-left, y up.
#include "engine/math/Rect.h"

namespace eng {

class Screen {
public:
    static int width();
    static int height();
    // The part of the screen not covered by notches or rounded corners; the whole screen here.
    static Rect safeArea();
    static float dpi();
    // Sizes below 1 pixel are raised to 1.
    static void setSize(int width, int height);
    static void setDpi(float dpi);
    static bool fullScreen();
    static void setFullScreenFlag(bool fullScreen);
};

}  // namespace eng
