#pragma once

#include "kvb/TypeInfo.h"

namespace KVB {

/// A table that answers for a row type in front of the loaded tables.
class ICustomTable {
public:
    virtual ~ICustomTable() = default;
    /// Prepares the table; runs once when the registry is built, after the database opened.
    virtual void Init() = 0;
    /// Whether this table answers for row type `type`.
    virtual bool IsEnableResolve(const TypeInfo& type) = 0;
};

}  // namespace KVB
