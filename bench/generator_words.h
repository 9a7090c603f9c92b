// The words generated files are made of: Russian display names, units and list
// items in Windows-1251 (the writer stores them in KOI8-R), and ASCII stems of
// local names.
#pragma once

#include <string>
#include <vector>

namespace qf::bench {

struct GeneratorWords {
  std::vector<std::string> quantities;  // "Температура", "Давление", ...
  std::vector<std::string> places;      // "подачи", "в контуре", ...
  std::vector<std::string> units;       // "°C", "кПа", ..., some empty
  std::vector<std::string> items;       // "Выкл", "Вкл", "Авто", ...
  std::vector<std::string> groups;      // "Котёл", "Насосы", ...
  std::vector<std::string> stems;       // "t_supply", "p_loop", ...

  // Built once; the texts above in Windows-1251.
  static const GeneratorWords& Get();
};

}  // namespace qf::bench
