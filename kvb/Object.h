#pragma once

namespace KVB {

/// Root of the classes that the store creates by type (tables, rows, resolvers, validators),
/// so a created object can be asked which interfaces it has.
class Object {
public:
    virtual ~Object() = default;
};

}  // namespace KVB
