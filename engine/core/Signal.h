#pragma once
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace eng {

// A list of handlers added and removed by the id add() returns. Raising it
// calls the handlers that were there when it was raised, in the order they
// were added, even if one of them removes another.
template <class... A>
class Signal {
public:
    using Handler = std::function<void(A...)>;
    using Id = std::uint64_t;

    Id add(Handler h) {
        handlers_.emplace_back(++lastId_, std::move(h));
        return lastId_;
    }
    void remove(Id id) {
        std::erase_if(handlers_, [id](const auto& e) { return e.first == id; });
    }
    void clear() { handlers_.clear(); }
    std::size_t size() const { return handlers_.size(); }

    void raise(A... args) const {
        auto snapshot = handlers_;
        for (auto& entry : snapshot) entry.second(args...);
    }

private:
    std::vector<std::pair<Id, Handler>> handlers_;
    Id lastId_ = 0;
};

}  // namespace eng
