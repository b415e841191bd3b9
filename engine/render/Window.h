#pragma once
// The desktop window: an SDL window with an SDL renderer that the render system draws through,
// the GPU's with vsync where there is one, else SDL's software renderer (with a log line). Each
// frame the player pumps it before stepping the engine, so the SDL events of the frame reach the
// listeners (the input module) before its Input stage reads them. It follows resizes (Screen
// size), toggles fullscreen with F11 and notes a close request.
#include <functional>
#include <memory>
#include <string>

#include <SDL.h>

#include "engine/render/Image.h"

namespace eng {

class Window {
public:
    struct Options {
        std::string title = "Toy Tower";
        int width = 1280;
        int height = 720;
        bool fullscreen = false;
        bool resizable = true;
    };

    // Nullptr with a message when SDL video or the window cannot be made.
    static std::unique_ptr<Window> open(const Options& options, std::string& error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Reads every pending SDL event, handles resize, F11 and close, and hands each event to the
    // listeners of the current engine.
    void pumpEvents();
    bool closeRequested() const { return closeRequested_; }
    // The renderer to draw the window's frames with (RenderSystem::useRenderer); the window
    // keeps it, so it must outlive whatever draws with it.
    SDL_Renderer* renderer() const { return renderer_; }
    // Whether presenting waits for the display's refresh; when not, the player paces itself.
    bool vsync() const;
    void setFullscreen(bool fullscreen);
    bool fullscreen() const { return fullscreen_; }
    int width() const;
    int height() const;
    // The SDL renderer's name ("opengl", "software", ...).
    std::string rendererName() const;
    // The refresh rate of the display the window is on, in Hz; 0 when the display does not say.
    int refreshRate() const;
    // The picture the desktop shows for the window (task bar, title bar, switcher).
    void setIcon(const Image& icon);

    // Listeners of the current engine's window events; they die with that engine. Returns an id
    // for removeEventListener.
    static int addEventListener(std::function<void(const SDL_Event&)> listener);
    static void removeEventListener(int id);

private:
    Window() = default;
    void updateScreenSize();

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool closeRequested_ = false;
    bool fullscreen_ = false;
};

}  // namespace eng
