/*
 * Sends each line to the installed sink or to standard error, one mutex guarding both the sink and
 * the writing.
 */
#include "kvb/KvbLog.h"

#include <iostream>
#include <mutex>
#include <string>

namespace KVB {
namespace {

std::mutex logMutex;
KvbLog::Sink logSink;

void Write(KvbLog::Level level, std::string_view message) {
    // Held during the sink call, so a sink must not log or call SetSink itself.
    std::lock_guard lock(logMutex);
    if (logSink) {
        logSink(level, message);
        return;
    }
    std::cerr << (level == KvbLog::Level::Error ? "[error] " : "") << message << '\n';
}

}  // namespace

void KvbLog::SetSink(Sink sink) {
    std::lock_guard lock(logMutex);
    logSink = std::move(sink);
}

void KvbLog::Info(std::string_view message) { Write(Level::Info, message); }

void KvbLog::Error(std::string_view message) { Write(Level::Error, message); }

}  // namespace KVB
