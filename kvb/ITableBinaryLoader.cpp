/*
 * Keeps one descriptor, built on first use, whose address stays fixed, so callers may hold
 * references to it.
 */
#include "kvb/ITableBinaryLoader.h"

namespace KVB {

const TypeInfo& ITableBinaryLoader::StaticType() {
    static const TypeInfo type{.name = "ITableBinaryLoader",
                               .fullName = "KVB::ITableBinaryLoader",
                               .kind = TypeKind::Interface,
                               .isAbstract = true};
    return type;
}

}  // namespace KVB
