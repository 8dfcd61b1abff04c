/*
 * Builds the JSON of the preference groups for forms, dictionary search, tables and graphs. For a
 * form group, `SetForm::toJson` writes the position and then has `addMembers` put the group's own
 * values beside it; the other groups return their whole object at once. The dictionary and dataset
 * groups copy their starting values from `preferenceValues()` when constructed, so the program has
 * to install its values before it creates them.
 */
#include "prefs/shared_groups.h"

#include "prefs/preference_values.h"

SetForm::SetForm(const QString& key) { name = key; }

// `addMembers` works on the object that already holds the position, and an insert under an
// existing key replaces its value, so a group must not use "position" for a value of its own.
QJsonObject SetForm::toJson() const {
  QJsonObject object{{position.name, position.toJson()}};
  addMembers(object);
  return object;
}

DictFind::DictFind() { name = QStringLiteral("dictFind"); }

QJsonObject DictFind::toJson() const {
  return {{"matchCase", matchCase}, {"matchWord", matchWord},   {"accent", accent},
          {"all", all},             {"names", names},           {"labels", labels},
          {"alias", alias},         {"groups", groups},         {"categories", categories},
          {"documentation", documentation}, {"origin", origin}, {"text", text}};
}

SetDictionary::SetDictionary() : SetForm(QStringLiteral("dictionary")) {
  // The pair is (height, width): the initial values (800, 250) make a window 800 high and 250
  // wide. It is a copy, so values installed later do not reach this group.
  position.setSize(preferenceValues().dictionarySize());
  lastFiles.setFiles(preferenceValues().recentDictionaries());
}

void SetDictionary::addMembers(QJsonObject& object) const {
  object.insert("presentation", presentation);
  object.insert("presentationNamesLabels", presentationNamesLabels);
  // Writes the keys "colWidth0" to "colWidth4", one for each column; the loop further down does
  // the same for "colWidthAlt0" to "colWidthAlt6".
  for (int i = 0; i < 5; ++i) object.insert(QString("colWidth%1").arg(i), colWidth[i]);
  object.insert("colIndex", colIndex);
  object.insert("treeSize", treeSize);
  object.insert(dictFind.name, dictFind.toJson());
  object.insert("sortOrder", sortOrder);
  object.insert("hidden", hidden);
  object.insert("presentationAlt", presentationAlt);
  for (int i = 0; i < 7; ++i) object.insert(QString("colWidthAlt%1").arg(i), colWidthAlt[i]);
  object.insert("colIndexAlt", colIndexAlt);
  object.insert("sortOrderAlt", sortOrderAlt);
  // Written as an array through `toJsonArray`, because `LastFiles::toJson` returns an empty
  // object.
  object.insert(lastFiles.name, lastFiles.toJsonArray());
}

void SetProjectForm::addMembers(QJsonObject& object) const {
  object.insert("programColWidth", programColWidth);
  object.insert("selectionColWidth", selectionColWidth);
  object.insert("mapColWidth", mapColWidth);
  object.insert("universeColWidth", universeColWidth);
  object.insert("documentationColWidth", documentationColWidth);
  object.insert("tableStyleColWidth", tableStyleColWidth);
  object.insert("graphStyleColWidth", graphStyleColWidth);
}

SetDataProperties::SetDataProperties() : SetForm(QStringLiteral("datasetProperties")) {
  // Height comes first here too: the initial (385, 390) is 385 high and 390 wide.
  position.setSize(preferenceValues().datasetPropertiesSize());
}

void SetDataProperties::addMembers(QJsonObject& object) const {
  object.insert("sortColumn", sortColumn);
  object.insert("colWidth0", colWidth0);
  object.insert("colWidth1", colWidth1);
  object.insert("colWidth2", colWidth2);
}

// Makes the complete object itself, without `SetForm::toJson`, so no position is written.
QJsonObject SetTablePresentation::toJson() const {
  return {{"areabreak", areabreak},       {"totalFirst", totalFirst},   {"zero", zero},
          {"attribsFirst", attribsFirst}, {"formatTuple", formatTuple}, {"limitSIDRAInMemory", limitSIDRAInMemory},
          {"codesAndLabels", codesAndLabels}};
}

QJsonObject SetTableOmission::toJson() const {
  return {{"omitLastLabel", omitLastLabel}, {"omitMissing", omitMissing}, {"omitNotApp", omitNotApp},
          {"omitSummary", omitSummary},     {"omitTitle", omitTitle}};
}

// Values go out as they are held, with no range check. `QJsonObject` sorts its keys, so the order
// of these lines does not show in the output: "automatic" comes before the "graph" keys.
QJsonObject Graph::toJson() const {
  return {{"graphColorScheme", graphColorScheme},
          {"graph3d", graph3d},
          {"graphSort", graphSort},
          {"graphColorMin", graphColorMin},
          {"graphColorMax", graphColorMax},
          {"graphColorSingle", graphColorSingle},
          {"graphColorLeft", graphColorLeft},
          {"graphColorRight", graphColorRight},
          {"graphColorBackground", graphColorBackground},
          {"graphDefaultFrequency", graphDefaultFrequency},
          {"graphDefaultCrosstabs", graphDefaultCrosstabs},
          {"graphDefaultArealist", graphDefaultArealist},
          {"graphExplode", graphExplode},
          {"graphLimitColors", graphLimitColors},
          {"graphLabelsLimit", graphLabelsLimit},
          {"graphBarWidthPct", graphBarWidthPct},
          {"graphPointerStyle", graphPointerStyle},
          {"graphBarStyle", graphBarStyle},
          {"graphMultibarStyle", graphMultibarStyle},
          {"automatic", automatic},
          {"graphColorOuterBground", graphColorOuterBground}};
}
