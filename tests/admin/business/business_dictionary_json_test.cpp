// The dictionary tree to and from JSON: type names and value codes as the engine reads them, the
// keys written only when they carry something, and the reader's tolerance of older and odd files.

#include <QJsonArray>
#include <QJsonDocument>
#include <QtTest/QtTest>

#include <memory>

#include "business/dictionary_json_kinds.h"
#include "business/process_dictionary_business.h"
#include "gui_test_main.h"
#include "model/tvp_entity.h"
#include "project_fixture.h"
#include "release_tree.h"

using namespace vortest::admin;

namespace {

// The object written for one variable of an otherwise empty entity.
QJsonObject writtenVariable(TVpVariable* variable) {
  auto* entity = new TVpEntity();
  entity->setName("E");
  // The variable is only lent to the entity; the callers release it after reading the result.
  entity->addVariables(variable);
  QJsonObject json;
  ProcessDictionaryBusiness().getStructuraTreeRootToJson(entity, &json);
  // Empties the list first so that releasing the entity does not take the caller's variable with
  // it.
  entity->getVariables()->clear();
  releaseTree(entity);
  return json.value("variables").toArray().at(0).toObject();
}

// QJsonDocument holds an array or an object at its top, so the value is wrapped in an array and
// the two brackets are cut off again: the string A becomes ["A"] and then "A" with its quotes. The
// quotes are what lets a test tell a string from a number.
QString compact(const QJsonValue& value) {
  return QString::fromUtf8(QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact)).mid(1).chopped(1);
}

QVariantMap parsed(const char* json) { return QJsonDocument::fromJson(json).object().toVariantMap(); }

// Owns what the reader returned: the list itself and the entity trees in it. A null list is
// allowed, since the reader returns null when the JSON has neither entity key, and the destructor
// then has nothing to walk.
struct Entities {
  std::unique_ptr<QList<TVpEntity*>> list;
  // Explicit, so a raw list is not taken over by an implicit conversion.
  explicit Entities(QList<TVpEntity*>* read) : list(read) {}
  ~Entities() {
    if (list) {
      for (TVpEntity* entity : *list) releaseTree(entity);
    }
  }
};

}  // namespace

class BusinessDictionaryJsonTest : public QObject {
  Q_OBJECT

 private slots:
  void typeNamesAreTheEnginesAndOnlyStringsCarryASize_data() {
    QTest::addColumn<QString>("type");
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("written");
    QTest::addColumn<bool>("known");
    QTest::addColumn<int>("writtenSize");
    // In the last column -1 means that no "size" key is expected, whatever size the variable has.
    QTest::newRow("INTEGER") << "INTEGER" << 4 << "integer" << true << -1;
    QTest::newRow("blank-padded real") << " real " << 0 << "real" << true << -1;
    // A string of size 0 is raised to 1, while 12 in the next row passes unchanged.
    QTest::newRow("STRING of size 0") << "STRING" << 0 << "string" << true << 1;
    QTest::newRow("STRING of size 12") << "String" << 12 << "string" << true << 12;
    QTest::newRow("BOOL") << "BOOL" << 0 << "boolean" << true << -1;
    QTest::newRow("BOOLEAN") << "boolean" << 0 << "boolean" << true << -1;
    // An empty type counts as a known integer, unlike an unknown name, which is trimmed, put in
    // lower case and reported as not known.
    QTest::newRow("empty") << "" << 3 << "integer" << true << -1;
    QTest::newRow("unknown") << " Date " << 8 << "date" << false << -1;
  }
  void typeNamesAreTheEnginesAndOnlyStringsCarryASize() {
    QFETCH(QString, type);
    QFETCH(int, size);
    QFETCH(QString, written);
    QFETCH(bool, known);
    QFETCH(int, writtenSize);
    // Starts as the opposite of the expected value, so a function that forgets to set the flag
    // fails the comparison.
    bool isKnown = !known;
    QCOMPARE(DictionaryJsonKinds::jsonType(type, &isKnown), written);
    QCOMPARE(isKnown, known);
    auto* variable = new TVpVariable();
    variable->setName("V");
    variable->setVarType(type);
    variable->setSize(size);
    const QJsonObject json = writtenVariable(variable);
    releaseTree(variable);
    QCOMPARE(json.value("type").toString(), written);
    // Turns the -1 marker into presence: the key must be there for 1 and 12 and absent for the
    // other rows.
    QCOMPARE(json.contains("size"), writtenSize >= 0);
    if (writtenSize >= 0) QCOMPARE(json.value("size").toInt(), writtenSize);
    // Neither value was set on the variable, yet both keys are written; a missing key would be an
    // undefined QJsonValue and differ from "" and false.
    QCOMPARE(json.value("fileName"), QJsonValue(""));
    QCOMPARE(json.value("local"), QJsonValue(false));
  }

  void codesAreTypedByTheVariableAndNeverTurnedIntoZero_data() {
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("json");
    QTest::addColumn<bool>("fits");
    QTest::newRow("integer with a leading zero") << "INTEGER" << "05" << "5" << true;
    // Above 2147483647, so converting through a 32-bit int would fail or change the code.
    QTest::newRow("integer beyond 32 bits") << "INTEGER" << "3000000000" << "3000000000" << true;
    QTest::newRow("negative integer") << "INTEGER" << "-7" << "-7" << true;
    // A code that does not fit its type is written as its text and reported as not fitting;
    // turning it into 0 could make it collide with a real code 0.
    QTest::newRow("integer from a letter") << "INTEGER" << "A" << "\"A\"" << false;
    QTest::newRow("integer with decimals") << "INTEGER" << "1.5" << "\"1.5\"" << false;
    // This is 2^53 + 1, the first whole number a double cannot hold; as a JSON number it would
    // become 9007199254740992.
    QTest::newRow("integer beyond exact doubles") << "INTEGER" << "9007199254740993" << "\"9007199254740993\"" << false;
    QTest::newRow("empty integer") << "INTEGER" << "" << "\"\"" << false;
    QTest::newRow("boolean") << "BOOL" << "1" << "1" << true;
    QTest::newRow("boolean as a word") << "BOOL" << "true" << "\"true\"" << false;
    QTest::newRow("real") << "REAL" << "2.5" << "2.5" << true;
    // The value is kept, not the spelling: 1e3 comes out as 1000.
    QTest::newRow("real in exponent form") << "REAL" << "1e3" << "1000" << true;
    QTest::newRow("real with a comma") << "REAL" << "2,5" << "\"2,5\"" << false;
    // JSON has no infinity, so the word stays a string even though number parsers may accept it.
    QTest::newRow("real infinity") << "REAL" << "inf" << "\"inf\"" << false;
    QTest::newRow("string keeps its zero") << "STRING" << "05" << "\"05\"" << true;
    QTest::newRow("empty type writes integers") << "" << "05" << "5" << true;
    // The resulting type "date" is not a numeric one, so the text keeps its leading zero and
    // counts as fitting.
    QTest::newRow("unknown type keeps the text") << "date" << "05" << "\"05\"" << true;
  }
  void codesAreTypedByTheVariableAndNeverTurnedIntoZero() {
    QFETCH(QString, type);
    QFETCH(QString, code);
    QFETCH(QString, json);
    QFETCH(bool, fits);
    // Begins as the wrong answer, so an untouched flag is caught.
    bool doesFit = !fits;
    // The code is typed by the name jsonType() gives, so the empty type is tested here as
    // "integer".
    QCOMPARE(compact(DictionaryJsonKinds::jsonCode(code, DictionaryJsonKinds::jsonType(type), &doesFit)), json);
    QCOMPARE(doesFit, fits);
    // Through the writer, with an empty label beside it: both keys always.
    auto* variable = new TVpVariable();
    variable->setName("V");
    variable->setVarType(type);
    addLabel(variable, code, "");
    const QJsonObject element = writtenVariable(variable).value("valueLabels").toArray().at(0).toObject();
    releaseTree(variable);
    QCOMPARE(element.keys(), (QStringList{"label", "value"}));
    // The same expectation as for the direct call above, so the writer cannot type codes
    // differently from jsonCode().
    QCOMPARE(compact(element.value("value")), json);
  }

  void theFieldIsWrittenWhenItIsNotTheVariablesName_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<bool>("lookup");
    QTest::addColumn<QString>("metadata");
    QTest::newRow("same as the name") << "AGE" << false << "{}";
    // The comparison with the name respects letter case: "age" is not "AGE" and must be written.
    QTest::newRow("other letter case") << "age" << false << "{\"field\":\"age\"}";
    QTest::newRow("another field") << "P_AGE" << false << "{\"field\":\"P_AGE\"}";
    QTest::newRow("empty") << "" << false << "{}";
    // For a lookup the field is written even when it equals the name, next to the lookup mark.
    QTest::newRow("lookup named like the variable") << "AGE" << true << "{\"field\":\"AGE\",\"lookup\":true}";
  }
  void theFieldIsWrittenWhenItIsNotTheVariablesName() {
    QFETCH(QString, field);
    QFETCH(bool, lookup);
    QFETCH(QString, metadata);
    auto* variable = new TVpVariable();
    variable->setName("AGE");
    variable->getMetadataVariables()->setField(field);
    variable->getMetadataVariables()->setLookup(lookup);
    const QJsonObject json = writtenVariable(variable);
    releaseTree(variable);
    QCOMPARE(QString::fromUtf8(QJsonDocument(json.value("metadata").toObject()).toJson(QJsonDocument::Compact)),
             metadata);
    // Neither a not-applicable value nor a label was given, so their keys must be absent, not
    // present and empty.
    QVERIFY(!json.contains("notapp"));
    QVERIFY(!json.contains("valueLabels"));
  }

  void theWeightIsWrittenBare_data() {
    QTest::addColumn<QString>("weight");
    QTest::addColumn<QString>("written");
    QTest::newRow("bare") << "W" << "W";
    QTest::newRow("qualified by its entity") << "E.W" << "W";
    // The prefix is matched without regard to case, so "e." is cut off for the entity E; "X."
    // names something else and stays.
    QTest::newRow("entity in another case") << "e.W" << "W";
    QTest::newRow("qualified by another entity") << "X.W" << "X.W";
  }
  void theWeightIsWrittenBare() {
    QFETCH(QString, weight);
    QFETCH(QString, written);
    TVpEntity* entity = new TVpEntity();
    entity->setName("E");
    entity->setWeightVariable(weight);
    QJsonObject json;
    ProcessDictionaryBusiness().getStructuraTreeRootToJson(entity, &json);
    // Safe to release before the checks, because the JSON object holds its own values.
    releaseTree(entity);
    QCOMPARE(json.value("weightVar").toString(), written);
    // Nothing empty is written, the two marks always.
    QCOMPARE(json.keys(), (QStringList{"name", "selectable", "virtual", "weightVar"}));
  }

  void theEntitiesAreTakenFromAnArrayOrOneObject_data() {
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<int>("count");
    QTest::newRow("root object") << QByteArray(R"({"root": {"name": "R"}})") << 1;
    QTest::newRow("root array") << QByteArray(R"({"root": [{"name": "A"}, {"name": "B"}]})") << 2;
    // An empty object under "root" counts as no entity, not as one without a name.
    QTest::newRow("empty root object") << QByteArray(R"({"root": {}})") << 0;
    // When both keys are present "entities" decides, even if it is empty: the R under "root" is
    // not read.
    QTest::newRow("entities before root") << QByteArray(R"({"root": {"name": "R"}, "entities": []})") << 0;
    // In this table -1 stands for a null list, which differs from the empty list expected by the
    // two rows before.
    QTest::newRow("neither key") << QByteArray(R"({"type": "scheme"})") << -1;
  }
  void theEntitiesAreTakenFromAnArrayOrOneObject() {
    QFETCH(QByteArray, json);
    QFETCH(int, count);
    Entities read(ProcessDictionaryBusiness().recorrerNodosJsonYCargaEstructuraEntidades(
        QJsonDocument::fromJson(json).object().toVariantMap(), 0));
    // Keeps the two cases apart before the list is used; the size may be read only when a list is
    // expected.
    QCOMPARE(read.list == nullptr, count < 0);
    if (count >= 0) QCOMPARE(read.list->size(), count);
  }

  void olderAndOddFilesReadAsQtConvertsThem() {
    // Packs many odd shapes into one tree: a child entity under a nested "root", single objects
    // where arrays are usual, and numbers and truth values given as strings.
    const QVariantMap map = parsed(R"({"root": {"name": "R", "selectable": "true", "root": {"name": "C",
        "variables": {"name": "V", "type": "BOOL", "size": "7", "notapp": -1, "local": true, "fileName": "v.dat",
                      "metadata": {"record": "REC", "start": 3, "length": 2, "range": {"max": 9}},
                      "valueLabels": {"value": 1, "label": "One"}}},
        "variables": [{"name": "N", "valueLabels": [{"value": 2.5}, {"value": "1", "label": "Yes", "extra": 0}]}]}})");
    Entities read(ProcessDictionaryBusiness().recorrerNodosJsonYCargaEstructuraEntidades(map, 0));
    QCOMPARE(read.list->size(), 1);
    TVpEntity* root = read.list->at(0);
    QVERIFY(root->getSelectable());
    // The call passes 0 as the level, and the entities read from it are one deeper: 1 for R and 2
    // for its child C.
    QCOMPARE(root->getLevel(), 1);
    QCOMPARE(root->getChildren()->size(), 1);
    TVpEntity* child = root->getChildren()->at(0);
    QCOMPARE(child->getLevel(), 2);
    TVpVariable* v = child->getVariables()->at(0);
    // The type is kept as spelled in the file; turning BOOL into "boolean" belongs to the writer.
    QCOMPARE(v->getVarType(), QString("BOOL"));
    QCOMPARE(v->getSize(), 7);
    QCOMPARE(v->getNotappl(), -1.0);
    QVERIFY(v->getLocal());
    QCOMPARE(v->getFieldName(), QString("v.dat"));
    QCOMPARE(v->getMetadataVariables()->getRecord(), QString("REC"));
    // "start" and "length" lie under "metadata" in the JSON but are read back from the variable
    // itself.
    QCOMPARE(v->getFieldRelativePosition(), 3);
    QCOMPARE(v->getFieldSize(), 2);
    QCOMPARE(v->getMetadataVariables()->getRange()->size(), 1);
    // The range gave only "max", so the missing lower end reads as 0.
    QCOMPARE(v->getMetadataVariables()->getRange()->at(0)->getRangeMin(), 0.0);
    QCOMPARE(v->getMetadataVariables()->getRange()->at(0)->getRangeMax(), 9.0);
    QCOMPARE(v->getValueLabelElementList()->size(), 1);
    QCOMPARE(v->getValueLabelElementList()->at(0)->getValue(), QString("1"));
    const QList<ValueLabelElement*>& labels = *root->getVariables()->at(0)->getValueLabelElementList();
    QCOMPARE(labels.size(), 2);
    // A numeric value is stored as text, here 2.5 as "2.5", because label codes are strings in the
    // tree.
    QCOMPARE(labels[0]->getValue(), QString("2.5"));
    QCOMPARE(labels[0]->getLabel(), QString());
    // The unknown key "extra" beside this label is ignored and does not drop the element.
    QCOMPARE(labels[1]->getLabel(), QString("Yes"));
  }

  void wrappedValueLabelsAndOldFormatSettings() {
    ProcessDictionaryBusiness business;
    const QVariantMap map = parsed(R"({"labels": [{"other": 1}, {"valueLabelElement": [{"value": "A", "label": "a"}]}],
                                      "choice": {"recType": "P", "field": "F", "start": "12", "dataProvider": "CSV"},
                                      "none": {}})");
    std::unique_ptr<QList<ValueLabelElement*>> labels(business.recorrerVectorValoresPorVariablesNodosJson(map.value("labels")));
    // The wrapper's inner list is opened and gives one label; the element {"other": 1} adds
    // nothing, not even an empty label.
    QCOMPARE(labels->size(), 1);
    QCOMPARE(labels->at(0)->getLabel(), QString("a"));
    // The unique_ptr frees the list but not the labels it points to.
    qDeleteAll(*labels);
    // A value that is no list still gives a list object, so callers can use it without a null
    // check.
    std::unique_ptr<QList<ValueLabelElement*>> none(business.recorrerVectorValoresPorVariablesNodosJson(QVariant(3)));
    QVERIFY(none->isEmpty());

    VarWipChoice choice;
    business.loadItemVariableSubitemVarWipChoice(&choice, map, "choice");
    QCOMPARE(choice.getRecType(), QString("P"));
    QCOMPARE(choice.getField(), QString("F"));
    // The start was written as the string "12" and is converted to a number.
    QCOMPARE(choice.getStart(), 12);
    QCOMPARE(choice.getDataProvider(), QString("CSV"));
    VarWipChoice untouched;
    untouched.setField("kept");
    business.loadItemVariableSubitemVarWipChoice(&untouched, map, "none");
    // An empty object under the key leaves the choice as it was; the loader does not reset fields
    // first.
    QCOMPARE(untouched.getField(), QString("kept"));
  }
};

VORX_GUI_TEST_MAIN(BusinessDictionaryJsonTest)
#include "business_dictionary_json_test.moc"
