/*
 * Stores log lines and passes them to the sink; searches see only the lines still kept.
 */
#include "engine/core/Log.h"

#include <algorithm>

namespace eng {

void Log::add(LogLevel level, std::string_view text) {
    // Dropping half at once makes the costly shift rare: at 100000 lines the oldest 50000 go.
    if (lines_.size() >= capacity_) lines_.erase(lines_.begin(), lines_.begin() + static_cast<long>(lines_.size() / 2));
    lines_.push_back({level, std::string(text)});
    if (sink_) sink_(lines_.back());
}

bool Log::contains(std::string_view fragment) const { return count(fragment) > 0; }

std::size_t Log::count(std::string_view fragment) const {
    return static_cast<std::size_t>(std::count_if(lines_.begin(), lines_.end(), [&](const LogLine& l) {
        return l.text.find(fragment) != std::string::npos;
    }));
}

}  // namespace eng
