#pragma once

#include <string_view>

namespace engine {

/// How an HTTP request ended.
enum class HttpResult {
    InProgress,       ///< not finished yet
    Success,          ///< a response with a status below 400
    ConnectionError,  ///< no usable response: refused, unreachable, TLS failure, timeout, endless redirects, aborted
    ProtocolError,    ///< a response with a status of 400 or more
};

/// The result's name as logs show it: "InProgress", "Success", "ConnectionError", "ProtocolError".
std::string_view HttpResultName(HttpResult result);

}  // namespace engine
