/*
 * Runs GET requests on one background thread and hands their outcome back on the game thread. get
 * checks its arguments, puts a Fetch in pending_ and passes it to Transfers, whose loop drives
 * curl and ends by calling finish on the Fetch. beginFrame then finds it finished, or too long
 * past its deadline, fills in the state and response shared with the caller's WebRequest, and
 * drops it. pending_ belongs to the game thread and active_ to the transfer thread, while a Fetch
 * is owned by both, with its outcome behind its mutex.
 */
#include "engine/services/Web.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <atomic>
#include <chrono>
#include <cmath>
#include <mutex>
#include <thread>

#include <fmt/format.h>

#include "engine/core/World.h"

namespace eng {

using Clock = std::chrono::steady_clock;

// One fetch, shared by the game thread and the transfer thread; what they both
// read after the hand-over is the atomic flag and the fields behind `m`.
struct Web::Fetch {
    // The request fields are written by get before the hand-over and not changed afterwards, so
    // the transfer thread reads them without the lock.
    std::string url;
    long timeoutMs = 0;
    std::size_t maxBytes = 0;
    Clock::time_point deadline;
    std::shared_ptr<AsyncState> state;
    std::shared_ptr<WebResponse> response;
    // Set by the game thread when it gives up; the transfer thread sees it on its next turn and
    // releases the curl handle, which only that thread touches.
    std::atomic<bool> abandoned{false};

    // Transfer thread only.
    CURL* easy = nullptr;
    // keepBody never lets this grow beyond maxBytes.
    std::string body;
    bool tooLarge = false;
    // curl writes here for as long as the handle exists, so the Fetch must outlive `easy`.
    char errbuf[CURL_ERROR_SIZE] = {};

    // Guards the three fields below, which finish writes and beginFrame reads.
    std::mutex m;
    bool finished = false;
    WebResponse result;
    std::string error;

    // Called on the transfer thread, or on the game thread when get or add refuses the fetch. An
    // empty error means success.
    void finish(WebResponse r, std::string e) {
        std::lock_guard lock(m);
        result = std::move(r);
        error = std::move(e);
        finished = true;
    }
};

namespace {

constexpr const char* kSchemes = "http,https";
constexpr long kMaxRedirects = 5;
// A transfer thread that lost its timeout (a name lookup curl cannot interrupt)
// is given this long past the deadline before the fetch is failed without it.
constexpr auto kDeadlineGrace = std::chrono::seconds(1);

// curl's global setup must come before its other calls, and once per process is enough however
// many Web objects are made.
void globalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Only `s` is lowered, so the prefix must be given in lower case.
bool startsWithNoCase(std::string_view s, std::string_view prefix) {
    if (s.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
    return true;
}

// Why curl must not be handed this address, or empty when it may.
std::string addressProblem(std::string_view url) {
    std::size_t schemeEnd = startsWithNoCase(url, "http://") ? 7 : startsWithNoCase(url, "https://") ? 8 : 0;
    if (schemeEnd == 0) return "not an http or https address";
    // Spaces and control characters could end the request line early and let
    // the address smuggle in headers of its own.
    for (char ch : url)
        if (static_cast<unsigned char>(ch) <= ' ' || ch == 0x7f) return "the address holds spaces or control characters";
    // curl would take "http:///name" for the host "name".
    if (schemeEnd == url.size() || std::string_view("/?#\\").find(url[schemeEnd]) != std::string_view::npos)
        return "no host in the address";
    // curl's own parser has the last word, so the check and the transfer agree on what the host
    // is.
    std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> u(curl_url(), &curl_url_cleanup);
    if (!u) return "cannot parse the address";
    std::string text(url);
    if (CURLUcode rc = curl_url_set(u.get(), CURLUPART_URL, text.c_str(), 0); rc != CURLUE_OK)
        return std::string("malformed address: ") + curl_url_strerror(rc);
    // Strings from curl_url_get belong to the caller and go back through curl_free, which accepts
    // null.
    char* host = nullptr;
    CURLUcode rc = curl_url_get(u.get(), CURLUPART_HOST, &host, 0);
    bool hasHost = rc == CURLUE_OK && host && *host;
    curl_free(host);
    if (!hasHost) return "no host in the address";
    char* port = nullptr;
    rc = curl_url_get(u.get(), CURLUPART_PORT, &port, 0);
    long number = rc == CURLUE_OK && port ? std::strtol(port, nullptr, 10) : 1;
    curl_free(port);
    if (number < 1 || number > 65535) return "the port is outside 1 to 65535";
    return {};
}

// curl's write callback, run on the transfer thread for each piece of body.
std::size_t keepBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto& f = *static_cast<Web::Fetch*>(user);
    std::size_t n = size * count;
    // The subtraction cannot wrap because the body never exceeds the cap. With a cap of 10 and 8
    // bytes kept, a piece of 2 fits and a piece of 3 ends the transfer.
    if (n > f.maxBytes - f.body.size()) {
        f.tooLarge = true;
        return 0;  // any other count than n ends the transfer
    }
    f.body.append(data, n);
    return n;
}

// A cause the game can read, then curl's own detail.
// The address as it may be logged: a login in it is not.
std::string withoutLogin(std::string_view url) {
    const std::size_t scheme = url.find("://");
    if (scheme == std::string_view::npos) return std::string(url);
    const std::size_t from = scheme + 3;
    const std::size_t end = std::min(url.find_first_of("/?#", from), url.size());
    // The last '@' is taken, so a password that itself holds one is hidden whole.
    const std::size_t at = url.substr(from, end - from).rfind('@');
    if (at == std::string_view::npos) return std::string(url);
    return std::string(url.substr(0, from)) + "***@" + std::string(url.substr(from + at + 1));
}

std::string describe(CURLcode rc, long status, const Web::Fetch& f) {
    // Tested before the code because stopping in keepBody reaches here as a plain write error,
    // which would hide the real cause.
    if (f.tooLarge || rc == CURLE_FILESIZE_EXCEEDED) return fmt::format("the answer is larger than {} bytes", f.maxBytes);
    const char* cause = "fetch failed";
    switch (rc) {
        case CURLE_OPERATION_TIMEDOUT: cause = "timed out"; break;
        case CURLE_COULDNT_RESOLVE_HOST: cause = "cannot resolve the host"; break;
        case CURLE_COULDNT_CONNECT: cause = "cannot connect"; break;
        case CURLE_TOO_MANY_REDIRECTS: cause = "too many redirects"; break;
        case CURLE_UNSUPPORTED_PROTOCOL:
            // The address itself was checked before: either a redirect elsewhere
            // or an answer curl cannot read as http.
            cause = status >= 300 && status < 400 ? "redirected to an address that is not http or https"
                                                  : "the answer is not http";
            break;
        case CURLE_WEIRD_SERVER_REPLY:
        case CURLE_GOT_NOTHING:
        case CURLE_RECV_ERROR:
        case CURLE_PARTIAL_FILE: cause = "the answer is not http"; break;
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CERTPROBLEM:
        case CURLE_SSL_CIPHER:
        case CURLE_SSL_CACERT_BADFILE:
        case CURLE_SSL_ISSUER_ERROR:
        case CURLE_SSL_INVALIDCERTSTATUS:
        case CURLE_SSL_PINNEDPUBKEYNOTMATCH: cause = "TLS failed"; break;
        default: break;
    }
    // curl does not fill errbuf for every failure; the generic text for the code steps in when it
    // is empty.
    return fmt::format("{}: {}", cause, *f.errbuf ? f.errbuf : curl_easy_strerror(rc));
}

}  // namespace

// The one thread that runs every transfer of a Web, through curl's multi interface.
class Web::Transfers {
public:
    // The thread starts in the body, once every member it uses has been constructed. Without a
    // multi handle there is no thread, and add fails each fetch.
    Transfers() : multi_(curl_multi_init()) {
        if (multi_) thread_ = std::thread([this] { run(); });
    }
    // The flag is set before the wake, so the loop sees it on its next turn. The join must precede
    // the cleanup, since the thread uses multi_ until it ends.
    ~Transfers() {
        {
            std::lock_guard lock(m_);
            stop_ = true;
        }
        wake();
        if (thread_.joinable()) thread_.join();
        if (multi_) curl_multi_cleanup(multi_);
    }
    Transfers(const Transfers&) = delete;

    // Called on the game thread; the lock also publishes the fields get has filled in.
    void add(std::shared_ptr<Fetch> f) {
        if (!multi_) return f->finish({}, "cannot start transfers");
        {
            std::lock_guard lock(m_);
            incoming_.push_back(std::move(f));
        }
        wake();
    }
    // Cuts short the wait in run. A wake-up sent while the thread is not polling is kept for its
    // next poll, so none is lost.
    void wake() {
        if (multi_) curl_multi_wakeup(multi_);
    }

private:
    // Each turn takes in new fetches, drops abandoned ones, moves the transfers on, completes
    // those that ended and then sleeps until there is work.
    void run() {
        for (;;) {
            std::vector<std::shared_ptr<Fetch>> fresh;
            {
                std::lock_guard lock(m_);
                if (stop_) break;
                // Swapping keeps the lock short, so add does not wait while curl works.
                fresh.swap(incoming_);
            }
            for (auto& f : fresh) start(std::move(f));
            std::erase_if(active_, [&](const std::shared_ptr<Fetch>& f) {
                if (!f->abandoned) return false;
                release(*f);
                return true;
            });
            int running = 0;
            curl_multi_perform(multi_, &running);
            int left = 0;
            while (CURLMsg* msg = curl_multi_info_read(multi_, &left))
                if (msg->msg == CURLMSG_DONE) complete(msg->easy_handle, msg->data.result);
            // Returns early on socket activity, a curl timer or wake; the second is only an upper
            // bound.
            curl_multi_poll(multi_, nullptr, 0, 1000, nullptr);
        }
        // Fetches cut off by the shutdown are released without finish, so no result is reported
        // for them.
        for (auto& f : active_) release(*f);
        active_.clear();
    }

    void start(std::shared_ptr<Fetch> f) {
        CURL* e = curl_easy_init();
        if (!e) return f->finish({}, "cannot start a transfer");
        f->easy = e;
        curl_easy_setopt(e, CURLOPT_URL, f->url.c_str());
        curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, kSchemes);
        curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, kSchemes);
        // Redirects are followed by curl itself, so the scheme limit has to be set for them
        // separately from the first address.
        curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(e, CURLOPT_MAXREDIRS, kMaxRedirects);
        curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
        // The value 2 makes curl require that the certificate names the host.
        curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
        curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, f->timeoutMs);
        // Stops an answer early when its announced length is over the cap; keepBody counts the
        // bytes when no length is given.
        curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(f->maxBytes));
        // Keeps curl from using signals for its timeouts, which does not suit a program with
        // several threads.
        curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
        // Leaving must not wait for a name lookup still running.
        curl_easy_setopt(e, CURLOPT_QUICK_EXIT, 1L);
        curl_easy_setopt(e, CURLOPT_USERAGENT, "mission-drive");
        curl_easy_setopt(e, CURLOPT_ERRORBUFFER, f->errbuf);
        curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, keepBody);
        curl_easy_setopt(e, CURLOPT_WRITEDATA, f.get());
        if (curl_multi_add_handle(multi_, e) != CURLM_OK) {
            release(*f);
            return f->finish({}, "cannot start a transfer");
        }
        active_.push_back(std::move(f));
    }

    void complete(CURL* e, CURLcode rc) {
        // The message from curl names only the handle, so the fetch is found by it.
        auto it = std::find_if(active_.begin(), active_.end(), [&](const auto& f) { return f->easy == e; });
        if (it == active_.end()) return;
        // This copy keeps the Fetch, and with it errbuf, alive until the handle is released.
        std::shared_ptr<Fetch> f = std::move(*it);
        active_.erase(it);
        WebResponse r;
        std::string error;
        long status = 0;
        curl_easy_getinfo(e, CURLINFO_RESPONSE_CODE, &status);
        // Success means that an HTTP answer arrived, whatever its status: a 404 is delivered with
        // its body and no error.
        if (rc == CURLE_OK && !f->tooLarge) {
            r.status = static_cast<int>(status);
            r.body = std::move(f->body);
        } else {
            error = describe(rc, status, *f);
        }
        release(*f);
        f->finish(std::move(r), std::move(error));
    }

    // The handle leaves the multi before it is cleaned up, as curl requires. Clearing `easy` makes
    // a second call harmless.
    void release(Fetch& f) {
        if (!f.easy) return;
        curl_multi_remove_handle(multi_, f.easy);
        curl_easy_cleanup(f.easy);
        f.easy = nullptr;
    }

    CURLM* multi_;
    std::mutex m_;
    std::vector<std::shared_ptr<Fetch>> incoming_;
    bool stop_ = false;
    std::vector<std::shared_ptr<Fetch>> active_;  // transfer thread only
    std::thread thread_;
};

std::string Web::timeoutProblem(double seconds) {
    if (std::isfinite(seconds) && seconds >= kMinTimeout && seconds <= kMaxTimeout) return {};
    return fmt::format("expected a timeout from {:g} to {:g} seconds, found {:g}", kMinTimeout, kMaxTimeout, seconds);
}

// Takes a double so that a number from the settings can be tested before conversion: 1.5, 0 and
// 16777217 are refused, 16777216 passes.
std::string Web::maxBytesProblem(double bytes) {
    if (std::isfinite(bytes) && bytes >= 1 && bytes <= static_cast<double>(kLargestMaxBytes) && bytes == std::floor(bytes))
        return {};
    return fmt::format("expected a whole number of bytes from 1 to {}, found {:g}", kLargestMaxBytes, bytes);
}

Web::Web(World& world) : world_(world) { globalInit(); }

// Defined here, where Fetch and Transfers are complete. transfers_ is declared last and so
// destroyed first, which joins the thread.
Web::~Web() = default;

WebRequest Web::get(std::string_view url, float timeoutSeconds, std::size_t maxBytes) {
    auto f = std::make_shared<Fetch>();
    f->url = std::string(url);
    f->maxBytes = maxBytes;
    f->state = std::make_shared<AsyncState>();
    f->response = std::make_shared<WebResponse>();
    // Added before the checks, so that a refused fetch is also reported by beginFrame.
    pending_.push_back(f);
    std::string problem = timeoutProblem(timeoutSeconds);
    if (problem.empty()) problem = maxBytesProblem(static_cast<double>(maxBytes));
    if (problem.empty()) problem = addressProblem(url);
    if (!problem.empty()) {
        // Refused now, reported at the next frame like any other answer.
        f->finish({}, std::move(problem));
        return WebRequest(f->state, f->response);
    }
    f->timeoutMs = std::lround(static_cast<double>(timeoutSeconds) * 1000.0);
    // Measured from the call, so time spent waiting for the transfer thread counts too.
    f->deadline = Clock::now() + std::chrono::milliseconds(f->timeoutMs);
    if (!transfers_) transfers_ = std::make_unique<Transfers>();
    transfers_->add(f);
    return WebRequest(f->state, f->response);
}

void Web::beginFrame() {
    std::erase_if(pending_, [&](const std::shared_ptr<Fetch>& f) {
        {
            std::lock_guard lock(f->m);
            // Tested before the deadline, so an answer that came late but is already here still
            // counts. Otherwise a fetch with a timeout of 5 s is given up after 6 s.
            if (f->finished) {
                *f->response = std::move(f->result);
                f->state->failed = !f->error.empty();
                f->state->error = f->error;
            } else if (Clock::now() > f->deadline + kDeadlineGrace) {
                f->abandoned = true;
                f->state->failed = true;
                f->state->error = "timed out";
            } else {
                return false;
            }
        }
        // Wakes the thread so that it releases the transfer now rather than at the end of its
        // sleep.
        if (f->abandoned && transfers_) transfers_->wake();
        f->state->progress = 1.0f;
        // Set after the outcome, so whoever sees `done` finds the error and response in place.
        f->state->done = true;
        if (f->state->failed) world_.log().infof("fetch of {} failed: {}", withoutLogin(f->url), f->state->error);
        return true;
    });
}

}  // namespace eng
