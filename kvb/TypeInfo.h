#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "kvb/Object.h"

namespace KVB {

namespace TypeResolvers {
class KVBCustomTypeAttribute;
}

enum class TypeKind { Class, Interface, Enum, Builtin };

/// One member of an enumeration.
struct EnumMember {
    std::string name{};
    std::int64_t value = 0;
};

/// A serialized member of a row class, readable and writable by name.
struct MemberInfo {
    std::string name{};
    std::function<std::any(const Object&)> get{};
    std::function<void(Object&, const std::any&)> set{};
};

/// What the store knows of a type in place of run-time reflection: its names, kind, the
/// interfaces it implements, the type arguments of its generic base, how to create it, its
/// serialized members, enumeration members and custom cell-type mark. Each type has exactly
/// one descriptor, so descriptors compare by address.
struct TypeInfo {
    std::string name{};
    std::string fullName{};
    TypeKind kind = TypeKind::Class;
    bool isAbstract = false;
    /// Directly implemented interfaces; `Implements` also follows the interfaces' own.
    std::vector<const TypeInfo*> interfaces{};
    /// Type arguments of the generic base class (a keyed table's key and row types).
    std::vector<const TypeInfo*> baseTypeArguments{};
    /// The parameterless constructor, if the type has one.
    std::function<std::shared_ptr<Object>()> factory{};
    /// Serialized members in their serialization order.
    std::vector<MemberInfo> members{};
    std::vector<EnumMember> enumMembers{};
    std::shared_ptr<const TypeResolvers::KVBCustomTypeAttribute> customType{};

    /// True when this type implements `iface`, directly or through another interface.
    bool Implements(const TypeInfo& iface) const;
    /// A new instance through the parameterless constructor; NotSupported when there is none.
    std::shared_ptr<Object> CreateInstance() const;
};

/// The descriptor of T: `T::StaticType()` for the store's classes, specialised for the
/// built-in cell types and for enumerations.
template <class T>
const TypeInfo& TypeOf() {
    return T::StaticType();
}

template <>
const TypeInfo& TypeOf<std::int16_t>();
template <>
const TypeInfo& TypeOf<std::int32_t>();
template <>
const TypeInfo& TypeOf<std::int64_t>();
template <>
const TypeInfo& TypeOf<float>();
template <>
const TypeInfo& TypeOf<double>();
template <>
const TypeInfo& TypeOf<bool>();
template <>
const TypeInfo& TypeOf<std::string>();

}  // namespace KVB
