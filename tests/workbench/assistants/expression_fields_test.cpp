// The expression fields of the tabs: the help the Filter and Expression tabs send to their host
// form, and the expression builder each build button opens.

#include <QAbstractButton>
#include <QEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QtTest/QtTest>

#include "assistants_fixture.h"
#include "builders/expression_builder.h"
#include "indicator_tab.h"
#include "weight_assistant_widget.h"
#include "define_central_widget.h"
#include "expression_tab.h"
#include "filter_tab.h"
#include "gui_test_main.h"

using namespace assistfixture;

namespace {

// Clicks `button` (shown or not) and answers the builder window it opened, with its expression box.
ExpressionBuilder* openedBuilder(QWidget* owner, const char* button, QString* shown) {
  // The windows open before the click are remembered, so that a builder left from an earlier call
  // is not taken for the new one.
  const QWidgetList before = QApplication::topLevelWidgets();
  owner->findChild<QAbstractButton*>(button)->click();
  // The search starts once click() has returned, so it finds a builder that is still open by then.
  // If there is none the function answers null and leaves `shown` untouched.
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    auto* builder = qobject_cast<ExpressionBuilder*>(widget);
    if (builder != nullptr && !before.contains(widget)) {
      *shown = builder->findChild<QPlainTextEdit*>("tvExpression")->toPlainText();
      return builder;
    }
  }
  return nullptr;
}

}  // namespace

// The TABLE assistant's form as the Filter tab meets it.
class TableHost : public QWidget {
  Q_OBJECT

 public:
  // Q_INVOKABLE lets the method be called by name through the meta-object, which matters because
  // the tab receives its host as a plain QWidget.
  Q_INVOKABLE void showHelp(const QString& text) { help = text; }
  QString help;
};

class ExpressionFieldsTest : public QObject {
  Q_OBJECT

 private slots:
  void theHelpGoesToTheHostOfTheMode_data() {
    QTest::addColumn<QString>("mode");
    QTest::newRow("Define") << "Define";
    QTest::newRow("Table") << "Table";
    QTest::newRow("any other") << "Other";
  }

  void theHelpGoesToTheHostOfTheMode() {
    QFETCH(QString, mode);
    auto form = centralForm("PERSON");
    TableHost table;
    // Every mode but "Define" gets the table host, so the "Other" case checks that an unknown mode
    // is served like "Table". The cast gives both branches one type; the two classes have no
    // pointer conversion between them.
    QWidget* host = mode == "Define" ? static_cast<QWidget*>(form.get()) : &table;
    // Declared after both hosts, so the tab is destroyed first, while its host still exists.
    FilterTab tab("PERSON.AGE > 5", openCensus(), mode, host);
    QCOMPARE(tab.filter(), QString("PERSON.AGE > 5"));
    QCOMPARE(tab.tabName(), QString("filterTab"));
    QEvent enter(QEvent::Enter);
    // Entering the edit itself must send nothing to either host; the help belongs to the group box
    // around it.
    QApplication::sendEvent(tab.filterEdit(), &enter);
    QVERIFY(table.help.isEmpty() && form->helpArea()->toPlainText().isEmpty());
    QApplication::sendEvent(tab.findChild<QGroupBox*>("gbFilter"), &enter);
    const QString help = mode == "Define" ? form->helpArea()->toPlainText() : table.help;
    QVERIFY(help.startsWith("You can write a filter expression") && help.endsWith("combobox below. "));
    QTest::mouseClick(tab.findChild<QWidget*>("btnClear"), Qt::LeftButton);
    QCOMPARE(tab.filter(), QString());
  }

  void theExpressionTabShowsItsHelpAndClears() {
    auto form = centralForm("PERSON");
    ExpressionTab tab(openCensus(), QString(), form.get());
    QCOMPARE(tab.objectName(), QString("functionTab"));
    QEvent enter(QEvent::Enter);
    // Unlike the Filter tab, this one sends help when the field itself is entered. The build
    // button has its own text, which has to replace the first, since the check looks at the start
    // of the area.
    QApplication::sendEvent(tab.expressionEdit(), &enter);
    QVERIFY(form->helpArea()->toPlainText().startsWith("You can write an expression typing it directly"));
    QApplication::sendEvent(tab.findChild<QWidget*>("btnBuild"), &enter);
    QVERIFY(form->helpArea()->toPlainText().startsWith("The Expression Builder can help you"));
    // Fills the field through the slot that takes a builder's result, so that Clear has something
    // to remove.
    tab.on_saveExpression("PERSON.AGE + 1");
    QTest::mouseClick(tab.findChild<QWidget*>("btnClear"), Qt::LeftButton);
    QCOMPARE(tab.expression(), QString());
  }

  // Gives each field a known text, opens its builder, and then emits the builder's result signal
  // from outside in place of a user's confirmation. The path checked is field to builder and back
  // to the same field.
  void eachBuildButtonOpensABuilderWhoseResultReplacesTheField() {
    auto form = centralForm("HOUSEHOLD");
    ExpressionTab expression(openCensus(), QString(), form.get());
    expression.on_saveExpression("PERSON.AGE");
    FilterTab filter("PERSON.SEX = 1", openCensus(), "Define", form.get());
    IndicatorTab indicator(openCensus(), QString(), form.get());
    indicator.on_saveNumerator("N");
    indicator.on_saveDenominator("D");
    WeightAssistantWidget weight;
    weight.on_saveWeight("HOUSEHOLD.HHWEIGHT");
    // `before` is the text the builder must open with, `field` reads the field again after the
    // result, and `weight` tells which signal carries that result.
    struct Opener {
      QWidget* owner;
      const char* button;
      QString before;
      std::function<QString()> field;
      bool weight;
    };
    const QList<Opener> openers = {
        {&expression, "btnBuild", "PERSON.AGE", [&] { return expression.expression(); }, false},
        {&filter, "btnBuild", "PERSON.SEX = 1", [&] { return filter.filter(); }, false},
        {&indicator, "btnBuildNumerator", "N", [&] { return indicator.numerator(); }, false},
        {&indicator, "btnBuildDenominator", "D", [&] { return indicator.denominator(); }, false},
        {&weight, "btnBuild", "HOUSEHOLD.HHWEIGHT", [&] { return weight.weightText(); }, true},
    };
    for (const Opener& opener : openers) {
      QString shown;
      // A QPointer, because the builder is deleted after closing and the last check of the loop
      // waits for it to turn null.
      QPointer<ExpressionBuilder> builder = openedBuilder(opener.owner, opener.button, &shown);
      QVERIFY(builder != nullptr);
      // The builder stands as a window of its own, without the tab as its parent, so closing it is
      // what ends its life here.
      QVERIFY(builder->isVisible() && builder->parent() == nullptr);
      QCOMPARE(shown, opener.before);
      QVERIFY(!builder->entityList().isEmpty());
      // The weight form is made without a dictionary argument, yet its builder has to list the
      // census entities like the others.
      QCOMPARE(builder->entityList().first().name, QString("COUNTRY"));
      if (opener.weight)
        emit builder->weight("PROV.X");
      else
        emit builder->filter("PROV.X");
      // The result replaces the text: the numerator goes from "N" to "PROV.X", with nothing of the
      // old kept.
      QCOMPARE(opener.field(), QString("PROV.X"));
      builder->close();
      QTRY_VERIFY(builder.isNull());
    }
  }
};

VORX_GUI_TEST_MAIN(ExpressionFieldsTest)
#include "expression_fields_test.moc"
