/*
 * Checks how the text of a cell becomes a typed value and how failures are reported. Hand-written
 * type records for an enum, a custom type and a wrongly marked type are gathered in one module,
 * which the fixtures install in LoadedModules before each of their tests. The table of cases goes
 * through TypeResolver and compares either the exact value type or the error kind. The later tests
 * call TypeHelper directly and collect the error lines it logs.
 */
#include "kvb/type_resolvers/TypeResolver.h"

#include <gtest/gtest.h>

#include <functional>

#include "kvb/KvbException.h"
#include "kvb/KvbLog.h"
#include "kvb/LoadedModules.h"
#include "kvb/type_resolvers/KVBCustomTypeAttribute.h"
#include "kvb/type_resolvers/TypeHelper.h"

namespace KVB::TypeResolvers {
namespace {

// The values are single bits, so that a list of names can be combined into one number. The record
// is a function-local static, which keeps its address the same for every caller; the tests and the
// module compare and store such addresses.
const TypeInfo& Element() {
    static const TypeInfo type{.name = "Element",
                               .fullName = "KVB::Test::Element",
                               .kind = TypeKind::Enum,
                               .enumMembers = {{"Fire", 1}, {"Water", 2}, {"Wind", 4}}};
    return type;
}

// A custom cell type "Money" whose resolver reads "12g" as 12, and a "Broken" type whose mark
// names a class that is no resolver.
class MoneyResolver final : public ITypeResolver {
public:
    // Drops the last character, whatever it is, and parses the rest: "12g" becomes "12" and then
    // 12. Empty text would make size() - 1 wrap round, leave substr with nothing and end in
    // std::invalid_argument from stoi.
    std::any Resolve(const TypeInfo&, std::string_view value, bool) override {
        return std::stoi(std::string(value.substr(0, value.size() - 1)));
    }
};
class NotAResolver final : public Object {};

// The ITypeResolver entry under interfaces is what sets this record apart from NotAResolverType,
// since both have a factory.
const TypeInfo& MoneyResolverType() {
    static const TypeInfo type{.name = "MoneyResolver",
                               .fullName = "KVB::Test::MoneyResolver",
                               .interfaces = {&ITypeResolver::StaticType()},
                               .factory = [] { return std::make_shared<MoneyResolver>(); }};
    return type;
}
// It can be built but lists no interface, so a request through Broken fails for want of the
// resolver interface and not for want of a factory.
const TypeInfo& NotAResolverType() {
    static const TypeInfo type{.name = "NotAResolver",
                               .fullName = "KVB::Test::NotAResolver",
                               .factory = [] { return std::make_shared<NotAResolver>(); }};
    return type;
}
// The two aliases are lower case here, while the alias test asks for "GOLD" and "Coin".
const TypeInfo& Money() {
    static const TypeInfo type{
        .name = "Money",
        .fullName = "KVB::Test::Money",
        .customType = std::make_shared<KVBCustomTypeAttribute>(MoneyResolverType(), std::vector<std::string>{"gold", "coin"})};
    return type;
}
// The alias "gold" is Money's as well. The alias test expects it to give Money, which stands
// before Broken in CellModule.
const TypeInfo& Broken() {
    static const TypeInfo type{
        .name = "Broken",
        .fullName = "KVB::Test::Broken",
        .customType = std::make_shared<KVBCustomTypeAttribute>(NotAResolverType(), std::vector<std::string>{"gold"})};
    return type;
}
// NotAResolverType is left out of the list; it is reached through the mark on Broken.
const TypeModule& CellModule() {
    static const TypeModule module("cells", {&Element(), &Money(), &Broken(), &MoneyResolverType()});
    return module;
}

using Check = std::function<void(const std::any&)>;

// Builds a check for one exact type: an any holding an int64 does not pass for int32, even with an
// equal number. The type is asserted first because the assertion leaves the lambda on a mismatch,
// before any_cast could throw. An empty any reports the type void and so fails there too.
template <class T>
Check Is(T expected) {
    return [expected](const std::any& value) {
        ASSERT_EQ(value.type(), typeid(T));
        EXPECT_EQ(std::any_cast<T>(value), expected);
    };
}
const Check IsNone = [](const std::any& value) { EXPECT_FALSE(value.has_value()); };

struct CellCase {
    std::string name;
    // A reference, so the record must outlive the case. The static records above do.
    const TypeInfo& type;
    std::string text;
    bool nullable;
    // When set, the resolve must throw this kind and check is not called, so it may be nullptr.
    // When empty, check must be callable, because calling an empty std::function throws.
    std::optional<ErrorKind> failure;
    Check check;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of its raw
// bytes.
void PrintTo(const CellCase& c, std::ostream* os) { *os << c.name; }

class CellResolution : public ::testing::TestWithParam<CellCase> {
protected:
    void SetUp() override { LoadedModules::Set({&CellModule()}); }
};

TEST_P(CellResolution, ResolvesOrFailsWithItsKind) {
    TypeResolver resolver;
    const CellCase& cell = GetParam();
    if (cell.failure) {
        // Just KvbException is caught, so an exception of another type, such as one from the
        // standard library, escapes and fails the test.
        try {
            resolver.Resolve(cell.type, cell.text, cell.nullable);
            FAIL() << "resolved";
        } catch (const KvbException& e) {
            EXPECT_EQ(e.Kind(), *cell.failure) << e.what();
        }
        return;
    }
    cell.check(resolver.Resolve(cell.type, cell.text, cell.nullable));
}

// Blank text gives the zero value (0, false or an empty string) when the cell is not nullable and
// no value when it is; an enum has no such fallback and fails unless nullable. 2147483648 is one
// past the int32 maximum, so the same text overflows as int32 and resolves as int64. Enum values
// come back as int64: "Fire, Wind" is 1 | 4 = 5, and -3 is accepted although no member has it.
INSTANTIATE_TEST_SUITE_P(
    Cells, CellResolution,
    ::testing::Values(
        CellCase{"groupedInt", TypeOf<std::int32_t>(), " 1,234 ", false, std::nullopt, Is<std::int32_t>(1234)},
        CellCase{"negativeInt", TypeOf<std::int32_t>(), "-17", false, std::nullopt, Is<std::int32_t>(-17)},
        CellCase{"fractionIsNoInt", TypeOf<std::int32_t>(), "1.5", false, ErrorKind::Format, nullptr},
        CellCase{"intOverflow", TypeOf<std::int32_t>(), "2147483648", false, ErrorKind::Overflow, nullptr},
        CellCase{"longBeyondInt", TypeOf<std::int64_t>(), "2147483648", false, std::nullopt, Is<std::int64_t>(2147483648)},
        CellCase{"fractionFloat", TypeOf<float>(), "1.5", false, std::nullopt, Is<float>(1.5f)},
        CellCase{"exponentDouble", TypeOf<double>(), "-2e3", false, std::nullopt, Is<double>(-2000.0)},
        CellCase{"groupedDouble", TypeOf<double>(), "+1,000.25", false, std::nullopt, Is<double>(1000.25)},
        CellCase{"bareExponent", TypeOf<double>(), "1e", false, ErrorKind::Format, nullptr},
        CellCase{"blankInt", TypeOf<std::int32_t>(), "  ", false, std::nullopt, Is<std::int32_t>(0)},
        CellCase{"blankLong", TypeOf<std::int64_t>(), "", false, std::nullopt, Is<std::int64_t>(0)},
        CellCase{"blankFloat", TypeOf<float>(), "", false, std::nullopt, Is<float>(0.0f)},
        CellCase{"blankDouble", TypeOf<double>(), "", false, std::nullopt, Is<double>(0.0)},
        CellCase{"blankBool", TypeOf<bool>(), "", false, std::nullopt, Is<bool>(false)},
        CellCase{"blankNullableInt", TypeOf<std::int32_t>(), " ", true, std::nullopt, IsNone},
        CellCase{"blankNullableLong", TypeOf<std::int64_t>(), "", true, std::nullopt, IsNone},
        CellCase{"blankNullableFloat", TypeOf<float>(), "", true, std::nullopt, IsNone},
        CellCase{"blankNullableDouble", TypeOf<double>(), "", true, std::nullopt, IsNone},
        CellCase{"blankNullableBool", TypeOf<bool>(), "", true, std::nullopt, IsNone},
        CellCase{"trimmedString", TypeOf<std::string>(), "  a  ", false, std::nullopt, Is<std::string>("a")},
        CellCase{"emptyString", TypeOf<std::string>(), "", false, std::nullopt, Is<std::string>("")},
        CellCase{"emptyNullableString", TypeOf<std::string>(), "", true, std::nullopt, IsNone},
        CellCase{"upperTrue", TypeOf<bool>(), "TRUE", false, std::nullopt, Is<bool>(true)},
        CellCase{"spacedFalse", TypeOf<bool>(), " false ", false, std::nullopt, Is<bool>(false)},
        CellCase{"yesIsNoBool", TypeOf<bool>(), "yes", false, ErrorKind::Format, nullptr},
        CellCase{"shortHasNoResolver", TypeOf<std::int16_t>(), "1", false, ErrorKind::InvalidArgument, nullptr},
        CellCase{"enumName", Element(), "Water", false, std::nullopt, Is<std::int64_t>(2)},
        CellCase{"enumNames", Element(), "Fire, Wind", false, std::nullopt, Is<std::int64_t>(5)},
        CellCase{"enumNumber", Element(), "-3", false, std::nullopt, Is<std::int64_t>(-3)},
        CellCase{"enumWrongCase", Element(), "water", false, ErrorKind::OutOfRangeArgument, nullptr},
        CellCase{"enumEmpty", Element(), " ", false, ErrorKind::OutOfRangeArgument, nullptr},
        CellCase{"enumEmptyNullable", Element(), "", true, std::nullopt, IsNone},
        CellCase{"customType", Money(), " 12g ", false, std::nullopt, Is<int>(12)}),
    [](const auto& info) { return info.param.name; });

TEST(EnumCells, FailuresCarryTheirMessages) {
    TypeResolver resolver;
    // Returns "resolved" when nothing is thrown, so a missing failure shows up as a text mismatch
    // in the comparisons below.
    const auto messageOf = [&](std::string_view text) {
        try {
            resolver.Resolve(Element(), text, false);
        } catch (const KvbException& e) {
            EXPECT_EQ(e.ParamName(), "value");
            return std::string(e.what());
        }
        return std::string("resolved");
    };
    EXPECT_EQ(messageOf("water"), "Enum Element 에서 water 값을 찾을 수 없습니다!");
    EXPECT_EQ(messageOf(""), "Enum은 빈 값일 수 없습니다. Nullable 타입을 사용해주세요. (Element)");
}

class CustomCellTypes : public ::testing::Test {
protected:
    void SetUp() override {
        LoadedModules::Set({&CellModule()});
        // The sink holds a pointer to this fixture, so TearDown has to remove it before the
        // fixture is destroyed. Lines below Error level are dropped, which keeps the counts in the
        // tests exact.
        KvbLog::SetSink([this](KvbLog::Level level, std::string_view line) {
            if (level == KvbLog::Level::Error) {
                errors.emplace_back(line);
            }
        });
    }
    void TearDown() override { KvbLog::SetSink(nullptr); }
    std::vector<std::string> errors;
};

TEST_F(CustomCellTypes, AliasesAndTypeNamesMapToTypes) {
    EXPECT_EQ(TypeHelper::ToActualTypeString("GOLD"), "KVB::Test::Money");
    EXPECT_EQ(TypeHelper::ToActualTypeString("Coin"), "KVB::Test::Money");
    // Text that is no alias comes back unchanged, so the caller can still try it as a type name.
    EXPECT_EQ(TypeHelper::ToActualTypeString("gem"), "gem");
    EXPECT_EQ(TypeHelper::GetType(CellModule(), "string"), &TypeOf<std::string>());
    // Aliases ignore case, but built-in names such as "string" do not.
    EXPECT_EQ(TypeHelper::GetType(CellModule(), "String"), nullptr);
    EXPECT_EQ(TypeHelper::GetType(CellModule(), "KVB::Test::Money"), &Money());
    // Two requests for one type must give equal results.
    EXPECT_EQ(TypeHelper::GetCustomResolver(Money()), TypeHelper::GetCustomResolver(Money()));
}

TEST_F(CustomCellTypes, AMarkWithoutAResolverFailsAndIsLoggedAtEveryRequest) {
    // The second round shows that a failed request is not remembered as settled: it throws and
    // logs again.
    for (int attempt = 1; attempt <= 2; ++attempt) {
        try {
            TypeHelper::GetCustomResolver(Broken());
            FAIL() << "made a resolver";
        } catch (const KvbException& e) {
            EXPECT_STREQ(e.what(),
                         "<b>[TypeHelper]</b> Broken의 Resolver KVB::Test::NotAResolver이 ITypeResolver를 구현하지 않고 있습니다.");
        }
        // Every attempt adds two error lines, so the totals are 2 and then 4. Asserting the size
        // first also keeps the index below in range; it picks the earlier line of the pair, index
        // 0 and then 2.
        ASSERT_EQ(errors.size(), 2u * attempt);
        EXPECT_EQ(errors[errors.size() - 2],
                  "<b>[TypeHelper]</b> Broken의 ITypeResolver를 생성하는데 실패했습니다. (KVB::Test::NotAResolver)");
    }
    try {
        // MoneyResolver is a resolver itself but carries no customType mark, and the mark is what
        // the lookup needs.
        TypeHelper::GetCustomResolver(MoneyResolverType());
        FAIL() << "an unmarked type has a resolver";
    } catch (const KvbException& e) {
        EXPECT_EQ(e.Kind(), ErrorKind::InvalidArgument);
        EXPECT_EQ(e.ParamName(), "type");
        EXPECT_STREQ(e.what(), "<b>[TypeHelper]</b> MoneyResolver은 KVBCustomTypeAttribute로 지정되어있지 않습니다.");
    }
}

}  // namespace
}  // namespace KVB::TypeResolvers
