#pragma once
#include <string>
#include <string_view>
#include <vector>

#include <sys/types.h>

#include "engine/core/Service.h"

namespace eng {

class World;

// The application around the game: quitting, the application identifier, and
// opening web pages and the store's app link in the system's URL opener.
class Application : public Service {
public:
    explicit Application(World& world);
    ~Application() override;

    // The game ends at the end of this frame.
    void quit();
    // From the settings; empty when they have none.
    const std::string& identifier() const;

    // True when the address is one the game may open: http or https, or the
    // store's app link "market://details?id=...".
    static bool isAllowedUrl(std::string_view url);
    // Starts the opener program with the address as its one argument, without a
    // shell. Anything not allowed, or a missing opener, is refused with a log
    // line and gives false. The opener's own outcome is not waited for.
    bool openURL(std::string_view url);

    // The opener program, looked up on PATH; "xdg-open" unless changed.
    void setOpener(std::string program) { opener_ = std::move(program); }
    const std::string& opener() const { return opener_; }
    // Waits for every started opener to end; returns how many there were.
    int waitForOpeners();

    // Collects openers that have ended.
    void endFrame() override;

private:
    World& world_;
    std::string opener_ = "xdg-open";
    std::vector<pid_t> running_;
};

}  // namespace eng
