#pragma once

#include <functional>
#include <string_view>

namespace KVB {

/// The table store's log. The program routes it to its own log with `SetSink`; with no sink
/// lines go to standard error. Safe from worker threads.
class KvbLog {
public:
    enum class Level { Info, Error };
    using Sink = std::function<void(Level, std::string_view)>;

    static void SetSink(Sink sink);
    static void Info(std::string_view message);
    static void Error(std::string_view message);
};

}  // namespace KVB
