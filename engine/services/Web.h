#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/Service.h"

namespace eng {

class World;

// What a finished fetch brought back.
struct WebResponse {
    int status = 0;    // the HTTP status, 0 when no answer came
    std::string body;  // the bytes received after the headers
};

// A fetch in progress. A waiting routine can `co_await` it; it is done on the
// main thread at the start of a frame, never inside the call that began it.
class WebRequest : public AsyncOperation {
public:
    WebRequest(std::shared_ptr<AsyncState> state, std::shared_ptr<const WebResponse> response)
        : AsyncOperation(std::move(state)), response_(std::move(response)) {}

    // Failed: no usable answer (no network, refused, timed out, too large, not an
    // http or https address, bad timeout); error() says why, and the response is empty.
    const std::string& error() const { return state()->error; }
    std::size_t bytesReceived() const { return response_->body.size(); }
    const WebResponse& response() const { return *response_; }

private:
    std::shared_ptr<const WebResponse> response_;
};

// http and https GET requests (certificates checked, redirects followed only
// to http and https). Transfers run on one background thread, so the game
// thread never waits on the network. The timeout covers the whole fetch, on the
// wall clock; an answer longer than `maxBytes` fails instead of being kept.
class Web : public Service {
public:
    static constexpr float kMinTimeout = 0.05f;  // seconds
    static constexpr float kMaxTimeout = 120.0f;
    static constexpr std::size_t kDefaultMaxBytes = std::size_t{1} << 20;
    static constexpr std::size_t kLargestMaxBytes = std::size_t{16} << 20;

    // Why a timeout or a body cap cannot be used, or empty when it can. The
    // settings file is checked with the same words.
    static std::string timeoutProblem(double seconds);
    static std::string maxBytesProblem(double bytes);

    explicit Web(World& world);
    ~Web() override;

    WebRequest get(std::string_view url, float timeoutSeconds, std::size_t maxBytes = kDefaultMaxBytes);

    // Hands finished fetches (and those long past their time) to whatever waits for them.
    void beginFrame() override;

    struct Fetch;
    class Transfers;

private:
    World& world_;
    std::vector<std::shared_ptr<Fetch>> pending_;
    std::unique_ptr<Transfers> transfers_;  // started with the first fetch
};

}  // namespace eng
