// The lookup dock on an in-memory project: Add and its identifiers, the separator both ways, edits
// written into the project's lookup list, entries shown without touching another, Delete with
// the lookup variable of its name only, the missing-file check, path shortening and the drag onto
// the variable table.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDockWidget>
#include <QGroupBox>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest/QtTest>

#include <memory>

#include "admin_lookups_fixture.h"
#include "admin_resources.h"
#include "admin_settings.h"
#include "admin_start.h"
#include "business/admin_globals.h"
#include "business/variable_diccionary_model.h"
#include "gui_test_main.h"
#include "lookup_table_properties.h"
#include "main_window.h"
#include "model/lookup_dictionary.h"
#include "model/metadata_variables.h"
#include "model/report_lookup.h"
#include "model/tvp_entity.h"
#include "model/tvp_variable.h"
#include "model/vp_lookup.h"
#include "preferences.h"
#include "release_tree.h"
#include "report_lookups.h"
#include "scratch_dir.h"

using lookuptest::ProjectLookups;
using vortest::gui::prompter;
using vortest::gui::RecordedPrompt;

namespace {

// Looks a widget up by object name and by class, so a name held by another widget type counts as
// missing. qFatal ends the run there, which lets the tests dereference the result without a null
// check.
template <class W>
W* child(const LookupTableProperties& dock, const char* name) {
  W* widget = dock.findChild<W*>(name);
  if (widget == nullptr) qFatal("no widget %s", name);
  return widget;
}

QLineEdit* edit(const LookupTableProperties& dock, const char* name) { return child<QLineEdit>(dock, name); }
QComboBox* separator(const LookupTableProperties& dock) { return child<QComboBox>(dock, "cbSeparator"); }

// Reads the dock's own entries in row order, not the project's list. Tests compare both, because
// an Add or Delete has to change the two together.
QStringList shownIds(const LookupTableProperties& dock) {
  QStringList ids;
  for (int row = 0; row < dock.entries().size(); ++row) ids << dock.entries().at(row)->getId();
  return ids;
}

// A click on the list row, as the user makes it.
void clickRow(LookupTableProperties& dock, int row) {
  QListView* view = dock.listView();
  const QModelIndex index = view->model()->index(row, 0);
  view->setCurrentIndex(index);
  // setCurrentIndex only moves the view's current row; QListView emits clicked for mouse events
  // alone, so the slot is called by hand.
  dock.on_ItemClicked(index);
}

// Ands the states together, so one disabled part is enough to make it false. A true result needs
// the delete button and the groups found under the three titles to be enabled.
bool lowerGroupsEnabled(const LookupTableProperties& dock) {
  bool enabled = child<QPushButton>(dock, "bDeleteFile")->isEnabled();
  for (const char* title : {"File Identification", "Data File", "Lookup Separator field"})
    for (const QGroupBox* group : dock.findChildren<QGroupBox*>())
      if (group->title() == title) enabled = enabled && group->isEnabled();
  return enabled;
}

// Builds a variable and hands the raw pointer to owner. The lookup flag sits in the metadata,
// apart from name and type, so an ordinary and a lookup variable can share a name. The pointer is
// returned for a test that must release the variable itself.
TVpVariable* variable(TVpEntity* owner, const QString& name, const QString& type, bool lookup) {
  auto* made = new TVpVariable();
  made->setName(name);
  made->setVarType(type);
  made->getMetadataVariables()->setLookup(lookup);
  owner->addVariables(made);
  return made;
}

}  // namespace

// Qt Test runs initTestCase once, then wraps init and cleanup around each test function. The tests
// share the prompter and the AdminGlobals state, which those two slots reset.
class AdminLookupsDockTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    vorxadmin::initResources();
    setAdminIdentity();
    installAdminSettings();
  }
  void init() {
    prompter().reset();
    // Cleared before each test so that a set flag can only come from what the test itself did, as
    // the Add test checks.
    AdminGlobals::setFlagSaveDictionary(false);
  }
  void cleanup() {
    // The globals hold plain pointers. By the time cleanup runs, the test's local ProjectLookups
    // is already destroyed, so the pointers are dropped before the next test can follow them.
    AdminGlobals::setRootEntity(nullptr);
    AdminGlobals::setLookups(nullptr);
    // An answer still queued means that a prompt the test expected never appeared, so the test
    // fails here even if its own checks passed.
    QCOMPARE(prompter().answersLeft(), 0);
  }

  void anEmptyProjectAddsLookupZero() {
    ProjectLookups project;
    LookupTableProperties dock(project.list());
    QCOMPARE(dock.objectName(), QString("Lookup Properties"));
    QVERIFY(!lowerGroupsEnabled(dock));
    // The check above only shows that some part is disabled; this one pins the button.
    QVERIFY(!child<QPushButton>(dock, "bDeleteFile")->isEnabled());
    child<QPushButton>(dock, "bAddFile")->click();
    QCOMPARE(shownIds(dock), QStringList{"lookup0"});
    QCOMPARE(dock.currentLookup()->getSeparator(), 1);
    // describe joins name, label, file and separator with bars, so a new entry has an empty label
    // and file and a tab as its separator.
    QCOMPARE(project.describe(), QStringList{"lookup0|||\t"});
    QCOMPARE(edit(dock, "etID")->text(), QString("lookup0"));
    QCOMPARE(separator(dock)->currentText(), QString("Tab"));
    QVERIFY(lowerGroupsEnabled(dock));
    QVERIFY(AdminGlobals::getFlagSaveDictionary());
    // Compares addresses: the global must be the project's own list, not a copy with equal
    // entries.
    QCOMPARE(AdminGlobals::getLookups(), project.list());
  }

  // With lookup0 and lookup2 present, 0 is taken and 1 is free, so the gap is filled with lookup1.
  // The order of the entries does not matter. Names are compared exactly: neither "Lookup0" nor "
  // lookup0" takes the number 0.
  void addTakesTheSmallestFreeNumber() {
    const struct {
      QStringList present;
      const char* added;
    } cases[] = {
        {{"lookup0", "lookup2"}, "lookup1"},
        {{"Lookup0"}, "lookup0"},
        {{"lookup1", "lookup0"}, "lookup2"},
        {{" lookup0"}, "lookup0"},
    };
    for (const auto& c : cases) {
      ProjectLookups project;
      for (const QString& name : c.present) project.add(name, ",");
      LookupTableProperties dock(project.list());
      child<QPushButton>(dock, "bAddFile")->click();
      // The new entry goes to the end of both the dock's entries and the project's list.
      QCOMPARE(shownIds(dock).last(), QString(c.added));
      QCOMPARE(project.list()->last()->getName(), QString(c.added));
    }
  }

  void separatorsReadAndWritten() {
    // Position is the index in the combo box. Only the five known single characters have a
    // position of their own; an empty text, "ab" or a doubled tab falls back to 0, Space.
    const struct {
      const char* stored;
      int position;
      const char* shown;
    } read[] = {{"\t", 1, "Tab"},  {",", 2, "Comma"}, {";", 3, "Semi colon"}, {":", 4, "Colon"},
                {" ", 0, "Space"}, {"", 0, "Space"},  {"ab", 0, "Space"},     {"\t\t", 0, "Space"}};
    for (const auto& c : read) {
      ProjectLookups project;
      project.add("codes", c.stored);
      LookupTableProperties dock(project.list());
      QCOMPARE(dock.currentLookup()->getSeparator(), c.position);
      QCOMPARE(separator(dock)->currentText(), QString(c.shown));
      // Opening writes nothing back.
      QCOMPARE(project.separators(), QStringList{c.stored});
    }
    ProjectLookups project;
    project.add("codes", ";");
    LookupTableProperties dock(project.list());
    // Indexed by combo position, so characters[3] is the semicolon that the entry starts with.
    const QStringList characters{" ", "\t", ",", ";", ":"};
    // The combo opens at 3, and QComboBox signals only a real change of index. Going 3, 0, 4, 1,
    // 2, 3 makes each step a change; starting with 3 would write nothing.
    for (int position : {0, 4, 1, 2, 3}) {
      separator(dock)->setCurrentIndex(position);
      QCOMPARE(project.separators(), QStringList{characters[position]});
    }
    // The working entry takes the position when the entry is saved.
    separator(dock)->setCurrentIndex(4);
    // The combo writes the project's separator at once, as the loop shows, while the dock's
    // working entry is checked only after this click has saved it.
    child<QPushButton>(dock, "bClose")->click();
    QCOMPARE(dock.currentLookup()->getSeparator(), 4);
  }

  void editsReachTheProjectEntry() {
    ScratchDir dir;
    const QString file = QString::fromStdString(dir.write("codes.txt", "A;1\n"));
    ProjectLookups project;
    project.add("codes", ";");
    project.add("areas", ",");
    LookupTableProperties dock(project.list());
    // The dock opens on the last entry, here areas, so codes has to be selected before its fields
    // can be edited.
    clickRow(dock, 0);
    edit(dock, "etLabel")->setText("  Codes of things ");
    // The label reaches the project while typing, without the end of editing, and loses its outer
    // spaces on the way.
    QCOMPARE(project.list()->at(0)->getLabel(), QString("Codes of things"));
    edit(dock, "etDataFile")->setText(file);
    // The box follows the text at once, because the scratch file really exists.
    QVERIFY(child<QCheckBox>(dock, "chkIsOnDisk")->isChecked());
    // setText never emits editingFinished, so the test emits it to stand for leaving the field.
    emit edit(dock, "etDataFile")->editingFinished();
    QCOMPARE(project.list()->at(0)->getFile(), file);
    QCOMPARE(dock.currentLookup()->getFfileName(), file);
    // Another entry's identifier is refused and the old one put back.
    prompter().answer(QMessageBox::Ok, [](const RecordedPrompt& p) {
      QCOMPARE(p.icon, QMessageBox::Critical);
      QCOMPARE(p.title, QString("Id Change"));
      QCOMPARE(p.text, QString("Lookup Id already exists in the list"));
    });
    // The clash is caught on the text change itself: the queued answer is used up and codes is
    // back before editing ends.
    edit(dock, "etID")->setText("areas");
    QCOMPARE(edit(dock, "etID")->text(), QString("codes"));
    // A new identifier renames the project entry once editing ends, or on Return.
    edit(dock, "etID")->setText("items");
    QCOMPARE(project.list()->at(0)->getName(), QString("codes"));
    emit edit(dock, "etID")->editingFinished();
    QCOMPARE(project.list()->at(0)->getName(), QString("items"));
    QCOMPARE(dock.currentLookup()->getId(), QString("items"));
    edit(dock, "etID")->setText("things");
    // A real Return makes QLineEdit emit returnPressed and then editingFinished. Both are sent in
    // that order, and the second must not disturb the rename made by the first.
    emit edit(dock, "etID")->returnPressed();
    emit edit(dock, "etID")->editingFinished();
    // Compares the whole list, so it also shows that areas kept its name, separator and empty
    // fields through the refused and accepted renames.
    QCOMPARE(project.describe(), QStringList({"things|Codes of things|" + file + "|;", "areas|||,"}));
    QCOMPARE(dock.listView()->model()->index(0, 0).data().toString(), QString("things-Codes of things"));
  }

  void showingAddingAndDeletingLeaveOtherEntriesAlone() {
    ProjectLookups project;
    project.add("commas", ",");
    project.add("colons", ":");
    LookupTableProperties dock(project.list());
    // With no click yet, the last entry is the current one.
    QCOMPARE(dock.currentLookup()->getId(), QString("colons"));
    clickRow(dock, 0);
    QCOMPARE(separator(dock)->currentText(), QString("Comma"));
    clickRow(dock, 1);
    child<QPushButton>(dock, "bAddFile")->click();
    // Add moves the combo to Tab for the new entry. That change must not land on colons, which was
    // selected just before.
    QCOMPARE(project.separators(), QStringList({",", ":", "\t"}));
    // The separator chosen now is the new entry's.
    separator(dock)->setCurrentIndex(3);
    QCOMPARE(project.separators(), QStringList({",", ":", ";"}));
    prompter().answer(QMessageBox::Yes);
    child<QPushButton>(dock, "bDeleteFile")->click();
    QCOMPARE(project.separators(), QStringList({",", ":"}));
    // Deleting the last row selects the one before it, and the combo goes from Semi colon to
    // Colon. The list checks around this show that the move writes no separator into a remaining
    // entry.
    QCOMPARE(dock.currentLookup()->getId(), QString("colons"));
    QCOMPARE(separator(dock)->currentText(), QString("Colon"));
    clickRow(dock, 0);
    QCOMPARE(project.separators(), QStringList({",", ":"}));
  }

  void deleteTakesOnlyTheLookupVariable() {
    auto* root = new TVpEntity();
    root->setName("CENSUS");
    auto* person = new TVpEntity();
    person->setName("PERSON");
    root->addChildren(person);
    variable(person, "AGE", "INTEGER", false);
    // The trailing space is deliberate test data: deleting the lookup AGE must still find "AGE ",
    // while the INTEGER variable named exactly AGE stays because its lookup flag is false.
    TVpVariable* lookupAge = variable(person, "AGE ", "STRING", true);
    variable(person, "SEX", "INTEGER", false);
    AdminGlobals::setRootEntity(root);
    ProjectLookups project;
    project.add("AGE", ",");
    project.add("SEX", ",");
    LookupTableProperties dock(project.list());
    QSignalSpy refreshed(&dock, &LookupTableProperties::callRefressVariable);
    clickRow(dock, 0);

    prompter().answer(QMessageBox::No);
    child<QPushButton>(dock, "bDeleteFile")->click();
    // Answering No leaves the list as it was and sends no refresh signal.
    QCOMPARE(project.list()->size(), 2);
    QCOMPARE(refreshed.count(), 0);

    prompter().answer(QMessageBox::Yes, [](const RecordedPrompt& p) {
      QCOMPARE(p.title, QString("Confirm"));
      QCOMPARE(p.text, QString("Are you sure you want to delete table lookup [AGE] from the list"));
      QCOMPARE(p.buttons, QMessageBox::Yes | QMessageBox::No);
    });
    child<QPushButton>(dock, "bDeleteFile")->click();
    QCOMPARE(shownIds(dock), QStringList{"SEX"});
    QCOMPARE(project.describe(), QStringList{"SEX|||,"});
    QCOMPARE(refreshed.count(), 1);
    QStringList left;
    for (const TVpVariable* kept : *person->getVariables()) left << kept->getName() + ":" + kept->getVarType();
    QCOMPARE(left, QStringList({"AGE:INTEGER", "SEX:INTEGER"}));
    // The fields move on to the entry that remains, so the next Delete needs no click.
    QCOMPARE(edit(dock, "etID")->text(), QString("SEX"));

    // SEX has no lookup variable: the ordinary SEX stays, and the fields empty out.
    prompter().answer(QMessageBox::Yes);
    child<QPushButton>(dock, "bDeleteFile")->click();
    QVERIFY(project.list()->isEmpty());
    QCOMPARE(person->getVariables()->size(), 2);
    // The signal comes after each confirmed deletion, even when no variable was removed with the
    // entry.
    QCOMPARE(refreshed.count(), 2);
    QVERIFY(!lowerGroupsEnabled(dock));
    QVERIFY(edit(dock, "etID")->text().isEmpty());
    QVERIFY(dock.currentLookup() == nullptr);
    // The deletion took this variable out of PERSON without freeing it, so releasing the root no
    // longer reaches it and it needs its own release.
    vortest::admin::releaseTree(lookupAge);
    vortest::admin::releaseTree(root);
  }

  void aMissingFileOpensNoReport() {
    ProjectLookups project;
    project.add("codes", ";", "/nowhere/codes.txt");
    LookupTableProperties dock(project.list());
    prompter().answer(QMessageBox::Ok, [](const RecordedPrompt& p) {
      QCOMPARE(p.icon, QMessageBox::Critical);
      QCOMPARE(p.title, QString("LookupProperties"));
      QCOMPARE(p.text, QString("Data File [/nowhere/codes.txt] does not exist in lookup [codes]"));
    });
    QVERIFY(dock.startLookupCheck(CONSISTENCY_ALL) == nullptr);
    // A null result alone would not rule out a report window left open, so the top-level widgets
    // are searched as well.
    for (QWidget* widget : QApplication::topLevelWidgets()) QVERIFY(qobject_cast<ReportLookups*>(widget) == nullptr);
  }

  void longPathsAreShortened() {
    // Split at its separators, a path keeps its first two pieces and the file name: "", home, ...,
    // codes.txt gives "/home/.../codes.txt", and C:, data, ..., codes.txt keeps its backslashes.
    // The last three paths have nothing between those pieces, so they stay whole even at width 40.
    const struct {
      const char* path;
      const char* narrow;
    } cases[] = {
        {"/home/ana/data/lookups/2020/codes.txt", "/home/.../codes.txt"},
        {"C:\\data\\lookups\\2020\\codes.txt", "C:\\data\\...\\codes.txt"},
        {"data/lookups/2020/codes.txt", "data/lookups/.../codes.txt"},
        {"/data/codes-of-the-whole-country.txt", "/data/codes-of-the-whole-country.txt"},
        {"/codes-of-the-whole-country.txt", "/codes-of-the-whole-country.txt"},
        {"codes-of-the-whole-country.txt", "codes-of-the-whole-country.txt"},
    };
    for (const auto& c : cases) {
      QCOMPARE(LookupTableProperties::shortenPath(c.path, 40), QString(c.narrow));
      QCOMPARE(LookupTableProperties::shortenPath(c.path, 2000), QString(c.path));
    }
  }

  void aNarrowDockStillChecksTheWholePath() {
    ScratchDir dir;
    const QString file = QString::fromStdString(dir.write("codes.txt", "A;1\nB;1\n"));
    ProjectLookups project;
    project.add("codes", ";", file);
    LookupTableProperties dock(project.list());
    dock.show();
    dock.resize(60, 400);
    // Makes sure that the path cannot fit, otherwise the check for "..." below would prove nothing
    // about shortening.
    QVERIFY(dock.width() < QFontMetrics(dock.font()).horizontalAdvance(file));
    QVERIFY(edit(dock, "etDataFile")->text().contains("..."));
    QCOMPARE(edit(dock, "etDataFile")->toolTip(), file);
    std::unique_ptr<ReportLookups> report(dock.startLookupCheck(FREQUENCY_FIELD));
    QVERIFY(report != nullptr);
    // The field shows only the shortened text, so the check must take its path from elsewhere than
    // the visible text.
    QCOMPARE(report->checkResult()->dataFileValue(), file);
    QCOMPARE(report->cellText(8, 1), QString("1"));
    // Both lines of the file have 1 after the semicolon, so the value 1 in column 1 has the count
    // 2 in column 3.
    QCOMPARE(report->cellText(8, 3), QString("2"));
  }

  void theCheckMenuStartsEachKind() {
    ScratchDir dir;
    const QString file = QString::fromStdString(dir.write("codes.txt", "A;x\nAB;y\n"));
    ProjectLookups project;
    project.add("codes", ";", file);
    LookupTableProperties dock(project.list());
    std::unique_ptr<QMenu> menu(dock.buildCheckMenu());
    QStringList texts;
    for (QAction* action : menu->actions()) texts << action->text();
    QCOMPARE(texts, QStringList({"Frequency Field", "Consistency check", "All"}));
    // In the order of the menu's actions, so that index i pairs an action with the kind it must
    // start.
    const econsistencyCheck kinds[] = {FREQUENCY_FIELD, CONSISTENCY_CHECK, CONSISTENCY_ALL};
    for (int i = 0; i < 3; ++i) {
      menu->actions().at(i)->trigger();
      ReportLookups* opened = nullptr;
      // trigger returns nothing, so the report is found among the top-level widgets. Deleting it
      // at the end of the round keeps the next round from finding the old one.
      for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* report = qobject_cast<ReportLookups*>(widget)) opened = report;
      QVERIFY(opened != nullptr);
      QCOMPARE(opened->checkResult()->getConsistency(), kinds[i]);
      QCOMPARE(opened->checkResult()->idValue(), QString("codes"));
      delete opened;
    }
  }

  void theFileChooserStartsInDocumentsAndRemembersTheFile() {
    ScratchDir dir;
    const QString file = QString::fromStdString(dir.write("codes.dat", "A 1\n"));
    ProjectLookups project;
    project.add("codes", " ");
    LookupTableProperties dock(project.list());
    Preferences* preferences = Preferences::instance();
    // A lookup directory is already remembered here, yet the first choice must still open in the
    // documents folder.
    preferences->setLastDirectoryLookup("/srv/lookups");
    prompter().answer(file, [preferences](const RecordedPrompt& p) {
      QCOMPARE(p.kind, QString("openFileName"));
      QCOMPARE(p.title, QString("Open"));
      QCOMPARE(p.folder, preferences->getDocumentsLocation());
      QCOMPARE(p.filters, QString("Data File (*.dat *.DAT *.txt *.TXT)"));
    });
    child<QPushButton>(dock, "bDataFile")->click();
    QCOMPARE(project.list()->at(0)->getFile(), file);
    QVERIFY(child<QCheckBox>(dock, "chkIsOnDisk")->isChecked());
    // What is remembered is the full path of the file, not its folder.
    QCOMPARE(preferences->getLastDirectoryLookup(), file);
    // A remembered file is where the next choice starts; a cancelled one changes nothing.
    prompter().answer(QString(), [file](const RecordedPrompt& p) { QCOMPARE(p.folder, file); });
    child<QPushButton>(dock, "bDataFile")->click();
    QCOMPARE(project.list()->at(0)->getFile(), file);
  }

  void draggedEntriesBecomeLookupVariables() {
    ProjectLookups project;
    project.add("PROVNAME", ";", QString(), "Province names");
    LookupTableProperties dock(project.list());
    QAbstractItemModel* model = dock.listView()->model();
    // mimeData returns a new object that the caller owns. The same payload serves both drops
    // below.
    std::unique_ptr<QMimeData> payload(model->mimeData({model->index(0, 0)}));
    auto* root = new TVpEntity();
    auto* province = new TVpEntity();
    province->setName("PROVINCE");
    // Only this entity is made selectable; block is left as it is, and that decides which drop is
    // accepted.
    province->setSelectable(true);
    auto* block = new TVpEntity();
    block->setName("BLOCK");
    root->addChildren(province);
    root->addChildren(block);
    VariableDiccionaryModel variables(nullptr, province, root);
    // Row -1 with an invalid parent stands for a drop that is not aimed at a particular row.
    QVERIFY(variables.dropMimeData(payload.get(), Qt::CopyAction, -1, 0, QModelIndex()));
    QCOMPARE(province->getVariables()->size(), 1);
    const TVpVariable* made = province->getVariables()->at(0);
    QCOMPARE(made->getName(), QString("PROVNAME"));
    QCOMPARE(made->getLabel(), QString("Province names"));
    QCOMPARE(made->getVarType(), QString("STRING"));
    QVERIFY(made->getMetadataVariables()->getLookup());

    VariableDiccionaryModel refused(nullptr, block, root);
    prompter().answer(QMessageBox::Ok, [](const RecordedPrompt& p) {
      QCOMPARE(p.text, QString("A lookup variable can only go to a selectable entity."));
    });
    // The drop reports true even when it is refused, so the refusal shows only in the message and
    // in the list that stays empty.
    QVERIFY(refused.dropMimeData(payload.get(), Qt::CopyAction, -1, 0, QModelIndex()));
    QVERIFY(block->getVariables()->isEmpty());
    vortest::admin::releaseTree(root);
  }

  void theMainWindowDocksOneLookupDockOnTheRight() {
    MainWindow window;
    window.newProjectForm();
    AdminGlobals::getLookups()->append(new LookupDictionary());
    AdminGlobals::getLookups()->last()->setName("codes");
    window.doOpenLookupFile();
    // The second call must reuse the dock of the first, which the count below checks.
    window.doOpenLookupFile();
    QList<QDockWidget*> docks;
    for (QDockWidget* dock : window.findChildren<QDockWidget*>())
      if (dock->objectName() == "Lookup Properties") docks << dock;
    QCOMPARE(docks.size(), 1);
    QCOMPARE(window.dockWidgetArea(docks[0]), Qt::RightDockWidgetArea);
    QCOMPARE(qobject_cast<LookupTableProperties*>(docks[0])->currentLookup()->getId(), QString("codes"));
    // A deletion makes the dictionary window select its first entity, which builds the variables.
    QVERIFY(window.findChild<QDockWidget*>("Variables") == nullptr);
    // Emitted by hand in place of a deletion. No Variables dock exists just before, so the one
    // found afterwards comes from this signal.
    emit qobject_cast<LookupTableProperties*>(docks[0])->callRefressVariable();
    QVERIFY(window.findChild<QDockWidget*>("Variables") != nullptr);
    QCOMPARE(AdminGlobals::getSelectedEntity(), AdminGlobals::getRootEntity());
  }
};

// The class is declared in a source file, so the .moc file included below has to bring in the code
// that Q_OBJECT needs.
VORX_GUI_TEST_MAIN(AdminLookupsDockTest)
#include "admin_lookups_dock_test.moc"
