/*
 * Builds the preferences window from six pages and gives the General page its link to the
 * workbench's settings. That page works on a binding, whose overrides pass each request on to the
 * Preferences singleton, the application settings or the JSON settings store. The binding keeps no
 * values itself, so every read goes to the store behind it.
 */
#include "workbench_config_dialog.h"

#include "app_settings.h"
#include "preference_pages.h"
#include "prefs/general_page.h"

namespace {

// The General page over the workbench's preferences and application settings.
class WorkbenchGeneralBinding : public GeneralPageBinding {
 public:
  QString language() override { return Preferences::instance()->getLanguage(); }
  bool loadTranslation(const QString& code) override { return Preferences::instance()->loadTranslation(code); }
  void storeLanguage(const QString& code) override {
    Preferences::instance()->setLanguage(code);
    Preferences::instance()->setValue("language", code, "Preferences");
  }
  int maxLastFiles() override { return appSettings().getSetting("maxLastFiles", 10).toInt(); }
  // The limit goes to three places, and maxLastFiles() reads it back from appSettings(), falling
  // back to 10. The JSON store gets it as text, for example "10", the other two as a number.
  void storeMaxLastFiles(int value) override {
    Preferences::instance()->setMaxLastFiles(value);
    JsonSettingsStore().setValue("maxLastFiles", QString::number(value), "vorSystem");
    appSettings().setSetting("maxLastFiles", value);
  }
  void resetDefaults() override { Preferences::instance()->resetDefaults(); }
};

}  // namespace

ConfigDialog* newWorkbenchConfigDialog() {
  // Static, so it outlives every dialog built here; with no data of its own, one binding can serve
  // them all.
  static WorkbenchGeneralBinding binding;
  auto* general = new GeneralPage(binding);
  // QT_TRANSLATE_NOOP only marks the titles for the "ConfigDialog" translation context; the dialog
  // receives the untranslated text.
  auto* dialog = new ConfigDialog({{QT_TRANSLATE_NOOP("ConfigDialog", "General"), ":/icons/images/general.png", general},
                                   {QT_TRANSLATE_NOOP("ConfigDialog", "Process"), ":/icons/images/process.png",
                                    new ProcessPage},
                                   {QT_TRANSLATE_NOOP("ConfigDialog", "Tables"), ":/icons/images/tablep.png",
                                    new TablesPage},
                                   {QT_TRANSLATE_NOOP("ConfigDialog", "Editor"), ":/icons/images/editor.png",
                                    new EditorPage},
                                   {QT_TRANSLATE_NOOP("ConfigDialog", "Graphs"), ":/icons/images/graph.png",
                                    new GraphsPage},
                                   {QT_TRANSLATE_NOOP("ConfigDialog", "Advanced"), ":/icons/images/advanced.png",
                                    new AdvancedPage}});
  QObject::connect(general, &GeneralPage::busy, dialog, &ConfigDialog::busy);
  return dialog;
}
