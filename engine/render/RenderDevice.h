#pragma once
// The drawing back end: an SDL renderer, either the window's (GPU where there is one) or SDL's
// software renderer over a surface of its own (the headless runner and tests); both take the same
// calls. Textures are uploaded on first use and again only when their version changes; render
// textures become render targets while a camera draws into them and are read back into their
// pixels afterwards. Textured geometry with per-vertex colour is batched while the texture stays
// the same and sent with SDL's geometry call.
//
// Positions are target pixels from the top-left, y down. Render targets hold premultiplied colour
// while they are drawn into (SDL's blending over a transparent target gives that), and the read
// back turns it into the straight colour the texture's pixels keep.
#include <SDL.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "engine/math/Color32.h"
#include "engine/render/Image.h"

namespace eng {

class RenderTexture;
class Texture;

class RenderDevice {
public:
    // SDL's software renderer over a surface of the given size; nullptr with a log line when it
    // cannot be made (no memory, a size SDL refuses).
    static std::unique_ptr<RenderDevice> software(int width, int height);
    // Draws through a renderer made elsewhere (the window's); it must outlive the device.
    static std::unique_ptr<RenderDevice> borrow(SDL_Renderer* renderer);
    ~RenderDevice();
    RenderDevice(const RenderDevice&) = delete;
    RenderDevice& operator=(const RenderDevice&) = delete;

    // SDL's name of the renderer ("software", "opengl", ...).
    std::string name() const;
    bool ownsSurface() const { return surface_ != nullptr; }
    // Pixel size of the screen target (the surface, or the window's output).
    int screenWidth() const;
    int screenHeight() const;

    // Draw targets. beginTexture uploads the texture's pixels first when they changed since the
    // device last saw them; endTexture reads the drawing back into them. False: not drawable.
    void beginScreen();
    bool beginTexture(RenderTexture& target);
    void endTexture(RenderTexture& target);
    int targetWidth() const { return targetWidth_; }
    int targetHeight() const { return targetHeight_; }
    bool drawingToTexture() const { return target_ != nullptr; }

    // Limits drawing to a rect of the target (pixels, y down); none: the whole target.
    void setClip(const SDL_Rect* rect);
    // Fills the clip rect (or the target) with a colour, replacing what was there.
    void fill(Color32 colour);

    // Queues triangles: `indices` into `vertices`, textured with `texture` (none: plain colour).
    void draw(const Texture* texture, const SDL_Vertex* vertices, int vertexCount, const int* indices,
              int indexCount);
    // Queues an upright rectangle: four corners, top-left, top-right, bottom-right, bottom-left, at
    // whole pixels, in one colour. SDL's software renderer scales a filtered texture in three
    // passes with two temporary pictures in every draw; here a rect drawn at another size than
    // its texels is scaled once into a copy that is kept while it is drawn at that size, the
    // same picture for a fraction of the work.
    void drawRect(const Texture* texture, const SDL_Vertex* corners);
    // Sends the queued triangles to SDL.
    void flush();
    // SDL's software renderer samples triangles without filtering; turned sprites look better
    // through its rotating copy, which filters (see copyTurned).
    bool filtersTriangles() const { return !software_; }
    // A texture's rect (pixels, top-left origin) into a rect turned `degrees` clockwise about
    // its centre, optionally mirrored first, tinted by `colour`.
    void copyTurned(const Texture& texture, const SDL_Rect& source, const SDL_FRect& dest, double degrees,
                    SDL_RendererFlip flip, SDL_Color colour);

    // The current target's pixels (straight colour, rows top to bottom), or one of them (x from
    // the left, row from the top; transparent black outside).
    Image readPixels();
    Color32 readPixel(int x, int row);
    void present();

    // Geometry calls sent since the last reset.
    std::uint64_t drawCalls() const { return drawCalls_; }
    void resetDrawCalls() { drawCalls_ = 0; }
    // Frees the uploads of textures that were not drawn in the last `frames` calls of this.
    void endFrame(std::uint64_t keepFrames = 300);
    std::size_t uploadedTextures() const { return uploads_.size(); }
    std::size_t scaledCopies() const { return scaled_.size() + windows_.size(); }
    // Scaled copies made since the device was made.
    std::uint64_t scaledCopiesMade() const { return scaledMade_; }
    // Uploads made since the device was made (a texture sent again after a change counts again).
    std::uint64_t uploads() const { return uploadCount_; }

private:
    struct Upload {
        SDL_Texture* texture = nullptr;
        unsigned version = 0;
        int width = 0;
        int height = 0;
        int filter = -1;
        bool opaque = false;  // every pixel's alpha is full
        SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
        std::uint64_t lastUsed = 0;
    };

    using ScaledKey = std::tuple<std::uint64_t, unsigned, int, int, int, int, int, int>;
    // A rect far larger than the target is scaled only around the part the target shows.
    struct Window {
        Upload upload;
        SDL_Rect area{};  // of the rect at its drawn size, pixels from its top-left
    };
    using WindowKey = std::tuple<ScaledKey, bool, bool>;  // and mirrored in x, in y

    RenderDevice() = default;
    void setUp();
    Upload* sourceOf(const Texture& texture);
    // The rect's texels at its drawn size, drawn over `place` (target pixels); null when SDL
    // scales it itself. An empty `place`: nothing of it shows.
    Upload* scaledCopy(const Texture& texture, const SDL_Vertex* corners, SDL_Rect& place, bool& mirrored);
    Upload* windowCopy(const Texture& texture, const ScaledKey& key, const SDL_Vertex* corners,
                       SDL_Rect& place);
    void queue(Upload* slot, const SDL_Vertex* vertices, int vertexCount, const int* indices, int indexCount);
    Upload* targetOf(RenderTexture& texture);
    bool upload(Upload& slot, const Image& pixels, int access, bool premultiply);

    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool ownsRenderer_ = false;
    bool software_ = false;
    std::unordered_map<std::uint64_t, Upload> uploads_;  // by texture uid
    std::unordered_map<std::uint64_t, Upload> targets_;
    std::map<ScaledKey, Upload> scaled_;  // by texture, version, texel rect and drawn size
    std::map<WindowKey, Window> windows_;
    RenderTexture* target_ = nullptr;
    int targetWidth_ = 0;
    int targetHeight_ = 0;
    std::uint64_t frame_ = 1;
    std::uint64_t drawCalls_ = 0;
    std::uint64_t uploadCount_ = 0;
    bool failureLogged_ = false;
    std::uint64_t scaledMade_ = 0;

    SDL_Texture* batchTexture_ = nullptr;
    SDL_BlendMode batchBlend_ = SDL_BLENDMODE_BLEND;
    std::vector<SDL_Vertex> batchVertices_;
    std::vector<int> batchIndices_;
    std::vector<std::uint8_t> scratch_;
};

}  // namespace eng
