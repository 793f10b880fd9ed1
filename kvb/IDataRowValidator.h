#pragma once

#include <functional>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "kvb/Object.h"
#include "kvb/TypeInfo.h"

namespace KVB {

/// A checker of table rows, for tooling; whoever runs validators orders them by `Order` and
/// asks `Condition` first.
class IDataRowValidator : public virtual Object {
public:
    /// The validator's place in a run of validators.
    virtual int Order() const = 0;
    /// Whether the validator applies, given the names of the row types at hand.
    virtual bool Condition(const std::vector<std::string>& rowTypeNames) = 0;
    /// Checks the rows, reporting each problem through `errorCallback`.
    virtual std::future<void> Validate(std::function<void(const std::string&)> errorCallback) = 0;

    /// One instance of every validator class of the loaded modules (present, not abstract,
    /// implementing this interface), in module and declaration order. A class whose creation
    /// fails is logged at error level and skipped.
    static std::vector<std::shared_ptr<IDataRowValidator>> CreateInstances();

    static const TypeInfo& StaticType();
};

}  // namespace KVB
