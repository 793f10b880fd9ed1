#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "kvb/ArrayFormatter.h"
#include "kvb/FormatterRegistry.h"
#include "kvb/ForwardingFormatter.h"
#include "kvb/IRow.h"

namespace KVB {

/// A row of one of the upgrade tables (`Traits` names it): the upgrade `level`, its `value`
/// at that level and the gold price of the next level. Serialized as the member count 4,
/// `id`, then the three integers; a row read with fewer members keeps the other defaults.
template <class Traits>
class UpgradeRow final : public IRow {
public:
    const std::optional<std::string>& id() const override { return idValue; }
    void SetId(std::optional<std::string> value) { idValue = std::move(value); }

    std::int32_t level = 0;
    std::int32_t value = 0;
    std::int32_t nextLevelCost = 0;

    /// Registers the formatters of the row and of arrays of it, each unless already registered.
    static void RegisterFormatter() {
        FormatterRegistry::TryRegister<std::shared_ptr<UpgradeRow>>(std::make_shared<const Formatter>());
        FormatterRegistry::TryRegister<std::vector<std::shared_ptr<UpgradeRow>>>(
            std::make_shared<const ArrayFormatter<std::shared_ptr<UpgradeRow>>>());
    }

    static void Serialize(BinaryObjectWriter& writer, const std::shared_ptr<UpgradeRow>& row) {
        if (!row) {
            writer.WriteNull();
            return;
        }
        writer.WriteMemberCount(MemberCount);
        writer.WriteString(row->idValue);
        writer.WriteInt32(row->level);
        writer.WriteInt32(row->value);
        writer.WriteInt32(row->nextLevelCost);
    }

    /// Reads one row into `row` (reusing a row already there). A count above 4 fails with
    /// InvalidMemberCount.
    static void Deserialize(BinaryObjectReader& reader, std::shared_ptr<UpgradeRow>& row) {
        const std::optional<std::uint8_t> members = reader.ReadMemberCount(MemberCount, StaticType().fullName);
        if (!members) {
            row = nullptr;
            return;
        }
        const int count = *members;
        if (!row) {
            row = std::make_shared<UpgradeRow>();
        }
        if (count > 0) {
            row->idValue = reader.ReadString();
        }
        std::int32_t* const numbers[] = {&row->level, &row->value, &row->nextLevelCost};
        for (int i = 1; i < count; ++i) {
            *numbers[i - 1] = reader.ReadInt32();
        }
    }

    using Formatter = ForwardingFormatter<UpgradeRow>;

    static const TypeInfo& StaticType() {
        static const TypeInfo type{
            .name = std::string(Traits::Name) + "Row",
            .fullName = "KVB::" + std::string(Traits::Name) + "Row",
            .interfaces = {&IRow::StaticType()},
            .factory = [] { return std::make_shared<UpgradeRow>(); },
            .members = {Member("id", &UpgradeRow::idValue), Member("level", &UpgradeRow::level),
                        Member("value", &UpgradeRow::value), Member("nextLevelCost", &UpgradeRow::nextLevelCost)},
        };
        return type;
    }

private:
    static constexpr std::uint8_t MemberCount = 4;

    template <class M>
    static MemberInfo Member(std::string name, M UpgradeRow::*field) {
        return {std::move(name), [field](const Object& row) { return std::any(dynamic_cast<const UpgradeRow&>(row).*field); },
                [field](Object& row, const std::any& v) { dynamic_cast<UpgradeRow&>(row).*field = std::any_cast<M>(v); }};
    }

    std::optional<std::string> idValue;
};

}  // namespace KVB
