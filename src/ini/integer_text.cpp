#include "ini/integer_text.h"

#include <charconv>

namespace qf {

std::optional<std::int32_t> ParseInteger(std::string_view text) {
  // from_chars takes a minus sign but no plus sign and no blanks, which is
  // exactly the accepted form; it also reports overflow.
  if (text.empty() || text == "-") return std::nullopt;
  std::int32_t value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value, 10);
  if (ec != std::errc{} || ptr != end) return std::nullopt;
  return value;
}

std::string FormatInteger(std::int32_t value) {
  return std::to_string(value);
}

}  // namespace qf
