/*
 * Passes each logged line to the installed sinks and then, while the console is on, to standard
 * error. One process-wide state holds the sinks and settings, and its mutex is held for the whole
 * of a write, so lines from several threads do not interleave. LogCapture is a sink tied to an
 * object's lifetime.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <map>
#include <mutex>

namespace engine {
namespace {

struct LogState {
    std::mutex mutex;
    // Ordered by id, so sinks are called in the order they were added.
    std::map<int, Log::Sink> sinks;
    int nextId = 1;
    bool console = true;
};

LogState& State() {
    // Built on first use, so logging also works from the constructors of other static objects.
    static LogState state;
    return state;
}

}  // namespace

void Log::Info(std::string_view message) { Write(LogLevel::Info, message); }
void Log::Warning(std::string_view message) { Write(LogLevel::Warning, message); }
void Log::Error(std::string_view message) { Write(LogLevel::Error, message); }

void Log::Write(LogLevel level, std::string_view message) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    const LogEntry entry{level, std::string(message)};
    for (auto& [id, sink] : state.sinks) {
        // Runs under a non-recursive mutex: a sink must not log, nor add or remove sinks.
        sink(entry);
    }
    if (!state.console) {
        return;
    }
    const char* prefix = level == LogLevel::Error ? "[error] " : level == LogLevel::Warning ? "[warning] " : "";
    // The explicit length is needed because a string_view need not end in a null character.
    std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(message.size()), message.data());
}

int Log::AddSink(Sink sink) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    const int id = state.nextId++;
    state.sinks.emplace(id, std::move(sink));
    return id;
}

void Log::RemoveSink(int id) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    state.sinks.erase(id);
}

void Log::SetConsoleEnabled(bool enabled) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    state.console = enabled;
}

// The sink keeps this object's address, which is why captures cannot be copied.
LogCapture::LogCapture() : sinkId(Log::AddSink([this](const LogEntry& entry) { entries.push_back(entry); })) {}

// Removal waits for the log's mutex, so no write is still using the entries when they are freed.
LogCapture::~LogCapture() { Log::RemoveSink(sinkId); }

bool LogCapture::Has(LogLevel level, std::string_view message) const {
    for (const LogEntry& entry : entries) {
        if (entry.level == level && entry.message == message) {
            return true;
        }
    }
    return false;
}

bool LogCapture::Contains(LogLevel level, std::string_view fragment) const {
    for (const LogEntry& entry : entries) {
        // An empty fragment matches every line of the level.
        if (entry.level == level && entry.message.find(fragment) != std::string::npos) {
            return true;
        }
    }
    return false;
}

int LogCapture::Count(LogLevel level) const {
    int count = 0;
    for (const LogEntry& entry : entries) {
        count += entry.level == level ? 1 : 0;
    }
    return count;
}

}  // namespace engine
