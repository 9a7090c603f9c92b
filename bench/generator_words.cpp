/*
 * Builds the word lists that generated files draw from, once per process. Each Russian text is
 * written here in UTF-8 and converted to Windows-1251 on the first call to Get; the ASCII stems
 * are stored as they are. Get hands out one static instance that Build fills.
 */
#include "generator_words.h"

#include <initializer_list>
#include <stdexcept>

#include "textconv/cp1251.h"

namespace qf::bench {
namespace {

// Converts the literals in order. Any text with a character outside Windows-1251 throws
// std::logic_error naming that text, so a bad word fails on the first Get instead of reaching a
// file.
std::vector<std::string> Cp1251(std::initializer_list<const char*> utf8) {
  std::vector<std::string> texts;
  for (const char* text : utf8) {
    auto converted = Utf8ToCp1251(text);
    if (!converted) throw std::logic_error(std::string("not Windows-1251: ") + text);
    texts.push_back(std::move(*converted));
  }
  return texts;
}

GeneratorWords Build() {
  GeneratorWords words;
  words.quantities = Cp1251({"Температура", "Давление", "Расход", "Уставка", "Время задержки",
                             "Уровень", "Напряжение", "Ток", "Мощность", "Частота вращения",
                             "Режим", "Счетчик", "Предел", "Коэффициент", "Смещение"});
  words.places = Cp1251({"подачи", "обратки", "в контуре", "насоса", "котла", "горелки",
                         "дымовых газов", "наружного воздуха", "ГВС", "бака", "фазы A",
                         "вентилятора", "клапана", "аварийный", "резервный"});
  // Two of the fifteen units are empty, so Pick gives a parameter no unit about two times in
  // fifteen.
  words.units = Cp1251(
      {"°C", "кПа", "бар", "м3/ч", "с", "мин", "%", "об/мин", "В", "А", "кВт", "Гц", "мм", "", ""});
  words.items = Cp1251({"Выкл", "Вкл", "Авто", "Ручной", "Местный", "Дистанционный", "Зима", "Лето",
                        "Норма", "Авария", "Экономный", "Комфорт"});
  words.groups = Cp1251({"Котел", "Насосы", "Горелка", "Контур отопления", "ГВС", "Вентиляция",
                         "Аварии", "Связь", "Журнал", "Настройки"});
  words.stems = {"t_supply", "t_return", "p_loop", "flow", "setpoint", "delay", "level", "u_phase",
                 "i_motor",  "power",    "rpm",    "mode", "counter",  "limit", "gain",  "offset"};
  return words;
}

}  // namespace

const GeneratorWords& GeneratorWords::Get() {
  // A function-local static is built on the first call. If Build throws, the exception reaches the
  // caller and the next call tries again.
  static const GeneratorWords words = Build();
  return words;
}

}  // namespace qf::bench
