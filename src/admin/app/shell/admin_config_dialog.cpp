/*
 * Assembles the preferences window from three pages. The General page reaches the stored
 * preferences through a binding, which also converts language codes between two prefixes; the
 * other two pages are plain tables of controls with no binding given here. An event filter on the
 * dialog reacts to its closing, moving the activation to another sub-window and clearing the main
 * window's pointer.
 */
#include "admin_config_dialog.h"

#include <QCloseEvent>
#include <QMdiSubWindow>

#include "admin_general_page.h"
#include "main_window.h"
#include "preferences.h"
#include "prefs/form_page.h"
#include "prefs/general_page.h"

namespace {

// The shared page names its languages with the other program's prefix; this tool stores its own.
QString toShared(const QString& code) {
  // Only the prefix changes: "Admin_" has 6 characters, so mid(6) keeps the rest and "Admin_xx"
  // becomes "Process_xx". A code without the prefix passes through unchanged.
  return code.startsWith("Admin_") ? QStringLiteral("Process_") + code.mid(6) : code;
}
QString toAdmin(const QString& code) {
  // The reverse of toShared(): "Process_" has 8 characters, so "Process_xx" becomes "Admin_xx"
  // again.
  return code.startsWith("Process_") ? QStringLiteral("Admin_") + code.mid(8) : code;
}

// Adapter between the shared General page and the Preferences singleton. Codes on their way to the
// page pass through toShared(), codes coming back through toAdmin(), so the prefix of the shared
// page does not reach the stored settings.
class AdminGeneralBinding : public GeneralPageBinding {
 public:
  QString language() override { return toShared(Preferences::instance()->getLanguage()); }
  bool loadTranslation(const QString& code) override {
    return Preferences::instance()->loadTranslation(toAdmin(code));
  }
  // Both calls need the converted code, so that the running value and the stored one agree.
  void storeLanguage(const QString& code) override {
    Preferences::instance()->setLanguage(toAdmin(code));
    Preferences::instance()->storeValue("language", toAdmin(code), "Preferences");
  }
  int maxLastFiles() override { return Preferences::instance()->getMaxLastFiles(); }
  // The number is stored as text and in the group "vorSystem", while the language goes to
  // "Preferences"; a reader has to use the same group.
  void storeMaxLastFiles(int value) override {
    Preferences::instance()->setMaxLastFiles(value);
    Preferences::instance()->storeValue("maxLastFiles", QString::number(value), "vorSystem");
  }
  void resetDefaults() override { Preferences::instance()->resetDefaults(); }
};

// The class adds only a table of controls to FormPage. QT_TRANSLATE_NOOP marks the texts for
// translation but leaves them untranslated here.
class ProcessPage : public FormPage {
  Q_OBJECT

 public:
  ProcessPage()
      : FormPage("ProcessPage",
                 {{QT_TRANSLATE_NOOP("ProcessPage", "Warning"),
                   {{FormControl::Radio, "rbNoMessages", QT_TRANSLATE_NOOP("ProcessPage", "No messages")},
                    {FormControl::Radio, "rbErrorMessages", QT_TRANSLATE_NOOP("ProcessPage", "Only error messages")},
                    {FormControl::Radio, "rbAllMessages", QT_TRANSLATE_NOOP("ProcessPage", "All messages")},
                    {FormControl::Spin, "sbMaxMessages", QT_TRANSLATE_NOOP("ProcessPage", "Maximum messages"),
                     QT_TRANSLATE_NOOP("ProcessPage", "Maximum warning and error messages to be shown"), {}, 0, 99,
                     30}}},
                  {QT_TRANSLATE_NOOP("ProcessPage", "Safety"),
                   {{FormControl::Radio, "rbSafetyOff", QT_TRANSLATE_NOOP("ProcessPage", "Off")},
                    {FormControl::Radio, "rbSafetyOn", QT_TRANSLATE_NOOP("ProcessPage", "On")}}}}) {}
};

// Built like ProcessPage. The separator combo lists its entries in the braces after the tip; the
// spin boxes pass empty braces there to reach the numbers that follow.
class AdvancedPage : public FormPage {
  Q_OBJECT

 public:
  AdvancedPage()
      : FormPage("AdvancedPage",
                 {{QT_TRANSLATE_NOOP("AdvancedPage", "Variables"),
                   {{FormControl::Spin, "sbDefaultSize", QT_TRANSLATE_NOOP("AdvancedPage", "Default Size"),
                     QT_TRANSLATE_NOOP("AdvancedPage", "Default size for a string variable if it was not informed"),
                     {}, 0, 99, 64}}},
                  {QT_TRANSLATE_NOOP("AdvancedPage", "Lookup"),
                   {{FormControl::Combo, "lwLookupSeparator", QT_TRANSLATE_NOOP("AdvancedPage", "Lookup Separator"), "",
                     {QT_TRANSLATE_NOOP("AdvancedPage", "Space"), QT_TRANSLATE_NOOP("AdvancedPage", "Tab"),
                      QT_TRANSLATE_NOOP("AdvancedPage", "Comma"), QT_TRANSLATE_NOOP("AdvancedPage", "Semi colon"),
                      QT_TRANSLATE_NOOP("AdvancedPage", "Colon")},
                     0, 0, 0},
                    {FormControl::Spin, "sbMaxLookupEntries", QT_TRANSLATE_NOOP("AdvancedPage", "Maximum lookup entries"),
                     QT_TRANSLATE_NOOP("AdvancedPage", "Maximum number of cases in the lookup file to use the fast load"),
                     {}, 0, 1000000, 15000}}}}) {}
};

// Closing gives the work area back to another sub-window and lets the main window forget it.
class CloseWatcher : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // The filter sees the event before the dialog does. It does not consume it: the base filter
    // returns false, so the dialog still gets its own close handling.
    if (event->type() == QEvent::Close) {
      MainWindow* window = MainWindow::instance();
      QMdiArea* area = window->mdiArea();
      QMdiSubWindow* active = area->activeSubWindow();
      // If another sub-window is already active, the activation stays where it is.
      if (active != nullptr && active->objectName() == "Preferences") {
        // The list is in creation order, so the oldest sub-window with another name is activated.
        // If there is none, nothing is.
        for (QMdiSubWindow* sub : area->subWindowList())
          if (sub->objectName() != "Preferences") {
            sub->raise();
            area->setActiveSubWindow(sub);
            break;
          }
      }
      // Done at each close event, whatever was active, so that the main window does not go on
      // pointing to the closed dialog.
      window->setConfigDialog(nullptr);
    }
    return QObject::eventFilter(watched, event);
  }
};

}  // namespace

ConfigDialog* newAdminConfigDialog() {
  // Static because the page receives the binding by reference: it has to outlive every dialog, and
  // one object serves them all.
  static AdminGeneralBinding binding;
  auto* general = new AdminGeneralPage(binding);
  auto* dialog = new ConfigDialog({{QT_TRANSLATE_NOOP("ConfigDialog", "General"), ":/icons/images/general.png", general},
                                   {QT_TRANSLATE_NOOP("ConfigDialog", "Process"), ":/icons/images/process.png",
                                    new ProcessPage},
                                   {QT_TRANSLATE_NOOP("ConfigDialog", "Advanced"), ":/icons/images/advanced.png",
                                    new AdvancedPage}},
                                  QT_TRANSLATE_NOOP("ConfigDialog", "Preferences"));
  QObject::connect(general, &GeneralPage::busy, dialog, &ConfigDialog::busy);
  // The dialog is the watcher's parent, so the watcher is deleted with it.
  dialog->installEventFilter(new CloseWatcher(dialog));
  return dialog;
}

#include "admin_config_dialog.moc"
