/*
 * Builds the trees, payloads and observers that the dictionary model tests work with. Trees are
 * made by hand with addEntity and addVariable or loaded through the engine's dictionary reader;
 * payloadOf and payloadTexts turn item texts into drag data and back. KeptRecords takes ownership
 * of the records a model announces, and DebugLines diverts debug output through file-level state
 * while it lives.
 */
#include "model_fixtures.h"

#include <QMimeData>
#include <QtTest/QtTest>

#include "dictionary_util.h"
#include "drag_payload.h"
#include "gui_engine.h"
#include "vorengine/dictionary_io.h"
#include "vorengine/entity.h"

namespace dictfixture {

// The entity must already have its name and level, since both are copied into the variable here
// and not updated later.
TVpVariable* addVariable(TVpEntity& entity, const QString& name, const QString& type) {
  auto* variable = new TVpVariable();
  variable->setName(name);
  variable->setType(type);
  variable->setEntityName(entity.getName());
  variable->setFullName(entity.getName() + "." + name);
  variable->setLevel(entity.getLevel());
  variable->setOwner(&entity);
  entity.getVariables()->append(variable);
  return variable;
}

TVpEntity* addEntity(TVpEntity& parent, const QString& name, const QString& label) {
  auto* entity = new TVpEntity();
  entity->setName(name);
  entity->setLabel(label);
  // The level is taken from the parent at this moment, so trees have to be built from the root
  // down: AREA gets 2 only because SURVEY was set to 1 first.
  entity->setLevel(parent.getLevel() + 1);
  entity->setParent(parent.getName());
  parent.getChildren()->append(entity);
  return entity;
}

SmallTree::SmallTree() {
  root.setName("SURVEY");
  root.setLevel(1);
  area = addEntity(root, "AREA", "Area");
  person = addEntity(*area, "PERSON", "Person");
  dwelling = addEntity(*area, "DWELLING", "Dwelling");
  addVariable(*person, "AGE", "INTEGER")->setLabel("Age");
  addVariable(*person, "NAME", "STRING")->setLabel("Name");
  addVariable(*dwelling, "ROOMS", "INTEGER")->setLabel("Rooms");
}

LoadedTree::LoadedTree(const QString& relativePath) : path(QStringLiteral(VOR_TEST_DATA_DIR "/") + relativePath) {
  // The engine has to be ready before the dictionary is read. The root is then loaded as level 1,
  // from which the deeper levels count.
  vortest::gui::ensureEngine();
  auto dictionary = vor::readDictionary(path.toStdString(), nullptr, true);
  DictionaryUtil().loadTreeViewNewStructure(dictionary->root().get(), &root, path, 1);
}

TVpEntity* LoadedTree::find(const QString& name) { return DictionaryUtil().findEntityByName(name, &root); }

TVpVariable* LoadedTree::variable(const QString& entity, const QString& name) {
  TVpEntity* owner = find(entity);
  if (!owner) return nullptr;
  for (TVpVariable* candidate : *owner->getVariables())
    if (candidate->getName() == name) return candidate;
  return nullptr;
}

QMap<QString, QString> fieldsOf(const TVpVariable& record) {
  QStringList ranges;
  for (const VariableRange* range : *record.getRangeList())
    ranges << QString::number(range->getMinimum()) + ".." + QString::number(range->getMaximum());
  QStringList categories;
  for (const ValueLabelElement* element : *record.getValueLabelElementList())
    categories << element->getCode() + "=" + element->getLabel();
  return {{"entity", record.getEntityName()},
          {"name", record.getName()},
          {"label", record.getLabel()},
          {"group", record.getGroup()},
          {"alias", record.getAlias()},
          {"tag", QString::number(record.getTag())},
          {"fullName", record.getFullName()},
          {"type", record.getType()},
          {"size", QString::number(record.getSize())},
          {"path", record.getPath()},
          {"range", ranges.join(";")},
          {"categoria", categories.join(";")},
          {"position", QString::number(record.getPosition())},
          {"decimals", QString::number(record.getDecimals())},
          {"missing", QString::number(record.getMissing())},
          {"notapp", QString::number(record.getNotappl())},
          {"documentation", record.getDocumentation()},
          {"level", QString::number(record.getLevel())}};
}

QStringList payloadTexts(const QMimeData* data) {
  return data ? DragPayload::decode(data->data(DragPayload::mimeType())) : QStringList();
}

std::unique_ptr<QMimeData> payloadOf(const QStringList& texts) {
  QByteArray bytes;
  QDataStream stream(&bytes, QIODevice::WriteOnly);
  // The stream version is fixed so that the bytes do not vary with the Qt version in use. The
  // texts follow one another without a leading count.
  stream.setVersion(QDataStream::Qt_5_15);
  for (const QString& text : texts) stream << text;
  auto data = std::make_unique<QMimeData>();
  data->setData(DragPayload::mimeType(), bytes);
  return data;
}

KeptRecords::KeptRecords(QAbstractItemModel* model) {
  // Rows present before this connection are not taken, so their records stay with the test. Using
  // this as the context object ends the connection when the window is destroyed.
  QObject::connect(model, &QAbstractItemModel::rowsInserted, this,
                   [this, model](const QModelIndex& parent, int first, int last) {
                     ++announcements_;
                     for (int row = first; row <= last; ++row)
                       records.emplace_back(static_cast<TVpVariable*>(model->index(row, 0, parent).internalPointer()));
                   });
}

QStringList KeptRecords::fullNames() const {
  QStringList names;
  for (const auto& record : records) names << record->getFullName();
  return names;
}

namespace {

// One sink and one saved handler serve the whole program, so two DebugLines must not live at the
// same time.
QStringList* debugSink = nullptr;
QtMessageHandler previousHandler = nullptr;

// Only debug messages are kept back; warnings and errors still reach the handler that was
// installed before.
void collect(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtDebugMsg && debugSink) {
    debugSink->append(message);
    return;
  }
  previousHandler(type, context, message);
}

}  // namespace

DebugLines::DebugLines() {
  // The sink is created before the handler is installed, and the destructor goes the other way
  // round, so collect does not meet a deleted list.
  debugSink = new QStringList();
  previousHandler = qInstallMessageHandler(collect);
}

DebugLines::~DebugLines() {
  qInstallMessageHandler(previousHandler);
  delete debugSink;
  debugSink = nullptr;
}

QStringList DebugLines::lines() const { return *debugSink; }

}  // namespace dictfixture
