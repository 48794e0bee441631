#pragma once
// The game in a desktop window: an SDL2 window with an OpenGL 3.3 core context,
// 1280×720 landscape by default, resizable, F11 for fullscreen, vsync. Each
// frame it feeds the window's input to the world, and draws the world's state.
#include <memory>
#include <string>
#include <vector>

#include "engine/present/DrawList.h"

struct SDL_Window;

namespace eng {

class GlDraw;
class SdlInput;
class World;

struct WindowOptions {
    int width = 1280;
    int height = 720;
    bool vsync = true;
    bool hidden = false;  // tests under a virtual display need not show it
    bool shadows = true;  // off: no shadows even where a light asks (a slow machine)
    std::string title = "Mission Drive";
};

class GameWindow {
public:
    // True when a display is there to open a window on (X11 or Wayland).
    static bool displayAvailable();

    // Null, with `error`, when no window or GL 3.3 context opens.
    static std::unique_ptr<GameWindow> open(World& world, const WindowOptions& options, std::string& error);
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    // Hands the window's events to the input; false once the window was closed.
    bool pollEvents();
    // Draws the world as it is now (before present()).
    void draw();
    // Shows the drawn frame.
    void present();
    void toggleFullscreen();

    int width() const { return width_; }
    int height() const { return height_; }
    // The drawn frame as RGB rows, top first; and as a PNG file.
    std::vector<unsigned char> pixels() const;
    bool screenshot(const std::string& path, std::string& error) const;

    const DrawList& lastDrawList() const { return list_; }
    bool shadowsShown() const;

private:
    explicit GameWindow(World& world);
    void syncSize();

    World& world_;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    std::unique_ptr<GlDraw> gl_;
    std::unique_ptr<SdlInput> input_;
    DrawList list_;
    int width_ = 0, height_ = 0;
};

}  // namespace eng
