#pragma once
#include <map>
#include <string>
#include <vector>

namespace eng {

// What an ad load asks the network for: targeting keywords and extra key/value pairs.
struct AdQuery {
    std::vector<std::string> keywords;
    std::map<std::string, std::string> extras;

    class Builder;
    friend bool operator==(const AdQuery&, const AdQuery&) = default;
};

class AdQuery::Builder {
public:
    Builder& addKeyword(std::string k) {
        q_.keywords.push_back(std::move(k));
        return *this;
    }
    Builder& addExtra(std::string key, std::string value) {
        q_.extras[std::move(key)] = std::move(value);
        return *this;
    }
    AdQuery build() const { return q_; }

private:
    AdQuery q_;
};

}  // namespace eng
