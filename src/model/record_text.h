// One text of a record: an immutable byte string in eight bytes.
//
// A record has eight texts and a large file has hundreds of thousands of
// records, so a text is a single pointer instead of a std::string's 32 bytes.
// The pointer leads to the length followed by the bytes. Texts that a load
// makes live side by side in shared blocks (TextArena), which keeps a load
// from allocating once per text; a block counts the texts in it and goes when
// the last one does, so a text never outlives its bytes, wherever its record
// goes. A text made any other way (an edit) owns its bytes alone. Copies of a
// block text share it; a change is always a new text assigned in place of
// the old one, so a shared text never changes under another record.
#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iosfwd>
#include <string>
#include <string_view>

namespace qf {

class TextArena;

class RecordText {
 public:
  // A text's bytes follow its length, which takes this many bytes.
  static constexpr std::size_t kLengthBytes = sizeof(std::uint32_t);

  RecordText() noexcept = default;
  // Implicit, so that a record's field is assigned and compared like a string.
  RecordText(std::string_view text);
  RecordText(const std::string& text) : RecordText(std::string_view(text)) {}
  RecordText(const char* text) : RecordText(std::string_view(text)) {}
  RecordText(const RecordText& other);
  RecordText(RecordText&& other) noexcept : data_(other.data_) { other.data_ = nullptr; }
  RecordText& operator=(const RecordText& other);
  RecordText& operator=(RecordText&& other) noexcept;
  RecordText& operator=(std::string_view text) { return *this = RecordText(text); }
  RecordText& operator=(const std::string& text) { return *this = RecordText(text); }
  RecordText& operator=(const char* text) { return *this = RecordText(text); }
  ~RecordText() { Drop(); }

  std::size_t size() const noexcept { return view().size(); }
  bool empty() const noexcept { return data_ == nullptr; }
  // Not terminated by a zero byte.
  const char* data() const noexcept { return view().data(); }
  const char* begin() const noexcept { return data(); }
  const char* end() const noexcept { return data() + size(); }
  // Unlike a std::string's, only for positions below size(): no zero byte follows.
  char front() const noexcept { return *data(); }
  char back() const noexcept { return data()[size() - 1]; }
  char operator[](std::size_t i) const noexcept { return data()[i]; }

  std::string_view view() const noexcept {
    if (!data_) return {"", 0};
    const char* start = Start();
    std::uint32_t length = 0;
    std::memcpy(&length, start, kLengthBytes);
    return {start + kLengthBytes, length};
  }
  operator std::string_view() const noexcept { return view(); }
  std::string str() const { return std::string(view()); }
  // A copy with bytes of its own, for a text that goes from one document into
  // another: it then keeps no block of the other document alive.
  RecordText Detached() const { return RecordText(view()); }

  friend bool operator==(const RecordText& a, const RecordText& b) noexcept {
    return a.view() == b.view();
  }
  friend bool operator==(const RecordText& a, std::string_view b) noexcept { return a.view() == b; }
  friend bool operator==(const RecordText& a, const std::string& b) noexcept {
    return a.view() == b;
  }
  friend bool operator==(const RecordText& a, const char* b) noexcept {
    return a.view() == std::string_view(b);
  }
  friend std::strong_ordering operator<=>(const RecordText& a, const RecordText& b) noexcept {
    return a.view() <=> b.view();
  }
  friend std::strong_ordering operator<=>(const RecordText& a, std::string_view b) noexcept {
    return a.view() <=> b;
  }

 private:
  friend class TextArena;

  // The low bits of the pointer: a text that owns its bytes alone, or one in a
  // large block (text_block). Lengths are aligned to four bytes.
  static constexpr std::uintptr_t kOwnTag = 1;
  static constexpr std::uintptr_t kLargeBlockTag = 2;
  static constexpr std::uintptr_t kTags = kOwnTag | kLargeBlockTag;

  // Takes over a text placed in a block: the block's share is already counted.
  struct AdoptBlockText {};
  RecordText(AdoptBlockText, char* data, bool large) noexcept
      : data_(large
                  ? reinterpret_cast<char*>(reinterpret_cast<std::uintptr_t>(data) | kLargeBlockTag)
                  : data) {}

  char* Start() const noexcept {
    return reinterpret_cast<char*>(reinterpret_cast<std::uintptr_t>(data_) & ~kTags);
  }
  bool OwnsAlone() const noexcept {
    return (reinterpret_cast<std::uintptr_t>(data_) & kOwnTag) != 0;
  }
  bool InLargeBlock() const noexcept {
    return (reinterpret_cast<std::uintptr_t>(data_) & kLargeBlockTag) != 0;
  }
  void Drop() noexcept;

  // Null for an empty text; otherwise the length (32 bits) and the bytes.
  char* data_ = nullptr;
};

std::string operator+(std::string a, const RecordText& b);
std::string operator+(const RecordText& a, std::string_view b);
std::ostream& operator<<(std::ostream& out, const RecordText& text);

}  // namespace qf

template <>
struct std::hash<qf::RecordText> {
  std::size_t operator()(const qf::RecordText& text) const noexcept {
    return std::hash<std::string_view>{}(text.view());
  }
};
