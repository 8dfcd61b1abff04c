// One copy of the shared GUI library per process: the utility library holds all of it (or links the
// shared one), the program uses that copy, and the prompter the program installs receives the boxes
// raised inside the library.
#include <QtTest/QtTest>

#include <dlfcn.h>

#include "files/util_file.h"
#include "forms/util_forms.h"
#include "gui_test_main.h"
#include "names/validate.h"
#include "prompt/ui_prompter.h"

using namespace vortest::gui;

namespace {

// The file name of the module that holds the code at `address`.
QString moduleOf(const void* address) {
  Dl_info info{};
  if (dladdr(address, &info) == 0 || info.dli_fname == nullptr) return QString();
  return QFileInfo(QString::fromLocal8Bit(info.dli_fname)).fileName();
}

template <class Function>
const void* codeOf(Function function) {
  return reinterpret_cast<const void*>(function);
}

}  // namespace

class OnePrompterTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { prompter().reset(); }
  void cleanup() { QCOMPARE(prompter().answersLeft(), 0); }

  // Checked first: a second copy in the program would show real boxes, which nobody closes.
  void theProgramUsesTheLibrarysCopy() {
    const QString library = VORX_GUI_MODULE;
    QCOMPARE(moduleOf(codeOf(&uiPrompter)), library);
    QCOMPARE(moduleOf(codeOf(&installUiPrompter)), library);
    QCOMPARE(moduleOf(codeOf(&UtilForms::showCustomErrorMessage)), library);
    QCOMPARE(moduleOf(codeOf(&UtilFile::allowedExtensionFile)), library);
    QCOMPARE(&uiPrompter(), static_cast<UiPrompter*>(&prompter()));
  }

  void boxesRaisedInsideTheLibraryReachTheInstalledPrompter() {
    prompter().answer(QMessageBox::Ok);
    UtilForms::showCustomErrorMessage("Lookup", "from the library");
    prompter().answer(QMessageBox::Ok);
    QVERIFY(!UtilFile::allowedExtensionFile("/data/a.txt", "csv"));
    prompter().answer(QMessageBox::Ok);
    Validate validate;
    QVERIFY(!validate.validateNameWithSpace("  "));
    QCOMPARE(prompter().prompts().size(), 3);
    QCOMPARE(prompter().prompts()[0].title, QString("Lookup"));
    QVERIFY(prompter().prompts()[1].text.endsWith("txt"));
    QCOMPARE(prompter().prompts()[2].text, QString("Empty string"));
  }
};

VORX_GUI_TEST_MAIN(OnePrompterTest)
#include "one_prompter_test.moc"
