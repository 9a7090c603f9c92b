// The boundary between the editor's Windows-1251 byte strings and Unicode text
// (the window, the terminal, JSON). Every byte maps to one distinct character and
// back to the same byte; the one unassigned byte, 0x98, maps to U+0098.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qf {

char32_t Cp1251ToUnicode(unsigned char byte);

// nullopt when Windows-1251 has no byte for the character.
std::optional<unsigned char> UnicodeToCp1251(char32_t ch);

std::string Cp1251ToUtf8(std::string_view bytes);

// nullopt when the text is not valid UTF-8 or holds a character that
// Windows-1251 cannot hold: nothing is ever replaced silently.
std::optional<std::string> Utf8ToCp1251(std::string_view utf8);

}  // namespace qf
