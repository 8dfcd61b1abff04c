// Tabs of code editors and their Ctrl shortcuts.
#include <QLabel>
#include <QtTest/QtTest>

#include "editor_resources.h"
#include "gui_test_main.h"
#include "qcode_editor.h"
#include "qtabbed_editor.h"

// Pins which tab Ctrl with a digit or T selects in a QTabbedEditor, and which tabs count as
// editors. Each test builds its own widget, so no tab state passes between them; the resources are
// loaded once before the first. The shortcut table sends keys to the tab widget itself, while the
// last test sends one to an editor inside a tab, where typing normally arrives.
class TabbedEditorTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { vorxeditor::initResources(); }

  void startsWithOneUntitledEditor() {
    QTabbedEditor tabs;
    QCOMPARE(tabs.count(), 1);
    QCOMPARE(tabs.tabText(0), QString("Untitled document"));
    QVERIFY(tabs.currentEditor() != nullptr);
    QCOMPARE(tabs.editorAt(0), tabs.currentEditor());
    QVERIFY(tabs.isMovable());
    QCOMPARE(tabs.editorAt(1), nullptr);
    QCOMPARE(tabs.editorAt(-1), nullptr);
    // The label is a real tab but no editor, so index 1 still gives null, now for its type rather
    // than its range.
    tabs.addTab(new QLabel("not an editor"), "label");
    QCOMPARE(tabs.editorAt(1), nullptr);
    tabs.setCurrentIndex(1);
    QCOMPARE(tabs.currentEditor(), nullptr);
  }

  void shortcuts_data() {
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("selected");
    QTest::newRow("Ctrl+2") << 0 << int(Qt::Key_2) << int(Qt::ControlModifier) << 1;
    QTest::newRow("Ctrl+1") << 2 << int(Qt::Key_1) << int(Qt::ControlModifier) << 0;
    // The digit is one above the index, so Ctrl+5 asks for index 4; with three tabs the selection
    // stays at 1.
    QTest::newRow("Ctrl+5 past the last tab") << 1 << int(Qt::Key_5) << int(Qt::ControlModifier) << 1;
    QTest::newRow("Ctrl+T") << 0 << int(Qt::Key_T) << int(Qt::ControlModifier) << 1;
    // Ctrl+T wraps around: from index 2 of three tabs it goes on to 0.
    QTest::newRow("Ctrl+T on the last tab") << 2 << int(Qt::Key_T) << int(Qt::ControlModifier) << 0;
    QTest::newRow("Ctrl+Shift+2") << 0 << int(Qt::Key_2) << int(Qt::ControlModifier | Qt::ShiftModifier) << 0;
  }
  void shortcuts() {
    QFETCH(int, start);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, selected);
    QTabbedEditor tabs;
    // The constructor has already made one tab, so these two become indexes 1 and 2.
    tabs.addTab(new QCodeEditor, "second");
    tabs.addTab(new QCodeEditor, "third");
    tabs.setCurrentIndex(start);
    QTest::keyClick(&tabs, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(tabs.currentIndex(), selected);
  }

  void shortcutsReachTheTabsFromAnEditor() {
    QTabbedEditor tabs;
    tabs.addTab(new QCodeEditor, "second");
    tabs.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tabs));
    QTest::keyClick(tabs.editorAt(0), Qt::Key_2, Qt::ControlModifier);
    QCOMPARE(tabs.currentIndex(), 1);
    // The shortcut must also leave no character behind in the editor that received the key.
    QCOMPARE(tabs.editorAt(0)->toPlainText(), QString());
  }
};

VORX_GUI_TEST_MAIN(TabbedEditorTest)
#include "tabbed_editor_test.moc"
