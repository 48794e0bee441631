#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

namespace eng {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

// The debug log: keeps every line so tests can read it, and passes each line
// to an optional sink (the executable prints them).
class Log {
public:
    void info(std::string_view text) { add(LogLevel::Info, text); }
    void warning(std::string_view text) { add(LogLevel::Warning, text); }
    void error(std::string_view text) { add(LogLevel::Error, text); }
    template <class... A>
    void infof(fmt::format_string<A...> f, A&&... a) { info(fmt::format(f, std::forward<A>(a)...)); }
    template <class... A>
    void warningf(fmt::format_string<A...> f, A&&... a) { warning(fmt::format(f, std::forward<A>(a)...)); }
    template <class... A>
    void errorf(fmt::format_string<A...> f, A&&... a) { error(fmt::format(f, std::forward<A>(a)...)); }

    const std::vector<LogLine>& lines() const { return lines_; }
    bool contains(std::string_view fragment) const;
    std::size_t count(std::string_view fragment) const;
    void clear() { lines_.clear(); }
    void setSink(std::function<void(const LogLine&)> sink) { sink_ = std::move(sink); }
    // Lines beyond this many drop the oldest, so a long run cannot grow without bound.
    void setCapacity(std::size_t n) { capacity_ = n; }

private:
    void add(LogLevel level, std::string_view text);
    std::vector<LogLine> lines_;
    std::function<void(const LogLine&)> sink_;
    std::size_t capacity_ = 100000;
};

}  // namespace eng
