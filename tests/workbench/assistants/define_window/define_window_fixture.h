#pragma once

// What the DEFINE window tests share: the census dictionary opened as the project's (with the
// view's record tree), a central form filled as the window fills it, expected error boxes and the
// compiler's verdict on a command.

#include <QString>
#include <QStringList>
#include <memory>
#include "gui_test_main.h"

class DefineCentralWidget;
class TVorEntity;

namespace definefixture {

// tests/data/language/census.json: COUNTRY > PROV > HOUSEHOLD (HHWEIGHT real, ROOMS) > the virtual
// HHINCOME (INCOME real), PERSON (AGE, SEX, SCHOOL integer, NAME string) and DEATH.
QString censusPath();
// Opens the census as the project's dictionary, with its record tree as the view root, and
// answers the engine root. Reopens it when a test switched to another dictionary.
TVorEntity* openCensus();
// Opens `path` (a copy of the fixture database) as the project's dictionary instead.
void openDictionary(const QString& path);

// A central form with the census entities, the four types and the fourteen functions, as the
// window inserts them; `entity` is selected when given.
std::unique_ptr<DefineCentralWidget> centralForm(const QString& entity = {});

// Error boxes and the texts shown, from the GUI test support.
inline void expectError(const QString& fragment) { vortest::gui::expectMessageHolding(fragment); }
using vortest::gui::shownMessages;

// The compiler's errors (warnings left out) for `program` over the dictionary at `path`.
QStringList compileErrors(const QString& program, const QString& path);

// The tables `vxapp process` prints running `program` over the database at `path` (its banner and
// timings left out); empty when the console reports a failure.
QString consoleRun(const QString& program, const QString& path);

}  // namespace definefixture
