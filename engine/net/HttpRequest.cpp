#include "engine/net/HttpRequest.h"

namespace engine {

std::shared_ptr<HttpRequest> HttpRequest::Failed(std::string error) {
    auto request = std::make_shared<HttpRequest>();
    request->result = HttpResult::ConnectionError;
    request->error = std::move(error);
    return request;
}

WaitAwaiter HttpRequest::Completion() const {
    // The wait keeps the request alive even if the routine's own reference goes first.
    return WaitUntil([request = shared_from_this()] { return request->IsDone(); });
}

}  // namespace engine
