// How the value texts of a parameter (Value, Default, Min, Max) read for its
// type, so that check can tell a value that does not parse and one outside its
// limits. The texts themselves are free; these are the forms the target system
// is expected to take:
//   0 integer, 1 long, 5 list (an item index): a 32-bit signed decimal integer;
//   2 unsigned long, 3 unsigned: a 32-bit unsigned decimal integer;
//   4 float: a decimal number with an optional fraction after '.' and exponent;
//   7 bool: 0 or 1;  8 char: exactly one character.
// A string (6) and a code outside 0..8 have no form to check.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace qf::check {

class TypedValue {
 public:
  // nullopt for a type without a form.
  static std::optional<TypedValue> ForType(std::int32_t type);

  std::string_view TypeName() const { return name_; }
  // The value as a number that orders as the type orders; nullopt when the
  // text does not parse.
  std::optional<double> Parse(std::string_view text) const { return parse_(text); }

 private:
  using Parser = std::optional<double> (*)(std::string_view);
  TypedValue(std::string_view name, Parser parse) : name_(name), parse_(parse) {}

  std::string_view name_;
  Parser parse_;
};

}  // namespace qf::check
