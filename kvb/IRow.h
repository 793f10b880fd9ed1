#pragma once

#include <memory>
#include <optional>
#include <string>

#include "kvb/Object.h"
#include "kvb/TypeInfo.h"

namespace KVB {

/// A table row. Its `id` (none for a null id) is its key in the database's row operations.
class IRow : public virtual Object {
public:
    virtual const std::optional<std::string>& id() const = 0;
    static const TypeInfo& StaticType();
};

using RowPtr = std::shared_ptr<IRow>;

}  // namespace KVB
