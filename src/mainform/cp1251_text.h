// The window's side of the Windows-1251 boundary: records hold Windows-1251
// bytes, the widgets hold Unicode text.
#pragma once

#include <QString>
#include <optional>
#include <string>
#include <string_view>

namespace qf {

// Every byte becomes one character, so showing a value never changes it.
QString FromCp1251(std::string_view bytes);

// nullopt when the text holds a character that Windows-1251 has no byte for.
std::optional<std::string> ToCp1251(const QString& text);

bool FitsCp1251(const QString& text);

}  // namespace qf
