#pragma once

#include <any>
#include <string_view>

#include "kvb/Object.h"
#include "kvb/TypeInfo.h"

namespace KVB::TypeResolvers {

/// Parses the text of a table cell into a value of `type`. The result holds the value
/// (int32_t, int64_t, float, double, bool, std::string, an enumeration as int64_t, or a custom
/// type's own value), or nothing for an absent value.
class ITypeResolver : public virtual Object {
public:
    virtual std::any Resolve(const TypeInfo& type, std::string_view value, bool isNullable) = 0;

    static const TypeInfo& StaticType();
};

}  // namespace KVB::TypeResolvers
