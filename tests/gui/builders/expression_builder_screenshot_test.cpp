// A picture of the expression builder with an entity, a variable and its categories chosen.
#include <QtTest/QtTest>

#include "expression_builder_fixture.h"
#include "gui_test_main.h"
#include "screenshot.h"

using namespace vortest::gui;
using namespace builderfixture;

class ExpressionBuilderScreenshotTest : public QObject {
  Q_OBJECT

 private slots:
  void builderWithAChosenVariable() {
    Opened builder("PERSON.AGE >= 15 AND");
    QVERIFY(builder.exposed());
    click(builder.entities(), kPerson);
    click(builder.variables(), 2);
    doubleClick(builder.variables(), 2);
    QVERIFY(saveScreenshot(builder.get(), "expression_builder"));
  }
};

VORX_GUI_TEST_MAIN(ExpressionBuilderScreenshotTest)
#include "expression_builder_screenshot_test.moc"
