// The expression builder as the workbench opens it: the snapshot of the engine's dictionary, the
// help page per interface language, and a pick from it compiled by the engine.
#include <QAction>
#include <QListView>
#include <QPointer>
#include <QtTest/QtTest>

#include <memory>

#include "app_settings.h"
#include "builders/expression_builder.h"
#include "entity_tree.h"
#include "expression_builders.h"
#include "gui_engine.h"
#include "gui_test_main.h"
#include "shown_guide.h"
#include "settings/xml_settings_store.h"
#include "vorengine/dictionary.h"
#include "vorengine/dictionary_io.h"
#include "vorengine/entity.h"
#include "vorengine/variable.h"

using namespace vortest::gui;

namespace {

const QString kCensus = VOR_TEST_DATA_DIR "/language/census.json";

// The engine is made ready before the dictionary is read. Callers must hold the returned pointer
// for as long as they use root().get() or an entity found through it, since those are plain
// pointers into the dictionary.
std::shared_ptr<TVorDictionary> census() {
  ensureEngine();
  return vor::readDictionary(kCensus.toStdString(), nullptr, true);
}

// Puts a variable into one line so that a failed comparison shows every field at once. PERSON.SEX,
// for example, becomes "PERSON.SEX 'Sex' type 1 [1=Male,2=Female]", and a variable without
// categories ends in "[]".
QString describe(const ExpressionVariable& variable) {
  QStringList categories;
  for (const ExpressionCategory& category : variable.categories) categories << category.value + "=" + category.label;
  return QString("%1.%2 '%3' type %4 [%5]")
      .arg(variable.entity, variable.name, variable.label)
      .arg(int(variable.type))
      .arg(categories.join(','));
}

// visualRect() works in viewport coordinates, so the clicks that use this point must go to
// view->viewport() and not to the view.
QPoint centreOf(QListView* view, int row) { return view->visualRect(view->model()->index(row, 0)).center(); }

}  // namespace

// The tests take the dictionary from the engine's side to the user's: first the list that
// collectEntityTree() fills, then the window that newExpressionBuilder() opens over the same root,
// and last an expression saved there and given back to the engine.
class ExpressionBuildersTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { prompter().reset(); }
  // An answer left over means that a prompt the test counted on never appeared, so that fails the
  // test too.
  void cleanup() { QCOMPARE(prompter().answersLeft(), 0); }

  void theSnapshotWalksTheEntitiesDepthFirstWithTheirOwnVariables() {
    const std::shared_ptr<TVorDictionary> dictionary = census();
    // The entry already in the list shows that the walk appends and does not clear. It also moves
    // every index below by one: PERSON is at 5 here, but at 4 in the next test, which starts from
    // an empty list.
    ExpressionEntityList entities{{"KEPT", "Already there", {}}};
    // The call hands back the very list it was given, so the pointers are compared, not the
    // contents.
    QCOMPARE(collectEntityTree(dictionary->root().get(), &entities), &entities);
    QStringList names;
    for (const ExpressionEntity& entity : entities) names << entity.name + " '" + entity.label + "'";
    QCOMPARE(names, QStringList({"KEPT 'Already there'", "COUNTRY 'Country'", "PROV 'Province'",
                                 "HOUSEHOLD 'Household'", "HHINCOME 'Household income'", "PERSON 'Person'",
                                 "DEATH 'Death in the household'"}));
    QStringList person;
    for (const ExpressionVariable& variable : entities.at(5).variables) person << describe(variable);
    QCOMPARE(person, QStringList({"PERSON.AGE 'Age in years' type 1 []",
                                  "PERSON.SEX 'Sex' type 1 [1=Male,2=Female]",
                                  "PERSON.NAME 'First name' type 3 []",
                                  "PERSON.SCHOOL 'Years at school' type 1 []"}));
    // A virtual entity's variables stay its own, not its parent's.
    QCOMPARE(entities.at(3).variables.size(), 5);
    QCOMPARE(describe(entities.at(4).variables.at(0)), QString("HHINCOME.INCOME 'Monthly income' type 2 []"));
    // COUNTRY has no variables of its own, yet it keeps its place in the list with an empty set.
    QVERIFY(entities.at(1).variables.isEmpty());
  }

  void theSnapshotCarriesEachVariablesTag() {
    const std::shared_ptr<TVorDictionary> dictionary = census();
    TVorEntity* person = dictionary->root()->findEntity("PERSON", true);
    // The tags run downwards from 40, so they can be mistaken neither for a position nor for a
    // default: the four variables get 40, 39, 38 and 37. They are set before the walk that has to
    // pick them up.
    for (std::size_t i = 0; i < person->variables().size(); ++i) person->variables()[i]->setTag(int(40 - i));
    ExpressionEntityList entities;
    collectEntityTree(dictionary->root().get(), &entities);
    QList<int> tags;
    QCOMPARE(entities.at(4).name, QString("PERSON"));
    for (const ExpressionVariable& variable : entities.at(4).variables) tags << variable.tag;
    QCOMPARE(tags, QList<int>({40, 39, 38, 37}));
  }

  // Without an address of its own the help is the installed guide; a configured address, of the
  // interface language's key, is opened instead.
  void helpOpensTheGuideOrTheConfiguredPage_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("page");
    QTest::newRow("English, the guide") << "Process_en" << "" << "";
    QTest::newRow("Spanish, the guide") << "Process_es" << "" << "";
    QTest::newRow("Spanish, configured") << "Process_es" << "helpExpressionAddressSpanish" << "https://help.example/es";
    // Only the English address is configured in this row, and the Portuguese interface opens it.
    QTest::newRow("Portuguese, English page") << "Process_pt" << "helpExpressionAddressEnglish" << "https://help.example/en";
  }
  void helpOpensTheGuideOrTheConfiguredPage() {
    QFETCH(QString, language);
    QFETCH(QString, key);
    QFETCH(QString, page);
    XmlSettingsStore().setValue("language", language, "Preferences");
    // Both addresses are emptied first, so that one set by an earlier row does not decide this
    // one.
    appSettings().setSetting("helpExpressionAddressSpanish", QString());
    appSettings().setSetting("helpExpressionAddressEnglish", QString());
    if (!key.isEmpty()) appSettings().setSetting(key, page);
    const std::shared_ptr<TVorDictionary> dictionary = census();
    // The window may delete itself, and QPointer then turns null. Here it is still alive at the
    // end, or null, and delete accepts both.
    QPointer<ExpressionBuilder> builder = newExpressionBuilder("", dictionary->root().get());
    // Drops whatever was recorded while the window was made, so that the checks below see the
    // prompts of the help action alone. The answer is queued after this for the same reason.
    prompter().reset();
    // Opening a web address asks first and needs an answer. The guide rows queue none, as they
    // expect no prompt.
    if (!page.isEmpty()) prompter().answer(true);
    builder->findChild<QAction*>("actionHelp")->trigger();
    if (page.isEmpty()) {
      QVERIFY(prompter().prompts().isEmpty());
      vortest::gui::expectGuideShownAndClose("vorxprocess-guide.md");
    } else {
      QCOMPARE(prompter().prompts().size(), 1);
      QCOMPARE(prompter().prompts().first().kind, QString("openUrl"));
      QCOMPARE(prompter().prompts().first().url, QUrl(page));
    }
    delete builder.data();
  }

  void aCategoryPickedFromTheDictionaryCompiles() {
    const std::shared_ptr<TVorDictionary> dictionary = census();
    // The window starts with half an expression, and the pick has to complete it behind the equals
    // sign.
    QPointer<ExpressionBuilder> builder = newExpressionBuilder("PERSON.SEX =", dictionary->root().get());
    QString saved;
    // The lambda writes to a local variable by reference, so the save has to happen before this
    // function returns.
    connect(builder.data(), &ExpressionBuilder::filter, [&](const QString& text) { saved = text; });
    builder->show();
    // Clicks are aimed at row positions, which can be relied on once the window is on screen and
    // laid out.
    QVERIFY(QTest::qWaitForWindowExposed(builder.data()));
    auto* entities = builder->findChild<QListView*>("lvEntities");
    auto* variables = builder->findChild<QListView*>("lvVariables");
    auto* categories = builder->findChild<QListView*>("lvCategories");
    // Row 4 is PERSON, after COUNTRY, PROV, HOUSEHOLD and HHINCOME. Each click fills the next
    // list, so the order of entity, variable and category matters.
    QTest::mouseClick(entities->viewport(), Qt::LeftButton, {}, centreOf(entities, 4));
    QTest::mouseClick(variables->viewport(), Qt::LeftButton, {}, centreOf(variables, 1));
    // The list shows value and label together, but the double click below adds just the value:
    // "2-Female" ends up as "2".
    QCOMPARE(categories->model()->index(1, 0).data().toString(), QString("2-Female"));
    QTest::mouseClick(categories->viewport(), Qt::LeftButton, {}, centreOf(categories, 1));
    QTest::mouseDClick(categories->viewport(), Qt::LeftButton, {}, centreOf(categories, 1));
    builder->findChild<QAction*>("actionSave")->trigger();
    QCOMPARE(saved, QString("PERSON.SEX = 2"));
    // The engine must compile the saved text as a filter without a single message.
    QCOMPARE(compileWithEngine("TABLE T FREQ PERSON.SEX FILTER " + saved, kCensus), QStringList());
    // Saving closes the window, which is then deleted; that may need a turn of the event loop, so
    // the check is retried.
    QTRY_VERIFY(builder.isNull());
  }
};

VORX_GUI_TEST_MAIN(ExpressionBuildersTest)
#include "expression_builders_test.moc"
