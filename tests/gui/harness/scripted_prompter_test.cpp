// The scripted prompter's answers: checks, dialogs filled by the test, cancelled inputs, addresses.
#include <QDialog>
#include <QLineEdit>
#include <QtTest/QtTest>

#include "gui_test_main.h"

using namespace vortest::gui;

// Queues answers on the scripted prompter, then makes requests through uiPrompter(), the way
// application code does, and compares the results and the records. The last test also asks the
// real prompter.
class ScriptedPrompterTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { prompter().reset(); }
  // Fails a test whose requests did not use up the queued answers.
  void cleanup() { QCOMPARE(prompter().answersLeft(), 0); }

  void anAnswerChecksItsRequest() {
    QString seen;
    // The check runs while the request is being answered and sees its record; "seen" shows
    // afterwards that it ran.
    prompter().answer(QMessageBox::No, [&seen](const RecordedPrompt& p) { seen = p.title + "|" + p.text; });
    PromptMessage request;
    request.title = "Save";
    request.text = "Save the program?";
    request.buttons = QMessageBox::Yes | QMessageBox::No;
    QCOMPARE(uiPrompter().message(request), QMessageBox::No);
    QCOMPARE(seen, QString("Save|Save the program?"));
  }

  void aDialogIsFilledByTheTest() {
    QDialog dialog;
    dialog.setWindowTitle("Rename");
    auto* edit = new QLineEdit(&dialog);
    // The function stands in for the user: it fills the dialog, and its return value becomes the
    // result of exec.
    prompter().answerDialog([](QDialog* d) {
      d->findChild<QLineEdit*>()->setText("NEWNAME");
      return int(QDialog::Accepted);
    });
    QCOMPARE(uiPrompter().exec(&dialog), int(QDialog::Accepted));
    QCOMPARE(edit->text(), QString("NEWNAME"));
    QCOMPARE(prompter().prompts()[0].kind, QString("exec"));
    QCOMPARE(prompter().prompts()[0].title, QString("Rename"));
  }

  void inputsAnswerOrCancel() {
    bool ok = false;
    prompter().answer(QString("AGE"));
    QCOMPARE(uiPrompter().text({nullptr, "Name", "New name"}, QLineEdit::Normal, "", &ok), QString("AGE"));
    QVERIFY(ok);
    // An invalid QVariant means cancelled: ok turns false and the call returns the start value it
    // was given, 10.
    prompter().answer(QVariant());
    QCOMPARE(uiPrompter().integer({nullptr, "Rows", "How many"}, 10, 0, 100, 1, &ok), 10);
    QVERIFY(!ok);
    prompter().answer(QStringList{"/a.spc", "/b.spc"});
    QCOMPARE(uiPrompter().openFileNames({nullptr, "Open", "/data", "Programs (*.spc)", nullptr}),
             (QStringList{"/a.spc", "/b.spc"}));
    QCOMPARE(prompter().prompts()[2].folder, QString("/data"));
    QCOMPARE(prompter().prompts()[2].filters, QString("Programs (*.spc)"));
  }

  void onlyWebAddressesOpen() {
    prompter().answer(true);
    QVERIFY(uiPrompter().openUrl(QUrl("https://example.org/help")));
    // The address is refused although the answer is true, yet the answer is still taken from the
    // queue, as cleanup requires.
    prompter().answer(true);
    QVERIFY(!uiPrompter().openUrl(QUrl("file:///etc/passwd")));
    QVERIFY(!QtUiPrompter().openUrl(QUrl("file:///etc/passwd")));
  }
};

VORX_GUI_TEST_MAIN(ScriptedPrompterTest)
#include "scripted_prompter_test.moc"
