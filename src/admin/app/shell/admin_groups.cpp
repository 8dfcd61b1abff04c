/*
 * Turns the tool's preference groups into JSON objects. The live values are copied from the
 * preferences at construction, so a later change there does not show in an object that already
 * exists. Groups nest by name: the outer toJson() inserts the inner object under the inner group's
 * own name, which makes the names set in the constructors part of the document's format.
 */
#include "admin_groups.h"

#include "preferences.h"

// Only the default folder gets a value here. VorSystem replaces it and fills the other six through
// the setters.
Directories::Directories() {
  name = QStringLiteral("lastDirectories");
  default_ = Preferences::documentsFolder();
}

// All seven keys are written each time; a folder that was not set appears as an empty string.
QJsonObject Directories::toJson() const {
  return {{"default", default_}, {"cspro", cspro_}, {"csv", csv_},      {"spss", spss_},
          {"stata", stata_},     {"dat", dat_},     {"lookup", lookup_}};
}

// Takes the snapshot that toJson() later writes, so toJson() needs no access to the preferences.
VorSystem::VorSystem() {
  name = QStringLiteral("vorSystem");
  const Preferences* preferences = Preferences::instance();
  language_ = preferences->getLanguage();
  firstTimeUse_ = preferences->isFirstTimeUse();
  maxLastFiles_ = preferences->getMaxLastFiles();
  lastFiles_.setFiles(preferences->getRecentProjects());
  directories_.setDefaultDirectory(preferences->getLastDirectoryDefault());
  directories_.setCspro(preferences->getLastDirectoryCspro());
  directories_.setCsv(preferences->getLastDirectoryCsv());
  directories_.setSpss(preferences->getLastDirectorySpss());
  directories_.setStata(preferences->getLastDirectoryStata());
  directories_.setDat(preferences->getLastDirectoryDat());
  directories_.setLookup(preferences->getLastDirectoryLookup());
}

QJsonObject VorSystem::toJson() const {
  QJsonObject object;
  // The casts give the list one element type, which the range-based loop needs, since the six
  // members are of different classes. Each font group names its own key.
  for (const SetVor* font : {static_cast<const SetVor*>(&screen_), static_cast<const SetVor*>(&print_),
                             static_cast<const SetVor*>(&printHeader_), static_cast<const SetVor*>(&printFoot_),
                             static_cast<const SetVor*>(&fixed_), static_cast<const SetVor*>(&edit_)})
    object.insert(font->groupKey(), font->toJson());
  // The graph settings belong to the other program; this one keeps the key empty.
  object.insert("graph", QJsonObject());
  // The values from here to "dataLastDir" are constants; those after them come from the members
  // filled at construction.
  object.insert("menuColor", 8);
  object.insert("showSplash", true);
  object.insert("tipOfTheDay", false);
  object.insert("tipOfTheDayNew", false);
  object.insert("lastDir", QString());
  object.insert("dataLastDir", QString());
  object.insert("ftu", firstTimeUse_);
  object.insert("language", language_);
  object.insert("maxLastFiles", maxLastFiles_);
  // The recent files become an array, the directories an object; both use the name the group
  // carries as key.
  object.insert(lastFiles_.name, lastFiles_.toJsonArray());
  object.insert(directories_.name, directories_.toJson());
  return object;
}

QJsonObject AdminColorScheme::toJson() const {
  // A default Position supplies both the key and the value, so the groups that write a position
  // all write the same one.
  const Position position;
  return {{position.name, position.toJson()}, {"helpExist", false}, {"helpContext", 0}, {"lastColor", "255.255.255"}};
}

QJsonObject AdminBeforeAfter::toJson() const {
  return {{"beforeLetter", ""}, {"beforeDic", ""}, {"afterLetter", ""}, {"afterDic", ""}, {"outputDic", ""}};
}

QJsonObject AdminBitCompression::toJson() const {
  return {{"inputDic", ""}, {"outputDir", ""}, {"varSizeFile", ""}, {"useMax", false}, {"changeNSA", false}};
}

QJsonObject AdminCompareBases::toJson() const {
  return {{"mainDic", ""}, {"secondaryDic", ""}, {"compareValues", false}};
}

QJsonObject AdminPrepareFiles::toJson() const {
  const Position position;
  // An empty list used only for its array form: the concat input is written as an array, where the
  // other operations have a single string.
  const LastFiles concatInput;
  const QJsonObject recordType{{"inputFile", ""}, {"outputFile", ""}, {"value", ""}, {"position", 0}};
  const QJsonObject concat{{"inputFile", concatInput.toJsonArray()}, {"outputFile", ""}};
  // One object, not an array, so the document has room for a single sort field here.
  const QJsonObject sortFields{{"fieldName", ""}, {"fieldStart", 0}, {"fieldLength", 0}, {"fieldOrder", false}};
  const QJsonObject sort{{"inputFile", ""}, {"outputFile", ""}, {"sortFields", sortFields}};
  return {{position.name, position.toJson()}, {"recordType", recordType}, {"concat", concat}, {"sort", sort}};
}

QJsonObject AdminVorRegister::toJson() const {
  const Position position;
  QJsonObject object{{"filename", ""}, {position.name, position.toJson()}, {"vorProcess", ""}, {"namesOrLabels", false}};
  // These ten keys share the value 0. QJsonObject sorts its keys, so their order in this list does
  // not affect the output.
  for (const char* key : {"treeSize", "treeHeight", "dictWidth", "dictSize", "colWidth0", "colWidth1", "colWidth2",
                          "colWidth3", "colIndex", "tab"})
    object.insert(key, 0);
  return object;
}

// Gathers six groups, each under its own name, beside two plain values. Fresh local objects are
// enough, because these groups hold no settings of their own.
QJsonObject AdminChoice::toJson() const {
  const AdminColorScheme colorScheme;
  const AdminBeforeAfter beforeAfter;
  const AdminBitCompression bitCompression;
  const AdminCompareBases compareBases;
  const AdminPrepareFiles prepareFiles;
  const AdminVorRegister vorRegister;
  QJsonObject object{{"adminOutputDir", ""}, {"tipOfTheDayLast", 0}};
  // The pointers refer to the locals above, which outlive the loop; the virtual toJson() picks
  // each group's own version.
  for (const SetBasis* group : {static_cast<const SetBasis*>(&colorScheme), static_cast<const SetBasis*>(&beforeAfter),
                                static_cast<const SetBasis*>(&bitCompression),
                                static_cast<const SetBasis*>(&compareBases),
                                static_cast<const SetBasis*>(&prepareFiles),
                                static_cast<const SetBasis*>(&vorRegister)})
    object.insert(group->name, group->toJson());
  return object;
}

// A flat group. Its "tipOfTheDayLast" does not clash with the one in AdminChoice, since each sits
// inside its own group's object.
QJsonObject CreateChoice::toJson() const {
  return {{"createNotAppMissingInRange", false}, {"createMaxStringSize", 512}, {"tipOfTheDayLast", 0},
          {"createNoRanges", false},             {"lastSchemas", ""},         {"createCSVDefaultType", 0},
          {"createCSVDefaultNumericSize", 1},    {"createCSVDefaultStringSize", 64}};
}
