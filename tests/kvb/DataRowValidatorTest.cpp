/*
 * Feeds hand-built type descriptions, spread over two modules, to
 * IDataRowValidator::CreateInstances and checks which become validators and what is logged when a
 * factory throws. Each fake validator reports its template number as its order, so a returned
 * instance can be matched to the description that made it.
 */
#include "kvb/IDataRowValidator.h"

#include <gtest/gtest.h>

#include "kvb/KvbException.h"
#include "kvb/KvbLog.h"
#include "kvb/LoadedModules.h"

namespace KVB {
namespace {

template <int N>
class CountingValidator final : public IDataRowValidator {
public:
    int Order() const override { return N; }
    bool Condition(const std::vector<std::string>&) override { return true; }
    std::future<void> Validate(std::function<void(const std::string&)>) override { return {}; }
};

template <int N>
TypeInfo ValidatorType(std::string name, bool isAbstract = false) {
    return TypeInfo{.name = name,
                    .fullName = "KVB::Test::" + name,
                    .isAbstract = isAbstract,
                    .interfaces = {&IDataRowValidator::StaticType()},
                    .factory = [] { return std::make_shared<CountingValidator<N>>(); }};
}

TEST(DataRowValidators, EveryConcreteValidatorClassIsCreatedAndFailuresAreLoggedAndSkipped) {
    static const TypeInfo first = ValidatorType<1>("FirstValidator");
    static const TypeInfo abstract = ValidatorType<2>("AbstractValidator", true);
    // Not const like its neighbours, because the factory is swapped for a throwing one before the
    // module takes its address.
    static TypeInfo throwing = ValidatorType<3>("ThrowingValidator");
    throwing.factory = []() -> std::shared_ptr<Object> { throw KvbException(ErrorKind::General, "no database"); };
    // Has a working factory but lists no interfaces, so it must be passed over without a log line.
    static const TypeInfo unrelated{.name = "Unrelated", .fullName = "KVB::Test::Unrelated",
                                    .factory = [] { return std::make_shared<Object>(); }};
    static const TypeInfo second = ValidatorType<4>("SecondValidator");
    static const TypeModule one("one", {&first, &abstract, &unrelated});
    static const TypeModule two("two", {&throwing, &second});
    std::vector<std::string> errors;
    // The sink holds a reference to the local vector, so it is reset before the test ends.
    KvbLog::SetSink([&errors](KvbLog::Level, std::string_view line) { errors.emplace_back(line); });

    LoadedModules::Set({});
    EXPECT_TRUE(IDataRowValidator::CreateInstances().empty());
    LoadedModules::Set({&one, &two});
    const auto validators = IDataRowValidator::CreateInstances();
    KvbLog::SetSink(nullptr);

    // Of orders 1 to 4, 2 is abstract and 3 throws, which leaves 1 and 4 in module order; the
    // throw in module two does not stop the type after it.
    ASSERT_EQ(validators.size(), 2u);
    EXPECT_EQ(validators[0]->Order(), 1);
    EXPECT_EQ(validators[1]->Order(), 4);
    EXPECT_EQ(errors, std::vector<std::string>{
                          "<b>[IDataRowValidator]</b> 다음 Validator를 생성하는데 실패했습니다.\nKVB::Test::ThrowingValidator\nno database"});
}

}  // namespace
}  // namespace KVB
