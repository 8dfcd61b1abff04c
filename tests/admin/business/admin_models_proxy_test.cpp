// The filter and the orderings of the proxies in front of the variable-like tables. The tests run
// under LC_ALL=C.UTF-8, which fixes the locale-aware comparison of texts.

#include <QAbstractItemModelTester>
#include <QRegExp>
#include <QtTest/QtTest>

#include "business/dataset_properties_fields_model.h"
#include "business/var_range_model.h"
#include "business/var_range_proxy_model.h"
#include "business/var_value_label_diccionary_model.h"
#include "business/var_value_label_diccionary_proxy_model.h"
#include "business/variable_diccionary_model.h"
#include "business/variable_model.h"
#include "business/variable_model_split_step3.h"
#include "business/variables_dataset_proxy_model.h"
#include "business/variables_dictionary_proxy_model.h"
#include "business/variables_proxy_model.h"
#include "business/variables_proxy_model_down_step4.h"
#include "gui_test_main.h"
#include "model/metadata_variables.h"
#include "model/range.h"
#include "model/tvp_entity.h"
#include "model/tvp_source_field.h"
#include "model/tvp_variable.h"
#include "models_fixture.h"
#include "project_fixture.h"
#include "release_tree.h"

using vortest::admin::addLabel;
using vortest::admin::addVariable;

namespace {

// Sorts and filters small in-memory models through their proxies and compares the texts of one
// column with the expected order. Before each test, init builds one entity with three variables
// whose labels, groups and tags are chosen so that different comparison rules give different
// results. A test puts a proxy on a model, in most cases with a fatal model tester attached, then
// sets a pattern or sorts and reads the rows back from the proxy. Value labels, ranges and dataset
// fields are added by the tests that need them.
QStringList shown(const QAbstractItemModel& model, int column) {
  QStringList texts;
  for (int row = 0; row < model.rowCount(); ++row) texts.append(model.index(row, column).data().toString());
  return texts;
}

// The new Range is handed to the variable's metadata by pointer and not deleted here. The minimum
// may exceed the maximum; nothing checks it.
void addRange(TVpVariable* variable, double minimum, double maximum) {
  auto* range = new Range();
  range->setRangeMin(minimum);
  range->setRangeMax(maximum);
  variable->getMetadataVariables()->addItemRange(range);
}

}  // namespace

class AdminModelsProxyTest : public QObject {
  Q_OBJECT

 private:
  TVpEntity* entity_ = nullptr;

 private slots:
  void init() {
    // Expected orders depend on code point collation, in which capitals precede small letters.
    // With another locale this returns before the entity is built and the test function does not
    // run.
    QCOMPARE(qgetenv("LC_ALL"), QByteArray("C.UTF-8"));
    entity_ = new TVpEntity();
    entity_->setName("PERSON");
    entity_->setLevel(1);
    TVpVariable* first = addVariable(entity_, "V1", "INTEGER");
    // In upper case this becomes XABY, which contains AB although the label as typed does not.
    first->setLabel("Xaby");
    first->setTag(100);
    TVpVariable* second = addVariable(entity_, "V2", "INTEGER");
    second->setLabel("zz b@x.org");
    // The group holds the second AB, as LAB, so V2 can match by a column other than its label.
    second->setGroup("lab");
    second->setTag(7);
    TVpVariable* third = addVariable(entity_, "V3", "INTEGER");
    third->setLabel("aa c@y.org");
    third->setTag(42);
  }
  void cleanup() { vortest::admin::releaseTree(entity_); }

  void theFilterMatchesAnyTestedColumnInUpperCase() {
    VariableDiccionaryModel model(nullptr, entity_, entity_);
    VariablesDictionaryProxyModel proxy;
    proxy.setSourceModel(&model);
    // In Fatal mode a broken model contract aborts the run, also while later filter and sort
    // changes are signalled. Declared after the proxy, the tester is destroyed before it.
    QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::Fatal);
    proxy.setFilterRegExp(QRegExp("AB"));
    // V1 matches by its label (XABY), V2 by its group (LAB); V3 has no AB in its texts.
    QCOMPARE(shown(proxy, 0), (QStringList{"V1", "V2"}));
    // A lower-case pattern never matches the upper-cased cells.
    proxy.setFilterRegExp(QRegExp("ab"));
    QCOMPARE(proxy.rowCount(), 0);
    // The tag column is tested too; an empty pattern keeps everything.
    proxy.setFilterRegExp(QRegExp("0042"));
    // Tag 42 is matched in its displayed form, padded to four digits.
    QCOMPARE(shown(proxy, 0), QStringList{"V3"});
    proxy.setFilterRegExp(QRegExp());
    QCOMPARE(proxy.rowCount(), 3);
    // The create-database list tests four columns: the tag is not one of them.
    VariableModel wizard(nullptr, entity_, entity_->getVariables());
    VariablesProxyModel wizardProxy;
    wizardProxy.setSourceModel(&wizard);
    QAbstractItemModelTester wizardTester(&wizardProxy, QAbstractItemModelTester::FailureReportingMode::Fatal);
    wizardProxy.setFilterRegExp(QRegExp("LAB"));
    QCOMPARE(shown(wizardProxy, 0), QStringList{"V2"});
  }

  void tagsSortInNumericOrder() {
    VariableDiccionaryModel model(nullptr, entity_, entity_);
    VariablesDictionaryProxyModel proxy;
    proxy.setSourceModel(&model);
    proxy.sort(4);
    // Padded tags would come out in this order as texts too, so the numeric comparison is put to
    // the test by the unpadded dataset column below.
    QCOMPARE(shown(proxy, 4), (QStringList{"0007", "0042", "0100"}));
    QList<TVpSourceField*> fields;
    // Twelve fields give both one-digit and two-digit numbers, which is where text order and
    // numeric order part.
    for (int i = 0; i < 12; ++i) fields.append(vortest::admin::sourceField(QString("F%1").arg(i), "", "INTEGER"));
    DatasetPropertiesFieldsModel dataset(nullptr, &fields, "*");
    VariablesDatasetProxyModel datasetProxy;
    datasetProxy.setSourceModel(&dataset);
    QAbstractItemModelTester tester(&datasetProxy, QAbstractItemModelTester::FailureReportingMode::Fatal);
    datasetProxy.sort(2, Qt::DescendingOrder);
    // Compared as texts, 9 would lead a descending sort; 12, 11, 10 at the top shows a comparison
    // by value.
    QCOMPARE(shown(datasetProxy, 2).mid(0, 3), (QStringList{"12", "11", "10"}));
    qDeleteAll(fields);
  }

  // In column 1 the part around "@" decides; elsewhere the whole text.
  void addressesSortByTheirMatchInColumnOne() {
    VariableModelSplitStep3 model(nullptr, entity_, entity_->getVariables());
    VariablesProxyModelDownStep4 proxy;
    proxy.setSourceModel(&model);
    QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::Fatal);
    proxy.sort(1);
    QCOMPARE(shown(proxy, 1), (QStringList{"Xaby", "zz b@x.org", "aa c@y.org"}));
    TVpVariable* first = entity_->getVariables()->at(0);
    // The aliases repeat the label texts, so column 2 sorts the same three strings and the
    // difference in order comes from the column alone.
    first->setAlias("Xaby");
    entity_->getVariables()->at(1)->setAlias("zz b@x.org");
    entity_->getVariables()->at(2)->setAlias("aa c@y.org");
    VariableModelSplitStep3 aliases(nullptr, entity_, entity_->getVariables());
    proxy.setSourceModel(&aliases);
    proxy.sort(2);
    // Whole texts compare by code point: capital X precedes small a, and a precedes z.
    QCOMPARE(shown(proxy, 2), (QStringList{"Xaby", "aa c@y.org", "zz b@x.org"}));
  }

  void valueLabelCodesSortAsNumbersFirst() {
    TVpVariable* variable = entity_->getVariables()->at(0);
    // As texts these codes would sort 10, 100, 9, and they are added in neither order.
    for (const char* code : {"100", "9", "10"}) addLabel(variable, code, QString("label %1").arg(code));
    addLabel(variable, "x", "Another");
    VarValueLabelDiccionaryModel model(nullptr, variable);
    VarValueLabelDiccionaryProxyModel proxy;
    proxy.setSourceModel(&model);
    QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::Fatal);
    proxy.sort(0);
    // Numbers in numeric order, then the texts.
    QCOMPARE(shown(proxy, 0), (QStringList{"9", "10", "100", "x"}));
    proxy.sort(0, Qt::DescendingOrder);
    // Descending is the exact reverse, so the text code moves ahead of the numbers.
    QCOMPARE(shown(proxy, 0), (QStringList{"x", "100", "10", "9"}));
    proxy.sort(1);
    // Labels are plain texts: capital A comes first, "label 10" is a prefix of "label 100", and 1
    // sorts before 9.
    QCOMPARE(shown(proxy, 1), (QStringList{"Another", "label 10", "label 100", "label 9"}));
  }

  // The test of the same name runs once for each row added here, with init and cleanup around each
  // run, so ranges do not pile up between types.
  void rangesSortAsNumbersForIntegersAndAsTextsOtherwise_data() {
    QTest::addColumn<QString>("type");
    QTest::addColumn<QStringList>("order");
    // The minimum 10.5 is shown as 10 for an integer variable and sorts by value between 9 and
    // 100.
    QTest::newRow("INTEGER") << "INTEGER" << QStringList{"9", "10", "100"};
    // As texts, "10.5" precedes "100" because the point sorts before the digit 0, and "9" comes
    // last.
    QTest::newRow("REAL") << "REAL" << QStringList{"10.5", "100", "9"};
  }
  void rangesSortAsNumbersForIntegersAndAsTextsOtherwise() {
    QFETCH(QString, type);
    QFETCH(QStringList, order);
    TVpVariable* variable = entity_->getVariables()->at(0);
    variable->setVarType(type);
    // All three maxima are 1, so nothing but the minimum in column 0 can decide the order.
    addRange(variable, 10.5, 1);
    addRange(variable, 100, 1);
    addRange(variable, 9, 1);
    VarRangeModel model(nullptr, variable);
    VarRangeProxyModel proxy;
    proxy.setSourceModel(&model);
    QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::Fatal);
    proxy.sort(0);
    QStringList texts = shown(proxy, 0);
    QCOMPARE(texts, order);
  }
};

VORX_GUI_TEST_MAIN(AdminModelsProxyTest)
#include "admin_models_proxy_test.moc"
