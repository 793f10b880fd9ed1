#pragma once

#include <future>
#include <optional>
#include <string>

namespace KVB {

/// The waiting routine of `LocalDb::InitializeAndWait`, stepped by its owner: the first step
/// starts `LocalDb::InitializeAsync`; each step answers whether the opening still runs, in
/// which case the owner waits `PollSeconds` of real time and steps again. It reports neither
/// success nor failure: the opening has logged a failure already.
class InitializeWait {
public:
    explicit InitializeWait(std::string password);

    /// True while the opening runs.
    bool MoveNext();

    static constexpr double PollSeconds = 0.1;

private:
    std::string password;
    std::optional<std::shared_future<void>> task;
};

}  // namespace KVB
