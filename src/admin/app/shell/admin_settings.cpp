/*
 * Connects the shared settings, preference and folder code to this tool's Preferences. The install
 * function registers a layout with a snapshot function, a source of preference values and a folder
 * memory. The two adapters keep no values themselves but ask Preferences at each call, and the
 * snapshot builds the whole document anew, so each reflects the preferences at that moment.
 */
#include "admin_settings.h"

#include <QHash>

#include "admin_groups.h"
#include "filedialog/folder_memory.h"
#include "preferences.h"
#include "prefs/preference_values.h"
#include "prefs/shared_groups.h"
#include "settings/settings_layout.h"

namespace {

// Gives shared code read access to a few values without making it depend on this tool's
// Preferences class.
class AdminPreferenceValues : public PreferenceValues {
 public:
  QPair<int, int> dictionarySize() const override { return Preferences::instance()->getDictionarySize(); }
  QPair<int, int> datasetPropertiesSize() const override {
    return Preferences::instance()->getDatasetPropertiesSize();
  }
  QStringList recentDictionaries() const override { return Preferences::instance()->getRecentDictionaries(); }
};

// The six kinds of data file and their preference folders; every choice saves the settings.
class AdminFolderMemory : public FolderMemory {
 public:
  QString folder(const QString& kind) override {
    const auto target = targets().constFind(kind);
    const Preferences* preferences = Preferences::instance();
    // An unknown kind falls back to the default folder. Keys are compared with case, so "csv" does
    // not match "CSV".
    if (target == targets().constEnd()) return preferences->getLastDirectoryDefault();
    return (preferences->*target->get)();
  }

  void remember(const QString& kind, const QString& folder) override {
    const auto target = targets().constFind(kind);
    // An unknown kind stores no folder, but the first-use mark is cleared all the same.
    if (target != targets().constEnd()) (Preferences::instance()->*target->set)(folder);
    Preferences::instance()->clearFirstTimeUse();
  }

 private:
  // A getter and a setter of Preferences as member pointers, so that one table row serves both
  // folder() and remember().
  struct Target {
    QString (Preferences::*get)() const;
    void (Preferences::*set)(const QString&);
  };

  static const QHash<QString, Target>& targets() {
    // Built at first use and then shared. "DEFAULT" and "default_directory" lead to the same pair
    // of methods, so both names read and write one preference.
    static const QHash<QString, Target> table{
        {"CSPRO", {&Preferences::getLastDirectoryCspro, &Preferences::setLastDirectoryCspro}},
        {"CSV", {&Preferences::getLastDirectoryCsv, &Preferences::setLastDirectoryCsv}},
        {"SPSS", {&Preferences::getLastDirectorySpss, &Preferences::setLastDirectorySpss}},
        {"STATA", {&Preferences::getLastDirectoryStata, &Preferences::setLastDirectoryStata}},
        {"DAT", {&Preferences::getLastDirectoryDat, &Preferences::setLastDirectoryDat}},
        {"DEFAULT", {&Preferences::getLastDirectoryDefault, &Preferences::setLastDirectoryDefault}},
        {"default_directory", {&Preferences::getLastDirectoryDefault, &Preferences::setLastDirectoryDefault}}};
    return table;
  }
};

// Accepts any type with a name and a toJson(). The temporaries passed in below live until the call
// returns, which is long enough, as only their JSON is kept.
template <typename Group>
void insertGroup(QJsonObject& document, const Group& group) {
  document.insert(group.name, group.toJson());
}

void insertWidget(QJsonObject& document, const QString& key, QPair<int, int> size) {
  SetWidgetProperties widget(key);
  widget.setSize(size);
  // The document key is the one the widget reports through groupKey(), not the argument itself.
  document.insert(widget.groupKey(), widget.toJson());
}

}  // namespace

QJsonObject buildSettingsDocument() {
  const Preferences* preferences = Preferences::instance();
  QJsonObject document;
  insertGroup(document, VorSystem());
  insertGroup(document, SetDictionary());
  insertGroup(document, SetMainForm());
  insertGroup(document, SetProgressForm());
  insertGroup(document, SetReportForm());
  insertGroup(document, SetProjectForm());
  insertGroup(document, SetDataProperties());
  // These two widgets are written with their current sizes; the four in the loop below get 0 by 0,
  // so that their keys are present too.
  insertWidget(document, "entProperties", preferences->getEntPropertiesSize());
  insertWidget(document, "varProperties", preferences->getVarPropertiesSize());
  for (const char* key : {"lookupProperties", "quickView", "displayText", "chooseFile"})
    insertWidget(document, key, {0, 0});
  insertGroup(document, SetMiniPreferences());
  insertGroup(document, SetTablePresentation());
  insertGroup(document, SetTableOmission());
  insertGroup(document, AdminChoice());
  insertGroup(document, CreateChoice());
  return document;
}

void installAdminSettings() {
  SettingsLayout layout;
  layout.organisation = QStringLiteral("Ostrel/VortabX");
  layout.application = QStringLiteral("VorAdmin");
  // Stores a function, not a finished document, so every call gets current values. The optional is
  // always filled here.
  layout.snapshot = [] { return std::optional<QJsonObject>(buildSettingsDocument()); };
  setSettingsLayout(layout);
  // Static because only the address is handed over: an ordinary local would be gone when this
  // function returns. The same holds for the folder memory below.
  static AdminPreferenceValues values;
  installPreferenceValues(&values);
  static AdminFolderMemory memory;
  installFolderMemory(&memory);
}
