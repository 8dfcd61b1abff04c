// The administration tool as a user reads it after choosing Spanish, French or Portuguese: the
// main window with a new project and with a CSPro layout connected to it, and whatever each action
// of the ribbon (buttons and the entries of their menus) opens: its windows, dialogs, boxes and
// choosers. No text may be the one the same road shows in English, unless the glossary keeps its
// words as they are in that language. And the windows that stay open while the language changes
// read as if opened in the new one.
#include <algorithm>

#include <QDockWidget>
#include <QFileInfo>
#include <QPointer>
#include <QMdiArea>
#include <QtTest/QtTest>

#include "admin_started_window.h"
#include "append_window.h"
#include "business/admin_globals.h"
#include "consolidate_window.h"
#include "convert_dada_to_json.h"
#include "convert_dic_to_dicx.h"
#include "convert_dicx_to_vxdb.h"
#include "convert_window.h"
#include "data_set_tool_bar.h"
#include "dictionary_extend_tree_view.h"
#include "i18n/interface_translation.h"
#include "language_walk.h"
#include "merge_window.h"
#include "model/tvp_variable.h"
#include "preferences.h"
#include "project_objects.h"
#include "ribbon/tab_toolbar.h"
#include "tab_dialog_variable_properties.h"
#include "tecnical_variable_tab.h"
#include "tfrm_dictionary.h"

using namespace vortest::gui;

namespace {

// The posted work done: a new ribbon shows on the pass after it is built, the old one goes.
void settle() {
  QCoreApplication::processEvents();
  QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The language chosen as the preferences choose it: the window retranslates on the change.
void chooseLanguage(const QString& language) {
  Preferences::instance()->setLanguage(language);
  Preferences::instance()->loadTranslation(language);
  // The change reaches the window, which builds its ribbon again.
  settle();
}

// A new project, and with `withSource` a CSPro layout connected to it as the Connect button does it.
void newProject(MainWindow* window, bool withSource) {
  window->newProjectForm();
  window->rebuildRibbon();
  settle();
  if (!withSource) return;
  const QString layout = QStringLiteral(VOR_TEST_DATA_DIR "/admin/cspro/households.dcf");
  prompter().answer(QFileInfo(layout).absoluteFilePath());
  window->dataSetToolBar()->connectAction()->trigger();
  settle();
}

QList<SeenText> walkIn(const QString& language, MainWindow* window) {
  chooseLanguage(language);
  // What the user is asked on leaving the windows is read too.
  WalkingPrompter leaving;
  leaving.road = "leaving";
  installUiPrompter(&leaving);
  QList<SeenText> seen;
  for (const bool withSource : {false, true}) {
    const QString start = withSource ? "with a data source" : "nothing open";
    installUiPrompter(&prompter());
    newProject(window, withSource);
    installUiPrompter(&leaving);
    seen += visibleTexts(window, start);
    seen += walkActions([&] { return static_cast<QWidget*>(window->ribbon()); }, window->mdiArea(), start);
    window->mdiArea()->closeAllSubWindows();
    window->removeAllDockWidgets();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  AdminGlobals::setFlagSaveDictionary(false);
  installUiPrompter(&prompter());
  chooseLanguage("Admin_en");
  return seen + leaving.seen;
}

QStringList textsIn(QWidget* window) {
  QStringList texts;
  for (const SeenText& seen : visibleTexts(window, QString())) texts << seen.text;
  return texts;
}

// The windows that stay open while the user changes the language, made anew each time: tool
// windows of their own, owned here, and the docks of the main window's project, owned by it.
class OpenWindow {
 public:
  OpenWindow(const QString& kind, MainWindow* main) : main_(main) {
    if (kind == "old dictionary conversion") owned_ = std::make_unique<ConvertDicToDicx>(nullptr);
    if (kind == "database conversion") owned_ = std::make_unique<ConvertDicxToVxdb>(nullptr);
    if (kind == "scheme conversion") owned_ = std::make_unique<ConvertDadaToJson>(nullptr);
    if (kind == "append tool") owned_ = std::make_unique<AppendWindow>(nullptr);
    if (kind == "merge tool") owned_ = std::make_unique<MergeWindow>(nullptr);
    if (kind == "consolidate tool") owned_ = std::make_unique<ConsolidateWindow>(nullptr);
    if (kind == "convert tool") owned_ = std::make_unique<ConvertWindow>(nullptr);
    if (kind == "variable ranges") {
      // The range list of an integer variable, on its tab of the variable dialog.
      variable_.reset(new TVpVariable());
      variable_->setName("AGE");
      variable_->setVarType("INTEGER");
      owned_ = std::make_unique<TabDialogVariableProperties>(nullptr, variable_.get());
      owned_->show();
      window_ = owned_->findChild<TecnicalVariableTab*>();
      return;
    }
    if (owned_ != nullptr) {
      owned_->show();
      window_ = owned_.get();
      return;
    }
    const bool source = kind == "data-source dock";
    newProject(main, source);
    if (kind == "variables dock") {
      // The entity chosen in the tree shows its variables.
      DictionaryExtendTreeView* tree = main->dictionaryWindow()->treeView();
      tree->setCurrentIndex(tree->model()->index(0, 0));
      settle();
      window_ = main->findChild<QDockWidget*>("Variables");
      return;
    }
    window_ = main->findChild<QDockWidget*>(source ? "CSPRO" : "Dictionary");
  }
  ~OpenWindow() {
    if (owned_ != nullptr) return;
    AdminGlobals::setFlagSaveDictionary(false);
    main_->removeAllDockWidgets();
    settle();
  }
  OpenWindow(const OpenWindow&) = delete;
  OpenWindow& operator=(const OpenWindow&) = delete;

  QWidget* get() const { return window_; }

 private:
  MainWindow* main_;
  struct FreeVariable {
    void operator()(TVpVariable* variable) const { ProjectObjects::freeVariable(variable); }
  };
  std::unique_ptr<TVpVariable, FreeVariable> variable_;
  std::unique_ptr<QWidget> owned_;
  QPointer<QWidget> window_;
};

}  // namespace

class AdminAppLanguageWalkTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    started_ = startAdminInEnglish();
    started_->setWindowTitle("VorXAdmin 0123abcd");
    started_->show();
    QVERIFY(QTest::qWaitForWindowExposed(started_.get()));
    const QList<SeenText> seen = walkIn("Admin_en", started_.get());
    english_ = textsOf(seen);
    // It reads the tool tips and the items of the lists to choose from as well.
    for (const char* kind : {" tool tip", " item"})
      QVERIFY2(std::any_of(seen.begin(), seen.end(), [&](const SeenText& one) { return one.where.endsWith(kind); }),
               kind);
    // The walk reaches the ribbon's own texts and what its actions open.
    QVERIFY(english_.contains("Run Creation"));
    QVERIFY(english_.contains("Preferences"));
  }

  void cleanupTestCase() { started_.reset(); }

  void cleanup() { prompter().reset(); }

  // A window open when the language changes reads as one opened in the new language.
  void openWindowsFollowALanguageChange_data() {
    QTest::addColumn<QString>("kind");
    for (const char* kind : {"old dictionary conversion", "database conversion", "scheme conversion", "append tool",
                             "merge tool", "consolidate tool", "convert tool", "dictionary dock", "variables dock", "data-source dock",
                             "variable ranges"})
      QTest::newRow(kind) << kind;
  }

  void openWindowsFollowALanguageChange() {
    QFETCH(QString, kind);
    const QStringList languages{"Admin_es", "Admin_fr", "Admin_en"};
    // The window as it reads when opened in each language.
    QMap<QString, QStringList> opened;
    for (const QString& language : languages) {
      chooseLanguage(language);
      const OpenWindow fresh(kind, started_.get());
      QVERIFY(fresh.get() != nullptr);
      opened[language] = textsIn(fresh.get());
    }
    const OpenWindow open(kind, started_.get());
    QVERIFY(open.get() != nullptr);
    QCOMPARE(textsIn(open.get()), opened["Admin_en"]);
    for (const QString& language : languages) {
      chooseLanguage(language);
      QVERIFY(open.get() != nullptr);
      QCOMPARE(textsIn(open.get()), opened[language]);
      if (language != "Admin_en") QVERIFY2(opened[language] != opened["Admin_en"], qPrintable(language));
    }
    AdminGlobals::setFlagSaveDictionary(false);
  }

  void noEnglishTextIsLeft_data() {
    QTest::addColumn<QString>("language");
    QTest::newRow("Spanish") << "Admin_es";
    QTest::newRow("French") << "Admin_fr";
    QTest::newRow("Portuguese") << "Admin_pt";
  }

  void noEnglishTextIsLeft() {
    QFETCH(QString, language);
    const QList<SeenText> seen = walkIn(language, started_.get());
    QVERIFY2(seen.size() > english_.size() / 2, qPrintable(QString("%1 of %2").arg(seen.size()).arg(english_.size())));
    // Items and tool tips are ours when the program's or the shared library's catalogue holds them.
    static const QSet<QString> catalogued =
        catalogueSources({"src/admin/app/shell/i18n/Admin_en.ts", "src/gui/i18n/vorxgui_en.ts"});
    const QStringList leaks = englishLeaks(seen, english_, InterfaceTranslation::languageOf(language), catalogued);
    for (const QString& leak : leaks) qWarning().noquote() << leak;
    QVERIFY2(leaks.isEmpty(), qPrintable(QString("%1 texts in English:\n").arg(leaks.size()) + leaks.join('\n')));
  }

 private:
  std::unique_ptr<MainWindow> started_;
  QSet<QString> english_;
};

VORX_GUI_TEST_MAIN(AdminAppLanguageWalkTest)
#include "admin_app_language_walk_test.moc"
