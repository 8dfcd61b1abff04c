// The information panel: the texts it shows for an entity, a variable and an area unit, its tabs,
// the documentation text, the data-file path re-shortened to the panel's width, and Help.
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest/QtTest>

#include "builders/selection_tree_unit.h"
#include "entity_details.h"
#include "gui_test_main.h"
#include "shown_guide.h"
#include "info_properties.h"
#include "preferences.h"
#include "scripted_prompter.h"
#include "text/gui_fonts.h"
#include "tvp_entity.h"
#include "tvp_variable.h"
#include "value_label_element.h"
#include "variable_details.h"
#include "views_fixture.h"

using namespace vortest::gui;

namespace {

// The texts of the labels on the General tab, the page the last kind built.
QStringList generalTexts(const InfoProperties& panel) {
  // The search descends through nested widgets and takes in hidden labels too, so a caller can ask
  // whether a text is present but not where it stands or whether the user sees it.
  QStringList texts;
  for (const QLabel* label : panel.tabs()->widget(0)->findChildren<QLabel*>()) texts << label->text();
  return texts;
}

// Titles come left to right, so comparing the list checks the order and the number of tabs at
// once.
QStringList tabTitles(const InfoProperties& panel) {
  QStringList titles;
  for (int i = 0; i < panel.tabs()->count(); ++i) titles << panel.tabs()->tabText(i);
  return titles;
}

// Needs a second tab, so call it only after the kind "Entity" or "Variable": an area unit has the
// General tab alone, and `widget(1)` would be null.
QString documentationText(const InfoProperties& panel) {
  return panel.tabs()->widget(1)->findChild<QTextEdit*>()->toPlainText();
}

// A data file deep enough in folders that a narrow panel must shorten its path.
struct DeepFile {
  // `mkpath` creates every missing folder on the way down. Opening for writing then creates an
  // empty file, which the local QFile closes when the constructor ends. The tests need the file to
  // exist, not to hold data.
  DeepFile() {
    QDir(dir.path()).mkpath("census/2026/region/north/households/final");
    path = dir.path() + "/census/2026/region/north/households/final/PERSON.dat";
    QFile file(path);
    file.open(QIODevice::WriteOnly);
  }
  // Deletes the folder and the file with it when destroyed, so a DeepFile has to stay alive for as
  // long as a panel is expected to find the file.
  QTemporaryDir dir;
  QString path;
};

}  // namespace

// The records are filled once in `initTestCase` and shared by the tests that go through `show`, so
// those tests must leave them unchanged. Tests that need other contents build their own records,
// and each test has its own panel, so no record lingers from the one before.
class InfoPropertiesTest : public QObject {
  Q_OBJECT

  // The records the rows of the label table show; each row names one.
  TVpEntity plain;
  TVpEntity selectable;
  TVpEntity virtualEntity;
  TVpVariable tagged;
  TVpVariable real;
  SelectionTreeUnit firstLevel;
  SelectionTreeUnit deeper;

  // Gives the panel the named record first and the kind last, because setting the kind is what
  // builds the tabs from the record. A name that matches no record sets nothing and ends up as
  // "TreeEntity".
  void show(InfoProperties& panel, const QString& record) {
    panel.setPanelTitle(record);
    if (record == "plain") panel.setEntity(&plain);
    if (record == "selectable") panel.setEntity(&selectable);
    if (record == "virtual") panel.setEntity(&virtualEntity);
    if (record == "tagged") panel.setVariable(&tagged);
    if (record == "real") panel.setVariable(&real);
    if (record == "first level") panel.setSelectionUnit(&firstLevel);
    if (record == "deeper") panel.setSelectionUnit(&deeper);
    // Deduces the kind from what the panel now holds: for "tagged" `entity()` is null and
    // `variable()` is set, which gives "Variable". This works because a test puts one sort of
    // record into a panel; with both an entity and a variable set, the entity would win.
    const QString kind = panel.entity() != nullptr ? "Entity" : panel.variable() != nullptr ? "Variable" : "TreeEntity";
    panel.setInformationKind(kind);
  }

 private slots:
  // Runs once, before the first test. What is left unset matters as much as what is set: `plain`
  // has no code, label or weight variable and `real` has no missing value, and the rows of the
  // label table expect the texts for exactly those gaps.
  void initTestCase() {
    startViews();
    plain.setName("HOUSE");
    plain.setLabel("Households");
    plain.setTotalCount(12);
    selectable.setName("PERSON");
    selectable.setSelectable(true);
    selectable.setRefCode("PCODE");
    selectable.setRefLabel("PNAME");
    selectable.setWeightVariable("FACTOR");
    virtualEntity.setName("ADULT");
    virtualEntity.setIsVirtual(true);
    virtualEntity.setParent("PERSON");
    tagged.setName("AGE");
    tagged.setLabel("Age in years");
    tagged.setAlias("EDAD");
    tagged.setGroup("Demography");
    tagged.setTag(5);
    tagged.setMissing(9);
    tagged.setNotappl(8);
    real.setName("INCOME");
    real.setType("REAL");
    real.setTag(1234);
    firstLevel.setLevel(1);
    firstLevel.setArea({"01", "North"});
    deeper.setLevel(2);
    // The counter differs from the level on purpose: the expected text "3. South" shows that the
    // leading number is the counter 3 and not the level 2.
    deeper.setCounter(3);
    deeper.setArea({"0203", "South"});
    deeper.setName("DISTRICT");
    deeper.setCode("0203");
  }

  // A row lists texts that must appear, not all that do, so an additional label on the panel does
  // not fail it.
  void labelTexts_data() {
    QTest::addColumn<QString>("record");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("entity without code, label or weight variable")
        << "plain"
        << QStringList{"Households", "Entity cannot be selected", "Entity has not Label Variable", "No automatic weight",
                       "Number of Elements: 12"};
    QTest::newRow("selectable entity")
        << "selectable"
        << QStringList{"Code Variable: PCODE", "Label Variable: PNAME", "Automatic weight variable [FACTOR]"};
    QTest::newRow("virtual entity") << "virtual" << QStringList{"Virtual Entity - Mother is PERSON"};
    // Tag 5 is padded to four digits as "0005", while 1234 in the next row already fills them. The
    // type was never set, and INTEGER is expected in its place.
    QTest::newRow("variable with tag 5 and no type")
        << "tagged" << QStringList{"Age in years", "EDAD", "Demography", "Tag 0005", "INTEGER, Missing 9, NotApp 8"};
    QTest::newRow("variable of a named type") << "real" << QStringList{"Tag 1234", "REAL, Missing 0, NotApp 0"};
    QTest::newRow("unit of the first level") << "first level" << QStringList{"1. North"};
    // Built from the counter, the area's label, the name and the code. The blank before the
    // closing bracket belongs to the text, since the test compares whole strings.
    QTest::newRow("unit further down") << "deeper" << QStringList{"3. South (DISTRICT: 0203 )"};
  }

  void labelTexts() {
    QFETCH(QString, record);
    QFETCH(QStringList, texts);
    InfoProperties panel{QString()};
    show(panel, record);
    const QStringList shown = generalTexts(panel);
    // `contains` on a string list wants an equal element, not a part of one. The message lists all
    // the labels found, so a failure shows what the panel said instead.
    for (const QString& text : texts) QVERIFY2(shown.contains(text), qPrintable(text + " not in " + shown.join(" | ")));
    QCOMPARE(panel.windowTitle(), record);
  }

  void aVirtualEntityShowsNoDataFile() {
    InfoProperties panel{QString()};
    show(panel, "virtual");
    // `isHidden` is asked because the panel itself is never shown: `isVisible` would be false for
    // every child here and prove nothing.
    QVERIFY(panel.entityDetails()->pathBox()->isHidden());
    QVERIFY(panel.entityDetails()->foundBox()->isHidden());
    QVERIFY(panel.entityDetails()->elementsLabel()->text().isEmpty());
  }

  void tabsOfEachKind_data() {
    QTest::addColumn<QString>("record");
    QTest::addColumn<QStringList>("tabs");
    QTest::newRow("entity") << "plain" << QStringList{"General", "Documentation"};
    QTest::newRow("variable") << "tagged" << QStringList{"General", "Documentation"};
    QTest::newRow("area unit") << "deeper" << QStringList{"General"};
  }

  void tabsOfEachKind() {
    QFETCH(QString, record);
    QFETCH(QStringList, tabs);
    InfoProperties panel{QString()};
    show(panel, record);
    QCOMPARE(tabTitles(panel), tabs);
    // Showing it again rebuilds the tabs instead of adding to them.
    show(panel, record);
    QCOMPARE(tabTitles(panel), tabs);
  }

  void documentationShowsStoredBreaksAndTabs_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");
    // In the source each `\\` is one backslash, so the stored text is A#\#nB and the marker is the
    // four characters #\#n. The last row has #n without the backslash and must come through
    // untouched.
    QTest::newRow("line break") << "A#\\#nB" << "A\nB";
    QTest::newRow("tab") << "A#\\#tB" << "A\tB";
    QTest::newRow("plain text") << "A#nB" << "A#nB";
  }

  // The same stored text goes through an entity and through a variable, each in a panel of its
  // own, so both ways to the Documentation tab have to turn the markers into real characters.
  void documentationShowsStoredBreaksAndTabs() {
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    InfoProperties panel{QString()};
    TVpEntity entity;
    entity.setDocumentation(stored);
    panel.setEntity(&entity);
    panel.setInformationKind("Entity");
    QCOMPARE(documentationText(panel), shown);
    TVpVariable variable;
    variable.setDocumentation(stored);
    InfoProperties variablePanel{QString()};
    variablePanel.setVariable(&variable);
    variablePanel.setInformationKind("Variable");
    QCOMPARE(documentationText(variablePanel), shown);
  }

  void categoriesAndUnitCountsFillTheirTables() {
    TVpVariable variable;
    // The blanks around the code and the label are there to be trimmed: the cells must read "1"
    // and "Male".
    variable.getValueLabelElementList()->append(new ValueLabelElement(" 1 ", " Male "));
    variable.getValueLabelElementList()->append(new ValueLabelElement("2", "Female"));
    InfoProperties panel{QString()};
    panel.setVariable(&variable);
    panel.setInformationKind("Variable");
    auto* categories = panel.tabs()->widget(0)->findChild<QTableWidget*>();
    QCOMPARE(categories->rowCount(), 2);
    QCOMPARE(categories->horizontalHeaderItem(0)->text(), QString("Code"));
    QCOMPARE(categories->item(0, 0)->text(), QString("1"));
    QCOMPARE(categories->item(0, 1)->text(), QString("Male"));

    SelectionTreeUnit unit;
    unit.setLevel(1);
    // The count without a name must not get a row, so of these two entries the table shows only
    // households with 12.
    unit.setInfoProperties({{"", 4}, {"households", 12}});
    panel.setSelectionUnit(&unit);
    panel.setInformationKind("TreeEntity");
    // Looked up anew because setting the kind rebuilds the tabs; `categories` belonged to the
    // previous page and must not be used from here on.
    auto* counts = panel.tabs()->widget(0)->findChild<QTableWidget*>();
    QCOMPARE(counts->rowCount(), 1);
    QCOMPARE(counts->item(0, 0)->text(), QString("households"));
    QCOMPARE(counts->item(0, 1)->text(), QString("12"));
  }

  // However narrow the docked panel, every count of an area unit shows whole: the entity column
  // gives way, not the numbers; at a roomy width both columns show whole.
  void unitCountsShowWholeInTheDockedPanel_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("roomy");
    // Width 0 loses against the panel's minimum size hint in the `qMax` below, so this row tests
    // the narrowest width the panel itself suggests.
    QTest::newRow("narrowest") << 0 << false;
    QTest::newRow("usual") << 260 << false;
    QTest::newRow("roomy") << 420 << true;
  }

  void unitCountsShowWholeInTheDockedPanel() {
    QFETCH(int, width);
    QFETCH(bool, roomy);
    SelectionTreeUnit unit;
    unit.setLevel(1);
    // The counts run from one digit to nine, so a column sized for a short number would cut the
    // last one.
    unit.setInfoProperties({{"PERSON", 25414}, {"HOUSEHOLD", 100000}, {"DWELLING", 7}, {"COUNTRY", 987654321}});
    InfoProperties panel{QString()};
    panel.setSelectionUnit(&unit);
    panel.setInformationKind("TreeEntity");
    panel.show();
    panel.resize(qMax(width, panel.minimumSizeHint().width()), 500);
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    auto* counts = panel.tabs()->widget(0)->findChild<QTableWidget*>();
    QCOMPARE(counts->rowCount(), 4);
    // The viewport leaves out headers and scroll bars, and the item rectangles below use its
    // coordinates, so the two can be compared directly.
    const QRect shown = counts->viewport()->rect();
    const QFontMetrics metrics(counts->font());
    for (int row = 0; row < counts->rowCount(); ++row) {
      QTableWidgetItem* item = counts->item(row, 1);
      const QRect cell = counts->visualItemRect(item);
      const int needed = metrics.horizontalAdvance(item->text());
      // The cell must be wider than its text, must not start left of the visible area, and the
      // text must end inside it. With a viewport 180 wide, `right()` is 179: a text of 60 starting
      // at 100 ends at 160 and passes, one starting at 120 ends at 180 and fails.
      QVERIFY2(cell.width() > needed && cell.left() >= 0 && cell.left() + needed < shown.right(),
               qPrintable(QString("%1 at %2 in %3").arg(item->text()).arg(cell.left()).arg(shown.width())));
      if (!roomy) continue;
      const QRect name = counts->visualItemRect(counts->item(row, 0));
      QVERIFY(name.width() > metrics.horizontalAdvance(counts->item(row, 0)->text()));
      QVERIFY(shown.contains(cell.topRight()));
    }
  }

  void resizingReshortensThePath_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("margin");
    // The margin is what the shortened text must leave free: in a panel 400 wide the entity's path
    // has to stay under 350 and the variable's under 400.
    QTest::newRow("entity") << "Entity" << 50;
    QTest::newRow("variable") << "Variable" << 0;
  }

  void resizingReshortensThePath() {
    QFETCH(QString, kind);
    QFETCH(int, margin);
    DeepFile file;
    TVpEntity entity;
    entity.setPath(file.path);
    TVpVariable variable;
    variable.setPath(file.path);
    InfoProperties panel{QString()};
    // Both records are set, so it is the kind alone that decides which details box shows the path.
    panel.setEntity(&entity);
    panel.setVariable(&variable);
    panel.setInformationKind(kind);
    // The casts give both branches one type; the conditional operator finds none by itself for
    // pointers to two different classes.
    DataFileBox* details = kind == "Entity" ? static_cast<DataFileBox*>(panel.entityDetails())
                                            : static_cast<DataFileBox*>(panel.variableDetails());
    QCOMPARE(details->pathBox()->text(), file.path);
    QVERIFY(details->foundBox()->isChecked());

    panel.show();
    // Resized after `show`, since a visible widget gets its resize event at once, while a hidden
    // one would get it only on being shown.
    panel.resize(400, 300);
    const QString narrow = details->pathBox()->text();
    // The dots may replace folders but never the file name.
    QVERIFY2(narrow.contains("...") && narrow.endsWith("/PERSON.dat"), qPrintable(narrow));
    QVERIFY(QFontMetrics(GuiFonts::sans(10)).horizontalAdvance(narrow) < panel.width() - margin);
    QCOMPARE(details->pathBox()->toolTip(), file.path);
    QCOMPARE(details->fullPath(), file.path);
    // The shortened text still finds the file through the full path.
    QVERIFY(details->foundBox()->isChecked());

    // Wide enough for the whole path. That it comes back complete shows the text is shortened from
    // the full path each time and not from the text already cut.
    panel.resize(3000, 300);
    QCOMPARE(details->pathBox()->text(), file.path);
  }

  void anEntityWithoutFileShowsItNotFound() {
    TVpEntity entity;
    entity.setPath("/nowhere/at/all/HOUSE.dat");
    InfoProperties panel{QString()};
    panel.setEntity(&entity);
    panel.setInformationKind("Entity");
    QVERIFY(!panel.entityDetails()->foundBox()->isChecked());
    // The tool tip carries the full path even when there is no file behind it.
    QCOMPARE(panel.entityDetails()->pathBox()->toolTip(), panel.entityDetails()->fullPath());
  }

  void helpOpensTheInstalledGuide() {
    InfoProperties panel{QString()};
    // This class has no `init` slot to do it, so earlier prompts are cleared here; otherwise the
    // check for an empty list could fail on another test's message.
    prompter().reset();
    QTest::mouseClick(panel.findChild<QPushButton*>("bHelp"), Qt::LeftButton);
    QVERIFY(prompter().prompts().isEmpty());
    vortest::gui::expectGuideShownAndClose("vorxprocess-guide.md");
  }

  void closeLeavesThePanelClosedAndSaysSo() {
    InfoProperties panel{QString()};
    panel.show();
    // Connected before the click, because a spy records only what is emitted after its creation.
    QSignalSpy closed(&panel, &InformationPanel::closeAppProperties);
    QTest::mouseClick(panel.findChild<QPushButton*>("bClose"), Qt::LeftButton);
    QCOMPARE(closed.count(), 1);
    QVERIFY(!panel.isVisible());
  }
};

VORX_GUI_TEST_MAIN(InfoPropertiesTest)
#include "info_properties_test.moc"
