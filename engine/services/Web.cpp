#include "engine/services/Web.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/core/World.h"

namespace eng {

using Clock = std::chrono::steady_clock;

// Shared by the main thread and the fetch's worker; the worker touches only this.
struct Web::Fetch {
    std::string url;
    Clock::time_point deadline;
    std::shared_ptr<AsyncState> state;
    std::shared_ptr<WebResponse> response;
    std::atomic<bool> abandoned{false};
    std::mutex m;
    bool finished = false;
    WebResponse result;
    std::string error;
};

namespace {

struct Address {
    std::string host, port = "80", path = "/";
};

bool parseHttpUrl(std::string_view url, Address& a, std::string& error) {
    constexpr std::string_view scheme = "http://";
    if (!url.starts_with(scheme)) {
        error = url.starts_with("https://") ? "https is not fetched, only plain http" : "not an http address";
        return false;
    }
    // Spaces and control characters would end the request line early and let
    // the address smuggle in headers of its own.
    for (char ch : url)
        if (static_cast<unsigned char>(ch) <= ' ' || ch == 0x7f) {
            error = "the address holds spaces or control characters";
            return false;
        }
    url.remove_prefix(scheme.size());
    std::size_t slash = url.find('/');
    std::string_view hostPort = url.substr(0, slash);
    if (slash != std::string_view::npos) a.path = std::string(url.substr(slash));
    std::size_t colon = hostPort.rfind(':');
    if (colon != std::string_view::npos && hostPort.find(']') == std::string_view::npos) {
        a.port = std::string(hostPort.substr(colon + 1));
        hostPort = hostPort.substr(0, colon);
    }
    if (hostPort.starts_with('[') && hostPort.ends_with(']')) hostPort = hostPort.substr(1, hostPort.size() - 2);
    a.host = std::string(hostPort);
    if (a.host.empty() || a.port.empty()) {
        error = "no host in the address";
        return false;
    }
    return true;
}

// Milliseconds left, at least 0.
int msLeft(Clock::time_point deadline) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left > 0 ? static_cast<int>(left) : 0;
}

class Socket {
public:
    explicit Socket(int fd) : fd_(fd) {}
    ~Socket() {
        if (fd_ >= 0) ::close(fd_);
    }
    Socket(const Socket&) = delete;
    int fd() const { return fd_; }

private:
    int fd_;
};

// Waits for `events` on the socket until the deadline, in short slices so an abandoned fetch ends soon.
bool waitFor(int fd, short events, const Web::Fetch& f) {
    while (!f.abandoned) {
        int left = msLeft(f.deadline);
        if (left == 0) return false;
        pollfd p{fd, events, 0};
        int rc = ::poll(&p, 1, std::min(left, 50));
        if (rc > 0) return true;
        if (rc < 0 && errno != EINTR) return false;
    }
    return false;
}

bool connectTo(const Address& a, Web::Fetch& f, int& fdOut, std::string& error) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (int rc = ::getaddrinfo(a.host.c_str(), a.port.c_str(), &hints, &found); rc != 0) {
        error = "cannot resolve " + a.host + ": " + gai_strerror(rc);
        return false;
    }
    error = "cannot connect to " + a.host;
    for (addrinfo* ai = found; ai; ai = ai->ai_next) {
        int fd = ::socket(ai->ai_family, ai->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, ai->ai_protocol);
        if (fd < 0) continue;
        int rc = ::connect(fd, ai->ai_addr, ai->ai_addrlen);
        if (rc != 0 && errno == EINPROGRESS && waitFor(fd, POLLOUT, f)) {
            int soErr = 0;
            socklen_t len = sizeof soErr;
            ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &soErr, &len);
            rc = soErr == 0 ? 0 : -1;
            if (soErr) errno = soErr;
        }
        if (rc == 0) {
            error.clear();
            fdOut = fd;
            ::freeaddrinfo(found);
            return true;
        }
        error = "cannot connect to " + a.host + ": " + (msLeft(f.deadline) == 0 ? std::string("timed out") : std::strerror(errno));
        ::close(fd);
    }
    ::freeaddrinfo(found);
    return false;
}

void run(Web::Fetch& f) {
    WebResponse res;
    std::string error;
    Address a;
    auto finish = [&] {
        std::lock_guard lock(f.m);
        f.result = std::move(res);
        f.error = std::move(error);
        f.finished = true;
    };
    int fd = -1;
    if (!parseHttpUrl(f.url, a, error) || !connectTo(a, f, fd, error)) return finish();
    Socket sock(fd);
    std::string request = "GET " + a.path + " HTTP/1.0\r\nHost: " + a.host + "\r\nConnection: close\r\n\r\n";
    for (std::size_t sent = 0; sent < request.size();) {
        if (!waitFor(fd, POLLOUT, f)) return error = "timed out sending the request", finish();
        ssize_t n = ::send(fd, request.data() + sent, request.size() - sent, MSG_NOSIGNAL);
        if (n < 0 && errno != EAGAIN && errno != EINTR) return error = std::string("send failed: ") + std::strerror(errno), finish();
        if (n > 0) sent += static_cast<std::size_t>(n);
    }
    std::string raw;
    char buf[4096];
    for (;;) {
        if (!waitFor(fd, POLLIN, f)) {
            error = "timed out waiting for the answer";
            break;
        }
        ssize_t n = ::recv(fd, buf, sizeof buf, 0);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EAGAIN || errno == EINTR) continue;
            error = std::string("receive failed: ") + std::strerror(errno);
            break;
        }
        raw.append(buf, static_cast<std::size_t>(n));
    }
    std::size_t headerEnd = raw.find("\r\n\r\n");
    if (headerEnd != std::string::npos) {
        if (raw.starts_with("HTTP/") && raw.size() > 12) res.status = std::atoi(raw.c_str() + raw.find(' ') + 1);
        res.body = raw.substr(headerEnd + 4);
    } else if (error.empty()) {
        error = "the answer is not http";
    }
    finish();
}

}  // namespace

WebRequest Web::get(std::string_view url, float timeoutSeconds) {
    auto f = std::make_shared<Fetch>();
    f->url = std::string(url);
    f->deadline = Clock::now() + std::chrono::milliseconds(static_cast<long>(std::max(0.0f, timeoutSeconds) * 1000.0f));
    f->state = std::make_shared<AsyncState>();
    f->response = std::make_shared<WebResponse>();
    pending_.push_back(f);
    // The worker owns a share of the fetch, so it may outlive this service safely.
    std::thread([f] { run(*f); }).detach();
    return WebRequest(f->state, f->response);
}

void Web::beginFrame() {
    std::erase_if(pending_, [&](const std::shared_ptr<Fetch>& f) {
        {
            std::lock_guard lock(f->m);
            if (f->finished) {
                *f->response = std::move(f->result);
                f->state->failed = !f->error.empty();
                f->state->error = f->error;
            } else if (msLeft(f->deadline) == 0) {
                // A worker stuck where no timeout reaches (name lookup) is left to end on its own.
                f->abandoned = true;
                f->state->failed = true;
                f->state->error = "timed out";
            } else {
                return false;
            }
        }
        f->state->progress = 1.0f;
        f->state->done = true;
        if (f->state->failed) world_.log().infof("fetch of {} failed: {}", f->url, f->state->error);
        return true;
    });
}

Web::~Web() {
    for (auto& f : pending_) f->abandoned = true;
}

}  // namespace eng
