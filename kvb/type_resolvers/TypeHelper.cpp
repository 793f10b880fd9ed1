#include "kvb/type_resolvers/TypeHelper.h"

#include <mutex>
#include <utility>
#include <vector>

#include "kvb/KvbException.h"
#include "kvb/KvbLog.h"
#include "kvb/LoadedModules.h"
#include "kvb/type_resolvers/KVBCustomTypeAttribute.h"

namespace KVB::TypeResolvers {
namespace {

using Registry = std::vector<std::pair<const TypeInfo*, std::shared_ptr<const KVBCustomTypeAttribute>>>;

const Registry& CustomTypes() {
    static const Registry registry = [] {
        Registry found;
        for (const TypeModule* module : LoadedModules::Get()) {
            for (const TypeInfo* type : module->Types()) {
                if (type->kind != TypeKind::Interface && !type->isAbstract && type->customType) {
                    found.emplace_back(type, type->customType);
                }
            }
        }
        return found;
    }();
    return registry;
}

std::mutex cacheMutex;
std::map<const TypeInfo*, std::shared_ptr<ITypeResolver>> customTypeResolvers;

}  // namespace

const std::map<std::string, const TypeInfo*, std::less<>>& TypeHelper::DefaultTypes() {
    static const std::map<std::string, const TypeInfo*, std::less<>> types{
        {"int", &TypeOf<std::int32_t>()}, {"float", &TypeOf<float>()},   {"double", &TypeOf<double>()},
        {"long", &TypeOf<std::int64_t>()}, {"short", &TypeOf<std::int16_t>()}, {"bool", &TypeOf<bool>()},
        {"string", &TypeOf<std::string>()}};
    return types;
}

std::string TypeHelper::ToActualTypeString(std::string_view aliasName) {
    for (const auto& [type, mark] : CustomTypes()) {
        if (mark->IsAliasName(aliasName)) {
            return type->fullName;
        }
    }
    return std::string(aliasName);
}

const TypeInfo* TypeHelper::GetType(const TypeModule& currentAssembly, std::string_view actualTypeName) {
    const auto builtin = DefaultTypes().find(actualTypeName);
    if (builtin != DefaultTypes().end()) {
        return builtin->second;
    }
    return currentAssembly.FindType(actualTypeName);
}

std::shared_ptr<ITypeResolver> TypeHelper::GetCustomResolver(const TypeInfo& type) {
    {
        std::lock_guard lock(cacheMutex);
        const auto cached = customTypeResolvers.find(&type);
        if (cached != customTypeResolvers.end()) {
            return cached->second;
        }
    }
    const KVBCustomTypeAttribute* mark = nullptr;
    for (const auto& [registered, registeredMark] : CustomTypes()) {
        if (registered == &type) {
            mark = registeredMark.get();
            break;
        }
    }
    if (mark == nullptr) {
        throw KvbException(ErrorKind::InvalidArgument,
                           "<b>[TypeHelper]</b> " + type.name + "은 KVBCustomTypeAttribute로 지정되어있지 않습니다.", "type");
    }
    const TypeInfo& resolverType = mark->resolverType();
    try {
        auto resolver = std::dynamic_pointer_cast<ITypeResolver>(resolverType.CreateInstance());
        if (!resolver) {
            throw KvbException(ErrorKind::General, "<b>[TypeHelper]</b> " + type.name + "의 Resolver " +
                                                       resolverType.fullName + "이 ITypeResolver를 구현하지 않고 있습니다.");
        }
        std::lock_guard lock(cacheMutex);
        return customTypeResolvers.try_emplace(&type, std::move(resolver)).first->second;
    } catch (const std::exception& failure) {
        KvbLog::Error("<b>[TypeHelper]</b> " + type.name + "의 ITypeResolver를 생성하는데 실패했습니다. (" +
                      resolverType.fullName + ")");
        KvbLog::Error(failure.what());
        throw;
    }
}

}  // namespace KVB::TypeResolvers
