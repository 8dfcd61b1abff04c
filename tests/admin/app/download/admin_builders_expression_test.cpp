// The expression builder over the administration tool's dictionary records: what double clicks
// insert, what Save and Cancel hand back, that sorting never reorders the records, the Help
// placeholder, and that every insertion compiles on the same tree written as a JSON dictionary.
#include <QAction>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QSignalSpy>
#include <QtTest/QtTest>

#include "../../../gui/builders/expression_builder_fixture.h"
#include "admin_builders_fixture.h"
#include "admin_expression_builder.h"
#include "builders/func_tool_button.h"
#include "builders/sort_tool_button.h"
#include "builders/tool_tip_button_menu.h"
#include "business/process_dictionary_business.h"
#include "gui_engine.h"
#include "gui_test_main.h"
#include "scratch_dir.h"

using namespace adminbuilders;
using builderfixture::click;
using builderfixture::doubleClick;
using builderfixture::rows;
using vortest::gui::prompter;

namespace {

// The admin builder over `tree`, shown; deleted at the end of the scope unless it closed.
class AdminOpened {
 public:
  // The wait's result is stored instead of being checked here, so a test that needs a visible
  // window asks exposed(). The default text leaves the expression box empty, and the insertion
  // tests count on that.
  AdminOpened(const AdminTree& tree, const QString& text = QString())
      : builder_(newAdminExpressionBuilder(text, tree.entities)) {
    builder_->show();
    exposed_ = QTest::qWaitForWindowExposed(builder_);
  }
  // The QPointer turns null when Save or Cancel has already destroyed the builder, and deleting
  // null does nothing, so the builder is never deleted twice.
  ~AdminOpened() { delete builder_.data(); }
  AdminOpened(const AdminOpened&) = delete;
  AdminOpened& operator=(const AdminOpened&) = delete;

  ExpressionBuilder* operator->() const { return builder_.data(); }
  bool alive() const { return !builder_.isNull(); }
  bool exposed() const { return exposed_; }
  // Widgets and actions are found by object name. findChild returns null for an unknown name, so
  // renaming one in the builder makes these accessors hand back null.
  QPlainTextEdit* box() const { return builder_->findChild<QPlainTextEdit*>("tvExpression"); }
  QString text() const { return box()->toPlainText(); }
  QListView* entities() const { return builder_->findChild<QListView*>("lvEntities"); }
  QListView* variables() const { return builder_->findChild<QListView*>("lvVariables"); }
  QListView* categories() const { return builder_->findChild<QListView*>("lvCategories"); }
  QAction* action(const char* name) const { return builder_->findChild<QAction*>(name); }

 private:
  QPointer<ExpressionBuilder> builder_;
  bool exposed_ = false;
};

QStringList names(const QList<TVpVariable*>& variables) {
  QStringList list;
  for (const TVpVariable* variable : variables) list << variable->getName();
  return list;
}

// The tree as the engine reads a JSON dictionary, written by the tool's own writer.
QString writeDictionary(const AdminTree& tree, const ScratchDir& scratch) {
  // The tree writer fills only the "root" object; the "general" and "metadata" sections beside it
  // are supplied by hand further down.
  QJsonObject root;
  ProcessDictionaryBusiness().getStructuraTreeRootToJson(tree.root, &root);
  const QString path = QString::fromStdString(scratch.path("admin_tree.json"));
  QFile file(path);
  // An empty path is the failure signal, which the caller must check before compiling against it.
  if (!file.open(QIODevice::WriteOnly)) return QString();
  const QJsonObject general{{"name", "admin"}, {"label", "Admin tree"}, {"author", "tests"},
                            {"created", "20260101"}, {"updated", "20260101"}};
  const QJsonObject metadata{{"datasource", QJsonObject{{"file", "admin.dat"}, {"type", "CSPRO"}}}};
  // The file is flushed and closed when `file` goes out of scope at the return, so the engine
  // finds the complete dictionary under the returned path.
  file.write(QJsonDocument(QJsonObject{{"general", general}, {"metadata", metadata}, {"root", root}}).toJson());
  return path;
}

}  // namespace

class AdminBuildersExpressionTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { prompter().reset(); }
  // An answer still queued means that an expected prompt never appeared. This is what fails the
  // Help test if no box is shown, since that test counts no prompts itself.
  void cleanup() { QCOMPARE(prompter().answersLeft(), 0); }

  void theSnapshotFollowsTheRecordsInTheGivenOrder() {
    AdminTree tree;
    // PERSON is passed before COUNTRY, the reverse of their order in the tree, so the result can
    // match only if it follows the list it was given.
    const ExpressionEntityList list = adminExpressionEntities({tree.person, tree.root});
    QCOMPARE(list.size(), 2);
    QCOMPARE(list.at(0).name, QString("PERSON"));
    QCOMPARE(list.at(1).name, QString("COUNTRY"));
    const ExpressionVariable& sex = list.at(0).variables.at(0);
    QCOMPARE(sex.entity, QString("PERSON"));
    QCOMPARE(sex.type, VAR_TYPE_INTEGER);
    QCOMPARE(sex.categories.size(), 2);
    QCOMPARE(sex.categories.at(1).value, QString("2"));
    QCOMPARE(sex.categories.at(1).label, QString("Female"));
    // PROVCODE is declared "STRING" in the fixture, the counterpart of the INTEGER type checked
    // for SEX above.
    QCOMPARE(adminExpressionEntities({tree.province}).at(0).variables.at(0).type, VAR_TYPE_STRING);
  }

  void doubleClicksInsertQualifiedNamesAndCodes_data() {
    // The three numbers are list rows, and -1 means that nothing is picked at that level. The last
    // level that isn't -1 gets the double click.
    QTest::addColumn<int>("entity");
    QTest::addColumn<int>("variable");
    QTest::addColumn<int>("category");
    QTest::addColumn<QString>("expected");
    // The expected texts start with a space because the insertion puts one before the name or
    // code, even in an empty box.
    QTest::newRow("entity") << int(kHouseholdRow) << -1 << -1 << " HOUSEHOLD";
    QTest::newRow("variable") << int(kPersonRow) << 0 << -1 << " PERSON.SEX";
    QTest::newRow("numeric category") << int(kPersonRow) << 0 << 0 << " 1";
    // The code of a STRING variable goes in with quotes, which keeps the leading zero of "01" part
    // of the value, while the INTEGER code of SEX above goes in bare.
    QTest::newRow("STRING category quoted") << int(kProvinceRow) << 0 << 0 << " \"01\"";
  }
  void doubleClicksInsertQualifiedNamesAndCodes() {
    QFETCH(int, entity);
    QFETCH(int, variable);
    QFETCH(int, category);
    QFETCH(QString, expected);
    AdminTree tree;
    AdminOpened builder(tree);
    QVERIFY(builder.exposed());
    // The rows follow the order of tree.entities, and the kProvinceRow, kHouseholdRow and
    // kPersonRow constants are valid only as long as this holds.
    QCOMPARE(rows(builder.entities()), QStringList({"COUNTRY", "PROVINCE", "HOUSEHOLD", "PERSON"}));
    if (variable < 0) {
      doubleClick(builder.entities(), entity);
    } else {
      // A single click chooses the entity and fills the variable list, so it has to come before
      // any click on a variable. The same goes for the variable and its categories.
      click(builder.entities(), entity);
      if (category < 0) {
        doubleClick(builder.variables(), variable);
      } else {
        click(builder.variables(), variable);
        doubleClick(builder.categories(), category);
      }
    }
    QCOMPARE(builder.text(), expected);
  }

  void saveHandsTheRawTextBackAndCancelOnlyCloses() {
    AdminTree tree;
    // Both actions end the builder, so each pass opens a new one with new spies.
    for (const bool save : {true, false}) {
      AdminOpened builder(tree, "PERSON.AGE <> 3");
      QSignalSpy filter(builder.operator->(), &ExpressionBuilder::filter);
      QSignalSpy weight(builder.operator->(), &ExpressionBuilder::weight);
      QSignalSpy tally(builder.operator->(), &ExpressionBuilder::tally);
      QSignalSpy expresion(builder.operator->(), &ExpressionBuilder::expresion);
      QSignalSpy closed(builder.operator->(), &ExpressionBuilder::closeExpressionBuilder);
      // The spies count each signal separately and can't tell which came first, so two lambdas
      // append to one shared list to record the relative order.
      QStringList order;
      QObject::connect(builder.operator->(), &ExpressionBuilder::expresion, [&order] { order << "expresion"; });
      QObject::connect(builder.operator->(), &ExpressionBuilder::closeExpressionBuilder, [&order] { order << "close"; });
      builder.action(save ? "actionSave" : "actionCancel")->trigger();
      // The builder goes away while events are processed, so the check polls. The spies keep their
      // recorded arguments after the sender is gone.
      QTRY_VERIFY(!builder.alive());
      QCOMPARE(closed.count(), 1);
      if (save) {
        // Save sends the same unchanged text through four signals, and a receiver may be connected
        // to any one of them, so each must fire exactly once.
        for (QSignalSpy* spy : {&filter, &weight, &tally, &expresion}) {
          QCOMPARE(spy->count(), 1);
          QCOMPARE(spy->at(0).at(0).toString(), QString("PERSON.AGE <> 3"));
        }
        // The text must arrive before the close signal, so that a receiver that reacts to the
        // closing already has the expression.
        QCOMPARE(order, QStringList({"expresion", "close"}));
      } else {
        QCOMPARE(filter.count() + weight.count() + tally.count() + expresion.count(), 0);
      }
    }
  }

  void sortingNeverReordersTheRecords_data() {
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("by name") << "Name" << QStringList({"AGE", "NAME", "SEX"});
    // By label the rows show labels, not names: "First name" is NAME, "Sex" is SEX and "Years of
    // age" is AGE. Neither sorted order equals the tag order SEX, AGE, NAME.
    QTest::newRow("by label") << "Label" << QStringList({"First name", "Sex", "Years of age"});
  }
  void sortingNeverReordersTheRecords() {
    QFETCH(QString, mode);
    QFETCH(QStringList, shown);
    AdminTree tree;
    // Recorded before the builder exists and compared twice later: once while the sorted list is
    // on screen, and once after the builder is gone.
    const QStringList tagOrder = names(*tree.person->getVariables());
    QCOMPARE(tagOrder, QStringList({"SEX", "AGE", "NAME"}));
    {
      AdminOpened builder(tree);
      auto* sort = builder->findChild<SortToolButton*>();
      (mode == "Name" ? sort->byName() : sort->byLabel())->trigger();
      click(builder.entities(), kPersonRow);
      builder.action("actionSort")->trigger();
      QCOMPARE(rows(builder.variables()), shown);
      QCOMPARE(names(*tree.person->getVariables()), tagOrder);
    }
    QCOMPARE(names(*tree.person->getVariables()), tagOrder);
  }

  void helpShowsThePlaceholder() {
    AdminTree tree;
    AdminOpened builder(tree);
    // The answer is queued before the trigger because the box appears during the trigger call.
    prompter().answer(QMessageBox::Ok, [](const vortest::gui::RecordedPrompt& prompt) {
      QCOMPARE(prompt.kind, QString("message"));
      QCOMPARE(prompt.text, QString("HELP CLICKED"));
    });
    builder.action("actionHelp")->trigger();
    QVERIFY(builder.alive());
  }

  // Each pick of the admin lists and each function, placeholders filled, in a FILTER of a table
  // over the same tree as the engine reads it.
  void everyInsertionCompilesOnTheWrittenTree() {
    AdminTree tree;
    // The written dictionary lies in this directory and is read again for each compilation, so the
    // directory must live until the end of the test.
    ScratchDir scratch;
    const QString dictionary = writeDictionary(tree, scratch);
    QVERIFY(!dictionary.isEmpty());
    // Returns the engine's error messages; an empty list means that the filter compiled.
    const auto compiled = [&dictionary](const QString& filter) {
      return vortest::gui::compileWithEngine("TABLE T FREQ PERSON.SEX FILTER " + filter, dictionary);
    };
    // The oracle refuses what the builder must never produce.
    QVERIFY(!compiled("PROVINCE.PROVCODE = 01").isEmpty());

    // `before` is the text the builder opens with and `after` is appended once the pick is
    // inserted. The numbers are rows, with -1 for no pick, as in the double click test.
    struct Pick {
      int entity, variable, category;
      QString before, after;
    };
    // For row 1 of PERSON the double click inserts " PERSON.AGE", and appending " >= 18" gives the
    // complete filter " PERSON.AGE >= 18".
    const QList<Pick> picks = {
        {kHouseholdRow, -1, -1, "CMPCODE(", ") = \"1\""},
        {kPersonRow, 0, -1, "", " > 1"},
        {kPersonRow, 1, -1, "", " >= 18"},
        {kPersonRow, 2, -1, "", " = \"Ana\""},
        {kHouseholdRow, 0, -1, "", " > 0"},
        {kPersonRow, 0, 1, "PERSON.SEX =", ""},
        {kProvinceRow, 0, 0, "PROVINCE.PROVCODE =", ""},
        {kProvinceRow, 0, 1, "PROVINCE.PROVCODE !=", ""},
    };
    for (const Pick& pick : picks) {
      AdminOpened builder(tree, pick.before);
      if (pick.variable < 0) {
        doubleClick(builder.entities(), pick.entity);
      } else {
        click(builder.entities(), pick.entity);
        if (pick.category < 0) {
          doubleClick(builder.variables(), pick.variable);
        } else {
          click(builder.variables(), pick.variable);
          doubleClick(builder.categories(), pick.category);
        }
      }
      // Moves the cursor behind the inserted text first, so the suffix closes the expression
      // wherever the insertion left the cursor.
      builder.box()->moveCursor(QTextCursor::End);
      builder.box()->insertPlainText(pick.after);
      QVERIFY2(compiled(builder.text()).isEmpty(),
               qPrintable(builder.text() + ": " + compiled(builder.text()).join("; ")));
    }

    // The keys include their angle brackets, so "<variable>" doesn't match inside
    // "<string_variable>" and the order of the replacements doesn't matter.
    const QList<QPair<QString, QString>> placeholders = {
        {"<numeric_expression>", "PERSON.AGE"}, {"<string_expression>", "PERSON.NAME"},
        {"<string_variable>", "PERSON.NAME"},   {"<target_string>", "\"a\""},
        {"<variable>", "PERSON.AGE"},           {"<entity>", "HOUSEHOLD"},
        {"<start>", "1"},                       {"<length>", "2"},
        {"<size>", "2"},
    };
    // Stays open during the whole loop because `functions` holds pointers to the actions of its
    // menu.
    AdminOpened probe(tree);
    const QList<QAction*> functions = probe->findChild<FuncToolButton*>()->functionMenu()->actions();
    // With an empty menu the loop below would check nothing and still pass.
    QVERIFY(!functions.isEmpty());
    for (QAction* entry : functions) {
      AdminOpened builder(tree);
      // The probe's actions belong to another builder, so the matching entry is looked up by its
      // text in the new builder and triggered there.
      for (QAction* same : builder->findChild<FuncToolButton*>()->functionMenu()->actions())
        if (same->text() == entry->text()) same->trigger();
      QString text = builder.text();
      for (const auto& [placeholder, name] : placeholders) text.replace(placeholder, name);
      // A remaining '<' reveals a placeholder that the list above doesn't know. A function with a
      // new placeholder needs an entry there.
      QVERIFY2(!text.contains('<'), qPrintable(text));
      // Each function inside a comparison of its own result type.
      const QString probeText = text.trimmed();
      // A function with a logical result compiles alone, a numeric one with "> 0" and a string one
      // with = "a". One accepted form is enough.
      const QStringList candidates = {probeText, probeText + " > 0", probeText + " = \"a\""};
      bool any = false;
      for (const QString& candidate : candidates) any = any || compiled(candidate).isEmpty();
      QVERIFY2(any, qPrintable(probeText + ": " + compiled(probeText + " > 0").join("; ")));
    }
  }
};

VORX_GUI_TEST_MAIN(AdminBuildersExpressionTest)
#include "admin_builders_expression_test.moc"
