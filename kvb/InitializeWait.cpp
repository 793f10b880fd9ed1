/*
 * MoveNext starts the opening once and afterwards only polls it; the zero-second wait returns at
 * once instead of blocking.
 */
#include "kvb/InitializeWait.h"

#include <chrono>

#include "kvb/LocalDb.h"

namespace KVB {

InitializeWait::InitializeWait(std::string password) : password(std::move(password)) {}

bool InitializeWait::MoveNext() {
    if (!task) {
        task = LocalDb::InitializeAsync(password);
    }
    return task->wait_for(std::chrono::seconds(0)) != std::future_status::ready;
}

}  // namespace KVB
