#pragma once

// What the EXECUTE tests share: the census opened as the project's dictionary, a called program
// with two placeholders, and the prompts expected.

#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>

#include "execute_command_text.h"
#include "gui_test_main.h"

Q_DECLARE_METATYPE(QList<ExecuteParameter>)

class ScratchDir;

namespace executefixture {

// tests/data/language/census.json.
QString censusPath();
void openCensus();
// Writes "p.spc" into `scratch`, a program that uses ${AREA} and ${YEAR}, and answers its path.
QString calledProgram(const ScratchDir& scratch);

// Error boxes and the texts shown, from the GUI test support.
inline void expectError(const QString& fragment) { vortest::gui::expectMessageHolding(fragment); }
using vortest::gui::shownMessages;

}  // namespace executefixture
