// An open-addressing hash index of names that match without regard to the case
// of ASCII letters. Names are not stored here: the owner keeps them, and the
// index asks for the name of a stored value when it must compare. The hash is
// keyed per process, so that no file can choose names that pile up in one run
// of slots.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace qf {

class IniIndex {
 public:
  // The same for names that differ only in the case of ASCII letters; keyed
  // with a random key drawn once per process.
  static std::uint32_t Hash(std::uint32_t scope, std::string_view name);
  static bool SameName(std::string_view a, std::string_view b);

  // name_of(value) gives the stored name of a value inserted before.
  template <class NameOf>
  std::optional<std::uint32_t> Find(std::uint32_t scope, std::string_view name,
                                    const NameOf& name_of) const {
    if (slots_.empty()) return std::nullopt;
    const std::uint32_t hash = Hash(scope, name);
    for (std::size_t i = hash & mask_;; i = (i + 1) & mask_) {
      const Slot& slot = slots_[i];
      if (slot.value_plus_one == 0) return std::nullopt;
      if (slot.hash == hash && slot.scope == scope &&
          SameName(name_of(slot.value_plus_one - 1), name)) {
        return slot.value_plus_one - 1;
      }
    }
  }

  // The caller has checked with Find that the name is not present.
  void Insert(std::uint32_t scope, std::string_view name, std::uint32_t value);

  void Reserve(std::size_t count);

 private:
  struct Slot {
    std::uint32_t hash = 0;
    std::uint32_t scope = 0;
    std::uint32_t value_plus_one = 0;  // 0 marks an empty slot
  };

  void Grow(std::size_t min_capacity);
  void Place(const Slot& slot);

  std::vector<Slot> slots_;
  std::size_t mask_ = 0;
  std::size_t used_ = 0;
};

// For standard unordered containers of names from a file: the keyed hash, and
// with SameNameEqual the service's matching, looked up by view without a copy.
struct NameHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view name) const { return IniIndex::Hash(0, name); }
};

struct SameNameEqual {
  using is_transparent = void;
  bool operator()(std::string_view a, std::string_view b) const { return IniIndex::SameName(a, b); }
};

}  // namespace qf
