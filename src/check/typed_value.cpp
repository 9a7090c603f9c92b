/*
 * Maps each type code to a name and a parser that accepts only the forms a text of that type may
 * take, returning the number as a double so limits of every type compare alike. Integers go
 * through from_chars after a digit check, floats after a check of their whole shape.
 */
#include "check/typed_value.h"

#include <charconv>
#include <system_error>

namespace qf::check {
namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

std::size_t DigitsFrom(std::string_view text, std::size_t pos) {
  const std::size_t start = pos;
  while (pos < text.size() && IsDigit(text[pos])) ++pos;
  return pos - start;
}

template <class Int>
std::optional<double> ParseDecimal(std::string_view text) {
  // A digit must follow an optional '-', so "", "-" and "+1" fail before from_chars.
  if (text.empty() || DigitsFrom(text, text.front() == '-' ? 1 : 0) == 0) return std::nullopt;
  Int value{};
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value, 10);
  // Trailing text and values outside Int's range both fail: "12x" is rejected, and so is
  // "4294967296" for uint32_t.
  if (ec != std::errc{} || ptr != end) return std::nullopt;
  return static_cast<double>(value);
}

std::optional<double> ParseSigned(std::string_view text) {
  return ParseDecimal<std::int32_t>(text);
}

std::optional<double> ParseUnsigned(std::string_view text) {
  // from_chars for an unsigned type refuses a minus sign.
  return ParseDecimal<std::uint32_t>(text);
}

// [+-] digits [. digits] | [+-] . digits, then [eE [+-] digits]: no blanks,
// no "inf", "nan" or hexadecimal forms, which from_chars would take.
bool IsDecimalNumber(std::string_view text) {
  std::size_t pos = 0;
  if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) ++pos;
  std::size_t digits = DigitsFrom(text, pos);
  pos += digits;
  if (pos < text.size() && text[pos] == '.') {
    const std::size_t fraction = DigitsFrom(text, pos + 1);
    // A bare "." counts no digits and is rejected below, while "5." and ".5" pass.
    pos += 1 + fraction;
    digits += fraction;
  }
  if (digits == 0) return false;
  if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
    ++pos;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) ++pos;
    const std::size_t exponent = DigitsFrom(text, pos);
    if (exponent == 0) return false;
    pos += exponent;
  }
  return pos == text.size();
}

std::optional<double> ParseFloat(std::string_view text) {
  if (!IsDecimalNumber(text)) return std::nullopt;
  // from_chars for double refuses a leading '+', so it is dropped once the shape check has passed.
  if (text.front() == '+') text.remove_prefix(1);
  double value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc{} || ptr != end) return std::nullopt;  // out of range, too
  return value;
}

std::optional<double> ParseBool(std::string_view text) {
  if (text == "0") return 0.0;
  if (text == "1") return 1.0;
  return std::nullopt;
}

std::optional<double> ParseChar(std::string_view text) {
  if (text.size() != 1) return std::nullopt;
  // The byte is read through unsigned char, giving 0 to 255, so bytes above 127 are not negative.
  return static_cast<double>(static_cast<unsigned char>(text.front()));
}

}  // namespace

std::optional<TypedValue> TypedValue::ForType(std::int32_t type) {
  switch (type) {
    // Codes 0 and 1 share the signed 32-bit parser, 2 and 3 the unsigned one.
    case 0:
      return TypedValue("integer", ParseSigned);
    case 1:
      return TypedValue("long", ParseSigned);
    case 2:
      return TypedValue("unsigned long", ParseUnsigned);
    case 3:
      return TypedValue("unsigned", ParseUnsigned);
    case 4:
      return TypedValue("float", ParseFloat);
    case 5:
      return TypedValue("list index", ParseSigned);
    case 7:
      return TypedValue("bool", ParseBool);
    case 8:
      return TypedValue("char", ParseChar);
    default:
      return std::nullopt;
  }
}

}  // namespace qf::check
