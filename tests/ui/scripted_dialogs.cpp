/*
 * Answers each dialog from its own queue, front first, and tallies what the code under test asked
 * for: counts of open and compare dialogs and of both questions, plus the save presets, errors and
 * warnings it was given.
 */
#include "scripted_dialogs.h"

namespace {

// An empty queue or an empty front name both cancel the dialog; the empty name is still used up,
// so the next call reads the entry after it.
std::optional<QString> NextName(std::deque<QString>& names) {
  if (names.empty() || names.front().isEmpty()) {
    if (!names.empty()) names.pop_front();
    return std::nullopt;
  }
  const QString name = names.front();
  names.pop_front();
  return std::make_optional(name);
}

// An exhausted queue answers no.
bool NextAnswer(std::deque<bool>& answers) {
  if (answers.empty()) return false;
  const bool answer = answers.front();
  answers.pop_front();
  return answer;
}

}  // namespace

std::optional<QString> TScriptedDialogs::OpenFileName() {
  ++open_dialogs;
  return NextName(open_names);
}

std::optional<QString> TScriptedDialogs::SaveFileName(const QString& preset) {
  save_presets += preset;
  return NextName(save_names);
}

std::optional<QString> TScriptedDialogs::CompareFileName() {
  ++compare_dialogs;
  return NextName(compare_names);
}

bool TScriptedDialogs::AskVersionChange() {
  ++version_questions;
  return NextAnswer(version_answers);
}

bool TScriptedDialogs::AskCloseUnsaved() {
  ++close_questions;
  return NextAnswer(close_answers);
}

void TScriptedDialogs::ShowError(const QString& message) {
  errors += message;
}

void TScriptedDialogs::ShowWarning(const QString& message) {
  warnings += message;
}
