#pragma once

#include "engine/core/Routine.h"
#include "engine/net/HttpResult.h"

#include <memory>
#include <string>

namespace engine {

/// One HTTP request started by `HttpClient`: read it once `IsDone()`. The client fills it in
/// while it polls; the game only reads it.
class HttpRequest : public std::enable_shared_from_this<HttpRequest> {
public:
    /// A request that never went out: already done, as a connection error with `error`
    /// (a caller with no client or no address still awaits it like any other).
    static std::shared_ptr<HttpRequest> Failed(std::string error);

    bool IsDone() const { return result != HttpResult::InProgress; }
    HttpResult Result() const { return result; }
    /// The final response's status code (after redirects); 0 when no response came.
    long Status() const { return status; }
    /// The response body as received (UTF-8 for the game's services), also on a protocol error.
    const std::string& ResponseText() const { return responseText; }
    /// Why it failed: the transfer's error for a connection error, the status line
    /// ("HTTP/1.1 500 Internal Server Error") for a protocol error; empty on success.
    const std::string& Error() const { return error; }

    /// `co_await request->Completion()` in a routine: resumes in the first frame after the
    /// request is done.
    WaitAwaiter Completion() const;

private:
    friend class HttpClient;

    HttpResult result = HttpResult::InProgress;
    long status = 0;
    std::string responseText;
    std::string error;
    std::string statusLine;
};

}  // namespace engine
