/*
 * Fills the workbench's preference groups from the Preferences singleton and turns them into JSON.
 * A constructor copies the stored values once, so a group is a snapshot that does not follow later
 * changes. For output each group builds its own object and an enclosing group nests it, usually
 * under the nested group's `name`. The groups based on SetForm supply their part through
 * addMembers, which inserts into an object handed to them.
 */
#include "workbench_groups.h"

#include "preferences.h"

Directories::Directories() {
  // `name` doubles as the JSON key: VorSystem::toJson inserts this group under it, so changing the
  // text changes the layout of the snapshot.
  name = QStringLiteral("lastDirectories");
  Preferences* preferences = Preferences::instance();
  defaultDir = preferences->getDocumentsLocation();
  dictionary = preferences->getLastDirectoryDictionary();
  datadictionary = preferences->getLastDirectoryDataDictionary();
  map = preferences->getLastDirectoryMap();
  outputGraph = preferences->getLastDirectoryOutputGraph();
  outputTable = preferences->getLastDirectoryOutputTable();
  selection = preferences->getLastDirectorySelection();
  program = preferences->getLastDirectoryProgram();
  project = preferences->getLastDirectoryProject();
}

QJsonObject Directories::toJson() const {
  // The member is called defaultDir because `default` is a reserved word in C++; the JSON key has
  // no such limit.
  return {{"default", defaultDir},         {"dictionary", dictionary},   {"datadictionary", datadictionary},
          {"map", map},                    {"outputGraph", outputGraph}, {"outputTable", outputTable},
          {"selection", selection},        {"program", program},         {"project", project}};
}

// Only the values assigned here come from Preferences. The other plain members keep the initial
// values of their declarations, and lastDirectories has already filled itself in its own
// constructor.
VorSystem::VorSystem() {
  name = QStringLiteral("vorSystem");
  Preferences* preferences = Preferences::instance();
  ftu = preferences->isFirstTimeUse();
  language = preferences->getLanguage();
  decimals = preferences->getDecimals();
  maxLastFiles = preferences->getMaxLastFiles();
  tableSeparator = preferences->getTableSeparator();
  lastFiles.setFiles(preferences->getRecentProjects());
}

QJsonObject VorSystem::toJson() const {
  QJsonObject object;
  // The list type is spelled out because the six addresses have different types and the compiler
  // could not deduce a common one. Through the base pointer each font supplies its own key and its
  // own JSON.
  for (const SetVor* font : std::initializer_list<const SetVor*>{&vorScreen, &vorPrint, &vorPrintHeader,
                                                                 &vorPrintFoot, &vorFixed, &vorEdit})
    object.insert(font->groupKey(), font->toJson());
  // QJsonObject keeps its keys sorted, so the order of these calls does not affect the output.
  // Inserting a key twice would replace the first value, so each key, nested group names included,
  // must be unique within this object.
  object.insert("autoWeight", autoWeight);
  object.insert("noStopAtEnd", noStopAtEnd);
  object.insert("processGauge", processGauge);
  object.insert("percentIndic", percentIndic);
  object.insert("safety", safety);
  object.insert("warning", warning);
  object.insert("sensitiveUsage", sensitiveUsage);
  object.insert("sensitiveDefault", sensitiveDefault);
  object.insert("sensitiveCharacter", sensitiveCharacter);
  object.insert("codesLabels", codesLabels);
  // A nested group brings its own key in `name`, so the key is set in that group's class and not
  // here.
  object.insert(graph.name, graph.toJson());
  object.insert("menuColor", menuColor);
  object.insert("maxMemoryUsage", maxMemoryUsage);
  object.insert("maxMemoryLoad", maxMemoryLoad);
  object.insert("maxLookupEntries", maxLookupEntries);
  object.insert("defaultStringSize", defaultStringSize);
  object.insert("defaultNTIL", defaultNTIL);
  object.insert("presentationNTIL", presentationNTIL);
  object.insert("emptyNTIL", emptyNTIL);
  object.insert("showSplash", showSplash);
  object.insert("tipOfTheDay", tipOfTheDay);
  object.insert("tipOfTheDayNew", tipOfTheDayNew);
  object.insert("loadLast", loadLast);
  object.insert("lastDir", lastDir);
  object.insert("dataLastDir", dataLastDir);
  object.insert("lookupSeparator", lookupSeparator);
  object.insert("maxArealistInMemory", maxArealistInMemory);
  object.insert("sampleRandom", sampleRandom);
  object.insert("sampleSystematic", sampleSystematic);
  object.insert("tableFileType", tableFileType);
  object.insert("arealistFileType", arealistFileType);
  object.insert("arealistDecimalPoint", arealistDecimalPoint);
  object.insert("maximumMessages", maximumMessages);
  object.insert("ftu", ftu);
  object.insert("language", language);
  object.insert("decimals", decimals);
  object.insert("maxLastFiles", maxLastFiles);
  object.insert("tableSeparator", tableSeparator);
  object.insert(position.name, position.toJson());
  // The recent files are the one nested member written as an array instead of an object.
  object.insert(lastFiles.name, lastFiles.toJsonArray());
  object.insert(lastDirectories.name, lastDirectories.toJson());
  return object;
}

// Reads the editor's window geometry and display options from Preferences. errorList,
// errorListHeight, font and tabWidth are not read and keep their declared values.
SetCmdEditor::SetCmdEditor() : SetForm(QStringLiteral("cmdEditor")) {
  Preferences* preferences = Preferences::instance();
  // Position holds left and top as separate values, so the stored point is split into x and y; the
  // size is handed over whole.
  position.left = preferences->getEditorPosition().x();
  position.top = preferences->getEditorPosition().y();
  position.setSize(preferences->getEditorSize());
  toolbar = preferences->editorToolbar();
  statusbar = preferences->editorStatusbar();
  editorColorScheme = preferences->getEditorColorScheme();
  gutterVisible = preferences->isGutterVisible();
  showGutterLineNumbers = preferences->isShowGutterLineNumbers();
  tabIndentSpaces = preferences->getTabIndentSpaces();
}

// Inserts next to whatever `object` already holds, so these keys must differ from the ones put
// there before. The position read in the constructor is not among them.
void SetCmdEditor::addMembers(QJsonObject& object) const {
  object.insert("toolbar", toolbar);
  object.insert("statusbar", statusbar);
  object.insert("errorList", errorList);
  object.insert("errorListHeight", errorListHeight);
  // The font is nested under its own name, while the editor's options around it stay at the top
  // level of the form's object.
  object.insert(font.name, font.toJson());
  object.insert("tabWidth", tabWidth);
  object.insert("editorColorScheme", editorColorScheme);
  object.insert("gutterVisible", gutterVisible);
  object.insert("showGutterLineNumbers", showGutterLineNumbers);
  object.insert("tabIndentSpaces", tabIndentSpaces);
}

// This form has no loading constructor, so unless a caller changes the members, the declared
// defaults are what gets written.
void SetSelEditor::addMembers(QJsonObject& object) const {
  object.insert("toolbar", toolbar);
  object.insert("statusbar", statusbar);
  object.insert("labelsColWidth", labelsColWidth);
}

void SetOutputIndex::addMembers(QJsonObject& object) const {
  object.insert("toolbar", toolbar);
  object.insert("statusbar", statusbar);
  object.insert("treeViewWidth", treeViewWidth);
}

// The keys repeat the member names letter for letter; renaming a member does not rename its key,
// and a reader of the snapshot depends on the key.
void SetExpBuilder::addMembers(QJsonObject& object) const {
  object.insert("lb1", lb1);
  object.insert("lb2", lb2);
  object.insert("exprBlderShowType", exprBlderShowType);
  object.insert("sort", sort);
}

// Four independent switches; none of them suppresses another in the output.
QJsonObject SetSampleError::toJson() const {
  return {{"showTable", showTable}, {"showVariance", showVariance}, {"showStdDev", showStdDev}, {"showCV", showCV}};
}

QJsonObject MapGeneral::toJson() const { return {{"mapUnits", mapUnits}, {"backgroundColor", backgroundColor}}; }

// The key is spelled "positionCoodinates" here but "positionCoordinates" in MapScaleBar and
// MapLogo, so each has to be looked up as it is written. The background and outline colors are
// text, while the two label colors are numbers.
QJsonObject MapLeyend::toJson() const {
  return {{"positionPersonality", positionPersonality},
          {"positionCoodinates", positionCoodinates.toJson()},
          {"positionStandard", positionStandard},
          {"backgroundColor", backgroundColor},
          {"outlineColor", outlineColor},
          {"visible", visible},
          {"label", label.toJson()},
          {"labelFontColor", labelFontColor},
          {"labelOutlineColor", labelOutlineColor}};
}

// All members are written even when `visible` is false, so a hidden scale bar keeps its position
// and colors in the snapshot.
QJsonObject MapScaleBar::toJson() const {
  return {{"positionPersonality", positionPersonality},
          {"positionCoordinates", positionCoordinates.toJson()},
          {"positionStandard", positionStandard},
          {"colorColor", colorColor},
          {"alternateColor", alternateColor},
          {"imageColor", imageColor},
          {"outlineColor", outlineColor},
          {"intervals", intervals},
          {"units", units},
          {"visible", visible}};
}

QJsonObject MapReference::toJson() const {
  return {{"backgroundColor", backgroundColor}, {"outlineColor", outlineColor}, {"visible", visible}};
}

// `imageFile` is written as it stands; with no image chosen the key is still present, with an
// empty string.
QJsonObject MapLogo::toJson() const {
  return {{"positionPersonality", positionPersonality},
          {"positionCoordinates", positionCoordinates.toJson()},
          {"imageFile", imageFile},
          {"visible", visible}};
}

// Six of the seven entries take their key from the nested group. mapText is a plain Font, whose
// name does not come from this class, so its key is given here.
QJsonObject SetMapProperties::toJson() const {
  return {{mapGeneral.name, mapGeneral.toJson()},       {"mapText", mapText.toJson()},
          {mapLeyend.name, mapLeyend.toJson()},         {mapScaleBar.name, mapScaleBar.toJson()},
          {mapReferenceMap.name, mapReferenceMap.toJson()}, {mapNorthArrow.name, mapNorthArrow.toJson()},
          {mapLogo.name, mapLogo.toJson()}};
}
