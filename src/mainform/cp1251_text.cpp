#include "mainform/cp1251_text.h"

#include "textconv/cp1251.h"

namespace qf {

QString FromCp1251(std::string_view bytes) {
  QString text;
  text.reserve(static_cast<qsizetype>(bytes.size()));
  for (const char byte : bytes) {
    // Every character of the table lies in the Basic Multilingual Plane.
    text.append(QChar(static_cast<char16_t>(Cp1251ToUnicode(static_cast<unsigned char>(byte)))));
  }
  return text;
}

std::optional<std::string> ToCp1251(const QString& text) {
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(text.size()));
  for (const QChar ch : text) {
    // A surrogate half is no character of the table, so text beyond the
    // Basic Multilingual Plane is refused here too.
    const auto byte = UnicodeToCp1251(ch.unicode());
    if (!byte) return std::nullopt;
    bytes.push_back(static_cast<char>(*byte));
  }
  return bytes;
}

bool FitsCp1251(const QString& text) {
  for (const QChar ch : text) {
    if (!UnicodeToCp1251(ch.unicode())) return false;
  }
  return true;
}

}  // namespace qf
