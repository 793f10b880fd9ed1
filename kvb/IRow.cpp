/*
 * Supplies the one shared type record that describes the row interface.
 */
#include "kvb/IRow.h"

namespace KVB {

const TypeInfo& IRow::StaticType() {
    static const TypeInfo type{.name = "IRow", .fullName = "KVB::IRow", .kind = TypeKind::Interface, .isAbstract = true};
    return type;
}

}  // namespace KVB
