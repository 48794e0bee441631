/*
 * Checks addresses, starts the opener as a child process and later collects it. openURL() puts
 * each started process in running_; endFrame() removes those that have ended, and waitForOpeners()
 * blocks until the rest are done. A child that has ended stays behind as a zombie until it is
 * waited for, so a pid must remain in the list until waitpid has dealt with it.
 */
#include "engine/services/Application.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>

#include <spawn.h>
#include <sys/wait.h>

#include "engine/core/World.h"
#include "engine/services/Settings.h"

extern char** environ;

namespace eng {

namespace {
bool startsWithNoCase(std::string_view s, std::string_view prefix) {
    return s.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), s.begin(), [](char a, char b) {
               // tolower is undefined for most negative values, which a plain char can hold.
               return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
           });
}
}  // namespace

Application::Application(World& world) : world_(world) {}

Application::~Application() { endFrame(); }

void Application::quit() { world_.quit(); }

const std::string& Application::identifier() const { return world_.service<Settings>().applicationId; }

bool Application::isAllowedUrl(std::string_view url) {
    for (std::string_view prefix : {"http://", "https://", "market://details?id="})
        if (startsWithNoCase(url, prefix) && url.size() > prefix.size()) return true;
    return false;
}

bool Application::openURL(std::string_view url) {
    if (!isAllowedUrl(url)) {
        world_.log().errorf("refusing to open \"{}\": only http, https and the store's app link are opened", url);
        return false;
    }
    std::string program = opener_;
    std::string arg(url);
    char* argv[] = {program.data(), arg.data(), nullptr};
    pid_t pid = 0;
    // posix_spawnp returns the error number itself, so rc is tested and not errno.
    int rc = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
    if (rc != 0) {
        if (rc == ENOENT) world_.log().errorf("cannot open {}: no URL opener \"{}\" on this system", url, program);
        else world_.log().errorf("cannot open {}: starting \"{}\" failed: {}", url, program, std::strerror(rc));
        return false;
    }
    running_.push_back(pid);
    world_.log().infof("opening {}", url);
    return true;
}

int Application::waitForOpeners() {
    int n = static_cast<int>(running_.size());
    for (pid_t pid : running_) {
        int status = 0;
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }
    running_.clear();
    return n;
}

void Application::endFrame() {
    std::erase_if(running_, [](pid_t pid) {
        int status = 0;
        // With WNOHANG, 0 means still running; the pid or -1 removes the entry.
        return waitpid(pid, &status, WNOHANG) != 0;
    });
}

}  // namespace eng
