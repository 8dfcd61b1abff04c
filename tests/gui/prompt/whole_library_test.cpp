// One copy of the library's state: a box shown from inside a shared library that holds the whole
// of vorxgui meets the prompter this program installed.
#include <QtTest/QtTest>

#include "gui_test_main.h"

extern "C" UiPrompter* vorxProbePrompter();
extern "C" void vorxProbeShowInfo(const char* text);

using namespace vortest::gui;

class WholeLibraryTest : public QObject {
  Q_OBJECT

 private slots:
  void aBoxInsideTheSharedLibraryMeetsTheInstalledPrompter() {
    // Checked first: a second copy would show a real box, which nobody closes.
    QCOMPARE(vorxProbePrompter(), static_cast<UiPrompter*>(&prompter()));
    prompter().reset();
    prompter().answer(QMessageBox::Ok);
    vorxProbeShowInfo("from the library");
    QCOMPARE(prompter().prompts().size(), 1);
    QCOMPARE(prompter().prompts()[0].text, QString("from the library"));
    QCOMPARE(prompter().prompts()[0].icon, QMessageBox::Information);
  }
};

VORX_GUI_TEST_MAIN(WholeLibraryTest)
#include "whole_library_test.moc"
