#pragma once

// What the TABLE assistant tests share: the census opened as the project's dictionary (with the
// workbench's record tree), drops of census variables as the dictionary views write them, and the
// texts a window emits.

#include <QString>
#include <QStringList>

class QAbstractItemModel;
class TableAssistantWindow;
class TVpEntity;

namespace tablefixture {

// tests/data/language/census.json: COUNTRY > PROV > HOUSEHOLD > the virtual HHINCOME, PERSON, DEATH.
QString censusPath();
// Opens the census as the project's dictionary and record tree (once per program).
void openCensus();
TVpEntity* recordRoot();
TVpEntity* recordEntity(const QString& name);

// Drops the census variables ENTITY.NAME (and entities, named alone) onto `model` in one drop, as
// the dictionary views write them; answers whether the model took the drop.
bool dropVariables(QAbstractItemModel* model, const QStringList& fullNames);

// A window on the census, opened empty, with the table name `name`.
struct OpenWindow {
  explicit OpenWindow(const QString& name = "T5", const QString& text = {});
  ~OpenWindow();
  TableAssistantWindow* window = nullptr;
  // Chooses the method by its key.
  void choose(const QString& key);
  // Presses Save; answers the texts emitted.
  QStringList save();
};

// The compiler's messages for every text, joined; empty when all compile cleanly.
QStringList compileAll(const QStringList& texts);

// The texts of the message boxes shown since the last reset of the prompter.
QStringList shownMessages();

}  // namespace tablefixture
