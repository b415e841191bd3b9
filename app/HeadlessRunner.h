#pragma once
// Runs the app without a window: a fixed 60 Hz clock, the software rasteriser's picture as the
// screen, for the frames or seconds asked (120 frames when neither nor a script is given), writing
// the script's screenshots and a last-frame screenshot into the screenshot folder.
#include "app/Options.h"

namespace app {

class HeadlessRunner {
public:
    static int run(const Options& options);
};

}  // namespace app
