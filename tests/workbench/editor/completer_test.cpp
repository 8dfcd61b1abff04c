// The completers: prefixes over the reserved words, the command list and word files.
#include <QAbstractItemModel>
#include <QApplication>
#include <QCompleter>
#include <QtTest/QtTest>

#include "editor_resources.h"
#include "gui_test_main.h"
#include "qvorx_completer.h"
#include "vortab_completer.h"

namespace {

// Compares what QVorxCompleter and VortabCompleter offer for a prefix, and which words they hold
// after construction, after a word file and after setWords. One helper walks the filtered
// completions of a prefix, the other reads the whole model behind the completer. For
// VortabCompleter, words() and the model are separate state: later loads replace the model while
// words() keeps the list from construction.
QStringList completions(QCompleter& completer, const QString& prefix) {
  completer.setCompletionPrefix(prefix);
  QStringList found;
  // setCurrentRow returns false past the last match, which ends the loop; with no match it fails
  // at row 0 and the list stays empty.
  for (int row = 0; completer.setCurrentRow(row); ++row) found << completer.currentCompletion();
  return found;
}

// A completer without a model and one with an empty model both give an empty list, so tests that
// care about the difference check the pointer too.
QStringList modelRows(const QCompleter& completer) {
  QStringList rows;
  const QAbstractItemModel* model = completer.model();
  if (model == nullptr) return rows;
  for (int row = 0; row < model->rowCount(); ++row) rows << model->index(row, 0).data().toString();
  return rows;
}

}  // namespace

class CompleterTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { vorxeditor::initResources(); }

  void prefixes_data() {
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QStringList>("words");
    QTest::newRow("su, sum out of the engine's order") << "su" << QStringList({"substr", "sum"});
    QTest::newRow("vor, after recode in the engine's order") << "vor" << QStringList({"vorcode", "vorlabel"});
    QTest::newRow("sy") << "sy" << QStringList({"systematic"});
    QTest::newRow("capitals") << "SU" << QStringList({"substr", "sum"});
    QTest::newRow("no word") << "zz" << QStringList();
  }
  void prefixes() {
    QFETCH(QString, prefix);
    QFETCH(QStringList, words);
    QVorxCompleter code;
    QCOMPARE(completions(code, prefix), words);
    VortabCompleter configurable;
    // Built without arguments, the configurable completer has to offer the same reserved words as
    // the code completer.
    QCOMPARE(completions(configurable, prefix), words);
  }

  void settings() {
    QVorxCompleter code;
    QVERIFY(code.wrapAround());
    QCOMPARE(code.modelSorting(), QCompleter::CaseInsensitivelySortedModel);
    QCOMPARE(code.caseSensitivity(), Qt::CaseInsensitive);
    // The completer owns its model, so the two are destroyed together.
    QCOMPARE(code.model()->parent(), &code);
    VortabCompleter unwrapped(QStringList{"b", "a"}, false);
    QVERIFY(!unwrapped.wrapAround());
    // Passing a list to the constructor does not build a model yet.
    QCOMPARE(unwrapped.model(), nullptr);
  }

  void commandList() {
    VortabCompleter commands(QStringList(), false);
    commands.loadWordFile(":/resources/commandlist.txt");
    QCOMPARE(modelRows(commands), QStringList({"None", "RUNDEF command", "DEFINE command", "TABLE command",
                                               "EXECUTE command", "DEFINE options", "TABLE options",
                                               "EXPRESSION options", ""}));
    // No override cursor may remain after loading, or the whole application would keep showing it.
    QCOMPARE(QApplication::overrideCursor(), nullptr);
  }

  void missingWordFile() {
    VortabCompleter commands(QStringList{"kept"}, false);
    commands.loadWordFile(vortest::gui::privateFolder() + "/no-such-file.txt");
    // A file that cannot be read still leaves a model, an empty one, and the constructor's words
    // survive.
    QVERIFY(commands.model() != nullptr);
    QCOMPARE(modelRows(commands), QStringList());
    QCOMPARE(QApplication::overrideCursor(), nullptr);
    QCOMPARE(commands.words(), QStringList({"kept"}));
  }

  void setWordsKeepsTheFirstList() {
    VortabCompleter completer(QStringList{"alpha", "beta"}, true);
    completer.setWords({"gamma"});
    QCOMPARE(modelRows(completer), QStringList({"gamma"}));
    QCOMPARE(completer.words(), QStringList({"alpha", "beta"}));

    VortabCompleter reserved;
    // Pins the number of reserved words, so it has to change together with that list.
    QCOMPARE(reserved.words().size(), 126);
    QCOMPARE(reserved.words(), modelRows(reserved));
    reserved.setWords({"x"});
    QCOMPARE(reserved.words(), QVorxCompleter::sortedReservedWords());
  }
};

VORX_GUI_TEST_MAIN(CompleterTest)
#include "completer_test.moc"
