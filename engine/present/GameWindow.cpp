/*
 * Owns the SDL window, its OpenGL context and the drawing and input helpers that work with them.
 * open() brings these up in order and returns either a complete window or null with a message.
 * Each frame, pollEvents() passes SDL's events to the world's Input, draw() turns the world into a
 * draw list and renders it, and present() swaps the buffers. syncSize() keeps the pixel size that
 * drawing and screenshots share.
 */
#include "engine/present/GameWindow.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <cstdlib>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/present/GlDraw.h"
#include "engine/present/Images.h"
#include "engine/present/SdlInput.h"
#include "engine/render/Screen.h"

namespace eng {

bool GameWindow::displayAvailable() {
    auto set = [](const char* name) {
        const char* v = std::getenv(name);
        // A variable set to an empty string counts as unset. No connection is tried, so open() can
        // still fail after a true here.
        return v && *v;
    };
    return set("DISPLAY") || set("WAYLAND_DISPLAY");
}

std::unique_ptr<GameWindow> GameWindow::open(World& world, const WindowOptions& o, std::string& error) {
    // A touch arrives once, as a finger; the input layer drives the mouse from it.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("no window: ") + SDL_GetError();
        return nullptr;
    }
    // From here on an early return destroys w, whose destructor undoes whatever was set up, the
    // subsystems included.
    std::unique_ptr<GameWindow> w(new GameWindow(world));
    // SDL reads these attributes when it creates the window and context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= o.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    w->window_ = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.width, o.height, flags);
    if (!w->window_) {
        error = std::string("no window: ") + SDL_GetError();
        return nullptr;
    }
    w->context_ = SDL_GL_CreateContext(w->window_);
    if (!w->context_) {
        error = std::string("no OpenGL 3.3 core context: ") + SDL_GetError();
        return nullptr;
    }
    SDL_GL_MakeCurrent(w->window_, w->context_);
    SDL_GL_SetSwapInterval(o.vsync ? 1 : 0);
    w->gl_ = std::make_unique<GlDraw>(world.dataDir(), o.shadows);
    if (!w->gl_->init(error)) return nullptr;
    w->input_ = std::make_unique<SdlInput>();
    SDL_StartTextInput();
    // Needs input_, which syncSize() dereferences, so it comes last.
    w->syncSize();
    return w;
}

GameWindow::GameWindow(World& world) : world_(world) {}

GameWindow::~GameWindow() {
    gl_.reset();  // its GL objects go while the context is there
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void GameWindow::syncSize() {
    int w = 0, h = 0, pw = 0, ph = 0;
    SDL_GetWindowSize(window_, &w, &h);
    SDL_GL_GetDrawableSize(window_, &pw, &ph);
    if (pw <= 0 || ph <= 0) return;  // minimised: keep the last size
    width_ = pw;
    height_ = ph;
    // The game's screen is the window's pixels, so the interface's layout, the
    // cameras' screen points and the pointer's hit tests agree with what is drawn.
    Screen& screen = world_.service<Screen>();
    if (screen.width() != pw || screen.height() != ph) screen.setSize(pw, ph);
    // Window units and pixels differ on high-density displays: a 1280×720 window may have
    // 2560×1440 pixels. The input gets both sizes.
    input_->setScreen({static_cast<float>(w), static_cast<float>(h)}, {static_cast<float>(pw), static_cast<float>(ph)});
}

void GameWindow::toggleFullscreen() {
    const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

bool GameWindow::pollEvents() {
    Input& in = world_.service<Input>();
    bool open = true;
    SDL_Event e;
    // Drains the whole queue even after a close request, and later events cannot set open back to
    // true. Key repeats are excluded from the F11 test, or holding the key would flip the mode
    // back and forth.
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT || (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_CLOSE)) open = false;
        else if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) syncSize();
        else if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_F11 && !e.key.repeat) toggleFullscreen();
        else input_->apply(e, in);
    }
    // Runs once per call, after the queue is empty, even when no event came.
    input_->applyTilt(in);
    SDL_ShowCursor(in.cursorVisible() ? SDL_ENABLE : SDL_DISABLE);
    return open;
}

void GameWindow::draw() {
    // Comes before the list is built, so layout and rendering use the same size.
    syncSize();
    buildDrawList(world_, list_);
    gl_->draw(list_, width_, height_);
}

bool GameWindow::shadowsShown() const { return gl_->shadowsAllowed(); }

void GameWindow::present() { SDL_GL_SwapWindow(window_); }

std::vector<unsigned char> GameWindow::pixels() const { return gl_->readPixels(width_, height_); }

bool GameWindow::screenshot(const std::string& path, std::string& error) const {
    return writePng(path, width_, height_, pixels(), error);
}

}  // namespace eng
