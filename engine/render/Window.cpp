/*
 * Opens the desktop window with a renderer and turns SDL's event queue into engine state. open()
 * does every step that can fail before handing the object out, so a Window that callers hold has
 * both window_ and renderer_. From then on pumpEvents() keeps Screen in step with the window,
 * toggles fullscreen and, while an engine exists, passes each event first to the WindowEvents
 * listeners and then to AppFocus.
 */
#include "engine/render/Window.h"

#include "engine/core/AppFocus.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Screen.h"
#include "engine/render/WindowEvents.h"

namespace eng {

std::unique_ptr<Window> Window::open(const Options& options, std::string& error) {
    if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("cannot start SDL video: ") + SDL_GetError();
        return nullptr;
    }
    // From here an early return also cleans up: the destructor releases whatever has been created
    // so far.
    std::unique_ptr<Window> w(new Window());
    Uint32 flags = SDL_WINDOW_SHOWN;
    if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    // A width or height of zero or less is raised to 1; with the fullscreen flag SDL uses the
    // desktop's size instead.
    w->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  std::max(1, options.width), std::max(1, options.height), flags);
    if (!w->window_) {
        error = std::string("cannot open the window: ") + SDL_GetError();
        return nullptr;
    }
    w->fullscreen_ = options.fullscreen;
    // The GPU renderer where there is one, in step with the display; SDL's software renderer
    // otherwise.
    w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    // A driver may refuse vsync and still accelerate, so the second try drops only that flag;
    // vsync() later reports what the renderer really got.
    if (!w->renderer_) w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_ACCELERATED);
    if (!w->renderer_) {
        Log::warning(std::string("window: no accelerated renderer (") + SDL_GetError() +
                     "); drawing with the software renderer");
        w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!w->renderer_) {
        error = std::string("cannot make a renderer: ") + SDL_GetError();
        return nullptr;
    }
    // Screen needs the real size now, since no resize event has been pumped yet.
    w->updateScreenSize();
    Log::info("window: " + std::to_string(w->width()) + "x" + std::to_string(w->height()) + " with the " +
              w->rendererName() + " renderer" + (w->vsync() ? ", vsync" : ", no vsync"));
    return w;
}

Window::~Window() {
    // The renderer is bound to the window, so it goes first; either may be null when open() gave
    // up halfway.
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
}

int Window::width() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return w;
}

int Window::height() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return h;
}

bool Window::vsync() const {
    SDL_RendererInfo info{};
    if (!renderer_ || SDL_GetRendererInfo(renderer_, &info) != 0) return false;
    // SDL's software renderer may report the flag, but its present never waits for the display.
    return (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0 && (info.flags & SDL_RENDERER_SOFTWARE) == 0;
}

std::string Window::rendererName() const {
    SDL_RendererInfo info{};
    if (renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0 && info.name) return info.name;
    return "unknown";
}

int Window::refreshRate() const {
    SDL_DisplayMode mode{};
    const int display = SDL_GetWindowDisplayIndex(window_);
    // SDL gives a negative index on failure and a rate of 0 when it is unspecified; both come out
    // as 0.
    if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0) return 0;
    return mode.refresh_rate > 0 ? mode.refresh_rate : 0;
}

void Window::setIcon(const Image& icon) {
    if (!icon.valid()) return;
    // The surface only borrows the pixels; SDL copies them for the window.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(icon.pixels.data()), icon.width,
                                           icon.height, 32, icon.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        Log::warning(std::string("window: cannot make the icon: ") + SDL_GetError());
        return;
    }
    SDL_SetWindowIcon(window_, surface);
    SDL_FreeSurface(surface);
}

void Window::updateScreenSize() {
    Screen::setSize(width(), height());
    Screen::setFullScreenFlag(fullscreen_);
}

void Window::setFullscreen(bool fullscreen) {
    if (SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        Log::warning(std::string("window: fullscreen switch failed: ") + SDL_GetError());
        return;
    }
    // Only a switch SDL accepted is recorded, so after a failure the flag still matches the window
    // and the next F11 tries the same change again.
    fullscreen_ = fullscreen;
    updateScreenSize();
}

namespace {

// A minimised or hidden window and the platform's background events send the app to the
// background; focus going to another window alone does not.
void tellAppFocus(const SDL_Event& e) {
    AppFocus& focus = Engine::current().service<AppFocus>();
    if (e.type == SDL_APP_WILLENTERBACKGROUND || e.type == SDL_APP_DIDENTERBACKGROUND)
        focus.setBackground(true);
    if (e.type == SDL_APP_WILLENTERFOREGROUND || e.type == SDL_APP_DIDENTERFOREGROUND)
        focus.setBackground(false);
    if (e.type != SDL_WINDOWEVENT) return;
    switch (e.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            focus.setBackground(true);
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
            focus.setBackground(false);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            focus.setFocused(false);
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            focus.setFocused(true);
            break;
        default:
            break;
    }
}

}  // namespace

void Window::pumpEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        // The request is only noted; the loop goes on to empty the queue, and listeners get the
        // quit event too.
        if (e.type == SDL_QUIT) closeRequested_ = true;
        // Screen is updated before the dispatch below, so listeners of a resize event already read
        // the new size.
        if (e.type == SDL_WINDOWEVENT &&
            (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_RESIZED))
            updateScreenSize();
        // Holding F11 sends repeated key-downs; skipping them keeps the window from flipping back
        // and forth.
        if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_F11 && !e.key.repeat)
            setFullscreen(!fullscreen_);
        if (Engine::exists()) {
            // With no WindowEvents service there is nobody to tell, but AppFocus still gets the
            // event.
            if (auto* events = Engine::current().findService<WindowEvents>()) events->dispatch(e);
            tellAppFocus(e);
        }
    }
}

int Window::addEventListener(std::function<void(const SDL_Event&)> listener) {
    return Engine::current().service<WindowEvents>().add(std::move(listener));
}

void Window::removeEventListener(int id) {
    // An owner may unregister after the engine has gone; its listeners went with it, so nothing is
    // left to remove.
    if (Engine::exists())
        if (auto* events = Engine::current().findService<WindowEvents>()) events->remove(id);
}

}  // namespace eng
