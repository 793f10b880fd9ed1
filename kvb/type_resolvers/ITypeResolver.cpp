#include "kvb/type_resolvers/ITypeResolver.h"

namespace KVB::TypeResolvers {

const TypeInfo& ITypeResolver::StaticType() {
    static const TypeInfo type{.name = "ITypeResolver",
                               .fullName = "KVB::TypeResolvers::ITypeResolver",
                               .kind = TypeKind::Interface,
                               .isAbstract = true};
    return type;
}

}  // namespace KVB::TypeResolvers
