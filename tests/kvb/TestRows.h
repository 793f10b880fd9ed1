/*
 * Supplies row types whose type records are written out by hand, so that tests can drive code
 * working from TypeInfo with small rows of their own. Every distinct pair of template arguments
 * gives a separate class with a separate record. A row's record points at its interface's record,
 * so asking for the first builds the second. Members are read and written through std::any, and
 * the accessors cast the object back to the concrete row.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "kvb/IInitializable.h"
#include "kvb/IRow.h"

namespace KVB::Test {

/// A row interface that some test rows implement.
class ISpecialRow : public IRow {
public:
    static const TypeInfo& StaticType() {
        static const TypeInfo type{.name = "ISpecialRow",
                                   .fullName = "KVB::Test::ISpecialRow",
                                   .kind = TypeKind::Interface,
                                   .isAbstract = true,
                                   .interfaces = {&IRow::StaticType()}};
        return type;
    }
};

/// A row with an id and a number that counts its `Initialize` calls.
template <int Tag, bool Special>
class NumberRow final : public std::conditional_t<Special, ISpecialRow, IRow>, public IInitializable {
public:
    NumberRow() = default;
    NumberRow(std::string id, int number) : idValue(std::move(id)), number(number) {}
    const std::optional<std::string>& id() const override { return idValue; }
    void Initialize() override { ++initialized; }

    // An empty optional is a null id, which is what a default-constructed row has.
    std::optional<std::string> idValue;
    int number = 0;
    int initialized = 0;

    static const TypeInfo& StaticType() {
        // Tag goes into both names, so NumberRow<2, true> is called "NumberRow2".
        static const TypeInfo type{
            .name = "NumberRow" + std::to_string(Tag),
            .fullName = "KVB::Test::NumberRow" + std::to_string(Tag),
            .interfaces = {Special ? &ISpecialRow::StaticType() : &IRow::StaticType()},
            .members = {{"id", [](const Object& r) { return std::any(dynamic_cast<const NumberRow&>(r).idValue); },
                         [](Object& r, const std::any& v) {
                             // The any must hold exactly std::optional<std::string>; a plain
                             // std::string makes any_cast throw.
                             dynamic_cast<NumberRow&>(r).idValue = std::any_cast<std::optional<std::string>>(v);
                         }},
                        {"number", [](const Object& r) { return std::any(dynamic_cast<const NumberRow&>(r).number); },
                         [](Object& r, const std::any& v) { dynamic_cast<NumberRow&>(r).number = std::any_cast<int>(v); }}},
        };
        return type;
    }
};

using PlainRow = NumberRow<1, false>;
using SpecialRow = NumberRow<2, true>;
using OtherSpecialRow = NumberRow<3, true>;

template <class R>
std::shared_ptr<R> MakeRow(const std::string& id, int number) {
    return std::make_shared<R>(id, number);
}

}  // namespace KVB::Test
