/*
 * Keeps dictionaries opened by path in a process-wide map and makes the requested one the
 * project's current dictionary and record tree. The drop helpers look names up in that current
 * tree, turn them into drag payloads and hand these to a view's model, so openDictionary has to
 * run before payload, drop or open. The runner and the message helper let a test read back what a
 * window produced.
 */
#include "statistics_fixture.h"

#include <QAbstractItemView>
#include <QMimeData>

#include <map>

#include "dictionary_util.h"
#include "drag_payload.h"
#include "gui_engine.h"
#include "gui_test_main.h"
#include "statistics_gui_basis.h"
#include "tfrm_project.h"
#include "tvp_entity.h"
#include "tvp_variable.h"
#include "vorengine/dictionary.h"
#include "vorengine/dictionary_io.h"

namespace stsfixture {

namespace {

struct Opened {
  std::shared_ptr<TVorDictionary> dictionary;
  std::unique_ptr<TVpEntity> root;
};

// The map owns each tree while TfrmProject receives only a raw pointer to it, so entries stay
// until the process ends.
std::map<QString, Opened>& opened() {
  static std::map<QString, Opened> dictionaries;
  return dictionaries;
}

}  // namespace

QString censusPath() { return VOR_TEST_DATA_DIR "/language/census.json"; }

void openDictionary(const QString& path) {
  // A repeated path skips the loading but still switches the project back to that dictionary.
  Opened& entry = opened()[path];
  if (!entry.dictionary) {
    vortest::gui::ensureEngine();
    entry.dictionary = vor::readDictionary(path.toStdString(), nullptr, true);
    entry.root = std::make_unique<TVpEntity>();
    DictionaryUtil().loadTreeViewNewStructure(entry.dictionary->root().get(), entry.root.get(), path, 1);
  }
  TfrmProject::setDictionary(entry.dictionary);
  TfrmProject::setRootEntity(entry.root.get());
}

std::unique_ptr<QMimeData> payload(const QStringList& items) {
  DictionaryUtil util;
  QList<QJsonObject> objects;
  // "PERSON.SEX" splits into PERSON and SEX and yields a variable item; "PERSON" alone yields an
  // entity item. An unknown name adds nothing, so a misspelling shows up as a smaller drop.
  for (const QString& item : items) {
    const QStringList parts = item.split('.');
    TVpEntity* entity = util.findEntityByName(parts.first(), TfrmProject::rootEntity());
    if (!entity) continue;
    if (parts.size() == 1) {
      objects << DragPayloadWriter::entityItem(*entity);
      continue;
    }
    for (const TVpVariable* variable : *entity->getVariables())
      if (variable->getName() == parts.last())
        objects << DragPayloadWriter::variableItem(*variable, entity->getName(), entity->getLevel());
  }
  return std::unique_ptr<QMimeData>(DragPayloadWriter::mimeData(objects));
}

int drop(QAbstractItemView* view, const QStringList& items) {
  int inserted = 0;
  QAbstractItemModel* model = view->model();
  // Counts signals, not rows: one signal covering several rows adds 1. The lambda refers to a
  // local, hence the disconnect before returning.
  const auto connection = QObject::connect(model, &QAbstractItemModel::rowsInserted, [&inserted] { ++inserted; });
  auto data = payload(items);
  model->dropMimeData(data.get(), Qt::CopyAction, -1, 0, QModelIndex());
  QObject::disconnect(connection);
  return inserted;
}

void open(StatisticsGuiBasis* window) {
  window->setRootEntity(TfrmProject::dictionary()->root());
  window->completeLayout();
}

CapturingRunner::CapturingRunner() { installProgramRunner(this); }
// Installs null, not the runner that was active before, so nested instances would not restore the
// outer one.
CapturingRunner::~CapturingRunner() { installProgramRunner(nullptr); }

bool CapturingRunner::compileProgram(const QString& program) {
  compiled << program;
  return compiles;
}

void CapturingRunner::execute(const QString& program) { executed << program; }

QStringList takeMessages() {
  QStringList texts;
  for (const auto& prompt : vortest::gui::prompter().prompts())
    if (prompt.kind == "message") texts << prompt.text;
  // Clears prompts of every kind, including those not returned.
  vortest::gui::prompter().reset();
  return texts;
}

}  // namespace stsfixture
