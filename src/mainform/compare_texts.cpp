/*
 * Turns kinds of change, record fields and header fields into the texts of the comparison list.
 * Record strings are Windows-1251 bytes and go through FromCp1251; type and edit are named as the
 * pane's drop-downs name them. A type or edit value without a name is shown as its number, so an
 * unusual file still shows what it holds. Each switch returns an empty string after it, which is
 * reached only by a value outside the enum.
 */
#include "mainform/compare_texts.h"

#include <QStringList>
#include <string_view>

#include "mainform/cp1251_text.h"
#include "model/system_version.h"

namespace {

// The items of the type and edit drop-downs of the pane.
const char16_t* const kTypeNames[] = {u"Целое",
                                      u"Длинное целое",
                                      u"Беззнаковое длинное целое",
                                      u"Беззнаковое целое",
                                      u"С плавающей точкой",
                                      u"Список",
                                      u"Строка",
                                      u"Да/Нет",
                                      u"Символ"};

// Example: type 3 shows the fourth name, and a type outside 0..kParamTypeCount-1 such as -1 shows
// "-1".
QString TypeText(std::int32_t type) {
  if (type < 0 || type >= qf::kParamTypeCount) return QString::number(type);
  return QString::fromUtf16(kTypeNames[type]);
}

// Only 0 and 1 have names; an edit value of 2 shows as "2".
QString EditText(std::int32_t edit) {
  if (edit == 0) return QStringLiteral("Нет");
  if (edit == 1) return QStringLiteral("Да");
  return QString::number(edit);
}

// The count comes first: two items a and b show as "2: a; b", and a record with no list shows as
// "0: ".
QString ListText(const qf::one_param& record) {
  QStringList items;
  if (record.list) {
    for (const std::string& item : *record.list) items += qf::FromCp1251(item);
  }
  return QStringLiteral("%1: %2").arg(items.size()).arg(items.join(QStringLiteral("; ")));
}

}  // namespace

QString ChangeText(qf::RecordChange change) {
  switch (change) {
    case qf::RecordChange::kOnlyInFirst:
      return QStringLiteral("Только в этом файле");
    case qf::RecordChange::kOnlyInSecond:
      return QStringLiteral("Только в другом файле");
    case qf::RecordChange::kChanged:
      return QStringLiteral("Изменён");
  }
  return {};
}

QString FieldLabel(qf::RecordField field) {
  switch (field) {
    case qf::RecordField::kLocalName:
      return QStringLiteral("Внутренее имя");
    case qf::RecordField::kParamName:
      return QStringLiteral("Параметр");
    case qf::RecordField::kType:
      return QStringLiteral("Тип");
    case qf::RecordField::kEdit:
      return QStringLiteral("Редактирование");
    case qf::RecordField::kDim:
      return QStringLiteral("Размерность");
    case qf::RecordField::kDefaultValue:
      return QStringLiteral("Значение(умолч)");
    case qf::RecordField::kValue:
      return QStringLiteral("Текущее значение");
    case qf::RecordField::kMin:
      return QStringLiteral("Минимум");
    case qf::RecordField::kMax:
      return QStringLiteral("Максимум");
    case qf::RecordField::kIndex:
      return QStringLiteral("Доп. параметр");
    case qf::RecordField::kList:
      return QStringLiteral("Список");
  }
  return {};
}

QString FieldText(const qf::one_param& record, qf::RecordField field) {
  switch (field) {
    case qf::RecordField::kLocalName:
      return qf::FromCp1251(record.local_name);
    case qf::RecordField::kParamName:
      return qf::FromCp1251(record.param_name);
    case qf::RecordField::kType:
      return TypeText(record.type);
    case qf::RecordField::kEdit:
      return EditText(record.edit);
    case qf::RecordField::kDim:
      return qf::FromCp1251(record.dim);
    case qf::RecordField::kDefaultValue:
      return qf::FromCp1251(record.default_value);
    case qf::RecordField::kValue:
      return qf::FromCp1251(record.value);
    case qf::RecordField::kMin:
      return qf::FromCp1251(record.min);
    case qf::RecordField::kMax:
      return qf::FromCp1251(record.max);
    case qf::RecordField::kIndex:
      return qf::FromCp1251(record.index);
    case qf::RecordField::kList:
      return ListText(record);
  }
  return {};
}

// The parameter name comes first and the internal name follows in brackets, for example "Name
// (local)".
QString RecordTitle(const qf::one_param& record) {
  return QStringLiteral("%1 (%2)").arg(qf::FromCp1251(record.param_name),
                                       qf::FromCp1251(record.local_name));
}

QString HeaderLabel(qf::HeaderField field) {
  switch (field) {
    case qf::HeaderField::kFileName:
      return QStringLiteral("Имя файла для сохранения данных");
    case qf::HeaderField::kCaption:
      return QStringLiteral("Заголовок на окне диалога");
    case qf::HeaderField::kVersion:
      return QStringLiteral("Version");
    case qf::HeaderField::kSystemCode:
      return QStringLiteral("Версия (QF)");
  }
  return {};
}

QString HeaderText(const qf::FileHeader& header, std::optional<std::int32_t> system_code,
                   qf::HeaderField field) {
  switch (field) {
    case qf::HeaderField::kFileName:
      return qf::FromCp1251(header.file_name);
    case qf::HeaderField::kCaption:
      return qf::FromCp1251(header.caption);
    case qf::HeaderField::kVersion:
      return QString::number(header.version);
    case qf::HeaderField::kSystemCode: {
      // A file with no code shows a dash, an unknown code shows its number, and a known code shows
      // its version's name.
      if (!system_code) return QStringLiteral("—");
      const int index = qf::VersionIndexForCode(*system_code);
      if (index < 0) return QString::number(*system_code);
      const std::string_view name = qf::VersionName(index);
      // The length is passed explicitly because a string_view need not end in a null character.
      return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
    }
  }
  return {};
}
