// Windows-1251 texts made fit for a terminal: UTF-8, with the bytes that would
// act on the terminal (control bytes, and 0x98, which maps to a C1 control)
// shown as \xNN, and a backslash as \\.
#pragma once

#include <string>
#include <string_view>

namespace qf::check {

std::string DisplayText(std::string_view cp1251);
// In double quotes, a quote inside shown as \".
std::string QuotedText(std::string_view cp1251);
// A local name: bare, or quoted when it is empty or holds a blank or a quote,
// so that it cannot run into the next field.
std::string NameText(std::string_view cp1251);

}  // namespace qf::check
