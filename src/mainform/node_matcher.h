// What the find field looks for: a text inside the display name, the internal
// name or the value of a record, letters matching without regard to case, Latin
// and Cyrillic alike. Records hold Windows-1251 bytes, so the text is folded to
// bytes once and each record is searched without converting it.
#pragma once

#include <QString>
#include <array>
#include <string>
#include <string_view>

#include "model/one_param.h"

class TNodeMatcher {
 public:
  explicit TNodeMatcher(const QString& text);

  bool Empty() const { return needle_.empty() && !impossible_; }
  bool Matches(const qf::one_param& record) const;

 private:
  bool Contains(std::string_view haystack) const;

  std::string needle_;  // folded Windows-1251 bytes
  // The text holds a character that no record can hold.
  bool impossible_ = false;
};
