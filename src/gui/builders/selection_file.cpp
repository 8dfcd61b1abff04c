/*
 * Turns the marks of a unit tree into the selection's JSON object and reads such an object back as
 * a label and a flat list of codes. Writing first gathers the codes per entity in one walk, then
 * builds the array from that map.
 */
#include "builders/selection_file.h"

#include <QJsonArray>
#include <QMap>

#include <algorithm>

#include "builders/selection_tree_unit.h"

namespace selection_file {

namespace {

// Per entity, the codes of the marked children of every unit whose children are not all marked.
void collect(const SelectionTreeUnit& unit, QMap<QString, QStringList>& codes) {
  const QList<SelectionTreeUnit*>& children = *unit.getChildren();
  // With children A marked and B partly marked, A is written here and the recursion then looks for
  // marked units below B. A unit without children counts as all marked and adds nothing.
  const bool allMarked =
      std::all_of(children.begin(), children.end(), [](const SelectionTreeUnit* child) { return child->getUnitState() == 1; });
  if (!allMarked) {
    for (const SelectionTreeUnit* child : children) {
      if (child->getUnitState() != 1) continue;
      QStringList& list = codes[child->getName().trimmed()];
      if (!list.contains(child->getCode())) list.append(child->getCode());
    }
  }
  for (const SelectionTreeUnit* child : children) collect(*child, codes);
}

}  // namespace

QJsonObject toJson(const SelectionTreeUnit& top, const QString& label, bool withTypeFile) {
  QMap<QString, QStringList> codes;
  collect(top, codes);
  QJsonArray selections;
  // QMap iterates by key, so entities come out sorted by name.
  for (auto it = codes.cbegin(); it != codes.cend(); ++it)
    selections.append(QJsonObject{{"entity", it.key()}, {"codes", QJsonArray::fromStringList(it.value())}});
  QJsonObject object{{"label", label}, {"selections", selections}};
  if (withTypeFile) object.insert("typeFile", "selection");
  return object;
}

Content fromJson(const QJsonObject& object) {
  Content content;
  content.label = object.value("label").toString();
  for (const QJsonValue& element : object.value("selections").toArray()) {
    const QJsonValue codes = element.toObject().value("codes");
    // toArray() gives an empty array for a text, so the loop below adds nothing more.
    if (codes.isString()) content.codes.append(codes.toString());
    for (const QJsonValue& code : codes.toArray()) content.codes.append(code.toString());
  }
  return content;
}

}  // namespace selection_file
