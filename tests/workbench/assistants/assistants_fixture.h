#pragma once

// What the assistant tests share: the census dictionary opened as the project's, a central form
// filled the way the DEFINE window fills it, a small record tree, drops and expected error boxes.

#include <QString>
#include <QStringList>

#include <memory>

#include "tvp_entity.h"
#include "gui_test_main.h"

class DefineCentralWidget;
class QWidget;
class TVorEntity;

namespace assistfixture {

// tests/data/language/census.json: COUNTRY > PROV > HOUSEHOLD (weight HHWEIGHT) > the virtual
// HHINCOME, PERSON and DEATH.
QString censusPath();
// Opens the census as the project's dictionary (once per program) and answers its root.
TVorEntity* openCensus();
// The census entities, depth-first: COUNTRY, PROV, HOUSEHOLD, HHINCOME, PERSON, DEATH.
QStringList censusEntities();

// A central form with the census entities, the four types and the fourteen functions, as the
// DEFINE window inserts them; `entity` is selected when given.
std::unique_ptr<DefineCentralWidget> centralForm(const QString& entity = {});

// The record tree ROOT (level 1) > HOUSEHOLD (2) > PERSON (3).
struct RecordTree {
  RecordTree();
  TVpEntity root;
  TVpEntity* household = nullptr;
  TVpEntity* person = nullptr;
};

// Sends a drop of `text` onto `target` at its centre; true when the target took it.
bool dropText(QWidget* target, const QString& text);

// Error boxes and the texts shown, from the GUI test support.
inline void expectError(const QString& fragment) { vortest::gui::expectMessageHolding(fragment); }
using vortest::gui::shownMessages;

}  // namespace assistfixture
