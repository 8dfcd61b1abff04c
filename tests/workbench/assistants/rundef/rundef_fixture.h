#pragma once

// What the RUNDEF tests share: the census opened as the project's dictionary with its record tree,
// the prompts expected, and the forms of the command texts the assistant is known by.

#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>

#include "rundef_form.h"
#include "gui_test_main.h"

Q_DECLARE_METATYPE(RundefForm)

namespace rundeffixture {

// tests/data/language/census.json: COUNTRY > PROV (selectable, code PROVCODE of 2) > HOUSEHOLD >
// HHINCOME, PERSON and DEATH.
QString censusPath();
// Opens the census as the project's dictionary, with its record tree, once per program.
void openCensus();

// Error boxes and the texts shown, from the GUI test support.
inline void expectError(const QString& fragment) { vortest::gui::expectMessageHolding(fragment); }
using vortest::gui::shownMessages;

struct NamedForm {
  QString name;
  RundefForm form;
};
// The forms with a golden text: the three worked examples (a selection file; inline elements with
// a filter; inline elements with decimals), a name alone, no name, and a title of three blanks.
QList<NamedForm> goldenForms();

}  // namespace rundeffixture
