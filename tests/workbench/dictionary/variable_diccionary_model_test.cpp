// The variables table model and its proxy: cells, icons, the name checks of edits, tag padding,
// the variable items it drags, filtering and sorting.
#include <QAbstractItemModelTester>
#include <QJsonDocument>
#include <QMimeData>
#include <QSignalSpy>
#include <QtTest/QtTest>

#include <memory>

#include "gui_test_main.h"
#include "model_fixtures.h"
#include "models_resources.h"
#include "variable_diccionary_model.h"
#include "variables_dictionary_proxy_model.h"

using namespace dictfixture;
using namespace vortest::gui;

namespace {

// Checks the table of an entity's variables and its proxy: the five cells of a row, the icons, the
// checks that an edit must pass, the drag payload, sorting and filtering. Most tests load the
// census and place the model over PERSON with the census root beside it, because names are
// compared across the whole dictionary; the others build a small entity by hand. Refused edits
// open message boxes, which a shared prompter answers and records. Expected answers must be queued
// before the edit, and promptLines() then turns the record into "title: text" lines.
QStringList promptLines() {
  QStringList lines;
  for (const RecordedPrompt& prompt : prompter().prompts()) lines << prompt.title + ": " + prompt.text;
  return lines;
}

// QIcon has no equality operator, so icons are compared by the pixels they draw at one fixed size.
QImage iconImage(const QVariant& icon) { return icon.value<QIcon>().pixmap(24, 24).toImage(); }

QStringList columnTexts(const QAbstractItemModel& model, int column) {
  QStringList texts;
  for (int row = 0; row < model.rowCount(); ++row) texts << model.index(row, column).data().toString();
  return texts;
}

}  // namespace

class VariableDiccionaryModelTest : public QObject {
  Q_OBJECT

 private slots:
  // The icon paths under ":/icons" can be found only once the resources are registered, so this
  // runs before the first test.
  void initTestCase() { workbench_dictionary_models::initResources(); }
  // The prompter is shared by the tests, and this runs before every data row too, so the prompts
  // of one row never count in the next.
  void init() { prompter().reset(); }

  void passesTheModelTesterWithItsProxy() {
    LoadedTree census("language/census.json");
    VariableDiccionaryModel model(nullptr, census.find("PERSON"), &census.root);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    VariablesDictionaryProxyModel proxy;
    proxy.setSourceModel(&model);
    QAbstractItemModelTester proxyTester(&proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);
    proxy.sort(1);
    // Leaves one of PERSON's four variables, while the tester keeps checking the proxy through the
    // sort and the filter.
    proxy.setFilterRegularExpression("SCHOOL");
    QCOMPARE(proxy.rowCount(), 1);
  }

  void showsFiveColumns() {
    LoadedTree census("language/census.json");
    VariableDiccionaryModel model(nullptr, census.find("PERSON"), &census.root);
    const QModelIndex age = model.index(0, 0);
    QCOMPARE(model.rowCount(), 4);
    // A table has no rows below a cell; the index with a parent, two lines on, is invalid for the
    // same reason.
    QCOMPARE(model.rowCount(age), 0);
    QCOMPARE(model.index(4, 0), QModelIndex());
    QCOMPARE(model.index(0, 0, age), QModelIndex());
    QStringList cells;
    for (int column = 0; column < 5; ++column) cells << model.index(0, column).data(Qt::EditRole).toString();
    // AGE has no group, and its tag 0 shows as a single digit because no tag width was set on this
    // model.
    QCOMPARE(cells, (QStringList{"AGE", "EDAD", "", "Age in years", "0"}));
    QStringList headers;
    for (int section = 0; section < 5; ++section) headers << model.headerData(section, Qt::Horizontal).toString();
    QCOMPARE(headers, (QStringList{"Name", "Alias", "Group", "Label", "Tag"}));
    QCOMPARE(model.headerData(0, Qt::Vertical), QVariant());
    QCOMPARE(model.flags(age), Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable | Qt::ItemIsDragEnabled |
                                   Qt::ItemIsDropEnabled);
    QCOMPARE(model.flags(QModelIndex()), Qt::NoItemFlags);
    // Only the name column is asked for icons elsewhere; the alias column has none.
    QCOMPARE(model.index(0, 1).data(Qt::DecorationRole), QVariant());
  }

  void padsTagsToTheDigitsOfTheDictionarysVariables_data() {
    QTest::addColumn<int>("variables");
    QTest::addColumn<QString>("tag");
    QTest::newRow("9") << 9 << "7";
    // Ten variables need two digits, so the tag 7 gets one zero in front. With nine, one digit is
    // enough.
    QTest::newRow("10") << 10 << "07";
    QTest::newRow("1234") << 1234 << "0007";
    // The width follows the number of digits, not the number itself: 1500 pads like 1234.
    QTest::newRow("1500") << 1500 << "0007";
  }
  void padsTagsToTheDigitsOfTheDictionarysVariables() {
    QFETCH(int, variables);
    QFETCH(QString, tag);
    TVpEntity root;
    root.setName("ROOT");
    root.setLevel(1);
    TVpEntity* first = addEntity(root, "FIRST");
    TVpEntity* second = addEntity(*first, "SECOND");
    // Even numbers go to SECOND and odd ones to FIRST, so no entity holds the whole count. With 10
    // variables each holds 5, and a width taken from one entity would give "7" instead of "07".
    // The count must also reach SECOND, which lies two levels below the root.
    for (int i = 0; i < variables; ++i) addVariable(i % 2 ? *first : *second, QString("V%1").arg(i), "INTEGER");
    second->getVariables()->at(0)->setTag(7);
    VariableDiccionaryModel model(nullptr, second, &root);
    // The width is worked out from the root and handed to the model, which is built over SECOND
    // alone.
    model.setTagWidth(VariableDiccionaryModel::tagWidthOf(&root));
    QCOMPARE(model.index(0, 4).data().toString(), tag);
  }

  void showsTheIconOfEachKind_data() {
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("icon");
    // For the code, weight and label variables the entity's references decide the icon, ahead of
    // the type: this STRING does not get the string icon.
    QTest::newRow("code") << "STRING" << "CODE" << "48px-Entity-code.png";
    QTest::newRow("string weight") << "STRING" << "WEIGHT" << "48px-Entity-weight.png";
    QTest::newRow("real weight") << "REAL" << "WEIGHT" << "48px-Entity-weight.png";
    QTest::newRow("label") << "STRING" << "TITLE" << "48px-Entity-label.png";
    // The type is recognised in small letters and with blanks around it.
    QTest::newRow("string") << " string " << "OTHER" << "48px-Variable-string.png";
    QTest::newRow("integer") << "INTEGER" << "OTHER" << "48px-Variable-integer.png";
    QTest::newRow("real") << "REAL" << "OTHER" << "48px-Variable-decimal.png";
    QTest::newRow("boolean") << "BOOLEAN" << "OTHER" << "48px-Variable-bool.png";
    QTest::newRow("none") << "NONE" << "OTHER" << "48px-Project-preferences.png";
  }
  void showsTheIconOfEachKind() {
    QFETCH(QString, type);
    QFETCH(QString, name);
    QFETCH(QString, icon);
    TVpEntity entity;
    entity.setName("PERSON");
    // The blanks here and in the label reference must be ignored for CODE and TITLE to match, and
    // the weight is given with its entity's name in front.
    entity.setRefCode(" CODE");
    entity.setRefLabel("TITLE ");
    entity.setWeightVariable("PERSON.WEIGHT");
    addVariable(entity, name, type);
    VariableDiccionaryModel model(nullptr, &entity, &entity);
    const QImage expected = QIcon(":/icons/res/icons/" + icon).pixmap(24, 24).toImage();
    // Without this check a wrong resource path could give two empty images, which compare as
    // equal.
    QVERIFY(!expected.isNull());
    QCOMPARE(iconImage(model.index(0, 0).data(Qt::DecorationRole)), expected);
  }

  // Edits of PERSON's AGE in the census: names, aliases and groups meet the dictionary's names.
  void checksEditsAgainstTheDictionary_data() {
    // Column is the edited cell of AGE, stored is what setData returns, prompts are the boxes
    // expected in order, and shown is the cell's text afterwards.
    QTest::addColumn<int>("column");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("stored");
    QTest::addColumn<QStringList>("prompts");
    QTest::addColumn<QString>("shown");
    const QString taken = "Error: The typed character string already exists ";
    // Group names count as taken as well: DWELLING is no variable's name here, but the group of
    // WALLS.
    QTest::newRow("name, group of another") << 0 << QVariant("DWELLING") << false
                                            << QStringList{taken + "as a group name of WALLS"} << "AGE";
    // Names are compared without regard to case, and the message quotes the existing spelling.
    QTest::newRow("name, variable name") << 0 << QVariant("rooms") << false
                                         << QStringList{taken + "as a variable name: ROOMS"} << "AGE";
    QTest::newRow("name, variable alias") << 0 << QVariant("housenum") << false
                                          << QStringList{taken + "as variable alias of HHNUM"} << "AGE";
    QTest::newRow("name, entity") << 0 << QVariant("Household") << false
                                  << QStringList{taken + "and it is the entity HOUSEHOLD"} << "AGE";
    QTest::newRow("name, entity alias") << 0 << QVariant("hh") << false
                                        << QStringList{taken + "as entity alias of HOUSEHOLD"} << "AGE";
    // The variable does not clash with its own name, even though DEATH also has a variable AGE.
    QTest::newRow("name, own in other case") << 0 << QVariant("age") << true << QStringList{} << "age";
    QTest::newRow("name, new") << 0 << QVariant("YEARS") << true << QStringList{} << "YEARS";
    // Blanks alone count as empty and give the Information box, not the warning about blanks
    // below.
    QTest::newRow("name, empty") << 0 << QVariant("  ") << false
                                 << QStringList{"Information: The typed character string is empty"} << "AGE";
    QTest::newRow("name, blank") << 0 << QVariant("my age") << false
                                 << QStringList{"Warning: The typed character string contains blanks"} << "AGE";
    // Reserved words are refused in any case, here with only the first letter capital.
    QTest::newRow("name, reserved") << 0 << QVariant("Table") << false
                                    << QStringList{"Warning: The typed character string is a Vortab reserved word"}
                                    << "AGE";
    QTest::newRow("alias, another's alias") << 1 << QVariant("HOUSENUM") << false
                                            << QStringList{taken + "as variable alias of HHNUM"} << "EDAD";
    // Aliases and names share one set of words: an alias may not repeat the name of another
    // variable, just as a name may not repeat an alias.
    QTest::newRow("alias, a variable name") << 1 << QVariant("sex") << false
                                            << QStringList{taken + "as a variable name: SEX"} << "EDAD";
    QTest::newRow("alias, own retyped") << 1 << QVariant("edad") << true << QStringList{} << "edad";
    // An alias may be empty, unlike a name.
    QTest::newRow("alias, cleared") << 1 << QVariant("") << true << QStringList{} << "";
    QTest::newRow("alias, blank") << 1 << QVariant("A B") << false
                                  << QStringList{"Warning: The typed character string contains blanks"} << "EDAD";
    // AGE starts without a group, so after the refusal the cell is still empty.
    QTest::newRow("group, an entity") << 2 << QVariant("PROV") << false
                                      << QStringList{taken + "and it is the entity PROV"} << "";
    QTest::newRow("group, new") << 2 << QVariant("demography") << true << QStringList{} << "demography";
    // Labels are not checked: blanks pass here, and the name of an entity passes in the next row.
    QTest::newRow("label, free text") << 3 << QVariant("age of person") << true << QStringList{} << "age of person";
    QTest::newRow("label, an entity's name") << 3 << QVariant("HOUSEHOLD") << true << QStringList{} << "HOUSEHOLD";
    // Tags are stored as at most 9999.
    QTest::newRow("tag above the cap") << 4 << QVariant(12000) << true << QStringList{} << "9999";
    // The sign is dropped, so -5 becomes 5.
    QTest::newRow("tag negative") << 4 << QVariant("-5") << true << QStringList{} << "5";
    // Both rules apply together: -20000 loses its sign and is then cut from 20000 to 9999.
    QTest::newRow("tag far below") << 4 << QVariant(-20000) << true << QStringList{} << "9999";
    // A text that is no number is not refused but stored as 0.
    QTest::newRow("tag not a number") << 4 << QVariant("abc") << true << QStringList{} << "0";
  }
  void checksEditsAgainstTheDictionary() {
    QFETCH(int, column);
    QFETCH(QVariant, value);
    QFETCH(bool, stored);
    QFETCH(QStringList, prompts);
    QFETCH(QString, shown);
    LoadedTree census("language/census.json");
    VariableDiccionaryModel model(nullptr, census.find("PERSON"), &census.root);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    // One answer for each expected box, queued first because the boxes open inside setData.
    for (int i = 0; i < prompts.size(); ++i) prompter().answer(QMessageBox::Ok);
    const QModelIndex cell = model.index(0, column);
    QCOMPARE(model.setData(cell, value, Qt::EditRole), stored);
    QCOMPARE(promptLines(), prompts);
    QCOMPARE(cell.data().toString(), shown);
    // A refused edit must not announce a change, and a stored one must do so exactly once.
    QCOMPARE(changed.size(), stored ? 1 : 0);
    // Only the edited record changed.
    QCOMPARE(census.variable("DEATH", "AGE")->getName(), QString("AGE"));
  }

  void otherRolesStoreNothingButAnnounce() {
    LoadedTree census("language/census.json");
    VariableDiccionaryModel model(nullptr, census.find("PERSON"), &census.root);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    // ROOMS is a taken name, so under EditRole it would be refused with a box. Under another role
    // the checks are skipped, nothing is stored, and dataChanged is still sent.
    QVERIFY(model.setData(model.index(0, 0), "ROOMS", Qt::DisplayRole));
    QCOMPARE(model.index(0, 0).data().toString(), QString("AGE"));
    QCOMPARE(changed.size(), 1);
    QVERIFY(prompter().prompts().isEmpty());
    QVERIFY(!model.setData(QModelIndex(), "X"));
  }

  void dragsVariableItemsAndTheirNames() {
    LoadedTree census("language/census.json");
    VariableDiccionaryModel model(nullptr, census.find("PERSON"), &census.root);
    QCOMPARE(model.mimeTypes(), QStringList{"application/vnd.text.list"});
    QModelIndexList wholeRow;
    for (int column = 0; column < 5; ++column) wholeRow << model.index(1, column);
    // The caller owns the object that mimeData returns.
    std::unique_ptr<QMimeData> row(model.mimeData(wholeRow));
    const QStringList texts = payloadTexts(row.get());
    // The payload has one item for each index, so a whole row gives the same variable five times,
    // while the plain text names it once.
    QCOMPARE(texts.size(), 5);
    QCOMPARE(texts.count(texts[0]), 5);
    QCOMPARE(row->text(), QString("PERSON.SEX"));
    const QJsonObject sex = QJsonDocument::fromJson(texts[0].toUtf8()).object();
    QCOMPARE(sex.value("entity").toString(), QString("PERSON"));
    QCOMPARE(sex.value("fullName").toString(), QString("PERSON.SEX"));
    QCOMPARE(sex.value("level").toInt(), 4);
    // Two cells of row 0 and one of row 2: the text lists each variable once, in row order,
    // separated by a blank.
    std::unique_ptr<QMimeData> two(model.mimeData({model.index(0, 0), model.index(0, 3), model.index(2, 0)}));
    QCOMPARE(two->text(), QString("PERSON.AGE PERSON.NAME"));
  }

  void filtersOnAnyColumnInCapitals() {
    TVpEntity entity;
    entity.setName("PERSON");
    addVariable(entity, "AGE", "INTEGER");
    addVariable(entity, "YEARS", "INTEGER")->setLabel("age of person");
    addVariable(entity, "SEX", "INTEGER")->setAlias("gender");
    addVariable(entity, "ROOMS", "INTEGER")->setGroup("dwelling");
    VariableDiccionaryModel model(nullptr, &entity, &entity);
    VariablesDictionaryProxyModel proxy;
    proxy.setSourceModel(&model);
    // Finds the first row by its name and the second by its label, whose small letters are turned
    // into capitals for the match.
    proxy.setFilterRegularExpression("AGE");
    QCOMPARE(columnTexts(proxy, 0), (QStringList{"AGE", "YEARS"}));
    // The anchor applies to each cell by itself: the alias "gender" begins with GEN although it is
    // not the first column.
    proxy.setFilterRegularExpression("^GEN");
    QCOMPARE(columnTexts(proxy, 0), QStringList{"SEX"});
    // A pattern in small letters finds nothing, even where the cell has exactly that text.
    proxy.setFilterRegularExpression("gender");
    QCOMPARE(columnTexts(proxy, 0), QStringList{});
  }

  // Under LC_ALL=C.UTF-8 the locale's order is the order of the code points.
  void sortsAliasesByTheirLeadingRun() {
    TVpEntity entity;
    entity.setName("PERSON");
    // The rows are deliberately out of order in both columns, and "X.1 b" stands before "X.1 a" so
    // that a tie can be told from a sort.
    for (const auto& [name, alias] : QList<QPair<QString, QString>>{
             {"b", "X.1 b"}, {"B", "B_2"}, {"a", "X.1 a"}, {"c", "-z"}, {"d", "A.b"}})
      addVariable(entity, name, "STRING")->setAlias(alias);
    VariableDiccionaryModel model(nullptr, &entity, &entity);
    VariablesDictionaryProxyModel byName;
    byName.setSourceModel(&model);
    byName.sort(0);
    // Capitals precede small letters in this order, so B comes before a.
    QCOMPARE(columnTexts(byName, 0), (QStringList{"B", "a", "b", "c", "d"}));
    // "X.1 b" and "X.1 a" are equal keys, so they keep the order of the rows.
    VariablesDictionaryProxyModel byAlias;
    // A second proxy over the same model starts from the rows as they were added, so the earlier
    // sort by name cannot affect the order of ties.
    byAlias.setSourceModel(&model);
    byAlias.sort(1);
    // A comparison of whole texts would put "X.1 a" before "X.1 b".
    QCOMPARE(columnTexts(byAlias, 1), (QStringList{"-z", "A.b", "B_2", "X.1 b", "X.1 a"}));
  }
};

VORX_GUI_TEST_MAIN(VariableDiccionaryModelTest)
#include "variable_diccionary_model_test.moc"
