// The ribbon's drop-down menus: recent files within the limit, New and Open after them, missing
// recent dictionaries dropped from the menu and from the stored list, and the fixed menus' choices.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QtTest/QtTest>

#include "app_settings.h"
#include "button_menus.h"
#include "gui_test_main.h"
#include "scratch_dir.h"
#include "shell_fixture.h"

using namespace vortest::gui;

namespace {

// The entries in menu order, with "-" for a separator, so one comparison covers texts, order and
// grouping.
QStringList entries(const QMenu& menu) {
  QStringList out;
  for (QAction* action : menu.actions()) out << (action->isSeparator() ? "-" : action->text());
  return out;
}

// Separators get no mark here, unlike in entries(), so this suits menus that consist of file
// entries alone.
QStringList toolTips(const QMenu& menu) {
  QStringList out;
  for (QAction* action : menu.actions()) out << action->toolTip();
  return out;
}

// Gives the first entry whose text matches exactly, or null. Callers trigger the result directly,
// so the text they pass must be in the menu.
QAction* entry(const QMenu& menu, const QString& text) {
  for (QAction* action : menu.actions())
    if (action->text() == text) return action;
  return nullptr;
}

// Numbering starts at 0: paths(3) ends with /p/2.spc. A shorter list is the beginning of a longer
// one, which lets paths(10) stand for the first ten of paths(14).
QStringList paths(int count) {
  QStringList out;
  for (int i = 0; i < count; ++i) out << QString("/p/%1.spc").arg(i);
  return out;
}

}  // namespace

class ButtonMenusTest : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test runs this once, before the other slots, so the shell is up before any menu is made.
  void initTestCase() { startShell(); }

  // Qt Test runs this before each test and each data row, so a limit of 3 or 2 set by one row does
  // not carry over into the next.
  void init() { appSettings().setSetting("maxLastFiles", 10); }

  void recentFilesComeFirstWithinTheLimit_data() {
    QTest::addColumn<int>("limit");
    QTest::addColumn<QStringList>("recent");
    QTest::addColumn<QStringList>("expected");
    // Without recent files the separator goes too, and the menu starts with New.
    QTest::newRow("none") << 10 << QStringList() << QStringList{"New", "Open"};
    QTest::newRow("three") << 10 << paths(3) << QStringList{"/p/0.spc", "/p/1.spc", "/p/2.spc", "-", "New", "Open"};
    QTest::newRow("fourteen, ten shown") << 10 << paths(14) << (paths(10) << "-" << "New" << "Open");
    QTest::newRow("limit three") << 3 << paths(5) << (paths(3) << "-" << "New" << "Open");
  }

  void recentFilesComeFirstWithinTheLimit() {
    QFETCH(int, limit);
    QFETCH(QStringList, recent);
    QFETCH(QStringList, expected);
    // The limit is not an argument of the menu but comes from the settings, so it has to be stored
    // before the menu is made.
    appSettings().setSetting("maxLastFiles", limit);
    ProgramsButtonMenu menu(nullptr, recent);
    QCOMPARE(entries(menu), expected);
    // The menu's own list is cut like its entries: five files with a limit of 3 leave the first
    // three. A list shorter than the limit stays whole.
    QCOMPARE(menu.fileList(), recent.mid(0, limit));
  }

  void choicesBecomeSignals() {
    SelectionsButtonMenu menu(nullptr, {"/s/a.json", "/s/b.json"});
    QSignalSpy chosen(&menu, &SelectionsButtonMenu::optionClicked);
    QSignalSpy made(&menu, &SelectionsButtonMenu::newSelection);
    QSignalSpy opened(&menu, &SelectionsButtonMenu::openSelection);
    entry(menu, "/s/b.json")->trigger();
    entry(menu, "New")->trigger();
    entry(menu, "Open")->trigger();
    // Counted after all three triggers, so New and Open are shown not to send optionClicked as
    // well.
    QCOMPARE(chosen.size(), 1);
    // The signal carries the place in the recent list counted from 0, so the second file gives 1.
    QCOMPARE(chosen.first().first().toInt(), 1);
    QCOMPARE(made.size(), 1);
    QCOMPARE(opened.size(), 1);

    MapsButtonMenu maps(nullptr, {});
    QSignalSpy newMap(&maps, &MapsButtonMenu::newMap);
    entry(maps, "New")->trigger();
    QCOMPARE(newMap.size(), 1);
  }

  // The recent list is a, b, c in each row; "existing" names the files really created, "shown" the
  // menu's entries and "stored" what remains in the settings.
  void missingDictionariesAreDropped_data() {
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<int>("limit");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("stored");
    QTest::newRow("b gone") << QStringList{"a", "c"} << 10 << QStringList{"a", "c"} << QStringList{"a", "c"};
    QTest::newRow("b and c gone") << QStringList{"a"} << 10 << QStringList{"a"} << QStringList{"a"};
    QTest::newRow("all there") << QStringList{"a", "b", "c"} << 10 << QStringList{"a", "b", "c"}
                               << QStringList{"a", "b", "c"};
    // With a limit of 2, a and b are looked at and b is dropped. File c is missing too, but it
    // stays in the stored list, and it does not move up into the place b left.
    QTest::newRow("c beyond the limit is not examined")
        << QStringList{"a"} << 2 << QStringList{"a"} << QStringList{"a", "c"};
  }

  void missingDictionariesAreDropped() {
    QFETCH(QStringList, existing);
    QFETCH(int, limit);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, stored);
    ScratchDir scratch;
    const QString folder = QString::fromStdString(scratch.path());
    auto path = [&folder](const QString& name) { return folder + "/" + name + ".vxdb"; };
    // Opening for writing creates an empty file, which is enough for the menu to count the
    // dictionary as present.
    for (const QString& name : existing) {
      QFile file(path(name));
      QVERIFY(file.open(QIODevice::WriteOnly));
    }
    appSettings().setSetting("maxLastFiles", limit);
    // Each path is followed by "*", the last one too, so the split below yields four parts for
    // three paths. The empty fourth part must not become an entry.
    const QString list = path("a") + "*" + path("b") + "*" + path("c") + "*";
    // The same list is stored beforehand because making the menu also rewrites the stored one,
    // which is checked below.
    appSettings().storeRecentFiles("openedDictionary", list, "dictionary");

    OpenDictionaryButtonMenu menu(nullptr, list.split("*"));
    QStringList expectedEntries, expectedStore;
    // The tool tips show native separators, while the stored list keeps the paths as they were
    // written.
    for (const QString& name : shown) expectedEntries << QDir::toNativeSeparators(path(name));
    for (const QString& name : stored) expectedStore << path(name) + "*";
    QCOMPARE(toolTips(menu), expectedEntries);  // the texts are shortened
    QCOMPARE(appSettings().getStoredValue("openedDictionary", "dictionary", QString()).toString(),
             expectedStore.join(""));

    QSignalSpy numbers(&menu, &OpenDictionaryButtonMenu::optionClicked);
    QSignalSpy selected(&menu, &OpenDictionaryButtonMenu::dictionarySelected);
    menu.actions().last()->trigger();
    // The number counts the entries shown, not the list passed in: with b gone, c is sent as 1
    // although it was third in the list.
    QCOMPARE(numbers.first().first().toInt(), shown.size() - 1);
    QCOMPARE(selected.first().first().toString(), expectedEntries.last());
  }

  // A database listed twice, as written or spelled another way, is offered once, and opening it
  // again keeps one entry for it.
  void aDictionaryListedTwiceIsOfferedOnce() {
    ScratchDir scratch;
    const QString folder = QString::fromStdString(scratch.path());
    for (const char* name : {"a", "b"}) {
      QFile file(folder + "/" + name + ".vxdb");
      QVERIFY(file.open(QIODevice::WriteOnly));
    }
    appSettings().setSetting("maxLastFiles", 10);
    const QString a = folder + "/a.vxdb";
    const QString b = folder + "/b.vxdb";
    // Four parts name two files: a as written, a through "/./", b, and a again. The first spelling
    // of a is the one kept, in its place before b.
    const QString list = a + "*" + folder + "/./a.vxdb*" + b + "*" + a + "*";
    appSettings().storeRecentFiles("openedDictionary", list, "dictionary");
    OpenDictionaryButtonMenu menu(nullptr, list.split("*"));
    QCOMPARE(toolTips(menu), (QStringList{QDir::toNativeSeparators(a), QDir::toNativeSeparators(b)}));
    QCOMPARE(appSettings().getStoredValue("openedDictionary", "dictionary", QString()).toString(), a + "*" + b + "*");
    // The double slash is another spelling of b. The entry moves to the front in the new spelling
    // and replaces the old one instead of joining it.
    appSettings().addRecentFile(folder + "//b.vxdb", "openedDictionary", "dictionary");
    QCOMPARE(appSettings().getStoredValue("openedDictionary", "dictionary", QString()).toString(),
             folder + "//b.vxdb*" + a + "*");
  }

  void fixedMenusEmitOrAnnounce() {
    FunctionsButtonMenu functions(nullptr);
    QCOMPARE(entries(functions), (QStringList{"Average", "Median", "Maximum", "Minimum"}));
    QSignalSpy median(&functions, &FunctionsButtonMenu::median);
    entry(functions, "Median")->trigger();
    QCOMPARE(median.size(), 1);

    NewProjectButtonMenu project(nullptr);
    QCOMPARE(entries(project), (QStringList{"Custom", "Standard", "Wizard"}));
    QSignalSpy wizard(&project, &NewProjectButtonMenu::wizard);
    entry(project, "Wizard")->trigger();
    QCOMPARE(wizard.size(), 1);

    NewFileButtonMenu files(nullptr);
    // The answer is queued before the entry is triggered, so that it is waiting when the message
    // appears. The function given with it checks that message.
    prompter().answer(QMessageBox::Ok, [](const RecordedPrompt& prompt) {
      QCOMPARE(prompt.title, QString("Information"));
      QCOMPARE(prompt.text, QString("\"New graph style\": this function is not part of this version."));
    });
    entry(files, "Graph Style")->trigger();
    ExistingFileButtonMenu existing(nullptr);
    prompter().answer(QMessageBox::Ok, [](const RecordedPrompt& prompt) {
      QCOMPARE(prompt.text, QString("\"Import V+TB Map Composition\": this function is not part of this version."));
    });
    entry(existing, "Import V+TB Map Composition")->trigger();
    TableStylesButtonMenu tables(nullptr);
    prompter().answer(QMessageBox::Ok, [](const RecordedPrompt& prompt) {
      QCOMPARE(prompt.text, QString("\"Open table style\": this function is not part of this version."));
    });
    entry(tables, "Open")->trigger();
    // The checks on the messages run inside the queued answers, so a message that never came would
    // skip its check unnoticed. No answers left means all three were used.
    QCOMPARE(prompter().answersLeft(), 0);
  }
};

VORX_GUI_TEST_MAIN(ButtonMenusTest)
#include "button_menus_test.moc"
