#pragma once
// Runs the app in a resizable SDL window with the wall clock (long frames capped) and the audio
// device, paced by the display (vsync, or a cap at its refresh rate), until the window closes or
// the app asks to quit. --frames, --seconds and --script work here too; screenshots are then read
// back from the window.
#include "app/Options.h"

namespace app {

class Player {
public:
    // Returns the exit code; 3 when no window could be opened.
    static int run(const Options& options);
};

}  // namespace app
