#pragma once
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

    // Failed: no answer (no network, refused, timed out, not an http address); error() says why.
    const std::string& error() const { return state()->error; }
    std::size_t bytesReceived() const { return response_->body.size(); }
    const WebResponse& response() const { return *response_; }

private:
    std::shared_ptr<const WebResponse> response_;
};

// Plain http GET requests, each on its own background thread. The timeout
// covers the whole fetch, on the wall clock.
class Web : public Service {
public:
    explicit Web(World& world) : world_(world) {}
    ~Web() override;

    WebRequest get(std::string_view url, float timeoutSeconds);

    // Hands finished fetches (and those past their time) to whatever waits for them.
    void beginFrame() override;

    struct Fetch;

private:
    World& world_;
    std::vector<std::shared_ptr<Fetch>> pending_;
};

}  // namespace eng
