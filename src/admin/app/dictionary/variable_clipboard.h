#pragma once

// The variable commands of the dictionary window on plain entities: copy, cut, paste, delete and
// the group assignment of the selected variables. Each command that changes the dictionary
// answers true. The clipboard owns what it holds until it is pasted; deleted variables are kept
// until the clipboard goes, since a window may still point at them.

#include <QList>
#include <QString>
#include <QStringList>

class TVpEntity;
class TVpVariable;

class VariableClipboard {
 public:
  VariableClipboard() = default;
  ~VariableClipboard();
  VariableClipboard(const VariableClipboard&) = delete;
  VariableClipboard& operator=(const VariableClipboard&) = delete;

  // A new variable with the source's name, label, codes, decimals, type, sizes, relative position,
  // alias, group, tag, documentation, value labels and ranges; nothing else of its source metadata.
  static TVpVariable* copyOf(const TVpVariable* source);
  // Clears the entity's code, label and weight variable where they name `variable`.
  static void clearReferences(TVpEntity* entity, const TVpVariable* variable);

  // `selected` in row order; the current row's variable (or null) stands in when none is selected.
  void copy(const QList<TVpVariable*>& selected, TVpVariable* current);
  bool cut(TVpEntity* entity, const QList<TVpVariable*>& selected, TVpVariable* current);
  bool paste(TVpEntity* entity);
  bool remove(TVpEntity* entity, const QList<TVpVariable*>& selected, TVpVariable* current);
  // Sets the group of the selected variables to `groups` entry `index`; the entry `blank` stands
  // for no group. False when the index is no entry or nothing is selected.
  static bool setGroup(const QList<TVpVariable*>& selected, const QStringList& groups, int index, const QString& blank);

  const QList<TVpVariable*>& held() const { return held_; }

 private:
  QList<TVpVariable*> held_;
  QList<TVpVariable*> dropped_;
};
