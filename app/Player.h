#pragma once
// Runs the app in a resizable SDL window with the wall clock (long frames capped), about 60
// frames a second, until the window closes or the app asks to quit. --frames, --seconds and
// --script work here too; screenshots are then read back from the window.
#include "app/Options.h"

namespace app {

class Player {
public:
    // Returns the exit code; 3 when no window could be opened.
    static int run(const Options& options);
};

}  // namespace app
