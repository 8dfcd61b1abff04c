// The form of the statistics windows: the two halves and their panes against the three checkable
// actions, the inline selection, the weight and tally fields and the expression builders.

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QtTest/QtTest>

#include "builders/expression_builder.h"
#include "gui_engine.h"
#include "gui_test_main.h"
#include "statistics_fixture.h"
#include "sts_average.h"
#include "sts_count.h"
#include "sts_frequencies.h"
#include "tfrm_project.h"
#include "vortabx_selector_file.h"

using namespace stsfixture;

namespace {

QList<ExpressionBuilder*> openBuilders() {
  QList<ExpressionBuilder*> builders;
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (auto* builder = qobject_cast<ExpressionBuilder*>(widget); builder && builder->isVisible()) builders << builder;
  return builders;
}

}  // namespace

class StsWindowStateTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { openCensus(); }

  // Clicks on the three actions (t table, r run, a advanced) against the halves shown, the panes
  // of the lower half, the check states and the minimum height.
  void actions_data() {
    QTest::addColumn<QString>("clicks");
    QTest::addColumn<bool>("lowerShown");
    QTest::addColumn<QString>("panes");  // "both", "run", "advanced"
    QTest::addColumn<QString>("checked");  // the checked actions among t, r, a
    QTest::addColumn<int>("minimumHeight");
    QTest::newRow("start") << "" << false << "both" << "" << 340;
    QTest::newRow("table") << "t" << true << "both" << "tra" << 294;
    QTest::newRow("table twice") << "tt" << false << "both" << "" << 340;
    QTest::newRow("run alone") << "r" << true << "run" << "r" << 294;
    QTest::newRow("advanced alone") << "a" << true << "advanced" << "a" << 294;
    QTest::newRow("run, then advanced") << "ra" << true << "both" << "tra" << 294;
    QTest::newRow("advanced, then run") << "ar" << true << "both" << "tra" << 294;
    QTest::newRow("run on and off") << "rr" << false << "both" << "" << 340;
    QTest::newRow("all, then run off") << "tr" << true << "advanced" << "ta" << 294;
    QTest::newRow("all, then advanced off") << "ta" << true << "run" << "tr" << 294;
    QTest::newRow("all, then both off") << "tra" << false << "both" << "" << 340;
  }
  void actions() {
    QFETCH(QString, clicks);
    QFETCH(bool, lowerShown);
    QFETCH(QString, panes);
    QFETCH(QString, checked);
    QFETCH(int, minimumHeight);
    StsFrequencies window;
    open(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    for (QChar click : clicks) {
      QAction* action = click == 't'   ? window.actionTable_Specifications
                        : click == 'r' ? window.actionRun_Specifications
                                       : window.actionAdvanced_Specifications;
      action->trigger();
    }
    const QList<int> halves = window.mainSplitter->sizes();
    QCOMPARE(halves.value(1) > 0, lowerShown);
    QCOMPARE(halves.value(0) > 0, !lowerShown);
    QCOMPARE(window.lowerPartCollapsed(), !lowerShown);
    const QList<int> sides = window.subSplitter->sizes();
    const QString shownPanes = sides.value(0) > 0 && sides.value(1) > 0 ? "both" : sides.value(0) > 0 ? "run" : "advanced";
    if (lowerShown) QCOMPARE(shownPanes, panes);
    QString states;
    if (window.actionTable_Specifications->isChecked()) states += 't';
    if (window.actionRun_Specifications->isChecked()) states += 'r';
    if (window.actionAdvanced_Specifications->isChecked()) states += 'a';
    QCOMPARE(states, checked);
    QCOMPARE(window.minimumHeight(), minimumHeight);
    QCOMPARE(window.minimumWidth(), 650);
  }

  // Each window's height with the lower half hidden.
  void collapsedHeights() {
    StsCrossTab cross;
    StsAverage average;
    StsCount count;
    QCOMPARE(cross.minimumSize(), QSize(650, 380));
    QCOMPARE(average.minimumSize(), QSize(650, 480));
    QCOMPARE(count.minimumSize(), QSize(650, 340));
  }

  // "INLINE SELECTION" lists once, however often it is chosen, the entities the engine selects
  // by code (the root has none), the first current; the other choices clear and disable it; a
  // chosen file goes before it and becomes current.
  void areaSelection() {
    StsFrequencies window;
    open(&window);
    QCOMPARE(window.comboBoxFileSelect->count(), 2);
    QVERIFY(!window.comboBoxEntities->isEnabled());
    QVERIFY(!window.entityCode->isEnabled());
    for (int round = 0; round < 2; ++round) {
      window.comboBoxFileSelect->setCurrentIndex(1);
      QCOMPARE(window.comboBoxEntities->count(), 1);
      QCOMPARE(window.comboBoxEntities->currentText(), QString("PROV"));
      QVERIFY(window.comboBoxEntities->isEnabled());
      QVERIFY(window.entityCode->isEnabled());
      QVERIFY(window.inlineLabel->isEnabled());
      QVERIFY(!window.btnOpenGeoFile->isEnabled());
      window.entityCode->setText("01");
      if (round == 0) {
        CapturingRunner runner;
        QCOMPARE(drop(window.rowList(), {"PERSON.SEX"}), 1);
        window.actionCompile->trigger();
        QCOMPARE(runner.compiled.size(), 1);
        QVERIFY2(runner.compiled.first().startsWith("RUNDEF \nSELECTION PROV == \"01\"\n"),
                 qPrintable(runner.compiled.first()));
        QCOMPARE(vortest::gui::compileWithEngine(runner.compiled.first(), censusPath()), QStringList());
      }
      window.clearAreaSelectionBtn->click();
      QCOMPARE(window.comboBoxFileSelect->currentIndex(), 0);
      QCOMPARE(window.comboBoxEntities->count(), 0);
      QVERIFY(window.entityCode->text().isEmpty());
      QVERIFY(!window.entityCode->isEnabled());
      QVERIFY(window.btnOpenGeoFile->isEnabled());
    }
    window.comboBoxFileSelect->setCurrentIndex(1);
    window.on_GeographicSelectionFileAccepted("/data/sel-prov.json");
    QCOMPARE(window.comboBoxFileSelect->count(), 3);
    QCOMPARE(window.comboBoxFileSelect->currentText(), QString("/data/sel-prov.json"));
    QCOMPARE(window.comboBoxFileSelect->itemText(2), QString("INLINE SELECTION"));
    QVERIFY(!window.entityCode->isEnabled());
    QVERIFY(window.btnOpenGeoFile->isEnabled());
    QCOMPARE(window.runOptions().selectionFile, QString("/data/sel-prov.json"));
    QVERIFY(!window.runOptions().inlineSelection);
  }

  // The chooser button: outside a legacy project it browses for a file at once; in one it shows the
  // project's chooser. Either choice goes into the list.
  void selectionFileChooser() {
    StsFrequencies window;
    open(&window);
    TfrmProject::setOpenedFileKind(1);
    vortest::gui::prompter().answer(QString("/data/chosen.json"), [](const vortest::gui::RecordedPrompt& prompt) {
      QVERIFY2(prompt.filters.contains("VorX Selection Files (*.json"), qPrintable(prompt.filters));
    });
    window.btnOpenGeoFile->click();
    QCOMPARE(window.comboBoxFileSelect->currentText(), QString("/data/chosen.json"));

    TfrmProject::setOpenedFileKind(0);
    window.btnOpenGeoFile->click();
    VortabxSelectorFile* chooser = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets())
      if (auto* found = qobject_cast<VortabxSelectorFile*>(widget); found && found->isVisible()) chooser = found;
    QVERIFY(chooser);
    emit chooser->selectionFile("/data/project.json");
    QCOMPARE(window.comboBoxFileSelect->currentText(), QString("/data/project.json"));
    QCOMPARE(window.comboBoxFileSelect->count(), 4);
    chooser->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  // The weight field follows "Specific weight", the tally fields the tally box; disabling keeps
  // the texts, and what is disabled is not written.
  void weightAndTally() {
    StsFrequencies window;
    open(&window);
    QWidgetList weightFields{window.weightInput, window.buildWeightBtn, window.deleteWeightSpecBtn};
    QWidgetList tallyFields{window.tallyInput, window.buildTallyBtn, window.deleteTallySpecBtn};
    auto enabled = [](const QWidgetList& widgets) {
      int count = 0;
      for (QWidget* widget : widgets) count += widget->isEnabled() ? 1 : 0;
      return count;
    };
    QCOMPARE(enabled(weightFields), 0);
    QCOMPARE(enabled(tallyFields), 0);
    window.spcWeightRadioBtn->click();
    QCOMPARE(enabled(weightFields), 3);
    window.weightInput->setText("HOUSEHOLD.HHWEIGHT");
    QCOMPARE(window.runOptions().weight, stsprogram::Weight::Specific);
    window.autoWeightRadioBtn->click();
    QCOMPARE(enabled(weightFields), 0);
    QCOMPARE(window.weightInput->text(), QString("HOUSEHOLD.HHWEIGHT"));
    QCOMPARE(window.runOptions().weight, stsprogram::Weight::Automatic);
    window.noWeightRadioBtn->click();
    QCOMPARE(enabled(weightFields), 0);
    QCOMPARE(window.runOptions().weight, stsprogram::Weight::None);

    window.tallyInput->setText("HOUSEHOLD.ROOMS");
    QVERIFY(!window.runOptions().tally);
    window.tallyCheckBox->setChecked(true);
    QCOMPARE(enabled(tallyFields), 3);
    QVERIFY(window.runOptions().tally);
    window.deleteTallySpecBtn->click();
    QVERIFY(window.tallyInput->text().isEmpty());
    window.tallyCheckBox->setChecked(false);
    QCOMPARE(enabled(tallyFields), 0);

    StsCount count;
    open(&count);
    QVERIFY(!count.spcWeightRadioBtn->isEnabled());
    QVERIFY(count.noWeightRadioBtn->isEnabled());
    QVERIFY(!count.tallyCheckBox->isEnabled());
    QVERIFY(!count.areabreakGrp->isEnabled());
    QVERIFY(!window.areabreakGrp->isEnabled());
  }

  // One builder at a time: a second build button does nothing while one is open; saving fills
  // the field of the button that opened it, and closing lets another open.
  void expressionBuilders() {
    StsFrequencies window;
    open(&window);
    window.universalFilterInput->setText("PERSON.AGE > 1");
    window.buildFilterBtn->click();
    QVERIFY(window.builderOpen());
    QCOMPARE(openBuilders().size(), 1);
    window.spcWeightRadioBtn->click();
    window.buildWeightBtn->click();
    QCOMPARE(openBuilders().size(), 1);
    ExpressionBuilder* builder = openBuilders().first();
    emit builder->filter("PERSON.AGE > 20");
    emit builder->weight("HOUSEHOLD.HHWEIGHT");
    QCOMPARE(window.universalFilterInput->text(), QString("PERSON.AGE > 20"));
    QVERIFY(window.weightInput->text().isEmpty());
    builder->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!window.builderOpen());
    window.buildWeightBtn->click();
    QCOMPARE(openBuilders().size(), 1);
    emit openBuilders().first()->weight("HOUSEHOLD.HHWEIGHT");
    QCOMPARE(window.weightInput->text(), QString("HOUSEHOLD.HHWEIGHT"));
    openBuilders().first()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
};

VORX_GUI_TEST_MAIN(StsWindowStateTest)
#include "sts_window_state_test.moc"
