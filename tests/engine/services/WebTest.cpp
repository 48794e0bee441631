#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/core/GameObject.h"
#include "engine/services/Web.h"
#include "support/TestWorld.h"

namespace {

// One-connection http server on a free local port. It answers with `reply`,
// or keeps the connection open without a word when `reply` is empty.
class LocalServer {
public:
    explicit LocalServer(std::string reply) : reply_(std::move(reply)) {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof a;
        ::bind(fd_, reinterpret_cast<sockaddr*>(&a), len);
        ::listen(fd_, 1);
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len);
        port_ = ntohs(a.sin_port);
        thread_ = std::thread([this] {
            int c = ::accept(fd_, nullptr, nullptr);
            if (c < 0) return;
            std::string got;
            char buf[512];
            while (got.find("\r\n\r\n") == std::string::npos) {
                ssize_t n = ::recv(c, buf, sizeof buf, 0);
                if (n <= 0) break;
                got.append(buf, static_cast<std::size_t>(n));
            }
            request_ = got;
            if (!reply_.empty()) {
                ::send(c, reply_.data(), reply_.size(), MSG_NOSIGNAL);
                ::close(c);
            } else {
                held_ = c;  // silent until the server goes away
            }
        });
    }
    ~LocalServer() {
        ::shutdown(fd_, SHUT_RDWR);
        thread_.join();
        if (held_ >= 0) ::close(held_);
        ::close(fd_);
    }
    std::string url(const std::string& path = "/") const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
    const std::string& request() const { return request_; }

private:
    std::string reply_;
    int fd_ = -1;
    int held_ = -1;
    int port_ = 0;
    std::string request_;
    std::thread thread_;
};

// Frames until the request is done (bounded), giving the fetch's thread real time.
void waitFor(eng::World& w, const eng::WebRequest& r) {
    for (int i = 0; i < 3000 && !r.isDone(); ++i) {
        w.frame(test::kDt);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

TEST(WebFetch, ReportsTheBytesOfTheAnswer) {
    LocalServer server("HTTP/1.0 200 OK\r\nContent-Type: text/plain\r\n\r\nhello");
    auto w = test::makeWorld();
    auto req = w->service<eng::Web>().get(server.url("/check?x=1"), 5.0f);
    EXPECT_FALSE(req.isDone());  // never inside the call
    waitFor(*w, req);
    ASSERT_TRUE(req.isDone());
    EXPECT_FALSE(req.failed()) << req.error();
    EXPECT_EQ(req.bytesReceived(), 5u);
    EXPECT_EQ(req.response().status, 200);
    EXPECT_EQ(server.request().rfind("GET /check?x=1 HTTP/1.0\r\n", 0), 0u) << server.request();
}

TEST(WebFetch, FailsCleanlyWithoutAnAnswer) {
    LocalServer silent("");
    struct Case {
        std::string url;
        float timeout;
        const char* error;
    } cases[] = {
        {silent.url(), 0.2f, "timed out"},
        {"http://127.0.0.1:1/", 2.0f, "cannot connect"},
        {"https://127.0.0.1/", 2.0f, "https is not fetched"},
        {"ftp://example.com/", 2.0f, "not an http address"},
        {silent.url() + " HTTP/1.0\r\nX-Injected: 1\r\n", 2.0f, "spaces or control characters"},
    };
    auto w = test::makeWorld();
    for (const Case& c : cases) {
        auto req = w->service<eng::Web>().get(c.url, c.timeout);
        waitFor(*w, req);
        ASSERT_TRUE(req.isDone()) << c.url;
        EXPECT_TRUE(req.failed()) << c.url;
        EXPECT_EQ(req.bytesReceived(), 0u) << c.url;
        EXPECT_NE(req.error().find(c.error), std::string::npos) << c.url << ": " << req.error();
    }
}

// The internet check's shape: a routine waits for the fetch and reads what came.
struct Checker : eng::Behaviour {
    std::string url;
    long bytes = -1;
    bool failed = true;
    eng::Routine check() {
        auto req = world().service<eng::Web>().get(url, 5.0f);
        co_await req;
        failed = req.failed();
        bytes = static_cast<long>(req.bytesReceived());
    }
    void start() override { startRoutine(check()); }
};

TEST(WebFetch, WaitingRoutineResumesWithTheResult) {
    LocalServer server("HTTP/1.0 404 Not Found\r\n\r\nmissing");
    auto w = test::makeWorld();
    auto* c = w->createObject("Selector")->addComponent<Checker>();
    c->url = server.url();
    for (int i = 0; i < 3000 && c->bytes < 0; ++i) {
        w->frame(test::kDt);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_EQ(c->bytes, 7);
    EXPECT_FALSE(c->failed);  // an http error status is still an answer
}

}  // namespace
