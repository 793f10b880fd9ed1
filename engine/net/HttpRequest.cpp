#include "engine/net/HttpRequest.h"

namespace engine {

WaitAwaiter HttpRequest::Completion() const {
    // The wait keeps the request alive even if the routine's own reference goes first.
    return WaitUntil([request = shared_from_this()] { return request->IsDone(); });
}

}  // namespace engine
