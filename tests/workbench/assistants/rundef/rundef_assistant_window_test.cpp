// The RUNDEF window: numbered titles, Save hands the command to the editor once and closes the
// sub-window, and a name the command cannot carry keeps the window open.

#include <QAction>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QtTest/QtTest>

#include "gui_test_main.h"
#include "install_rundef_assistant.h"
#include "rundef_assistant_window.h"
#include "rundef_central_widget.h"
#include "rundef_fixture.h"

using namespace rundeffixture;

class RundefAssistantWindowTest : public QObject {
  Q_OBJECT

 private slots:
  // Every test starts with the census open and with no prompt or answer left over from the test
  // before.
  void init() {
    openCensus();
    vortest::gui::prompter().reset();
  }

  // Runs first: no RUNDEF window was made before in this program.
  void titlesCountTheWindowsOfTheRun() {
    // The numbers come from a count shared by the whole program, and Qt Test runs slots in the
    // order they are declared, so tests that make a window must stay below this one. The braces in
    // QString{} keep the line from being parsed as a function declaration.
    RundefAssistantWindow first(QString{});
    RundefAssistantWindow second(QString{});
    QCOMPARE(first.windowTitle(), QString("RUNDEF Assistant_1"));
    QCOMPARE(second.windowTitle(), QString("RUNDEF Assistant_2"));
    QVERIFY(first.isValid());
  }

  void saveHandsTheCommandOverAndCloses() {
    QMdiArea area;
    // The window is made on the heap because the sub-window takes ownership of it; deleting it
    // here as well would free it twice.
    auto* window = new RundefAssistantWindow("rundef census title \"Households\"");
    QMdiSubWindow* sub = area.addSubWindow(window);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    // Closing deletes the sub-window, which turns this pointer null. The deletion waits for the
    // event loop, hence the QTRY_VERIFY further down.
    QPointer<QMdiSubWindow> watched(sub);
    area.show();
    sub->show();
    // Both spies must be connected before Save is triggered, since Save may delete the window and
    // the signals are not repeated.
    QSignalSpy rundef(window, &RundefAssistantWindow::saveRundef);
    QSignalSpy assistant(window, &AssistantWindowFrame::saveAssistant);
    window->findChild<QAction*>("actionSave")->trigger();
    QCOMPARE(rundef.size(), 1);
    QCOMPARE(assistant.size(), 1);
    QCOMPARE(rundef.first().first().toString(), QString("rundef census\n\ttitle \"Households\"\n\n"));
    QTRY_VERIFY(watched.isNull());
    QCOMPARE(shownMessages(), QStringList());
  }

  void aNameTheCommandCannotCarryKeepsTheWindow() {
    RundefAssistantWindow window(QString{});
    window.centralForm()->findChild<QLineEdit*>("leName")->setText("my run");
    QSignalSpy rundef(&window, &RundefAssistantWindow::saveRundef);
    // The expected message has to be announced before the trigger, because the error is shown
    // while Save is still running. The blank in "my run" is what makes the name unusable.
    expectError("The name \"my run\" cannot be used in a command.");
    window.findChild<QAction*>("actionSave")->trigger();
    QCOMPARE(rundef.size(), 0);
    QCOMPARE(shownMessages().size(), 1);
  }

  void theEditorsFactoryMakesTheWindowForRundef() {
    installRundefAssistant();
    QWidget parent;
    // The maker is reached only after installRundefAssistant() has registered it. The parent owns
    // the window made here, so the test does not delete it.
    AssistantWindowFrame* made = workbenchWindows().assistant(AssistantKind::Rundef, "rundef census", &parent);
    auto* window = qobject_cast<RundefAssistantWindow*>(made);
    QVERIFY(window != nullptr);
    QCOMPARE(window->parentWidget(), &parent);
    QCOMPARE(window->centralForm()->findChild<QLineEdit*>("leName")->text(), QString("census"));
    // Registering the RUNDEF maker leaves the Table kind without one, and the factory then returns
    // null.
    QVERIFY(workbenchWindows().assistant(AssistantKind::Table, QString(), &parent) == nullptr);
  }
};

VORX_GUI_TEST_MAIN(RundefAssistantWindowTest)
#include "rundef_assistant_window_test.moc"
