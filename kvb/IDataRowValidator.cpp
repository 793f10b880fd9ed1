/*
 * Finds the validator classes by scanning the type records of the loaded modules and creates one
 * instance of each. The interface's own type record, also defined here, is what the scan matches
 * against.
 */
#include "kvb/IDataRowValidator.h"

#include "kvb/KvbLog.h"
#include "kvb/LoadedModules.h"

namespace KVB {

std::vector<std::shared_ptr<IDataRowValidator>> IDataRowValidator::CreateInstances() {
    // Types are collected first, so no validator is created until the walk over the modules has
    // ended.
    std::vector<const TypeInfo*> kept;
    for (const TypeModule* module : LoadedModules::Get()) {
        for (const TypeInfo* type : module->Types()) {
            if (type != nullptr && type->kind != TypeKind::Interface && !type->isAbstract && type->Implements(StaticType())) {
                kept.push_back(type);
            }
        }
    }
    std::vector<std::shared_ptr<IDataRowValidator>> validators;
    for (const TypeInfo* type : kept) {
        // The `try` sits inside the loop, so one failing class does not stop those after it.
        try {
            if (auto validator = std::dynamic_pointer_cast<IDataRowValidator>(type->CreateInstance())) {
                validators.push_back(std::move(validator));
            }
        } catch (const std::exception& failure) {
            KvbLog::Error("<b>[IDataRowValidator]</b> 다음 Validator를 생성하는데 실패했습니다.\n" + type->fullName + "\n" +
                          failure.what());
        }
    }
    return validators;
}

const TypeInfo& IDataRowValidator::StaticType() {
    // Built on the first call and then shared, so the returned reference stays valid.
    static const TypeInfo type{.name = "IDataRowValidator",
                               .fullName = "KVB::IDataRowValidator",
                               .kind = TypeKind::Interface,
                               .isAbstract = true};
    return type;
}

}  // namespace KVB
