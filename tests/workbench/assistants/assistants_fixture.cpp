/*
 * Builds the shared surroundings of the assistant tests: an open dictionary, a filled form, a
 * record tree and simulated drops. The dictionary is held by TfrmProject and loaded on first use,
 * so later calls, including the one inside centralForm, reuse it. The form and the tree are made
 * anew for each caller.
 */
#include "assistants_fixture.h"

#include <QComboBox>
#include <QDropEvent>
#include <QMimeData>
#include <QtTest/QtTest>

#include "define_central_widget.h"
#include "gui_engine.h"
#include "gui_test_main.h"
#include "tfrm_project.h"
#include "vorengine/dictionary.h"
#include "vorengine/dictionary_io.h"

namespace assistfixture {

QString censusPath() { return VOR_TEST_DATA_DIR "/language/census.json"; }

TVorEntity* openCensus() {
  // Reading again would replace the dictionary and could leave earlier root pointers dangling. The
  // engine has to be up before the file is read.
  if (TfrmProject::dictionary() == nullptr) {
    vortest::gui::ensureEngine();
    TfrmProject::setDictionary(vor::readDictionary(censusPath().toStdString(), nullptr, true));
  }
  return TfrmProject::dictionary()->root().get();
}

QStringList censusEntities() { return {"COUNTRY", "PROV", "HOUSEHOLD", "HHINCOME", "PERSON", "DEATH"}; }

std::unique_ptr<DefineCentralWidget> centralForm(const QString& entity) {
  openCensus();
  auto form = std::make_unique<DefineCentralWidget>();
  form->entityCombo()->addItems(censusEntities());
  form->typeCombo()->addItems({"INTEGER", "REAL", "STRING", "BOOL"});
  form->functionCombo()->addItems({"EXPRESSION", "COUNT", "SUM", "RECODE", "SWITCH", "NUMBER", "MINIMUM", "MAXIMUM",
                                   "AVERAGE", "MEDIAN", "SAMPLE", "RATIO", "FRACTION", "INDICATOR"});
  // A combo box selects its first item when filled from empty, so the function and the entity are
  // cleared again. The type is left on INTEGER.
  form->functionCombo()->setCurrentIndex(-1);
  form->entityCombo()->setCurrentIndex(-1);
  // Set last, when the entity list is filled and its selection cleared, so that this choice
  // stands.
  if (!entity.isEmpty()) form->setEntity(entity);
  return form;
}

RecordTree::RecordTree() {
  root.setName("ROOT");
  root.setLevel(1);
  household = new TVpEntity();
  household->setName("HOUSEHOLD");
  household->setLevel(2);
  household->setParent("ROOT");
  // The link is kept twice, as an entry in the parent's child list and as the parent's name in the
  // child; the two must agree, and so must the level.
  root.getChildren()->append(household);
  person = new TVpEntity();
  person->setName("PERSON");
  person->setLevel(3);
  person->setParent("HOUSEHOLD");
  household->getChildren()->append(person);
}

// The application hands a drop only to the widget that took the drag's entry, so the drag enters first.
bool dropText(QWidget* target, const QString& text) {
  QMimeData data;
  data.setText(text);
  // The drag uses whole pixels and the drop fractions: a widget 5 wide gives x = 2 and x = 2.5.
  const QPoint centre(target->width() / 2, target->height() / 2);
  QDragEnterEvent enter(centre, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(target, &enter);
  QDropEvent drop(QPointF(target->width() / 2.0, target->height() / 2.0), Qt::CopyAction, &data, Qt::LeftButton,
                  Qt::NoModifier);
  // Cleared beforehand, so a true result can only come from the target's side. sendEvent returns
  // after the handling, which lets the events and data live on the stack.
  drop.setAccepted(false);
  QApplication::sendEvent(target, &drop);
  return drop.isAccepted();
}


}  // namespace assistfixture
