#include "kvb/type_resolvers/EnumResolver.h"

#include <charconv>
#include <cstdint>
#include <optional>
#include <string>

#include "kvb/KvbException.h"
#include "kvb/type_resolvers/CellText.h"

namespace KVB::TypeResolvers {
namespace {

std::optional<std::int64_t> MemberValue(const TypeInfo& type, std::string_view name) {
    for (const EnumMember& member : type.enumMembers) {
        if (member.name == name) {
            return member.value;
        }
    }
    return std::nullopt;
}

std::optional<std::int64_t> Parse(const TypeInfo& type, std::string_view value) {
    const std::string_view trimmed = CellText::Trim(value);
    std::int64_t number = 0;
    const char* begin = trimmed.data() + (trimmed.starts_with('+') ? 1 : 0);
    const auto [end, error] = std::from_chars(begin, trimmed.data() + trimmed.size(), number);
    if (!trimmed.empty() && error == std::errc() && end == trimmed.data() + trimmed.size()) {
        return number;
    }
    std::int64_t combined = 0;
    for (std::size_t start = 0; start <= value.size();) {
        const std::size_t comma = std::min(value.find(',', start), value.size());
        const std::optional<std::int64_t> member = MemberValue(type, CellText::Trim(value.substr(start, comma - start)));
        if (!member) {
            return std::nullopt;
        }
        combined |= *member;
        start = comma + 1;
    }
    return combined;
}

}  // namespace

std::any EnumResolver::Resolve(const TypeInfo& type, std::string_view value, bool isNullable) {
    if (value.empty()) {
        if (isNullable) {
            return {};
        }
        throw KvbException(ErrorKind::OutOfRangeArgument,
                           "Enum은 빈 값일 수 없습니다. Nullable 타입을 사용해주세요. (" + type.name + ")", "value");
    }
    if (const std::optional<std::int64_t> parsed = Parse(type, value)) {
        return *parsed;
    }
    throw KvbException(ErrorKind::OutOfRangeArgument,
                       "Enum " + type.name + " 에서 " + std::string(value) + " 값을 찾을 수 없습니다!", "value");
}

}  // namespace KVB::TypeResolvers
