/*
 * Answers interface queries and creates instances from type descriptors, and defines the
 * descriptors of the built-in cell types.
 */
#include "kvb/TypeInfo.h"

#include "kvb/KvbException.h"

namespace KVB {

// Depth-first search through the interface graph, comparing addresses. If A lists B and B lists C,
// A implements C. A type does not count as implementing itself unless it is listed.
bool TypeInfo::Implements(const TypeInfo& iface) const {
    for (const TypeInfo* own : interfaces) {
        if (own == &iface || own->Implements(iface)) {
            return true;
        }
    }
    return false;
}

std::shared_ptr<Object> TypeInfo::CreateInstance() const {
    if (!factory) {
        throw KvbException(ErrorKind::NotSupported, "No parameterless constructor defined for type '" + fullName + "'.");
    }
    return factory();
}

namespace {
// Leaves the factory empty, so CreateInstance on a built-in type throws NotSupported.
TypeInfo Builtin(std::string name, std::string fullName) {
    return TypeInfo{.name = std::move(name), .fullName = std::move(fullName), .kind = TypeKind::Builtin};
}
}  // namespace

template <>
const TypeInfo& TypeOf<std::int16_t>() {
    // A function-local static is built once, on first use, and keeps its address for the rest of
    // the program; comparing descriptors by address depends on that. The specialisations below
    // work alike.
    static const TypeInfo type = Builtin("int16_t", "std::int16_t");
    return type;
}
template <>
const TypeInfo& TypeOf<std::int32_t>() {
    static const TypeInfo type = Builtin("int32_t", "std::int32_t");
    return type;
}
template <>
const TypeInfo& TypeOf<std::int64_t>() {
    static const TypeInfo type = Builtin("int64_t", "std::int64_t");
    return type;
}
template <>
const TypeInfo& TypeOf<float>() {
    static const TypeInfo type = Builtin("float", "float");
    return type;
}
template <>
const TypeInfo& TypeOf<double>() {
    static const TypeInfo type = Builtin("double", "double");
    return type;
}
template <>
const TypeInfo& TypeOf<bool>() {
    static const TypeInfo type = Builtin("bool", "bool");
    return type;
}
template <>
const TypeInfo& TypeOf<std::string>() {
    static const TypeInfo type = Builtin("string", "std::string");
    return type;
}

}  // namespace KVB
