// The TABLE assistant opened while no dictionary is open: an error box, no method page, and a
// window the editor does not show.
#include <QTabWidget>
#include <QtTest/QtTest>

#include "gui_test_main.h"
#include "table_assistant_window.h"
#include "table_central_widget.h"
#include "tfrm_project.h"

class TableAssistantNoDictionaryTest : public QObject {
  Q_OBJECT

 private slots:
  void staysInvalid() {
    QVERIFY(TfrmProject::dictionary() == nullptr);
    vortest::gui::prompter().answer(QMessageBox::Ok, [](const vortest::gui::RecordedPrompt& prompt) {
      QCOMPARE(prompt.text, "There is no open dictionary");
    });
    TableAssistantWindow window{QString()};
    QVERIFY(!window.isValid());
    QCOMPARE(window.central()->tabWidget()->count(), 1);
    QCOMPARE(window.central()->functionIndex(), -1);
    window.save();
    QCOMPARE(vortest::gui::prompter().prompts().size(), 1);
  }
};

VORX_GUI_TEST_MAIN(TableAssistantNoDictionaryTest)
#include "table_assistant_no_dictionary_test.moc"
