#pragma once

#include <memory>
#include <string>

#include "kvb/LoadableTable.h"
#include "kvb/MapFormatter.h"
#include "tables/UpgradeRow.h"

namespace KVB {

/// One of the upgrade tables (`Traits` names it): a keyed table from row id to
/// `UpgradeRow<Traits>`, loaded from the blob "KVB_Binary/<Name>". Serialized as the member
/// count 1 and its map; reading a count above 1 fails with InvalidMemberCount, count 0 leaves
/// the map absent.
template <class Traits>
class UpgradeTable final : public LoadableTable<UpgradeTable<Traits>, UpgradeRow<Traits>> {
public:
    using Row = UpgradeRow<Traits>;
    using MapPtr = std::shared_ptr<typename Table<std::string, Row>::Map>;

    /// The first table of a kind registers its formatters; later ones find them in place.
    UpgradeTable() {
        [[maybe_unused]] static const bool registered = [] {
            RegisterFormatter();
            return true;
        }();
    }

    const std::string& AssetPath() const override {
        static const std::string path = "KVB_Binary/" + std::string(Traits::Name);
        return path;
    }

    /// Registers the formatters of the table, arrays of it and its map (and the row's), each
    /// unless already registered.
    static void RegisterFormatter() {
        Row::RegisterFormatter();
        FormatterRegistry::TryRegister<std::shared_ptr<UpgradeTable>>(std::make_shared<const Formatter>());
        FormatterRegistry::TryRegister<std::vector<std::shared_ptr<UpgradeTable>>>(
            std::make_shared<const ArrayFormatter<std::shared_ptr<UpgradeTable>>>());
        FormatterRegistry::TryRegister<MapPtr>(std::make_shared<const MapFormatter<std::shared_ptr<Row>>>());
    }

    static void Serialize(BinaryObjectWriter& writer, const std::shared_ptr<UpgradeTable>& table) {
        if (!table) {
            writer.WriteNull();
            return;
        }
        writer.WriteMemberCount(MemberCount);
        FormatterRegistry::Get<MapPtr>()->Serialize(writer, table->indexedData());
    }

    static void Deserialize(BinaryObjectReader& reader, std::shared_ptr<UpgradeTable>& table) {
        const std::optional<std::uint8_t> members = reader.ReadMemberCount(MemberCount, StaticType().fullName);
        if (!members) {
            table = nullptr;
            return;
        }
        MapPtr map = table ? table->indexedData() : nullptr;
        if (*members == 1) {
            FormatterRegistry::Get<MapPtr>()->Deserialize(reader, map);
        }
        if (!table) {
            table = std::make_shared<UpgradeTable>();
        }
        table->SetIndexedData(std::move(map));
    }

    using Formatter = ForwardingFormatter<UpgradeTable>;

    static const TypeInfo& StaticType() {
        static const TypeInfo type{
            .name = std::string(Traits::Name) + "Table",
            .fullName = "KVB::" + std::string(Traits::Name) + "Table",
            .interfaces = {&ITableBinaryLoader::StaticType()},
            .baseTypeArguments = {&TypeOf<std::string>(), &Row::StaticType()},
            .factory = [] { return std::make_shared<UpgradeTable>(); },
        };
        return type;
    }

private:
    static constexpr std::uint8_t MemberCount = 1;
};

}  // namespace KVB
