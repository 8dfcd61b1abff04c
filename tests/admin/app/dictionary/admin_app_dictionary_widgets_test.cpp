// The shared widgets of the dictionary window: where a property dialog is kept inside the main
// window, the dictionary dock's close with its question, and the keys of the tree and the table.

#include <QtTest/QtTest>

#include <QCloseEvent>
#include <QLineEdit>
#include <QMoveEvent>
#include <QSignalSpy>
#include <QStandardItemModel>

#include "admin_resources.h"
#include "admin_settings.h"
#include "admin_start.h"
#include "admin_started_window.h"
#include "base_tab_dialog.h"
#include "business/admin_globals.h"
#include "dictionary_extend_tree_view.h"
#include "gui_test_main.h"
#include "keep_inside.h"
#include "main_window.h"
#include "model/dictionary.h"
#include "project_objects.h"
#include "q_close_dock_widget.h"
#include "views/variables_extend_table_view.h"

using vortest::gui::prompter;

// Checks four widget behaviours by handing events straight to the widgets and reading back
// positions, signals and global state. One main window, started before the first test, is the
// frame for the dialog test and the parent of the docks; the placement table and the key tests use
// rectangles, models and views of their own. The dock test also writes to AdminGlobals and queues
// answers in the shared prompter, so it resets the prompter first and clears the dictionary and
// its flag at the end.
class AdminAppDictionaryWidgetsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    window_ = startAdminInEnglish();
    window_->setGeometry(100, 100, 800, 600);
  }

  void cleanupTestCase() { window_.reset(); }

  // The two axes follow different rules. Sideways, a dialog that reaches or crosses an edge is
  // shifted by one margin from where it is, so 750 becomes 740 and 40 becomes 50, still partly
  // outside. Vertically it is put back inside: a top of 20 becomes 100, and a bottom overrun ends
  // one margin above the edge, 700 - 100 - 10 = 590.
  void keepInside_data() {
    QTest::addColumn<QRect>("dialog");
    QTest::addColumn<int>("margin");
    QTest::addColumn<QPoint>("expected");
    // The main window's frame is (100, 100) 800 x 600 throughout.
    QTest::newRow("inside") << QRect(300, 300, 200, 100) << 10 << QPoint(300, 300);
    QTest::newRow("past the right edge") << QRect(750, 300, 200, 100) << 10 << QPoint(740, 300);
    // 700 + 200 is exactly the frame's end at 900, so the comparison includes the edge itself.
    QTest::newRow("touching the right edge") << QRect(700, 300, 200, 100) << 10 << QPoint(690, 300);
    QTest::newRow("on the left edge") << QRect(100, 300, 200, 100) << 10 << QPoint(110, 300);
    QTest::newRow("past the left edge") << QRect(40, 300, 200, 100) << 10 << QPoint(50, 300);
    QTest::newRow("above the top") << QRect(300, 20, 200, 100) << 10 << QPoint(300, 100);
    QTest::newRow("past the bottom") << QRect(300, 650, 200, 100) << 10 << QPoint(300, 590);
    // The bottom lies at 705, five past the frame's 700. An overrun no larger than the margin is
    // tolerated, so nothing moves.
    QTest::newRow("within the margin") << QRect(300, 605, 200, 100) << 10 << QPoint(300, 605);
    QTest::newRow("past the bottom, margin 30") << QRect(300, 650, 200, 100) << 30 << QPoint(300, 570);
    // The same tolerance grows with the margin: an overrun of 25 is accepted at margin 30, though
    // it would not be at 10.
    QTest::newRow("within margin 30") << QRect(300, 625, 200, 100) << 30 << QPoint(300, 625);
    QTest::newRow("corner: right and bottom") << QRect(750, 650, 200, 100) << 10 << QPoint(740, 590);
    QTest::newRow("corner: left and top") << QRect(40, 20, 200, 100) << 10 << QPoint(50, 100);
    // A dialog larger than the main window keeps its place on that axis.
    QTest::newRow("wider") << QRect(50, 300, 900, 100) << 10 << QPoint(50, 300);
    QTest::newRow("as wide") << QRect(100, 300, 800, 100) << 10 << QPoint(100, 300);
    // Each axis is judged alone: the height of 700 freezes y at 20 while x is still shifted from
    // 750 to 740.
    QTest::newRow("taller") << QRect(750, 20, 200, 700) << 10 << QPoint(740, 20);
    // One as tall as the main window cannot keep the bottom margin: it sits on the top edge.
    QTest::newRow("as tall, lower") << QRect(300, 300, 200, 600) << 10 << QPoint(300, 100);
    // The bottom rule alone would give 700 - 595 - 10 = 95, above the frame, so the top edge wins
    // and y is 100.
    QTest::newRow("nearly as tall, lower") << QRect(300, 300, 200, 595) << 10 << QPoint(300, 100);
  }

  void keepInside() {
    QFETCH(QRect, dialog);
    QFETCH(int, margin);
    QFETCH(QPoint, expected);
    QCOMPARE(::keepInside(dialog, QRect(100, 100, 800, 600), margin), expected);
  }

  // The dialog moves itself only when the rule says so, against the registered main window.
  void dialogKeepsItselfInside() {
    QCOMPARE(MainWindow::registeredInstance(), window_.get());
    BaseTabDialog dialog(window_.get());
    dialog.resize(200, 100);
    const QRect frame(window_->pos(), window_->size());
    // right() is x + width - 1, so a frame at 100 that is 800 wide gives 899 and a dialog position
    // of 849. At 200 wide the dialog crosses the right edge and must land at 839.
    const QPoint right(frame.right() - 50, frame.y() + 50);
    QMoveEvent past(right, QPoint());
    QApplication::sendEvent(&dialog, &past);
    QCOMPARE(dialog.pos(), right - QPoint(10, 0));
    // Puts the dialog at a known place first, so the second event can show that a position inside
    // the frame causes no move.
    dialog.move(frame.x() + 200, frame.y() + 200);
    const QPoint kept = dialog.pos();
    QMoveEvent inside(frame.topLeft() + QPoint(200, 200), QPoint());
    QApplication::sendEvent(&dialog, &inside);
    QCOMPARE(dialog.pos(), kept);
  }

  void dockCloseAsksOnlyWithChanges_data() {
    QTest::addColumn<bool>("changed");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("closes");
    QTest::newRow("unchanged") << false << int(QMessageBox::NoButton) << true;
    QTest::newRow("changed, No") << true << int(QMessageBox::No) << true;
    QTest::newRow("changed, Cancel") << true << int(QMessageBox::Cancel) << false;
    // Closing the box without choosing a button counts as a refusal, just like Cancel: the dock
    // and the project stay.
    QTest::newRow("changed, box closed") << true << int(QMessageBox::NoButton) << false;
  }

  void dockCloseAsksOnlyWithChanges() {
    QFETCH(bool, changed);
    QFETCH(int, answer);
    QFETCH(bool, closes);
    std::unique_ptr<ProjectObjects> objects(ProjectObjects::makeEmpty(nullptr));
    Dictionary* dictionary = objects->dictionary();
    AdminGlobals::setDictionary(dictionary);
    AdminGlobals::setProjectFileName("/data/p.json");
    AdminGlobals::setFlagSaveDictionary(changed);
    // QPointer turns null when its object is destroyed, which is how the test sees whether each
    // dock was really deleted. The second dock shows that closing the dictionary takes the
    // window's other docks with it.
    QPointer<QCloseDockWidget> dock = new QCloseDockWidget("Dictionary", window_.get());
    QPointer<QDockWidget> other = new QDockWidget("Other", window_.get());
    QSignalSpy closing(window_.get(), &MainWindow::dictionaryClosing);
    prompter().reset();
    if (changed) prompter().answer(answer);

    // The event is built here, not raised through close(), so its accepted flag can be read
    // afterwards. It starts out accepted, so a refused close has to ignore it explicitly.
    QCloseEvent event;
    QApplication::sendEvent(dock, &event);
    // deleteLater() needs an event loop to take effect and none runs here, so pending deletions
    // are carried out by hand before the pointers are checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    QCOMPARE(prompter().prompts().size(), changed ? 1 : 0);
    if (changed) {
      QCOMPARE(prompter().prompts().at(0).title, QString("Dictionary"));
      QCOMPARE(prompter().prompts().at(0).text,
               QString("The definition of the dictionary object has been changed. Save Changes?\n"));
      QCOMPARE(prompter().prompts().at(0).defaultButton, QMessageBox::No);
    }
    QCOMPARE(event.isAccepted(), closes);
    QCOMPARE(closing.size(), closes ? 1 : 0);
    QCOMPARE(dock.isNull(), closes);
    QCOMPARE(other.isNull(), closes);
    QCOMPARE(AdminGlobals::getDictionary(), closes ? nullptr : dictionary);
    QCOMPARE(AdminGlobals::getProjectFileName(), closes ? QString() : QString("/data/p.json"));
    // The flag survives only a refused close; answering No drops the changes and clears it.
    QCOMPARE(AdminGlobals::getFlagSaveDictionary(), changed && !closes);
    // Deletes what a refused close left behind; after an accepted close both pointers are null and
    // delete does nothing.
    delete dock;
    delete other;
    AdminGlobals::setDictionary(nullptr);
    AdminGlobals::setFlagSaveDictionary(false);
  }

  void treeF3AsksForTheCurrentEntity() {
    QStandardItemModel model;
    model.appendRow(new QStandardItem("root"));
    model.appendRow(new QStandardItem("second"));
    DictionaryExtendTreeView view;
    view.setModel(&model);
    QSignalSpy f3(&view, &DictionaryExtendTreeView::signalKeyPress);
    // No current entity: the key goes nowhere.
    QTest::keyClick(&view, Qt::Key_F3);
    // Qt's own handling of Down would pick a first row, so the index staying invalid shows that
    // the view swallows the key while nothing is current.
    QTest::keyClick(&view, Qt::Key_Down);
    QCOMPARE(f3.size(), 0);
    QVERIFY(!view.currentIndex().isValid());

    view.setCurrentIndex(model.index(0, 0));
    QTest::keyClick(&view, Qt::Key_F3);
    QCOMPARE(f3.size(), 1);
    QCOMPARE(f3.at(0).at(0).value<QModelIndex>(), model.index(0, 0));
    // Other keys keep the tree's own handling.
    QTest::keyClick(&view, Qt::Key_Down);
    QCOMPARE(view.currentIndex(), model.index(1, 0));
  }

  void tableKeysRaiseSignalsOnly() {
    QStandardItemModel model(3, 2);
    VariablesExtendTableView view;
    view.setModel(&model);
    // With these triggers Qt itself would open an editor on F2, so the missing editor further down
    // proves that the view intercepts the key.
    view.setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // The middle row leaves room above, so the later Up key has somewhere to go: from (1, 1) to
    // (0, 1).
    view.setCurrentIndex(model.index(1, 1));
    QSignalSpy f2(&view, &VariablesExtendTableView::signalKeyF2PressVariablesTableView);
    QSignalSpy f3(&view, &VariablesExtendTableView::signalKeyF3PressVariablesTableView);
    QSignalSpy del(&view, &VariablesExtendTableView::signalKeyDeletePressVariablesTableView);

    QTest::keyClick(&view, Qt::Key_F2);
    QTest::keyClick(&view, Qt::Key_F3);
    QTest::keyClick(&view, Qt::Key_Delete);
    QCOMPARE(f2.size(), 1);
    QCOMPARE(f2.at(0).at(0).value<QModelIndex>(), model.index(1, 1));
    QCOMPARE(f3.size(), 1);
    QCOMPARE(del.size(), 1);
    // F2 is taken: no editor opened.
    QVERIFY(view.viewport()->findChildren<QLineEdit*>().isEmpty());

    QTest::keyClick(&view, Qt::Key_Up);
    QCOMPARE(view.currentIndex(), model.index(0, 1));
    // Ordinary typing still opens an editor, which confirms that the edit triggers were active
    // during the earlier checks.
    QTest::keyClicks(&view, "x");
    QCOMPARE(view.viewport()->findChildren<QLineEdit*>().size(), 1);
  }

 private:
  std::unique_ptr<MainWindow> window_;
};

VORX_GUI_TEST_MAIN(AdminAppDictionaryWidgetsTest)
#include "admin_app_dictionary_widgets_test.moc"
