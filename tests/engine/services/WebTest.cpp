#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <limits>
#include <mutex>
#include <thread>
#include <vector>

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "ServicesFixture.h"
#include "engine/core/GameObject.h"
#include "engine/services/Settings.h"
#include "engine/services/Web.h"
#include "support/TestWorld.h"

namespace {

// What the test server sends on one connection: `bytes`, then it closes, or
// keeps the connection open and silent when `hold` is set.
struct Answer {
    std::string bytes;
    bool hold = false;
};

// An http server on a free loopback port, for as many connections as come.
// Each gets `answer(request)`. With `early`, it answers the first bytes it
// receives instead of waiting for a whole request (a TLS hello has no blank line).
class LocalServer {
public:
    explicit LocalServer(std::function<Answer(const std::string&)> answer, int family = AF_INET, bool early = false)
        : answer_(std::move(answer)), family_(family), early_(early) {
        fd_ = ::socket(family, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd_ < 0) return;
        sockaddr_storage a{};
        socklen_t len;
        if (family == AF_INET6) {
            auto* a6 = reinterpret_cast<sockaddr_in6*>(&a);
            a6->sin6_family = AF_INET6;
            a6->sin6_addr = in6addr_loopback;
            len = sizeof *a6;
        } else {
            auto* a4 = reinterpret_cast<sockaddr_in*>(&a);
            a4->sin_family = AF_INET;
            a4->sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            len = sizeof *a4;
        }
        if (::bind(fd_, reinterpret_cast<sockaddr*>(&a), len) != 0 || ::listen(fd_, 8) != 0) return;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len);
        port_ = ntohs(family == AF_INET6 ? reinterpret_cast<sockaddr_in6*>(&a)->sin6_port
                                         : reinterpret_cast<sockaddr_in*>(&a)->sin_port);
        thread_ = std::thread([this] { serve(); });
    }
    // A server that always gives the same answer.
    explicit LocalServer(std::string reply, bool early = false)
        : LocalServer([reply](const std::string&) { return Answer{reply, reply.empty()}; }, AF_INET, early) {}
    ~LocalServer() {
        if (fd_ >= 0) ::shutdown(fd_, SHUT_RDWR);
        if (thread_.joinable()) thread_.join();
        for (int c : held_) ::close(c);
        if (fd_ >= 0) ::close(fd_);
    }

    bool listening() const { return port_ != 0; }
    int port() const { return port_; }
    std::string url(const std::string& path = "/", const std::string& scheme = "http") const {
        std::string host = family_ == AF_INET6 ? "[::1]" : "127.0.0.1";
        return scheme + "://" + host + ":" + std::to_string(port_) + path;
    }
    std::vector<std::string> requests() const {
        std::lock_guard lock(m_);
        return requests_;
    }

private:
    void serve() {
        for (;;) {
            int c = ::accept(fd_, nullptr, nullptr);
            if (c < 0) return;
            timeval limit{5, 0};  // a client that never speaks cannot keep the server
            ::setsockopt(c, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
            std::string got;
            char buf[4096];
            while (got.find("\r\n\r\n") == std::string::npos && !(early_ && !got.empty())) {
                ssize_t n = ::recv(c, buf, sizeof buf, 0);
                if (n <= 0) break;
                got.append(buf, static_cast<std::size_t>(n));
            }
            {
                std::lock_guard lock(m_);
                requests_.push_back(got);
            }
            Answer a = answer_(got);
            for (std::size_t sent = 0; sent < a.bytes.size();) {
                ssize_t n = ::send(c, a.bytes.data() + sent, a.bytes.size() - sent, MSG_NOSIGNAL);
                if (n <= 0) break;  // the client gave up (a body over its cap)
                sent += static_cast<std::size_t>(n);
            }
            if (a.hold) held_.push_back(c);
            else ::close(c);
        }
    }

    std::function<Answer(const std::string&)> answer_;
    int family_;
    bool early_;
    int fd_ = -1;
    int port_ = 0;
    std::vector<int> held_;
    mutable std::mutex m_;
    std::vector<std::string> requests_;
    std::thread thread_;
};

std::string ok(const std::string& body) {
    return "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

// Frames until the request is done (bounded), giving the transfer thread real time.
void waitFor(eng::World& w, const eng::WebRequest& r) {
    for (int i = 0; i < 3000 && !r.isDone(); ++i) {
        w.frame(test::kDt);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST(WebFetch, ReportsTheBytesOfTheAnswer) {
    LocalServer server(ok("hello"));
    auto w = test::makeWorld();
    auto req = w->service<eng::Web>().get(server.url("/check?x=1"), 5.0f);
    EXPECT_FALSE(req.isDone());  // never inside the call
    waitFor(*w, req);
    ASSERT_TRUE(req.isDone());
    EXPECT_FALSE(req.failed()) << req.error();
    EXPECT_EQ(req.response().body, "hello");
    EXPECT_EQ(req.response().status, 200);
    ASSERT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(server.requests()[0].rfind("GET /check?x=1 HTTP/1.1\r\n", 0), 0u) << server.requests()[0];
}

TEST(WebFetch, AnswersWithinTheRulesAreKept) {
    std::string hops = "HTTP/1.1 302 Found\r\nLocation: /there\r\nContent-Length: 0\r\n\r\n";
    LocalServer server([&](const std::string& req) {
        if (req.starts_with("GET /there ")) return Answer{ok("arrived")};
        if (req.starts_with("GET /exact ")) return Answer{ok("12345")};
        if (req.starts_with("GET /chunked ")) return Answer{"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n3\r\nabc\r\n2\r\nde\r\n0\r\n\r\n"};
        if (req.starts_with("GET /unsized ")) return Answer{"HTTP/1.0 200 OK\r\n\r\nuntil close"};
        return Answer{hops};
    });
    struct Case {
        std::string path;
        std::size_t maxBytes;
        std::string body;
    } cases[] = {
        {"/exact", 5, "12345"},  // exactly at the cap
        {"/chunked", 5, "abcde"},
        {"/unsized", 64, "until close"},
        {"/hop", 64, "arrived"},  // an http redirect is followed
    };
    auto w = test::makeWorld();
    for (const Case& c : cases) {
        auto req = w->service<eng::Web>().get(server.url(c.path), 5.0f, c.maxBytes);
        waitFor(*w, req);
        ASSERT_TRUE(req.isDone()) << c.path;
        EXPECT_FALSE(req.failed()) << c.path << ": " << req.error();
        EXPECT_EQ(req.response().status, 200) << c.path;
        EXPECT_EQ(req.response().body, c.body) << c.path;
    }
}

TEST(WebFetch, HostileAnswersFailCleanly) {
    std::string big(5000, 'x');
    std::string huge((std::size_t{2} << 20), 'y');
    int port = 0;
    LocalServer server([&](const std::string& req) {
        auto is = [&](const char* path) { return req.starts_with(std::string("GET ") + path + " "); };
        if (is("/nospace")) return Answer{"HTTP/1.1200OK\r\n\r\nbody"};
        if (is("/bare")) return Answer{"HTTP/1.1\r\n\r\nbody"};
        if (is("/garbage")) return Answer{"SSH-2.0-OpenSSH\r\n"};
        if (is("/sized")) return Answer{ok(big)};
        if (is("/unsized")) return Answer{"HTTP/1.0 200 OK\r\n\r\n" + big};
        if (is("/chunked")) return Answer{"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n1388\r\n" + big + "\r\n0\r\n\r\n"};
        if (is("/huge")) return Answer{"HTTP/1.0 200 OK\r\n\r\n" + huge};
        if (is("/silent")) return Answer{"", true};
        if (is("/stalls")) return Answer{"HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\nabc", true};
        if (is("/tofile")) return Answer{"HTTP/1.1 302 Found\r\nLocation: file:///etc/passwd\r\nContent-Length: 0\r\n\r\n"};
        if (is("/toftp"))
            return Answer{"HTTP/1.1 302 Found\r\nLocation: ftp://127.0.0.1:" + std::to_string(port) +
                          "/\r\nContent-Length: 0\r\n\r\n"};
        return Answer{"HTTP/1.1 302 Found\r\nLocation: /loop\r\nContent-Length: 0\r\n\r\n"};
    });
    port = server.port();
    struct Case {
        const char* path;
        float timeout;
        std::size_t maxBytes;
        const char* error;
    } cases[] = {
        {"/nospace", 5.0f, 1000, "the answer is not http"},
        {"/bare", 5.0f, 1000, "the answer is not http"},
        {"/garbage", 5.0f, 1000, "the answer is not http"},
        {"/sized", 5.0f, 1000, "larger than 1000 bytes"},
        {"/unsized", 5.0f, 1000, "larger than 1000 bytes"},
        {"/chunked", 5.0f, 1000, "larger than 1000 bytes"},
        {"/huge", 5.0f, eng::Web::kDefaultMaxBytes, "larger than 1048576 bytes"},
        {"/silent", 0.3f, 1000, "timed out"},
        {"/stalls", 0.3f, 1000, "timed out"},
        {"/tofile", 5.0f, 1000, "redirected to an address that is not http or https"},
        {"/toftp", 5.0f, 1000, "redirected to an address that is not http or https"},
        {"/loop", 5.0f, 1000, "too many redirects"},
    };
    auto w = test::makeWorld();
    for (const Case& c : cases) {
        auto req = w->service<eng::Web>().get(server.url(c.path), c.timeout, c.maxBytes);
        waitFor(*w, req);
        ASSERT_TRUE(req.isDone()) << c.path;
        EXPECT_TRUE(req.failed()) << c.path;
        EXPECT_EQ(req.response().status, 0) << c.path;
        EXPECT_EQ(req.bytesReceived(), 0u) << c.path;
        EXPECT_TRUE(contains(req.error(), c.error)) << c.path << ": " << req.error();
        EXPECT_TRUE(w->log().contains("fetch of " + server.url(c.path) + " failed")) << c.path;
    }
    // The redirects elsewhere were refused before any further connection.
    std::size_t toFtp = 0;
    for (const std::string& r : server.requests()) toFtp += r.starts_with("GET /toftp ");
    EXPECT_EQ(toFtp, 1u);
}

TEST(WebFetch, HostileAddressesAreRefusedBeforeAnyConnection) {
    LocalServer server(ok("reached"));
    std::string at = "127.0.0.1:" + std::to_string(server.port());
    struct Case {
        std::string url;
        const char* error;
    } cases[] = {
        {"http://127.0.0.1:0/", "port is outside 1 to 65535"},
        {"http://127.0.0.1:70000/", "malformed address"},
        {"http://127.0.0.1:99999999999999999999/", "malformed address"},
        {"http://" + at + "/a b", "spaces or control characters"},
        {"http://" + at + "/ HTTP/1.0\r\nX-Injected: 1\r\n", "spaces or control characters"},
        {"http://" + at + "/\ttab", "spaces or control characters"},
        {"http://" + at + "/\x7f", "spaces or control characters"},
        {std::string("http://" + at + "/nul") + std::string(1, '\0'), "spaces or control characters"},
        {"ftp://" + at + "/", "not an http or https address"},
        {"file:///etc/passwd", "not an http or https address"},
        {"gopher://" + at + "/", "not an http or https address"},
        {at + "/", "not an http or https address"},
        {"", "not an http or https address"},
        {"http://", "no host in the address"},
        {"http:///path", "no host in the address"},
        {"https://?q", "no host in the address"},
        {"http://:80/", "malformed address"},
    };
    auto w = test::makeWorld();
    for (const Case& c : cases) {
        auto req = w->service<eng::Web>().get(c.url, 2.0f);
        EXPECT_FALSE(req.isDone()) << c.url;  // refusals too come at the next frame
        waitFor(*w, req);
        ASSERT_TRUE(req.isDone()) << c.url;
        EXPECT_TRUE(req.failed()) << c.url;
        EXPECT_TRUE(contains(req.error(), c.error)) << c.url << ": " << req.error();
    }
    EXPECT_TRUE(server.requests().empty());
}

TEST(WebFetch, CredentialsAndBracketedHostsAreNotTakenForHostNames) {
    LocalServer server(ok("in"));
    auto w = test::makeWorld();
    std::string at = "127.0.0.1:" + std::to_string(server.port());
    auto req = w->service<eng::Web>().get("http://user:pass@" + at + "/private", 5.0f);
    waitFor(*w, req);
    ASSERT_FALSE(req.failed()) << req.error();
    EXPECT_EQ(req.response().body, "in");
    ASSERT_EQ(server.requests().size(), 1u);
    std::string sent = server.requests()[0];
    EXPECT_TRUE(contains(sent, "\r\nHost: " + at + "\r\n")) << sent;
    EXPECT_TRUE(contains(sent, "\r\nAuthorization: Basic dXNlcjpwYXNz\r\n")) << sent;  // user:pass

    // A bracketed address is a literal, never a name to look up.
    LocalServer v6([](const std::string&) { return Answer{ok("six")}; }, AF_INET6);
    std::string url = v6.listening() ? v6.url("/") : "http://[::1]:1/";
    req = w->service<eng::Web>().get(url, 5.0f);
    waitFor(*w, req);
    ASSERT_TRUE(req.isDone());
    EXPECT_FALSE(contains(req.error(), "resolve")) << req.error();
    if (v6.listening()) {
        EXPECT_FALSE(req.failed()) << req.error();
        EXPECT_EQ(req.response().body, "six");
    }
}

TEST(WebFetch, AFailedFetchLogsNoLogin) {
    auto w = test::makeWorld();
    // Nothing listens on port 1 of the loopback address.
    auto req = w->service<eng::Web>().get("http://player:secret@127.0.0.1:1/check?x=a@b", 5.0f);
    waitFor(*w, req);
    ASSERT_TRUE(req.failed());
    EXPECT_TRUE(w->log().contains("fetch of http://***@127.0.0.1:1/check?x=a@b failed"));
    EXPECT_FALSE(w->log().contains("secret"));
}

TEST(WebFetch, TimeoutsAndCapsOutsideTheirRangeAreRefused) {
    LocalServer server(ok("reached"));
    constexpr float inf = std::numeric_limits<float>::infinity();
    struct Case {
        float timeout;
        std::size_t maxBytes;
        const char* error;
    } cases[] = {
        {1e30f, 100, "expected a timeout from 0.05 to 120 seconds, found 1e+30"},
        {inf, 100, "found inf"},
        {-inf, 100, "found -inf"},
        {std::nanf(""), 100, "found nan"},
        {-1.0f, 100, "expected a timeout"},
        {0.0f, 100, "expected a timeout"},  // curl would read 0 as no limit at all
        {0.01f, 100, "expected a timeout"},
        {121.0f, 100, "expected a timeout"},
        {5.0f, 0, "expected a whole number of bytes from 1 to 16777216, found 0"},
        {5.0f, eng::Web::kLargestMaxBytes + 1, "expected a whole number of bytes"},
        {5.0f, std::numeric_limits<std::size_t>::max(), "expected a whole number of bytes"},
    };
    auto w = test::makeWorld();
    for (const Case& c : cases) {
        auto req = w->service<eng::Web>().get(server.url(), c.timeout, c.maxBytes);
        EXPECT_FALSE(req.isDone()) << c.timeout;
        waitFor(*w, req);
        ASSERT_TRUE(req.isDone()) << c.timeout;
        EXPECT_TRUE(req.failed()) << c.timeout;
        EXPECT_TRUE(contains(req.error(), c.error)) << c.timeout << ": " << req.error();
    }
    EXPECT_TRUE(server.requests().empty());
    // The ends of the range are usable.
    for (float t : {eng::Web::kMinTimeout, eng::Web::kMaxTimeout}) {
        auto req = w->service<eng::Web>().get(server.url(), t);
        waitFor(*w, req);
        EXPECT_FALSE(req.failed()) << t << ": " << req.error();
    }
}

TEST(WebFetch, HttpsIsAttemptedAndSpeaksTls) {
    // A plain http server behind an https address: the fetch must get as far
    // as a TLS handshake and fail there, not be refused up front.
    LocalServer server(ok("plain"), /*early=*/true);
    auto w = test::makeWorld();
    auto req = w->service<eng::Web>().get(server.url("/", "https"), 5.0f);
    waitFor(*w, req);
    ASSERT_TRUE(req.isDone());
    EXPECT_TRUE(req.failed());
    EXPECT_TRUE(contains(req.error(), "TLS failed")) << req.error();
    ASSERT_FALSE(server.requests().empty());
    EXPECT_EQ(server.requests()[0][0], '\x16');  // a TLS handshake record
}

TEST(WebFetch, LeavingWithAFetchInFlightEndsIt) {
    LocalServer server("");  // holds the connection without a word
    auto w = test::makeWorld();
    auto req = w->service<eng::Web>().get(server.url(), eng::Web::kMaxTimeout);
    for (int i = 0; i < 500 && server.requests().empty(); ++i) {
        w->frame(test::kDt);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_EQ(server.requests().size(), 1u);
    w.reset();  // must neither hang nor touch freed memory
    EXPECT_FALSE(req.isDone());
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

TEST(InternetCheckSettings, TimeoutAndCapAreBoundedByName) {
    struct Case {
        const char* section;
        const char* logFragment;
    } cases[] = {
        {R"({ "timeout": 1e300 })", "$.internetCheck.timeout: expected a timeout from 0.05 to 120 seconds, found 1e+300"},
        {R"({ "timeout": -2 })", "$.internetCheck.timeout: expected a timeout"},
        {R"({ "timeout": 0 })", "$.internetCheck.timeout: expected a timeout"},
        {R"({ "timeout": 3600 })", "$.internetCheck.timeout: expected a timeout"},
        {R"({ "maxBytes": 0 })", "$.internetCheck.maxBytes: expected a whole number of bytes from 1 to 16777216, found 0"},
        {R"({ "maxBytes": 1.5 })", "$.internetCheck.maxBytes: expected a whole number of bytes"},
        {R"({ "maxBytes": 1e300 })", "$.internetCheck.maxBytes: expected a whole number of bytes"},
        {R"({ "maxBytes": "1MB" })", "$.internetCheck.maxBytes: expected a number"},
    };
    for (const Case& c : cases) {
        test::DataWorld d(std::string(R"({ "internetCheck": )") + c.section + " }");
        auto& s = d.world->service<eng::Settings>();
        EXPECT_FALSE(s.loaded()) << c.section;
        EXPECT_EQ(d.world->log().count(c.logFragment), 1u) << c.section;
    }
    test::DataWorld d(R"({ "internetCheck": { "address": "https://example.com/", "timeout": 2.5, "maxBytes": 4096 } })");
    auto& s = d.world->service<eng::Settings>();
    ASSERT_TRUE(s.loaded());
    EXPECT_FLOAT_EQ(s.internetCheckTimeout, 2.5f);
    EXPECT_EQ(s.internetCheckMaxBytes, 4096u);
}

}  // namespace
