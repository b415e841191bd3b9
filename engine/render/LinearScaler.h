#pragma once
// Bilinear scaling of a picture to a drawn size, for one window of the result only: a backdrop
// stretched far past the screen is scaled just where the screen shows it, instead of whole.
// Samples sit at pixel centres and clamp at the edges, as SDL's own linear stretch does, so a
// window matches the same part of a whole scaled copy.
#include <SDL.h>

#include "engine/render/Image.h"

namespace eng {

class LinearScaler {
public:
    // `source` scaled to `width` x `height`, mirrored first if asked, and of that the pixels in
    // `window` (which lies inside the scaled size). Straight colour, rows top to bottom.
    static Image window(const Image& source, int width, int height, const SDL_Rect& window, bool mirrorX,
                        bool mirrorY);
};

}  // namespace eng
