/*
 * Finds a text inside a record's display name, internal name or value, comparing Windows-1251
 * bytes without regard to case. A 256-entry fold table is built once on first use. The constructor
 * converts and folds the search text into the needle. Contains folds each record byte while
 * comparing it with the already folded needle, so records are never converted. A search character
 * with no Windows-1251 byte marks the matcher impossible, and then it matches nothing.
 */
#include "mainform/node_matcher.h"

#include <algorithm>

#include "textconv/cp1251.h"

namespace {

// Each Windows-1251 byte to the byte of its case-folded letter, as Unicode
// folds it, so that "Ё" finds "ё" and "Q" finds "q".
std::array<unsigned char, 256> BuildFoldTable() {
  std::array<unsigned char, 256> table{};
  for (int byte = 0; byte < 256; ++byte) {
    const auto original = static_cast<unsigned char>(byte);
    table[byte] = original;
    const QString folded =
        QString(QChar(static_cast<char16_t>(qf::Cp1251ToUnicode(original)))).toCaseFolded();
    // A fold that becomes several characters, or that has no Windows-1251 byte, leaves the byte
    // mapped to itself.
    if (folded.size() != 1) continue;
    if (const auto back = qf::UnicodeToCp1251(folded.at(0).unicode())) table[byte] = *back;
  }
  return table;
}

unsigned char Fold(char byte) {
  // As a function-local static, the table is built once, on the first call, and that
  // initialisation is thread-safe.
  static const std::array<unsigned char, 256> table = BuildFoldTable();
  return table[static_cast<unsigned char>(byte)];
}

}  // namespace

TNodeMatcher::TNodeMatcher(const QString& text) {
  for (const QChar ch : text) {
    const auto byte = qf::UnicodeToCp1251(ch.unicode());
    // The needle stays partial here, but impossible_ makes Matches return false before the needle
    // is used.
    if (!byte) {
      impossible_ = true;
      return;
    }
    needle_.push_back(static_cast<char>(Fold(static_cast<char>(*byte))));
  }
}

bool TNodeMatcher::Matches(const qf::one_param& record) const {
  if (impossible_) return false;
  return Contains(record.param_name) || Contains(record.local_name) || Contains(record.value);
}

// An empty needle is found at the start of any haystack, so an empty text matches every record.
bool TNodeMatcher::Contains(std::string_view haystack) const {
  const auto same = [](char a, char b) { return Fold(a) == static_cast<unsigned char>(b); };
  return std::search(haystack.begin(), haystack.end(), needle_.begin(), needle_.end(), same) !=
         haystack.end();
}
