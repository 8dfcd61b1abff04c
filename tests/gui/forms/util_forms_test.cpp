// The standard boxes (recorded through the scripted prompter, and a few real ones closed by a
// timer), the save selector and the widget recipes.
#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QMdiArea>
#include <QTimer>
#include <QtTest/QtTest>

#include <functional>

#include "forms/util_forms.h"
#include "gui_test_main.h"
#include "scratch_dir.h"

using namespace vortest::gui;

namespace {

// Runs `act` on the real box as soon as it shows.
void withRealBox(const std::function<void()>& prompt, const std::function<void(QMessageBox*)>& act) {
  // Lives on this stack frame while installed as the prompter, so the scripted one has to be put
  // back before the function returns.
  QtUiPrompter real;
  installUiPrompter(&real);
  // Queued before the prompt starts, because a modal box blocks in its own event loop: the zero
  // timer fires inside that loop, when the box is already the active modal widget. The action has
  // to close the box, or the prompt does not return.
  QTimer::singleShot(0, [act] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    QVERIFY(box != nullptr);
    act(box);
  });
  prompt();
  // Later tests queue their answers on the scripted prompter, and the local one is destroyed on
  // return.
  installUiPrompter(&prompter());
}

}  // namespace

// Checks the box, file selector and widget helpers of UtilForms. Most tests queue an answer on the
// scripted prompter, call the helper, then read back the recorded request: title, text, buttons,
// default button. Answers must be queued before the call that uses them. Two tests go through
// withRealBox instead, since a label's height and the Escape key need a box that is really shown.
// The widget tests work on local widgets and ask nothing.
class UtilFormsTest : public QObject {
  Q_OBJECT

 private slots:
  // QtTest runs this before every test function and every data row, so prompts()[0] is the first
  // request of the current row.
  void init() { prompter().reset(); }
  // An answer still queued means that a helper asked fewer times than the test expected.
  void cleanup() { QCOMPARE(prompter().answersLeft(), 0); }

  void standardBoxes_data() {
    QTest::addColumn<int>("which");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("icon");
    QTest::newRow("error") << 0 << QString("Error") << int(QMessageBox::Critical);
    QTest::newRow("information") << 1 << QString("Information") << int(QMessageBox::Information);
    QTest::newRow("warning") << 2 << QString("Warning") << int(QMessageBox::Warning);
  }
  void standardBoxes() {
    QFETCH(int, which);
    QFETCH(QString, title);
    QFETCH(int, icon);
    prompter().answer(QMessageBox::Ok);
    const QString text = "line 1\nline 2\nline 3\nline 4";
    // The column "which" picks the helper, so one body serves the three boxes and exactly one call
    // takes the queued answer.
    if (which == 0) UtilForms::showErrorMessage(text);
    if (which == 1) UtilForms::showInfoMessage(text);
    if (which == 2) UtilForms::showWarningMessage(text);
    const RecordedPrompt& p = prompter().prompts().at(0);
    QCOMPARE(p.title, title);
    QCOMPARE(int(p.icon), icon);
    QCOMPARE(p.text, text);
    QCOMPARE(p.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(p.defaultButton, QMessageBox::Ok);
    // Four lines hold three line feeds, and three feeds ask for 80 pixels, the same height the
    // real box is measured at in the row "three feeds" below.
    QCOMPARE(p.styleSheet, QString("QLabel{min-height: 80px;}"));
  }

  // Zero and two feeds share the height 50; from three feeds to five it grows from 80 to 140, that
  // is 30 pixels a feed between those rows.
  void realBoxLabelsGetTheirMinimumHeight_data() {
    QTest::addColumn<int>("feeds");
    QTest::addColumn<int>("height");
    QTest::newRow("no feed") << 0 << 50;
    QTest::newRow("two feeds") << 2 << 50;
    QTest::newRow("three feeds") << 3 << 80;
    QTest::newRow("five feeds") << 5 << 140;
  }
  void realBoxLabelsGetTheirMinimumHeight() {
    QFETCH(int, feeds);
    QFETCH(int, height);
    // The closing "end" has no feed, so the count is exact: 2 gives "row\nrow\nend", and 0 gives
    // just "end".
    const QString text = QString("row\n").repeated(feeds) + "end";
    // Stays -1 if the label is not found, which then fails the comparison instead of passing by
    // chance.
    int seen = -1;
    withRealBox([&] { UtilForms::showInfoMessage(text); },
                [&](QMessageBox* box) {
                  // Qt's own object name for the text label of a message box; the style sheet's
                  // min-height is read back from it as the widget's minimum height.
                  auto* label = box->findChild<QLabel*>("qt_msgbox_label");
                  if (label != nullptr) seen = label->minimumHeight();
                  // Closes the box, which lets the helper return; the height has to be read before
                  // this.
                  box->button(QMessageBox::Ok)->click();
                });
    QCOMPARE(seen, height);
  }

  // Escape presses the box's Cancel button, so the result is the 2 that "cancel" gives in the
  // table below. The start value -1 is none of the three results.
  void escapeClosesTheYesNoCancelBoxWithTwo() {
    int answer = -1;
    withRealBox([&] { answer = UtilForms::displayYesNoCancelMessageBox(nullptr, "Save", "Save the file?"); },
                [](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Escape); });
    QCOMPARE(answer, 2);
  }

  void questionAnswers_data() {
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("yesNoCancel");
    QTest::addColumn<bool>("yesNo");
    QTest::newRow("yes") << int(QMessageBox::Yes) << 0 << true;
    QTest::newRow("no") << int(QMessageBox::No) << 1 << false;
    QTest::newRow("cancel") << int(QMessageBox::Cancel) << 2 << false;
    // NoButton stands for a box closed without a choice: it counts as cancel in the three-button
    // box and as no in the two-button one.
    QTest::newRow("closed") << int(QMessageBox::NoButton) << 2 << false;
  }
  void questionAnswers() {
    QFETCH(int, button);
    QFETCH(int, yesNoCancel);
    QFETCH(bool, yesNo);
    prompter().answer(button);
    QCOMPARE(UtilForms::displayYesNoCancelMessageBox(nullptr, "T", "x"), yesNoCancel);
    // Each box takes one answer from the queue, so the same button is queued again; the records
    // then stand in call order, 0 for the three-button box and 1 for the two-button one.
    prompter().answer(button);
    QCOMPARE(UtilForms::displayYesNoMessageBox(nullptr, "T", "x"), yesNo);
    QCOMPARE(prompter().prompts()[0].buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    // No button is preset, so the helper leaves the choice of default to the box.
    QCOMPARE(prompter().prompts()[0].defaultButton, QMessageBox::NoButton);
    QCOMPARE(prompter().prompts()[1].buttons, QMessageBox::Yes | QMessageBox::No);
  }

  void variableNotices() {
    // With false as the last argument both helpers return true without asking; the empty record
    // below proves it, and no answer is queued for them.
    QVERIFY(UtilForms::readyVariableToDelete(nullptr, "AGE", false));
    QVERIFY(UtilForms::readyVariableToMove(nullptr, "AGE", false));
    QCOMPARE(prompter().prompts().size(), 0);
    // Deleting is a question, so No makes it return false. Moving shows a notice, titled
    // "Information", instead of a question.
    prompter().answer(QMessageBox::No);
    QVERIFY(!UtilForms::readyVariableToDelete(nullptr, "AGE", true));
    prompter().answer(QMessageBox::Ok);
    QVERIFY(UtilForms::readyVariableToMove(nullptr, "AGE", true));
    QCOMPARE(prompter().prompts()[0].title, QString("Confirm"));
    QCOMPARE(prompter().prompts()[0].text, QString("Are you sure you want to delete the variable [AGE] from the list?"));
    QCOMPARE(prompter().prompts()[1].title, QString("Information"));
    QCOMPARE(prompter().prompts()[1].text,
             QString("The variable [AGE] can not be moved, because it already exists in the list."));
  }

  // Either marker is replaced by the exception's message; a text with no marker gets the message
  // appended after a space.
  void exceptionErrorShowsTheMessage_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::newRow("%1") << QString("Error %1 sending event") << QString("Error disk full sending event");
    QTest::newRow("%s") << QString("Error %s sending event") << QString("Error disk full sending event");
    QTest::newRow("no marker") << QString("Error sending event") << QString("Error sending event disk full");
  }
  void exceptionErrorShowsTheMessage() {
    QFETCH(QString, text);
    QFETCH(QString, shown);
    prompter().answer(QMessageBox::Ok);
    UtilForms::displayExceptionError(text, "disk full");
    QCOMPARE(prompter().prompts()[0].text, shown);
    QCOMPARE(prompter().prompts()[0].buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
  }

  // Three outcomes of the selector: a new file in an existing folder is returned as chosen, a file
  // in a folder that does not exist gives an empty string, and so does a cancelled dialog.
  void saveSelectorChecksTheChosenPlace() {
    ScratchDir scratch;
    const QString fresh = QString::fromStdString(scratch.path("new.csv"));
    const QString lost = QString::fromStdString(scratch.path("gone/new.csv"));
    prompter().answer(fresh);
    QCOMPARE(UtilForms::openFileSelector("Export", "CSV (*.csv)", "CSV (*.csv)"), fresh);
    prompter().answer(lost);
    QCOMPARE(UtilForms::openFileSelector("Export", "CSV (*.csv)", ""), QString());
    prompter().answer(QString());
    QCOMPARE(UtilForms::openFileSelector("Export", "CSV (*.csv)", ""), QString());
    QCOMPARE(prompter().prompts()[0].kind, QString("saveFileName"));
    QCOMPARE(prompter().prompts()[0].title, QString("Export"));
    // The helper adds the upper case pattern to the filter, so "*.csv" is passed on as "*.csv
    // *.CSV" and files named either way are listed where names are case sensitive.
    QCOMPARE(prompter().prompts()[0].filters, QString("CSV (*.csv *.CSV)"));
  }

  void widgetRecipes() {
    std::unique_ptr<QAction> none(UtilForms::defineQAction("Open", ""));
    QVERIFY(none->icon().isNull());
    std::unique_ptr<QAction> missing(UtilForms::defineQAction("Open", "Tip", "/no/such/icon.png", true));
    // QIcon has no equality operator, so both icons are drawn at the same size and their images
    // compared.
    QCOMPARE(missing->icon().pixmap(48).toImage(), QIcon(UtilForms::kPlaceholderIcon).pixmap(48).toImage());
    QVERIFY(!missing->icon().isNull());
    QVERIFY(missing->isCheckable());
    QCOMPARE(missing->toolTip(), QString("Tip"));
    // An icon from a file that does not exist draws an empty image, and two empty images are
    // equal; this makes sure the comparison above had a real picture.
    QVERIFY(QFile::exists(UtilForms::kPlaceholderIcon));

    QLineEdit edit;
    // Wide enough for the whole path: the text is set uncut and the old tool tip is left alone.
    edit.resize(2000, 20);
    edit.setToolTip("old");
    UtilForms::applyAdaptedPath(&edit, "/data/census/program.spc", 10);
    QCOMPARE(edit.text(), QString("/data/census/program.spc"));
    QCOMPARE(edit.toolTip(), QString("old"));
    // Too narrow for the path: the text is shortened with "..." and the tool tip takes the full
    // path, so it can still be read.
    edit.resize(60, 20);
    UtilForms::applyAdaptedPath(&edit, "/data/projects/census/program.spc", 10);
    QVERIFY(edit.text().contains("..."));
    QCOMPARE(edit.toolTip(), QString("/data/projects/census/program.spc"));

    // A push button: text, style sheet, then the icon, the placeholder when none is at the path.
    QPushButton button;
    QCOMPARE(UtilForms::initPushButton(&button, "Run", "/no/such/icon.png", "color: red;"), &button);
    QCOMPARE(button.text(), QString("Run"));
    QCOMPARE(button.styleSheet(), QString("color: red;"));
    QCOMPARE(button.icon().pixmap(48).toImage(), QIcon(UtilForms::kPlaceholderIcon).pixmap(48).toImage());

    QMdiArea area;
    // A null widget is accepted and adds no window to the area.
    UtilForms::displaySubWindow(nullptr, &area);
    QCOMPARE(area.subWindowList().size(), 0);
    UtilForms::displaySubWindow(new QLabel("x"), &area);
    QCOMPARE(area.subWindowList().size(), 1);
  }
};

// The class with Q_OBJECT is declared in a .cpp file, so its moc output has to be included here,
// after the class.
VORX_GUI_TEST_MAIN(UtilFormsTest)
#include "util_forms_test.moc"
