// The Filter and Expression tabs: the help each sends to its host form, and the field they keep.

#include <QEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QtTest/QtTest>

#include "assistants_fixture.h"
#include "define_central_widget.h"
#include "expression_tab.h"
#include "filter_tab.h"
#include "gui_test_main.h"

using namespace assistfixture;

// The TABLE assistant's form as the Filter tab meets it.
class TableHost : public QWidget {
  Q_OBJECT

 public:
  // Called by name through the meta-object, which Q_INVOKABLE allows; the tab knows its host only
  // as a QWidget.
  Q_INVOKABLE void showHelp(const QString& text) { help = text; }
  QString help;
};

class FilterTabTest : public QObject {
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
    // Both "Table" and "Other" use the table host, so an unknown mode is expected to behave like
    // "Table".
    QWidget* host = mode == "Define" ? static_cast<QWidget*>(form.get()) : &table;
    FilterTab tab("PERSON.AGE > 5", openCensus(), mode, host);
    QCOMPARE(tab.filter(), QString("PERSON.AGE > 5"));
    QCOMPARE(tab.tabName(), QString("filterTab"));
    QEvent enter(QEvent::Enter);
    // Moving onto the edit leaves both help texts empty; moving onto the surrounding group box is
    // what sends the help.
    QApplication::sendEvent(tab.filterEdit(), &enter);
    QVERIFY(table.help.isEmpty() && form->helpArea()->toPlainText().isEmpty());
    QApplication::sendEvent(tab.findChild<QGroupBox*>("gbFilter"), &enter);
    const QString help = mode == "Define" ? form->helpArea()->toPlainText() : table.help;
    // The expected ending includes the blank after the full stop, so trimming the help text would
    // fail here.
    QVERIFY(help.startsWith("You can write a filter expression") && help.endsWith("combobox below. "));
    QTest::mouseClick(tab.findChild<QWidget*>("btnClear"), Qt::LeftButton);
    QCOMPARE(tab.filter(), QString());
  }

  void theExpressionTabShowsItsHelpAndClears() {
    auto form = centralForm("PERSON");
    ExpressionTab tab(openCensus(), QString(), form.get());
    QCOMPARE(tab.objectName(), QString("functionTab"));
    QEvent enter(QEvent::Enter);
    // Here the edit does send help, unlike the filter's, and the build button then replaces it
    // with its own text.
    QApplication::sendEvent(tab.expressionEdit(), &enter);
    QVERIFY(form->helpArea()->toPlainText().startsWith("You can write an expression typing it directly"));
    QApplication::sendEvent(tab.findChild<QWidget*>("btnBuild"), &enter);
    QVERIFY(form->helpArea()->toPlainText().startsWith("The Expression Builder can help you"));
    // Puts a text into the field first; otherwise the check after Clear would hold for a field
    // that had been empty from the start.
    tab.on_saveExpression("PERSON.AGE + 1");
    QTest::mouseClick(tab.findChild<QWidget*>("btnClear"), Qt::LeftButton);
    QCOMPARE(tab.expression(), QString());
  }
};

VORX_GUI_TEST_MAIN(FilterTabTest)
#include "filter_tab_test.moc"
