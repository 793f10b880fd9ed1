#pragma once

#include <stdexcept>
#include <string>

namespace engine {

/// Text that is not JSON, or JSON whose shape does not fit the record being read. The message
/// names the member at fault and what was wrong.
class JsonError : public std::runtime_error {
public:
    explicit JsonError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace engine
