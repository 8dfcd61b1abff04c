/*
 * Opens the census once as the project's dictionary and record tree, drops its variables onto the
 * assistant's lists, and collects what a window emits or shows. One static root, reached through
 * recordRoot, is filled by the loader, searched by recordEntity and handed to TfrmProject.
 * dropVariables and OpenWindow open the census themselves; recordEntity does not, and searches
 * whatever the root holds at that moment.
 */
#include "table_assistant_fixture.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QJsonDocument>
#include <QMimeData>
#include <QSignalSpy>
#include <QtTest/QtTest>

#include <memory>

#include "dictionary_util.h"
#include "drag_payload.h"
#include "gui_engine.h"
#include "gui_test_main.h"
#include "table_assistant_window.h"
#include "table_central_widget.h"
#include "tfrm_project.h"
#include "tvp_entity.h"
#include "vorengine/dictionary.h"
#include "vorengine/dictionary_io.h"

namespace tablefixture {

QString censusPath() { return VOR_TEST_DATA_DIR "/language/census.json"; }

TVpEntity* recordRoot() {
  static TVpEntity root;
  return &root;
}

void openCensus() {
  if (TfrmProject::dictionary() != nullptr) return;
  vortest::gui::ensureEngine();
  auto dictionary = vor::readDictionary(censusPath().toStdString(), nullptr, true);
  DictionaryUtil().loadTreeViewNewStructure(dictionary->root().get(), recordRoot(), censusPath(), 1);
  TfrmProject::setDictionary(dictionary);
  TfrmProject::setRootEntity(recordRoot());
}

TVpEntity* recordEntity(const QString& name) { return DictionaryUtil().findEntityByName(name, recordRoot()); }

bool dropVariables(QAbstractItemModel* model, const QStringList& fullNames) {
  openCensus();
  QList<QJsonObject> items;
  for (const QString& fullName : fullNames) {
    // "PERSON.AGE" splits at the dot into the entity PERSON and the variable AGE; a name without a
    // dot is an entity dropped as a whole.
    TVpEntity* entity = recordEntity(fullName.section('.', 0, 0));
    if (entity == nullptr) return false;
    if (!fullName.contains('.')) {
      items << DragPayloadWriter::entityItem(*entity);
      continue;
    }
    const TVpVariable* found = nullptr;
    for (const TVpVariable* variable : *entity->getVariables())
      if (variable->getName() == fullName.section('.', 1)) found = variable;
    // An unknown name ends the call before the payload is built, so the model receives either the
    // full list or nothing.
    if (found == nullptr) return false;
    items << DragPayloadWriter::variableItem(*found, entity->getName(), entity->getLevel());
  }
  std::unique_ptr<QMimeData> payload(DragPayloadWriter::mimeData(items));
  // Row and column -1 with an invalid parent is Qt's way of saying that the drop fell on the view
  // itself and not between two items.
  return model->dropMimeData(payload.get(), Qt::CopyAction, -1, -1, QModelIndex());
}

OpenWindow::OpenWindow(const QString& name, const QString& text) {
  openCensus();
  window = new TableAssistantWindow(text);
  window->central()->tableNameEdit()->setText(name);
}

// A test that hands the window to another owner must set the pointer to null first, or the window
// would be deleted twice.
OpenWindow::~OpenWindow() { delete window; }

void OpenWindow::choose(const QString& key) { window->central()->setFunction(key); }

QStringList OpenWindow::save() {
  // The spy must be connected before the save, since it records only the signals sent after it
  // exists.
  QSignalSpy spy(window, &TableAssistantWindow::saveTable);
  window->save();
  QStringList texts;
  for (const QList<QVariant>& arguments : spy) texts << arguments.at(0).toString();
  return texts;
}

QStringList compileAll(const QStringList& texts) {
  QStringList messages;
  for (const QString& text : texts) messages << vortest::gui::compileWithEngine(text, censusPath());
  return messages;
}

QStringList shownMessages() {
  QStringList texts;
  for (const auto& prompt : vortest::gui::prompter().prompts())
    if (prompt.kind == "message") texts << prompt.text;
  return texts;
}

}  // namespace tablefixture
