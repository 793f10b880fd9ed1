#pragma once

#include <string>
#include <string_view>

namespace KVB::TypeResolvers {

/// The culture-invariant number and word forms of table cells.
class CellText {
public:
    /// `text` without white space at either end.
    static std::string_view Trim(std::string_view text);
    /// Empty or only white space.
    static bool IsBlank(std::string_view text);
    /// An integer: optional sign, digits with optional group commas; Format or Overflow failures.
    template <class T>
    static T ParseInteger(std::string_view text, std::string_view typeName);
    /// A floating-point number: optional sign, digits with optional group commas, optional
    /// fraction and exponent; Format or Overflow failures.
    template <class T>
    static T ParseFloating(std::string_view text, std::string_view typeName);
    /// "true" or "false" in any letter case; a Format failure otherwise.
    static bool ParseBool(std::string_view text);
};

}  // namespace KVB::TypeResolvers
