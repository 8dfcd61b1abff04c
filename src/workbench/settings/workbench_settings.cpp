/*
 * Connects the shared settings code to this program's own stores. installWorkbenchSettings hands
 * over a layout first and then the addresses of two objects that live until the program ends.
 * Preference sizes and recent dictionaries are read from the Preferences singleton at each call. A
 * folder is read back from the application settings alone, although remembering it may write to
 * three places.
 */
#include "workbench_settings.h"

#include <QHash>

#include "app_settings.h"
#include "filedialog/folder_memory.h"
#include "preferences.h"
#include "prefs/preference_values.h"
#include "settings/settings_layout.h"
#include "snapshot.h"

namespace {

class WorkbenchPreferenceValues : public PreferenceValues {
 public:
  QPair<int, int> dictionarySize() const override { return Preferences::instance()->getDictionarySize(); }
  QPair<int, int> datasetPropertiesSize() const override {
    return Preferences::instance()->getDatasetPropertiesSize();
  }
  QStringList recentDictionaries() const override { return Preferences::instance()->getRecentDictionaries(); }
};

// A kind's folder lives in the application settings; most kinds also in a preferences folder and
// under a key of the json store.
class WorkbenchFolderMemory : public FolderMemory {
 public:
  // The kind itself is the settings key; a kind with no stored folder reads as an empty string.
  QString folder(const QString& kind) override { return appSettings().getSetting(kind, QString()).toString(); }

  void remember(const QString& kind, const QString& folder) override {
    appSettings().setSetting(kind, folder);
    struct Target {
      QString preferencesKey;
      void (Preferences::*set)(const QString&);
    };
    // Built on the first call and reused. Each entry pairs the json key with the Preferences
    // setter, held as a pointer to member so that one call line serves them all.
    static const QHash<QString, Target> targets{
        {"default_project_directory", {"DefaultProjectDirectory", &Preferences::setLastDirectoryProject}},
        {"default_dictionary_directory", {"DefaultDictionaryDirectory", &Preferences::setLastDirectoryDictionary}},
        {"default_datadictionary_directory",
         {"DefaultDatadictionaryDirectory", &Preferences::setLastDirectoryDataDictionary}},
        {"default_program_directory", {"DefaultProgramDirectory", &Preferences::setLastDirectoryProgram}},
        {"default_map_directory", {"DefaultMapDirectory", &Preferences::setLastDirectoryMap}},
        {"default_outside_directory", {"DefaultOutsideDirectory", &Preferences::setLastDirectorySelection}},
        {"default_output_table_directory",
         {"DefaultOutputTableDirectory", &Preferences::setLastDirectoryOutputTable}},
        {"default_output_graph_directory",
         {"DefaultOutputGraphDirectory", &Preferences::setLastDirectoryOutputGraph}}};
    const auto target = targets.constFind(kind);
    // A kind outside the table is kept in the application settings only. "default_map_directory",
    // by contrast, goes on to setLastDirectoryMap and the json key DefaultMapDirectory.
    if (target == targets.constEnd()) return;
    (Preferences::instance()->*target->set)(folder);
    JsonSettingsStore().setValue(target->preferencesKey, folder, "Preferences");
  }
};

}  // namespace

void installWorkbenchSettings() {
  SettingsLayout layout;
  layout.organisation = QStringLiteral("Ostrel/VortabX");
  layout.application = QStringLiteral("VorProcess");
  // A callable, so buildSnapshot runs when the layout's user asks for a snapshot and not during
  // installation.
  layout.snapshot = [] { return std::optional<QJsonObject>(buildSnapshot()); };
  setSettingsLayout(layout);
  // Static because only the address is installed: a plain local would be gone once this function
  // returns.
  static WorkbenchPreferenceValues values;
  installPreferenceValues(&values);
  static WorkbenchFolderMemory memory;
  installFolderMemory(&memory);
}
