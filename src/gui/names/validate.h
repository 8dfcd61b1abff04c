#pragma once

// Checks of the names users type for entities and variables: not empty, not reserved, without
// blanks, and not already used by another record. The duplicate checks walk records of either
// program's dictionary model (anything with getName, getAlias and, for variables, getGroup).

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

// The answer of a duplicate check: whether the text is taken, and by whom. The property panels'
// name checks also set the conflict code (0 none, 1 to 6 as showNameConflictMessage reads it).
struct NameCheckResult {
  bool found = false;
  QString owner;
  int code = 0;
};

class Validate : public QObject {
  Q_OBJECT

 public:
  // Which field a duplicate check compares: the alias, the variable group, or the name.
  enum Field { Alias = 0, Group = 1, Name = 2 };

  // False, after an information box, when the trimmed text is empty.
  bool validateEmpty(const QString& text);
  // False, after a warning box, for a reserved word (trimmed, any case) or a text with white space.
  bool validateName(const QString& text);
  // False, after an error box, when the trimmed text is empty or reserved; inner blanks are allowed.
  bool validateNameWithSpace(const QString& text);
  // True when the text begins with an ASCII letter; what follows is not looked at.
  bool validateStringC(const QString& text);
  // True when some element equals the text, both trimmed, letter case aside.
  bool compare(const QStringList& list, const QString& text);
  // The lines of the word list resource, each with its "\r\n"; an empty list after a box when the
  // resource cannot be read.
  QStringList getReservetWords();

  // Kind Alias or Name over entities; any other kind finds nothing. The last match is reported.
  template <class Entity>
  NameCheckResult checkDuplicateName(const QList<Entity*>& entities, const QString& text, int kind) {
    if (kind == Alias) return findOwner(entities, text, [](const Entity* e) { return e->getAlias(); });
    if (kind == Name) return findOwner(entities, text, [](const Entity* e) { return e->getName(); });
    return {};
  }

  // Kind Alias, Group or Name over variables; any other kind finds nothing.
  template <class Variable>
  NameCheckResult checkDuplicateNameAll(const QList<Variable*>& variables, const QString& text, int kind) {
    if (kind == Alias) return findOwner(variables, text, [](const Variable* v) { return v->getAlias(); });
    if (kind == Group) return findOwner(variables, text, [](const Variable* v) { return v->getGroup(); });
    if (kind == Name) return findOwner(variables, text, [](const Variable* v) { return v->getName(); });
    return {};
  }

  // The message of a conflict kind (1 the length, 2 to 6 a duplicate of `owner`) in an error box.
  void showNameConflictMessage(int kind, const QString& owner);

 private:
  template <class Record, class Field>
  static NameCheckResult findOwner(const QList<Record*>& records, const QString& text, Field field) {
    NameCheckResult result;
    const QString typed = text.toUpper().trimmed();
    for (const Record* record : records) {
      const QString value = field(record);
      if (value.isEmpty()) continue;
      if (value.toUpper().trimmed() == typed) {
        result.found = true;
        result.owner = record->getName();
      }
    }
    return result;
  }
};
