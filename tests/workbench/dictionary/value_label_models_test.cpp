// The categories table model and its proxy, and the search for an equal category.
#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest/QtTest>

#include "gui_test_main.h"
#include "tvp_variable.h"
#include "var_value_label_diccionary_model.h"
#include "var_value_label_diccionary_proxy_model.h"

namespace {

// Checks the table of a variable's categories, in which column 0 is the code and column 1 the
// label, together with the proxy that sorts and filters it. Tests fill a local TVpVariable, put
// the model over it and read the cells back through codes(), which takes model and proxy alike, so
// the rows appear in the order that a view would get. The last test needs no model object: it
// calls the static search for an equal category directly on the variable's list.
TVpVariable* withCategories(TVpVariable& variable, const QList<QPair<QString, QString>>& categories) {
  for (const auto& [code, label] : categories) variable.addValueLabelElement(new ValueLabelElement(code, label));
  return &variable;
}

QStringList codes(const QAbstractItemModel& model) {
  QStringList texts;
  for (int row = 0; row < model.rowCount(); ++row) texts << model.index(row, 0).data().toString();
  return texts;
}

}  // namespace

class ValueLabelModelsTest : public QObject {
  Q_OBJECT

 private slots:
  void passesTheModelTesterWithItsProxy() {
    TVpVariable variable;
    withCategories(variable, {{"1", "Male"}, {"2", "Female"}, {"9", "Not stated"}});
    VarValueLabelDiccionaryModel model(nullptr, &variable);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    VarValueLabelDiccionaryProxyModel proxy;
    proxy.setSourceModel(&model);
    QAbstractItemModelTester proxyTester(&proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);
    proxy.sort(1);
    // The filter finds MALE inside Female as well, and "Not stated" drops out. Sorted by label,
    // Female precedes Male, hence the codes 2, 1.
    proxy.setFilterRegularExpression("MALE");
    QCOMPARE(codes(proxy), (QStringList{"2", "1"}));
  }

  void showsCodesAndLabels() {
    TVpVariable variable;
    withCategories(variable, {{"1", "Male"}});
    VarValueLabelDiccionaryModel model(nullptr, &variable);
    QCOMPARE(model.columnCount(), 2);
    QCOMPARE(model.index(0, 1).data(Qt::EditRole), QVariant("Male"));
    QCOMPARE(model.index(0, 0).data(Qt::ToolTipRole), QVariant());
    // With one category only row 0 exists, so row 1 yields an invalid index.
    QCOMPARE(model.index(1, 0), QModelIndex());
    QCOMPARE(model.headerData(0, Qt::Horizontal), QVariant("Code"));
    QCOMPARE(model.headerData(1, Qt::Horizontal), QVariant("Label"));
    QCOMPARE(model.headerData(0, Qt::Vertical), QVariant());
    QCOMPARE(model.flags(model.index(0, 0)), Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable);
    QCOMPARE(model.flags(QModelIndex()), Qt::NoItemFlags);
  }

  // An edit changes the variable's own element and is announced after dataChanged.
  void editsTheVariablesElements() {
    TVpVariable variable;
    withCategories(variable, {{"1", "Male"}, {"2", "Female"}});
    // Taken before the edits: the later checks through this pointer show that the model changes
    // the same element instead of replacing it.
    ValueLabelElement* female = variable.getValueLabelElementList()->at(1);
    VarValueLabelDiccionaryModel model(nullptr, &variable);
    QStringList order;
    connect(&model, &QAbstractItemModel::dataChanged, this, [&] { order << "dataChanged"; });
    connect(&model, &VarValueLabelDiccionaryModel::editedItem, this,
            [&](ValueLabelElement* element) { order << "edited " + element->getLabel(); });
    QVERIFY(model.setData(model.index(1, 1), "Woman"));
    QCOMPARE(female->getLabel(), QString("Woman"));
    // Only the code changes here, so the announcement carries the label of the previous edit and
    // "edited Woman" appears twice in the order.
    QVERIFY(model.setData(model.index(1, 0), "F"));
    QCOMPARE(female->getCode(), QString("F"));
    // A role other than EditRole stores nothing, yet the call returns true and both signals are
    // still sent, which gives the final "dataChanged", "edited Male".
    QVERIFY(model.setData(model.index(0, 1), "Ignored", Qt::DisplayRole));
    QCOMPARE(variable.getValueLabelElementList()->at(0)->getLabel(), QString("Male"));
    QCOMPARE(order, (QStringList{"dataChanged", "edited Woman", "dataChanged", "edited Woman", "dataChanged",
                                 "edited Male"}));
    QVERIFY(!model.setData(QModelIndex(), "X"));
  }

  // Under LC_ALL=C.UTF-8 the locale's order is the order of the code points.
  void sortsNumbersAsNumbersAndTextsByTheLocale_data() {
    QTest::addColumn<QStringList>("given");
    QTest::addColumn<QStringList>("sorted");
    // As texts, "10" would come before "2".
    QTest::newRow("numbers") << QStringList{"2", "10", "1"} << QStringList{"1", "2", "10"};
    // 1e1 is read as the number 10 and so follows 1.5.
    QTest::newRow("decimals and signs") << QStringList{"1.5", "-3", "1e1"} << QStringList{"-3", "1.5", "1e1"};
    // Codes that are not numbers are compared as texts: "10" starts with a digit, which precedes
    // the capital A, which precedes the small b.
    QTest::newRow("texts") << QStringList{"b", "10", "A"} << QStringList{"10", "A", "b"};
  }
  void sortsNumbersAsNumbersAndTextsByTheLocale() {
    QFETCH(QStringList, given);
    QFETCH(QStringList, sorted);
    TVpVariable variable;
    for (const QString& code : given) variable.addValueLabelElement(new ValueLabelElement(code, "x"));
    VarValueLabelDiccionaryModel model(nullptr, &variable);
    VarValueLabelDiccionaryProxyModel proxy;
    proxy.setSourceModel(&model);
    proxy.sort(0);
    QCOMPARE(codes(proxy), sorted);
  }

  void filtersOnCodeOrLabel() {
    TVpVariable variable;
    withCategories(variable, {{"1", "yes"}, {"2", "no"}, {"yes", "3"}});
    VarValueLabelDiccionaryModel model(nullptr, &variable);
    VarValueLabelDiccionaryProxyModel proxy;
    proxy.setSourceModel(&model);
    // The cells are matched in capitals while the pattern is taken as given. YES therefore finds
    // the label of the first row and the code of the third, and the small "yes" below finds
    // nothing.
    proxy.setFilterRegularExpression("YES");
    QCOMPARE(codes(proxy), (QStringList{"1", "yes"}));
    proxy.setFilterRegularExpression("yes");
    QCOMPARE(codes(proxy), QStringList{});
  }

  void findsAnEqualCategory() {
    TVpVariable variable;
    withCategories(variable, {{"1", "One"}, {" 2", "Two "}, {"2", "Other"}});
    const QList<ValueLabelElement*>& list = *variable.getValueLabelElementList();
    const auto find = [&](const QString& code, const QString& label) {
      const ValueLabelElement wanted(code, label);
      // The result is an offset into the list, so 3, the size of the list, means that nothing was
      // found.
      return VarValueLabelDiccionaryModel::findEqualValueLabel(list.begin(), list.end(), wanted) - list.begin();
    };
    // Blanks at the ends are ignored on both sides: "2", "Two" equals the stored " 2", "Two ".
    QCOMPARE(find("2", "Two"), 1);
    QCOMPARE(find("2 ", " Other"), 2);
    // Code and label must match in the same element. Here the code 2 exists, but not with this
    // label.
    QCOMPARE(find("2", "one"), 3);
    QCOMPARE(find("", ""), 3);
  }
};

VORX_GUI_TEST_MAIN(ValueLabelModelsTest)
#include "value_label_models_test.moc"
