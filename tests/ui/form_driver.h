// Drives the real window the way a user does, with scripted dialogs.
#pragma once

#include <QByteArray>
#include <QComboBox>
#include <QModelIndex>
#include <QString>
#include <QTemporaryDir>
#include <QTreeView>
#include <initializer_list>
#include <memory>

#include "mainform/main_form.h"
#include "scripted_dialogs.h"

using TPath = QList<int>;

// Bytes of a parameter file from lines written in UTF-8: texts in Cyrillic
// become KOI8-R, as the file holds them.
QByteArray IniText(std::initializer_list<const char*> lines);
QByteArray Koi(const QString& text);
std::string Cp1251(const QString& text);

class TFormDriver {
 public:
  TFormDriver();

  TMainForm& form() const { return *form_; }
  TScriptedDialogs& dialogs() const { return *dialogs_; }

  template <class T>
  T* Get(const char* name) const {
    T* child = form_->findChild<T*>(QString::fromLatin1(name));
    if (!child) qFatal("no control %s", name);
    return child;
  }
  QTreeView* TreeView() const { return Get<QTreeView>("ParamTreeView"); }

  // Shown and active, so that focus and mouse clicks work as on a desktop.
  bool ShowActive();

  QModelIndex Index(const TPath& path) const;
  qf::ParamNode* Node(const TPath& path) const;
  qf::one_param& Record(const TPath& path) const;
  void Select(const TPath& path);
  void ClearSelection();
  void Click(const TPath& path, Qt::MouseButton button = Qt::LeftButton);

  void Pick(const char* combo, int index);
  void Type(const char* edit, const QString& text);
  void PickVersion(int index) { Pick("VersionComboBox", index); }

  // Prepares the menu as a right click does; gives whether the item is enabled.
  bool MenuItemEnabled(const char* item);
  // Opens the menu and chooses the item, if it is enabled.
  void RunMenuItem(const char* item);

  QString WriteFile(const QString& name, const QByteArray& bytes) const;
  QString PathOf(const QString& name) const;
  void Load(const QByteArray& bytes, const QString& name = QStringLiteral("fixture.ini"));
  // Under QF7B, a file without a system code: no question.
  void LoadGroupTree(const QByteArray& bytes);

 private:
  QTemporaryDir dir_;
  TScriptedDialogs* dialogs_;
  std::unique_ptr<TMainForm> form_;
};

QByteArray ReadFileBytes(const QString& path);

// Key presses that carry any text, Cyrillic included (QTest::keyClicks
// handles Latin-1 only).
void KeyClicks(QWidget* widget, const QString& text);
