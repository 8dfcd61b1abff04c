// Every window the administration tool's ribbon opens, on a small screen (1024x768), in each of
// the four languages: each control at least the size its layout asks for, each window inside the
// screen's work area and each sub-window inside the main window's. The user's road: the tool started as main starts it, a project opened, each ribbon
// button pressed and each entry of its menu chosen; the dialogs those run modally, the
// preferences and the wizards, those of the tools on the fixture census, included. A picture of
// every window is saved for review.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QWizard>
#include <QMdiArea>
#include <QScreen>
#include <QMenu>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolButton>
#include <QtTest/QtTest>

#include "admin_creation_fixture.h"
#include "admin_resources.h"
#include "admin_settings.h"
#include "admin_start.h"
#include "dictionary_extend_tree_view.h"
#include "gui_engine.h"
#include "gui_test_main.h"
#include "main_window.h"
#include "ribbon/tab_toolbar.h"
#include "screenshot.h"
#include "tab_dialog_entity_properties.h"
#include "tab_dialog_variable_properties.h"
#include "tfrm_dictionary.h"
#include "views/variables_extend_table_view.h"
#include "window_fit.h"

using namespace vortest::gui;

namespace {

FitPrompter& looking() {
  static FitPrompter prompter;
  return prompter;
}

QList<QToolButton*> buttonsOf(MainWindow& window, int page) {
  QWidget* shown = window.ribbon()->findChild<QStackedWidget*>()->widget(page);
  return shown == nullptr ? QList<QToolButton*>() : shown->findChildren<QToolButton*>();
}

// The entry of `menu` the key F3 chooses: Properties, in whatever language.
QAction* propertiesEntry(QMenu* menu) {
  for (QAction* action : menu->actions())
    if (action->shortcut() == QKeySequence(Qt::Key_F3)) return action;
  return nullptr;
}

// Every page of every tab row of the top-level window of class `T` that came up, checked and
// pictured; the first page is the one checkNew looks at again.
template <typename T>
QStringList tabPageFaults(const QString& step) {
  QStringList faults;
  for (QWidget* top : QApplication::topLevelWidgets()) {
    if (qobject_cast<T*>(top) == nullptr || !top->isVisible()) continue;
    if (!QTest::qWaitForWindowExposed(top)) faults << step + ": never showed";
    for (QTabWidget* tabs : top->findChildren<QTabWidget*>()) {
      for (int page = 0; page < tabs->count(); ++page) {
        tabs->setCurrentIndex(page);
        QCoreApplication::processEvents();
        const QString shown = QString("%1 / %2 page %3").arg(step, top->metaObject()->className()).arg(page);
        faults << fitFaults(top, shown);
        saveScreenshot(top, fitShotName(shown));
      }
      tabs->setCurrentIndex(0);
    }
  }
  return faults;
}

}  // namespace

class AdminAppWindowFitTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    installUiPrompter(&looking());
    vorxadmin::initResources();
    setAdminIdentity();
    installAdminSettings();
    window_ = startAdmin();
    QVERIFY(window_ != nullptr);
    // The tool shows itself maximised; the tests' X server has no window manager to do it.
    QVERIFY(window_->isMaximized());
    window_->setGeometry(window_->screen()->availableGeometry());
    // The project the walk works on, written by the tool's own writer and opened as a user does.
    vortest::creation::installCreationProject(scratch_);
    vortest::creation::releaseCreationState();
    window_->openProjectFile(vortest::creation::qpath(scratch_, "project.json"));
    // The tools that work on a database (download, extend) get the fixture census.
    looking().database = guiFixtureFolder() + "/census.vxdb";
    fillWizardPagesWith([this](QWizard* wizard) {
      filled_ << wizard->currentPage()->metaObject()->className();
      fillPage(wizard->currentPage());
      QCoreApplication::processEvents();
      if (!wizard->button(QWizard::NextButton)->isEnabled())
        looking().faults << looking().step + ": Next stays disabled on a filled " + filled_.last();
    });
  }

  void cleanupTestCase() {
    fillWizardPagesWith(nullptr);
    window_.reset();
    installUiPrompter(&prompter());
  }

  void everyWindowFits_data() {
    QTest::addColumn<QString>("language");
    QTest::newRow("en") << "English";
    QTest::newRow("es") << QString::fromUtf8("Español");
    QTest::newRow("fr") << QString::fromUtf8("Français");
    QTest::newRow("pt") << QString::fromUtf8("Português");
  }

  void everyWindowFits() {
    QFETCH(QString, language);
    looking().faults.clear();
    filled_.clear();
    QStringList& faults = looking().faults;
    MainWindow& main = *window_;
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    OpenWindows windows(&main, main.mdiArea());

    // The language as the user sets it, in the preferences; then the preferences themselves.
    looking().step = "preferences";
    for (QAction* action : main.ribbon()->findChildren<QAction*>())
      if (QStringList{"Preferences", "Preferencias", QString::fromUtf8("Préférences"),
                      QString::fromUtf8("Preferências")}.contains(action->toolTip()))
        action->trigger();
    QVERIFY(main.configDialog() != nullptr);
    auto* box = main.configDialog()->findChild<QComboBox*>("cbLanguage");
    QVERIFY(box != nullptr);
    box->setCurrentText(language);
    QCoreApplication::processEvents();
    saveScreenshot(&main, "fit_admin_main_window_with_preferences_" + QString(QTest::currentDataTag()));
    windows.checkNew("preferences " + QString(QTest::currentDataTag()), faults);
    faults << fitFaults(&main, "main window");
    saveScreenshot(&main, "fit_admin_main_window_" + QString(QTest::currentDataTag()));

    for (int page = 0; page < main.ribbon()->pageCount(); ++page) {
      main.ribbon()->setCurrentTab(page);
      const QString shown = QString("admin main window on page %1").arg(page);
      faults << settledPageFaults(&main, shown);
      saveScreenshot(&main, fitShotName(shown + " " + QTest::currentDataTag()));
      // A choice may rebuild the ribbon: each button and action is looked up afresh.
      for (int b = 0; b < buttonsOf(main, page).size(); ++b)
        for (int a = 0; b < buttonsOf(main, page).size() && a < choices(buttonsOf(main, page)[b]).size(); ++a) {
          QToolButton* button = buttonsOf(main, page)[b];
          QAction* action = choices(button)[a];
          if (action == nullptr || !action->isEnabled()) continue;
          const QString step =
              QString("admin %1 %2 > %3")
                  .arg(page)
                  .arg(button->defaultAction() != nullptr ? button->defaultAction()->text().simplified() : QString(),
                       action->text().simplified());
          looking().step = step;
          action->trigger();
          windows.checkNew(step, faults);
        }
    }
    // The dialogs of the dictionary tree, as its own menus open them on the project: the
    // properties of each entity, and of the first variable of each.
    looking().step = "dictionary";
    window_->openProjectFile(vortest::creation::qpath(scratch_, "project.json"));
    windows.closeNew();
    TfrmDictionary* dictionary = main.dictionaryWindow();
    QVERIFY(dictionary != nullptr && dictionary->treeView() != nullptr);
    QAbstractItemModel* tree = dictionary->treeView()->model();
    QList<QModelIndex> entities{tree->index(0, 0)};
    int variables = 0;
    for (int i = 0; i < entities.size(); ++i) {
      const QModelIndex entity = entities.at(i);
      for (int row = 0; row < tree->rowCount(entity); ++row) entities << tree->index(row, 0, entity);
      dictionary->treeView()->setCurrentIndex(entity);
      QCoreApplication::processEvents();
      const QString name = entity.data().toString();
      std::unique_ptr<QMenu> entityMenu(dictionary->buildEntityMenu());
      QVERIFY(entityMenu != nullptr && propertiesEntry(entityMenu.get()) != nullptr);
      QString step = QString("entity %1 %2").arg(name, QTest::currentDataTag());
      looking().step = step;
      propertiesEntry(entityMenu.get())->trigger();
      faults << tabPageFaults<TabDialogEntityProperties>(step);
      windows.checkNew(step, faults);

      VariablesExtendTableView* view = dictionary->variablesView();
      if (view == nullptr || view->model() == nullptr || view->model()->rowCount() == 0) continue;
      view->setCurrentIndex(view->model()->index(0, 0));
      std::unique_ptr<QMenu> variableMenu(dictionary->buildVariablesMenu());
      QVERIFY(variableMenu != nullptr && propertiesEntry(variableMenu.get()) != nullptr);
      step = QString("variable of %1 %2").arg(name, QTest::currentDataTag());
      looking().step = step;
      propertiesEntry(variableMenu.get())->trigger();
      faults << tabPageFaults<TabDialogVariableProperties>(step);
      windows.checkNew(step, faults);
      ++variables;
    }
    QVERIFY2(entities.size() > 1 && variables > 0, "the walk reached no dialog of the tree");
    // The wizards went past the pages that want their fields first.
    QVERIFY2(filled_.contains("RuncreateDbParameters") && filled_.contains("ExtendStep1"), qPrintable(filled_.join(' ')));

    faults.removeDuplicates();
    for (const QString& fault : faults) qWarning().noquote() << fault;
    QVERIFY2(faults.isEmpty(), "the windows above do not fit");
  }

  // The window is as small as its contents let it be, not held at a size of its own: on a
  // screen smaller than the form it still fits the work area, with every control whole.
  void theMainWindowShrinksToItsLayout() {
    MainWindow& main = *window_;
    const QRect area = main.screen()->availableGeometry();
    main.showNormal();
    const QSize least = main.minimumSizeHint();
    QVERIFY(least.width() < 800 && least.height() < 600);
    main.setGeometry(QRect(area.topLeft(), least));
    QTRY_COMPARE(main.size(), least);
    const QStringList faults = fitFaults(&main, "smallest admin main window");
    saveScreenshot(&main, "fit_admin_main_window_smallest");
    main.setGeometry(area);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
  }

 private:
  // The fields a wizard page wants before its Next button enables, filled as the user does: the
  // database's place typed into the creation wizard, the second database of the extension
  // picked with its button (the chooser answers the fixture census).
  void fillPage(QWizardPage* page) {
    if (auto* location = page->findChild<QLineEdit*>("txtLocation")) {
      location->clear();
      QTest::keyClicks(location, vortest::creation::qpath(scratch_, "walk/census"));
    }
    if (auto* secondary = page->findChild<QPushButton*>("btnSecondaryDb")) secondary->click();
  }

  ScratchDir scratch_;
  QStringList filled_;
  std::unique_ptr<MainWindow> window_;
};

VORX_GUI_TEST_MAIN(AdminAppWindowFitTest)
#include "admin_app_window_fit_screenshot_test.moc"
