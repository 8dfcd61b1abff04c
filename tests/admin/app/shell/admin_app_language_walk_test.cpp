// The administration tool as a user reads it after choosing Spanish, French or Portuguese: the
// main window with a new project and with a CSPro layout connected to it, and whatever each action
// of the ribbon (buttons and the entries of their menus) opens: its windows, dialogs, boxes and
// choosers. No text may be the one the same road shows in English, unless the glossary keeps its
// words as they are in that language. And the windows that stay open while the language changes
// read as if opened in the new one. The dialogs of the dictionary tree are read on a loaded
// dictionary: the properties of every entity and of every variable, each tab. A database created
// from the project as the wizard's last page runs it opens its report, read whole; the database
// tools, run with their fields left empty one after the other, name in their message what is missing.
#include <algorithm>

#include <QDockWidget>
#include <QFileInfo>
#include <QMdiArea>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QtTest/QtTest>

#include "admin_creation_fixture.h"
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
#include "general_variablel_tab.h"
#include "i18n/interface_translation.h"
#include "language_walk.h"
#include "merge_window.h"
#include "model/tvp_variable.h"
#include "preferences.h"
#include "project_objects.h"
#include "report_create_bdd.h"
#include "ribbon/tab_toolbar.h"
#include "run_create_finish_page.h"
#include "tab_dialog_entity_properties.h"
#include "tab_dialog_variable_properties.h"
#include "tecnical_variable_tab.h"
#include "tfrm_dictionary.h"
#include "views/variables_extend_table_view.h"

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

// The entry of `menu` the key F3 chooses: Properties, in whatever language.
QAction* propertiesEntry(QMenu* menu) {
  for (QAction* action : menu->actions())
    if (action->shortcut() == QKeySequence(Qt::Key_F3)) return action;
  return nullptr;
}

// The properties dialog the entry opened, read whole (every tab's page) and closed as the user
// closes it, unchanged.
template <typename T>
QList<SeenText> readPropertiesOf(QMenu* menu, const QString& where) {
  QList<SeenText> seen;
  QAction* entry = propertiesEntry(menu);
  if (entry == nullptr) return {{where, "no Properties entry"}};
  entry->trigger();
  QCoreApplication::processEvents();
  QList<T*> opened;
  for (QWidget* top : QApplication::topLevelWidgets())
    if (auto* dialog = qobject_cast<T*>(top); dialog != nullptr && dialog->isVisible()) opened << dialog;
  if (opened.size() != 1) return {{where, QString("%1 dialogs came up").arg(opened.size())}};
  seen += visibleTexts(opened.first(), where);
  opened.first()->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  return seen;
}

// The dictionary of the creation project opened from its file as the user opens it, and the
// properties of each entity of the tree and of each of its variables, chosen from the tree's and
// the variable list's own menus. `names` gets the names of the entities and variables on show.
QList<SeenText> dictionaryDialogsIn(const QString& language, MainWindow* window, const ScratchDir& scratch,
                                    QSet<QString>& names, int& variables) {
  chooseLanguage(language);
  vortest::creation::installCreationProject(scratch);
  vortest::creation::releaseCreationState();
  window->openProjectFile(vortest::creation::qpath(scratch, "project.json"));
  settle();
  WalkingPrompter asked;
  asked.road = "dictionary";
  installUiPrompter(&asked);
  QList<SeenText> seen;
  variables = 0;
  TfrmDictionary* dictionary = window->dictionaryWindow();
  if (dictionary == nullptr || dictionary->treeView() == nullptr) return {{"dictionary", "no dictionary window"}};
  QAbstractItemModel* tree = dictionary->treeView()->model();
  QList<QPersistentModelIndex> entities{tree->index(0, 0)};
  for (int i = 0; i < entities.size(); ++i) {
    const QModelIndex entity = entities.at(i);
    for (int row = 0; row < tree->rowCount(entity); ++row) entities << tree->index(row, 0, entity);
    dictionary->treeView()->setCurrentIndex(entity);
    settle();
    const QString name = entity.data().toString();
    names << name;
    std::unique_ptr<QMenu> entityMenu(dictionary->buildEntityMenu());
    seen += readPropertiesOf<TabDialogEntityProperties>(entityMenu.get(), "entity " + name);
    VariablesExtendTableView* view = dictionary->variablesView();
    if (view == nullptr || view->model() == nullptr) continue;
    for (int row = 0; row < view->model()->rowCount(); ++row) {
      const QModelIndex variable = view->model()->index(row, 0);
      names << variable.data().toString();
      view->setCurrentIndex(variable);
      std::unique_ptr<QMenu> variableMenu(dictionary->buildVariablesMenu());
      seen += readPropertiesOf<TabDialogVariableProperties>(variableMenu.get(),
                                                             "variable " + name + "." + variable.data().toString());
      ++variables;
    }
  }
  installUiPrompter(&prompter());
  AdminGlobals::setFlagSaveDictionary(false);
  window->removeAllDockWidgets();
  settle();
  chooseLanguage("Admin_en");
  return seen + asked.seen;
}

// Reads what it is asked like the walking prompter, and answers the file choosers with `paths`,
// in turn, as a user choosing them.
class ChoosingPrompter : public WalkingPrompter {
 public:
  QStringList paths;

  QString openFileName(const PromptFile& request) override {
    WalkingPrompter::openFileName(request);
    return paths.isEmpty() ? QString() : paths.takeFirst();
  }
};

void press(QWidget* window, const char* button) {
  auto* found = window->findChild<QPushButton*>(button);
  if (found == nullptr) qFatal("no button %s", button);
  found->click();
  QCoreApplication::processEvents();
}

// The creation project made into a database by the Run of the wizard's last page, and the report
// window that opens, read whole; then the tool windows' Run with their fields left empty, filled
// one after the other through their choosers with the database just made. `names` gets what the
// report shows of the data (entities, variables, counts, paths), the same in every language.
QList<SeenText> creationReportAndToolsIn(const QString& language, QSet<QString>& names) {
  chooseLanguage(language);
  ScratchDir scratch;
  vortest::creation::installCreationProject(scratch);
  QList<SeenText> seen;
  ChoosingPrompter asked;
  asked.road = "creation";
  installUiPrompter(&asked);
  {
    RunCreateFinishPage page;
    page.initializePage();
    press(&page, "btnFinishRun");
    QPointer<ReportCreateBdd> report = page.lastReport();
    if (report == nullptr) {
      seen.append(SeenText{"creation", "no report window"});
    } else {
      // Tall enough for every heading and row to be laid out.
      report->resize(1200, 1400);
      QCoreApplication::processEvents();
      seen += visibleTexts(report, "creation report");
      for (int row = ReportCreateBdd::kFirstSourceRow; row < ReportCreateBdd::kFirstDatasetRow - 1; ++row)
        names << report->shownText(row, 5).trimmed();
      for (int row = ReportCreateBdd::kFirstDatasetRow; !report->shownText(row, 0).isEmpty(); ++row)
        for (int column = 0; column < 6; ++column) names << report->shownText(row, column).trimmed();
      report->close();
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
  }
  const QString database = vortest::creation::qpath(scratch, "out/mini.vxdb");
  if (!QFileInfo::exists(database)) seen.append(SeenText{"creation", "no database made"});
  asked.road = "append tool";
  {
    AppendWindow append(nullptr);
    append.show();
    press(&append, "buttonRun");
    asked.paths = QStringList{database};
    press(&append, "buttonLoadDb1");
    press(&append, "buttonRun");
    asked.paths = QStringList{database};
    press(&append, "buttonLoadDb2");
    press(&append, "buttonRun");
  }
  asked.road = "consolidate tool";
  {
    ConsolidateWindow consolidate(nullptr);
    consolidate.show();
    press(&consolidate, "buttonRun");
  }
  installUiPrompter(&prompter());
  vortest::creation::releaseCreationState();
  settle();
  chooseLanguage("Admin_en");
  return seen + asked.seen;
}

// What the tool windows' Run said: messages put together from parts.
QList<SeenText> toolMessages(const QList<SeenText>& road) {
  QList<SeenText> messages;
  for (const SeenText& one : road)
    if (one.where.endsWith(" tool / box")) messages << one;
  return messages;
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
    if (kind == "variable ranges" || kind == "variable value labels") {
      // The range list of an integer variable and its value labels, each on its tab of the
      // variable dialog.
      variable_.reset(new TVpVariable());
      variable_->setName("AGE");
      variable_->setVarType("INTEGER");
      owned_ = std::make_unique<TabDialogVariableProperties>(nullptr, variable_.get());
      owned_->show();
      if (kind == "variable ranges")
        window_ = owned_->findChild<TecnicalVariableTab*>();
      else
        window_ = owned_->findChild<GeneralVariablelTab*>();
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
                             "variable ranges", "variable value labels"})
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

  // The entity and variable dialogs of a loaded dictionary, every tab, the column headers of
  // their value-label and range lists among them.
  void theDictionaryDialogsReadInTheLanguage_data() { noEnglishTextIsLeft_data(); }

  void theDictionaryDialogsReadInTheLanguage() {
    QFETCH(QString, language);
    QSet<QString> names;
    int variables = 0;
    if (dictionaryEnglish_.isEmpty()) {
      const QList<SeenText> english = dictionaryDialogsIn("Admin_en", started_.get(), scratch_, names, variables);
      dictionaryEnglish_ = textsOf(english);
      // Entities and variables of every type were reached, their lists' headers with them.
      QVERIFY2(variables >= 8, qPrintable(QString::number(variables)));
      for (const char* text : {"Documentation", "Code", "Label", "Minimum", "Maximum"})
        QVERIFY2(dictionaryEnglish_.contains(text), text);
    }
    const QList<SeenText> seen = dictionaryDialogsIn(language, started_.get(), scratch_, names, variables);
    QVERIFY2(variables >= 8, qPrintable(QString::number(variables)));
    static const QSet<QString> catalogued =
        catalogueSources({"src/admin/app/shell/i18n/Admin_en.ts", "src/gui/i18n/vorxgui_en.ts"});
    const QStringList leaks =
        englishLeaks(seen, dictionaryEnglish_, InterfaceTranslation::languageOf(language), catalogued, names);
    for (const QString& leak : leaks) qWarning().noquote() << leak;
    QVERIFY2(leaks.isEmpty(), qPrintable(QString("%1 texts in English:\n").arg(leaks.size()) + leaks.join('\n')));
  }

  // The creation report a run opens and the messages of the database tools naming the field that
  // is missing.
  void theCreationReportAndTheToolsReadInTheLanguage_data() { noEnglishTextIsLeft_data(); }

  void theCreationReportAndTheToolsReadInTheLanguage() {
    QFETCH(QString, language);
    if (reportEnglish_.isEmpty()) {
      reportRoad_ = creationReportAndToolsIn("Admin_en", reportNames_);
      for (const SeenText& one : reportRoad_) QVERIFY2(one.where != "creation", qPrintable(one.text));
      reportEnglish_ = textsOf(reportRoad_);
      // The report's title, headings and state, and each missing field, were reached.
      for (const char* text : {"VorX database creation - Creation report", "Created successfully", "Duration",
                               "Entity/Variable", "VorX database folder", "Missing: database 1", "Missing: database 2",
                               "Missing: output folder", "Missing: dictionary"})
        QVERIFY2(reportEnglish_.contains(text), text);
      QVERIFY2(reportNames_.contains("PERSON") && reportNames_.contains("mini"), "the report's data");
    }
    const QList<SeenText> seen = creationReportAndToolsIn(language, reportNames_);
    // The road went as far in the language: a run that made nothing is told apart.
    for (const SeenText& one : seen) QVERIFY2(one.where != "creation", qPrintable(one.text));
    static const QSet<QString> catalogued =
        catalogueSources({"src/admin/app/shell/i18n/Admin_en.ts", "src/gui/i18n/vorxgui_en.ts"});
    const QString code = InterfaceTranslation::languageOf(language);
    // Whole texts left in English, and English words left in texts put together from parts (the
    // name of the missing field after "Missing: ").
    const QStringList leaks = englishLeaks(seen, reportEnglish_, code, catalogued, reportNames_) +
                              englishWordsLeft(toolMessages(seen), toolMessages(reportRoad_), code, reportNames_);
    for (const QString& leak : leaks) qWarning().noquote() << leak;
    QVERIFY2(leaks.isEmpty(), qPrintable(QString("%1 texts in English:\n").arg(leaks.size()) + leaks.join('\n')));
    QVERIFY2(textsOf(seen).size() * 2 > reportEnglish_.size(), qPrintable(QString::number(seen.size())));
  }

 private:
  std::unique_ptr<MainWindow> started_;
  QSet<QString> english_;
  QSet<QString> dictionaryEnglish_;
  QList<SeenText> reportRoad_;
  QSet<QString> reportEnglish_;
  QSet<QString> reportNames_;
  ScratchDir scratch_;
};

VORX_GUI_TEST_MAIN(AdminAppLanguageWalkTest)
#include "admin_app_language_walk_test.moc"
