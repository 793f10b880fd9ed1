#pragma once

#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace KVB {

/// The kinds of failure the table store reports.
enum class ErrorKind {
    General,
    NullArgument,
    InvalidArgument,
    OutOfRangeArgument,
    NotSupported,
    Cryptographic,
    InvalidCast,
    InvalidOperation,
    KeyNotFound,
    EndOfData,
    InsufficientData,
    InvalidMemberCount,
    InvalidData,
    DuplicateKey,
    Format,
    Overflow,
    Aggregate,
};

/// Every failure of the table store: a kind, a message, the parameter it concerns (may be
/// empty) and, for an aggregate failure, the failures it wraps.
class KvbException : public std::runtime_error {
public:
    KvbException(ErrorKind kind, const std::string& message, std::string paramName = {});

    /// An aggregate failure wrapping `inner`; its message names the inner failure's message,
    /// after `source` (such as a blob's path) and a colon unless the source is empty.
    static KvbException Aggregate(std::exception_ptr inner, std::string_view source);

    ErrorKind Kind() const { return kind; }
    const std::string& ParamName() const { return paramName; }
    const std::vector<std::exception_ptr>& InnerExceptions() const { return inner; }

private:
    ErrorKind kind;
    std::string paramName;
    std::vector<std::exception_ptr> inner;
};

/// The message of a captured failure, or a fixed text for one that is not a std::exception.
std::string MessageOf(const std::exception_ptr& failure);

}  // namespace KVB
