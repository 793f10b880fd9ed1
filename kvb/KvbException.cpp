/*
 * Builds the store's failures and reads the text back out of captured ones.
 */
#include "kvb/KvbException.h"

namespace KVB {

KvbException::KvbException(ErrorKind kind, const std::string& message, std::string paramName)
    : std::runtime_error(message), kind(kind), paramName(std::move(paramName)) {}

KvbException KvbException::Aggregate(std::exception_ptr inner, std::string_view source) {
    // Source "a" and inner message "b" give "One or more errors occurred. (a: b)"; an empty source
    // gives "(b)".
    const std::string named = source.empty() ? MessageOf(inner) : std::string(source) + ": " + MessageOf(inner);
    KvbException error(ErrorKind::Aggregate, "One or more errors occurred. (" + named + ")");
    error.inner.push_back(std::move(inner));
    return error;
}

std::string MessageOf(const std::exception_ptr& failure) {
    try {
        // Rethrowing is the way to look inside an exception_ptr; it must not be null.
        std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown failure";
    }
}

}  // namespace KVB
