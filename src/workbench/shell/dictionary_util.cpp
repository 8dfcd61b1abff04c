/*
 * Translates between the engine's entity tree (TVorEntity) and the one used for display
 * (TVpEntity), and searches both. loadTreeViewNewStructure copies engine to display, and
 * updateEngineEntities writes edits back by position, so both trees must keep the same order in
 * between. Most lookups rest on two recursive walkers that visit a parent before its children. The
 * area functions collect record counts per entity name; walkAreas leaves its result in areaInfo_,
 * which each call starts anew.
 */
#include "dictionary_util.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <string>

#include "builders/area_counts.h"
#include "files/util_file.h"
#include "forms/util_forms.h"
#include "shell_logging.h"
#include "util_strings.h"
#include "vorengine/entity.h"
#include "vorengine/exception.h"
#include "vorengine/variable.h"

namespace {

QString fromUtf8(const std::string& text) { return QString::fromStdString(text); }

// An absent value becomes 0 and cannot be told from a real 0 afterwards. Fractions are cut towards
// zero: 9.7 gives 9 and -1.5 gives -1.
int truncatedCode(const std::optional<double>& value) {
  return value ? static_cast<int>(std::trunc(*value)) : 0;
}

// Non-root entities of dictionaries without record files cannot count their records: zero.
int recordCountOf(TVorEntity* engine) {
  try {
    return static_cast<int>(engine->recordCount(false));
  } catch (const vor::exception&) {
    // Only engine exceptions are turned into zero; others still reach the caller.
    return 0;
  }
}

// For A with children B and D, where B has child C, the order is A, B, C, D. The walk cannot be
// stopped early, so searches guard with `found == nullptr` to keep the first match.
void walk(TVpEntity* start, const std::function<void(TVpEntity*)>& visit) {
  if (start == nullptr) return;
  visit(start);
  for (TVpEntity* child : *start->getChildren()) walk(child, visit);
}

// The same parent-first order for engine entities; a null start visits nothing.
void walkEngine(TVorEntity* start, const std::function<void(TVorEntity*)>& visit) {
  if (start == nullptr) return;
  visit(start);
  for (TVorEntity* child : start->children()) walkEngine(child, visit);
}

}  // namespace

QString DictionaryUtil::typeName(int type) {
  static const char* const names[] = {"NONE", "INTEGER", "REAL", "STRING", "BOOLEAN"};
  // The engine's type number is the index into the table: 2 gives "REAL", while -1 or 5 gives an
  // empty string.
  return type >= 0 && type < 5 ? QString(names[type]) : QString();
}

// Turns a stored file name into a path beside the dictionary. For "/data/a.dicx" and ".\rec\p.bin"
// the separators become "/", the leading "./" goes, and the result is "/data/rec/p.bin". An empty
// name gives the folder itself.
QString DictionaryUtil::dataFilePath(const QString& dictionaryFile, const QString& storedName) {
  QString name = storedName;
  name.replace('\\', '/');
  if (name.startsWith("./")) name.remove(0, 2);
  const QString folder = QFileInfo(dictionaryFile).absolutePath();
  return name.isEmpty() ? folder : folder + "/" + name;
}

QString DictionaryUtil::variableDataFile(const TVpVariable& variable) {
  const TVpEntity* entity = variable.getEntity();
  // The variable's own path wins and the entity's is used when it is empty. Without an owning
  // entity the path stays empty.
  const QString path = variable.getPath().isEmpty() && entity != nullptr ? entity->getPath() : variable.getPath();
  return UtilFile::getDataBaseEntityFilePath(path);
}

// Fills the given `entity` in place and returns it, creating variables and child entities on the
// way. The engine entity must not be null. The children are handled by recursion, each level
// adding 1.
TVpEntity* DictionaryUtil::loadTreeViewNewStructure(TVorEntity* engine, TVpEntity* entity,
                                                    const QString& dictionaryFile, int level) {
  entity->setAlias(fromUtf8(engine->alias()));
  entity->setLabel(fromUtf8(engine->label()));
  entity->setLevel(level);
  entity->setName(fromUtf8(engine->name()));
  entity->setSelectable(engine->selectable());
  entity->setIsVirtual(engine->isVirtual());
  entity->setFileName(fromUtf8(engine->fileName()));
  // The parent is kept as a name, not a pointer, and getParentList later looks it up by that name.
  // A root keeps its parent unset.
  if (engine->parent() != nullptr) entity->setParent(fromUtf8(engine->parent()->name()));
  entity->setPath(dataFilePath(dictionaryFile, entity->getFileName()));
  // Newlines and tabs are stored escaped in the engine; updateEngineEntities escapes them again on
  // the way back, so the two calls must stay a pair.
  entity->setDocumentation(UtilStrings::unescapeNewlinesAndTabs(fromUtf8(engine->documentation())));
  if (engine->codeVar() != nullptr) entity->setRefCode(fromUtf8(engine->codeVar()->name()));
  if (engine->labelVar() != nullptr) entity->setRefLabel(fromUtf8(engine->labelVar()->name()));
  if (engine->weightVar() != nullptr)
    entity->setWeightVariable(entity->getName() + "." + fromUtf8(engine->weightVar()->name()));
  entity->setTotalCount(recordCountOf(engine));

  for (TVorVariable* source : engine->variables()) {
    auto* variable = new TVpVariable();
    variable->setAlias(fromUtf8(source->alias()));
    variable->setName(fromUtf8(source->name()));
    variable->setLabel(fromUtf8(source->label()));
    variable->setGroup(fromUtf8(source->group()));
    variable->setFileName(fromUtf8(source->fileName()));
    variable->setType(typeName(source->type()));
    variable->setTag(source->tag());
    variable->setDocumentation(UtilStrings::unescapeNewlinesAndTabs(fromUtf8(source->documentation())));
    variable->setLevel(level);
    variable->setNotappl(truncatedCode(source->notapp()));
    variable->setMissing(truncatedCode(source->missing()));
    // Qualified as entity.variable, for example "PERSON.AGE", so the entity's name has to be set
    // before this loop.
    variable->setFullName(entity->getName() + "." + variable->getName());
    for (const TVorVariableValueLabelData* label : source->valueLabels())
      variable->addValueLabelElement(new ValueLabelElement(fromUtf8(label->value), fromUtf8(label->label)));
    variable->setSize(source->size());
    variable->setEntityName(entity->getName());
    variable->setOwner(entity);
    // This is still the bare stored file name, unlike the entity's path, which is already
    // resolved. getVariablesByEntity resolves it against the dictionary's folder.
    variable->setPath(variable->getFileName());
    entity->getVariables()->append(variable);
  }
  for (TVorEntity* child : engine->children()) {
    auto* record = new TVpEntity();
    entity->getChildren()->append(record);
    loadTreeViewNewStructure(child, record, dictionaryFile, level + 1);
  }
  // Runs after the whole subtree is built. When the top call passes level 1 it happens once, as
  // deeper calls have level 2 and up.
  if (level == 1 && QFileInfo(dictionaryFile).suffix().compare("dicx", Qt::CaseInsensitive) == 0)
    readDicxEntityFacts(dictionaryFile, entity);
  return entity;
}

// Copies the editable fields back into the engine tree. A variable's type, missing and
// not-applicable codes are not written, so changes to those in the display tree do not reach the
// engine.
TVorEntity* DictionaryUtil::updateEngineEntities(TVorEntity* engine, TVpEntity* entity) {
  engine->setAlias(entity->getAlias().toStdString());
  engine->setLabel(entity->getLabel().toStdString());
  engine->setName(entity->getName().toStdString());
  engine->setSelectable(entity->getSelectable());
  engine->setFileName(entity->getFileName().toStdString());
  engine->setDocumentation(UtilStrings::escapeNewlinesAndTabs(entity->getDocumentation()).toStdString());

  const auto& targets = engine->variables();
  const QList<TVpVariable*>& sources = *entity->getVariables();
  // Pairs by index up to the shorter list. A variable added on one side only is ignored, and a
  // reordered list would write names and labels onto the wrong variables.
  for (qsizetype i = 0; i < sources.size() && i < static_cast<qsizetype>(targets.size()); ++i) {
    TVorVariable* target = targets[static_cast<std::size_t>(i)];
    const TVpVariable* source = sources[i];
    target->setAlias(source->getAlias().toStdString());
    target->setDocumentation(UtilStrings::escapeNewlinesAndTabs(source->getDocumentation()).toStdString());
    target->setFileName(source->getFileName().toStdString());
    target->setGroup(source->getGroup().toStdString());
    target->setLabel(source->getLabel().toStdString());
    target->setName(source->getName().toStdString());
    target->setSize(source->getSize());
    target->setTag(source->getTag());
    std::map<std::string, std::string> labels;
    // emplace keeps the first label when a code occurs twice. The map orders codes as text, so
    // "10" comes before "2".
    for (const ValueLabelElement* element : *source->getValueLabelElementList())
      labels.emplace(element->getCode().toStdString(), element->getLabel().toStdString());
    target->setValueLabels(std::move(labels));
  }

  const auto& children = engine->children();
  const QList<TVpEntity*>& records = *entity->getChildren();
  // Children are paired by position too, with surplus ones on either side left alone.
  for (qsizetype i = 0; i < records.size() && i < static_cast<qsizetype>(children.size()); ++i)
    updateEngineEntities(children[static_cast<std::size_t>(i)], records[i]);
  return engine;
}

// Allocates a new list and new variables, so renaming a copy does not touch the entity's own.
// `entity` must not be null, and it becomes the owner of record for each copy.
QList<TVpVariable*>* DictionaryUtil::getVariablesByEntity(TVpEntity* entity, const QString& dictionaryFile) {
  auto* copies = new QList<TVpVariable*>();
  for (const TVpVariable* source : *entity->getVariables()) {
    auto* copy = new TVpVariable();
    copy->setName(source->getName());
    copy->setLabel(source->getLabel());
    copy->setGroup(source->getGroup());
    copy->setTag(source->getTag());
    copy->setFileName(source->getFileName());
    copy->setAlias(source->getAlias());
    copy->setFullName(source->getFullName());
    copy->setType(source->getType());
    copy->setSize(source->getSize());
    copy->setDocumentation(source->getDocumentation());
    copy->setNotappl(source->getNotappl());
    copy->setMissing(source->getMissing());
    // The range list is passed on as one object, whereas the value labels below are recreated one
    // by one.
    copy->setRangeList(source->sharedRangeList());
    // The owning entity's level takes precedence; the variable's own level serves only when it has
    // no owner.
    copy->setLevel(source->getEntity() != nullptr ? source->getEntity()->getLevel() : source->getLevel());
    copy->setOwner(entity);
    // Resolves the bare file name that loading left in the path; an empty one gives the
    // dictionary's folder.
    copy->setPath(dataFilePath(dictionaryFile, source->getPath()));
    for (const ValueLabelElement* element : *source->getValueLabelElementList())
      copy->addValueLabelElement(new ValueLabelElement(element->getCode(), element->getLabel()));
    qCDebug(lcWorkbenchShell).noquote() << "1. name: " + copy->getName() << "\n2. label: " + copy->getLabel()
                                        << "\n3. group: " + copy->getGroup() << "\n4. alias: "
                                        << "\n5. tag: " + QString::number(copy->getTag())
                                        << "\n7. type: " + copy->getType()
                                        << "\n8. size: " + QString::number(copy->getSize())
                                        << "\n11. documentation: " + copy->getDocumentation();
    copies->append(copy);
  }
  return copies;
}

// Returns the first entity of that name, or else the last childless entity of the walk. For A with
// children B and C, an unknown name gives C. A result that is not null therefore does not prove a
// match; findEntityByName does.
TVpEntity* DictionaryUtil::getEntitiesDictionaryForName(TVpEntity* start, const QString& name) {
  TVpEntity* found = nullptr;
  TVpEntity* lastLeaf = nullptr;
  walk(start, [&](TVpEntity* entity) {
    if (found == nullptr && entity->getName() == name) found = entity;
    if (entity->getChildren()->isEmpty()) lastLeaf = entity;
  });
  return found != nullptr ? found : lastLeaf;
}

// Exact, case-sensitive search that gives null when no entity has the name.
TVpEntity* DictionaryUtil::findEntityByName(const QString& name, TVpEntity* start) {
  TVpEntity* found = nullptr;
  walk(start, [&](TVpEntity* entity) {
    if (found == nullptr && entity->getName() == name) found = entity;
  });
  return found;
}

// Appends the ancestors from the nearest upwards, without `entity` itself: for A over B over C,
// starting at C, it adds B and then A. It ends at an empty parent name or one not found under
// `root`. Parents are found by name, so with duplicate names the first in walk order is taken.
QList<TVpEntity*>* DictionaryUtil::getParentList(TVpEntity* root, TVpEntity* entity, QList<TVpEntity*>* list) {
  for (TVpEntity* current = entity; current != nullptr && !current->getParent().isEmpty();) {
    current = findEntityByName(current->getParent(), root);
    if (current != nullptr) list->append(current);
  }
  return list;
}

QList<TVpEntity*>* DictionaryUtil::getStructEntitiesDictionary(TVpEntity* start, QList<TVpEntity*>* list) {
  walk(start, [&](TVpEntity* entity) { list->append(entity); });
  return list;
}

QList<TVpEntity*>* DictionaryUtil::getChildEntitiesChecked(TVpEntity* start, QList<TVpEntity*>* list) {
  walk(start, [&](TVpEntity* entity) {
    // An entity that is not selectable is left out, but its children are still visited and may be
    // added.
    if (entity->getSelectable()) list->append(entity);
  });
  return list;
}

// `names` is taken by value: the result starts with the names passed in, and the caller's own list
// stays as it was.
QStringList DictionaryUtil::getNamesEntitiesDictionary(TVpEntity* start, QStringList names) {
  walk(start, [&](TVpEntity* entity) { names.append(entity->getName()); });
  return names;
}

QList<TVpVariable*>* DictionaryUtil::getNamesVariablesDictionary(TVpEntity* start, QList<TVpVariable*>* list) {
  walk(start, [&](TVpEntity* entity) {
    for (TVpVariable* variable : *entity->getVariables()) {
      if (variable == nullptr || variable->getName().isEmpty()) continue;
      const QString name = variable->getName().trimmed();
      bool seen = false;
      // Names are compared trimmed but case-sensitively, against entries already in the list on
      // entry as well. For a name shared by several entities, the variable met first in the walk
      // is the one kept.
      for (const TVpVariable* listed : *list) seen = seen || listed->getName().trimmed() == name;
      if (!seen) list->append(variable);
    }
  });
  return list;
}

// Gives 0 both for an entity that is not selectable and for one without variables.
int DictionaryUtil::getFirstVariableSize(TVpEntity* entity) {
  if (!entity->getSelectable() || entity->getVariables()->isEmpty()) return 0;
  return entity->getVariables()->first()->getSize();
}

// The engine counterpart of getEntitiesDictionaryForName, with the same fallback to the last
// childless entity; only a null start gives null.
TVorEntity* DictionaryUtil::getEngineEntityByName(const QString& name, TVorEntity* start) {
  TVorEntity* found = nullptr;
  TVorEntity* lastLeaf = nullptr;
  walkEngine(start, [&](TVorEntity* entity) {
    if (found == nullptr && fromUtf8(entity->name()) == name) found = entity;
    if (entity->children().empty()) lastLeaf = entity;
  });
  return found != nullptr ? found : lastLeaf;
}

QStringList DictionaryUtil::getNamesEngineEntities(TVorEntity* start, QStringList names) {
  walkEngine(start, [&](TVorEntity* entity) { names.append(fromUtf8(entity->name())); });
  return names;
}

// Leaves out the name of `start` itself, unlike getNamesEngineEntities, and appends to the
// caller's list with each child directly before its own descendants.
void DictionaryUtil::getNamesEngineDescendants(TVorEntity* start, QStringList& names, bool lowerCase) {
  if (start == nullptr) return;
  for (TVorEntity* child : start->children()) {
    const QString name = fromUtf8(child->name());
    names.append(lowerCase ? name.toLower() : name);
    getNamesEngineDescendants(child, names, lowerCase);
  }
}

QStringList DictionaryUtil::getVariableNamesOfEntity(TVorEntity* root, const QString& entityName, bool lowerCase) {
  QStringList names;
  // The wanted name is upper-cased before a case-sensitive comparison, so "person" finds "PERSON".
  // An unknown name yields the variables of the last childless entity; the list is empty for a
  // null root or an entity without variables.
  TVorEntity* entity = getEngineEntityByName(entityName.toUpper(), root);
  if (entity == nullptr) return names;
  for (const TVorVariable* variable : entity->variables()) {
    const QString name = fromUtf8(variable->name());
    names.append(lowerCase ? name.toLower() : name);
  }
  return names;
}

QString DictionaryUtil::getEntityName(const TVorEntity* entity) { return fromUtf8(entity->name()); }

DictionaryUtil::AreaInfo DictionaryUtil::getInfoTreeEntity(TVorEntity* entity, const QString& code) {
  AreaInfo info;
  try {
    for (const auto& [name, count] : entity->childRecordCounts(code.toStdString()))
      info.append({fromUtf8(name), count});
  } catch (const std::exception& error) {
    UtilForms::showErrorMessage(QString::fromUtf8(error.what()));
    // Pairs gathered before the error are dropped, so the caller gets either a complete list or an
    // empty one.
    return AreaInfo();
  }
  return info;
}

DictionaryUtil::AreaInfo DictionaryUtil::getElementsList(const AreaInfo& pairs) {
  return areacounts::summedByName(pairs);
}

// Counts the areas below one unit into areaInfo_. At the root the areas are read from the records
// here and handed back through `walk`; further down the caller supplies them in `unitChildAreas`,
// and `walk` is left unchanged.
bool DictionaryUtil::walkAreas(TVorEntity* entity, const QString& unitCode, const QList<Area>& unitChildAreas,
                               AreaWalk& walk) {
  areaInfo_ = AreaInfo();
  try {
    for (TVorEntity* child : entity->children()) {
      // The test looks at `entity`, not `child`, so one call takes the same branch for all
      // children.
      if (entity->parent() == nullptr) {
        QList<Area> areas;
        for (const auto& [code, label] : entity->childRecords(std::string(), child->name()))
          areas.append({fromUtf8(code), fromUtf8(label)});
        // Overwritten on each pass: with children A and B, `walk` ends up holding B's name and
        // areas, while areaInfo_ has been passed through the counts of both.
        walk.rootFilled = true;
        walk.lastChild = fromUtf8(child->name());
        walk.lastChildAreas = areas;
        // The root has no unit code of its own, so an empty one is passed along with each area's
        // code.
        for (const Area& area : areas) areacounts::walkArea(child, area.first.toStdString(), QString(), areaInfo_);
      } else {
        // The same codes are applied to each child entity, together with the code of the unit they
        // lie in.
        for (const Area& area : unitChildAreas)
          areacounts::walkArea(child, area.first.toStdString(), unitCode, areaInfo_);
      }
    }
  } catch (const std::exception& error) {
    UtilForms::showErrorMessage(QString::fromUtf8(error.what()));
    // What was counted before the error stays in areaInfo_ and `walk`, so their contents are
    // complete only when the result is true.
    return false;
  }
  return true;
}
