#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

/// One logged line: its level and its UTF-8 text exactly as given.
struct LogEntry {
    LogLevel level;
    std::string message;
};

/// The engine's log. Lines go to every installed sink; with no sink installed they go to
/// standard error ("[warning] text", "[error] text", info lines plain). Main thread only,
/// except `Write`, which is safe from worker threads.
class Log {
public:
    using Sink = std::function<void(const LogEntry&)>;

    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    static void Write(LogLevel level, std::string_view message);

    /// Adds a sink; returns an id for `RemoveSink`.
    static int AddSink(Sink sink);
    static void RemoveSink(int id);

    /// While false, the default standard-error output is silent (sinks still receive lines).
    static void SetConsoleEnabled(bool enabled);
};

/// Records every line logged while it lives; tests assert on what the game logged.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogEntry>& Entries() const { return entries; }
    /// True when a line of the level has exactly this text.
    bool Has(LogLevel level, std::string_view message) const;
    /// True when a line of the level contains this text.
    bool Contains(LogLevel level, std::string_view fragment) const;
    int Count(LogLevel level) const;
    void Clear() { entries.clear(); }

private:
    std::vector<LogEntry> entries;
    int sinkId;
};

}  // namespace engine
