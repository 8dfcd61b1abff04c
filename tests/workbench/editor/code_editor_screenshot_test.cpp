// The sample program in the code editor, in the default and in a dark scheme, saved for review:
// the gutter, the current line, the highlighting and the frames of a selected word show.
#include <QFile>
#include <QTextCursor>
#include <QtTest/QtTest>

#include "editor_resources.h"
#include "gui_test_main.h"
#include "qcode_editor.h"
#include "screenshot.h"

using namespace vortest::gui;

class CodeEditorScreenshotTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { vorxeditor::initResources(); }

  void theSampleDraws_data() {
    QTest::addColumn<int>("scheme");
    QTest::addColumn<QString>("name");
    QTest::newRow("default") << 0 << "workbench_code_editor_default";
    QTest::newRow("dark") << 1 << "workbench_code_editor_dracula";
  }
  void theSampleDraws() {
    QFETCH(int, scheme);
    QFETCH(QString, name);
    QCodeEditor editor;
    QFile sample(editor.sampleResource());
    QVERIFY(sample.open(QIODevice::ReadOnly));
    editor.setPlainText(QString::fromUtf8(sample.readAll()));
    editor.applySyntaxStyle(editor.schemeAt(scheme));
    editor.resize(820, 220);
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));

    const QTextCursor word = editor.document()->find("AGEGROUP");
    QVERIFY(!word.isNull());
    editor.setTextCursor(word);
    QCoreApplication::processEvents();

    QString path;
    QVERIFY2(saveScreenshot(&editor, name, &path), qPrintable(path));
  }
};

VORX_GUI_TEST_MAIN(CodeEditorScreenshotTest)
#include "code_editor_screenshot_test.moc"
