// The shared General page over a recording binding: names and codes, the language switch, the
// recent-list limit and the initial settings.
#include <QComboBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QtTest/QtTest>

#include "gui_test_main.h"
#include "prefs/general_page.h"

using namespace vortest::gui;

namespace {

// A General page is built over a binding that keeps its settings in plain fields and logs the
// calls that load, store or reset. The cases work the page's real controls, found by object name,
// and compare the log, so both the calls and their order are checked. Reading the language or the
// limit leaves no entry, and cases clear the log between steps to see one step alone.
class RecordingBinding : public GeneralPageBinding {
 public:
  QString language() override { return language_; }
  // The entry is logged before the result is known, so a refused load shows up in calls as well.
  bool loadTranslation(const QString& code) override {
    calls << "load " + code;
    return loads;
  }
  void storeLanguage(const QString& code) override {
    language_ = code;
    calls << "store " + code;
  }
  int maxLastFiles() override { return max; }
  // Only the log changes; max keeps its value, so a later maxLastFiles() still returns the old
  // number.
  void storeMaxLastFiles(int value) override { calls << QString("max %1").arg(value); }
  void resetDefaults() override {
    language_ = "Process_en";
    calls << "reset";
  }

  QString language_ = "Process_en";
  bool loads = true;
  int max = 10;
  QStringList calls;
};

}  // namespace

class GeneralPageTest : public QObject {
  Q_OBJECT

 private slots:
  // The way back is no exact inverse: a code without a name gives a null name, and that name turns
  // into Process_en. So "Process_de" comes back as "Process_en".
  void namesAndCodes_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("backToCode");
    QTest::newRow("English") << "Process_en" << "English" << "Process_en";
    QTest::newRow("Spanish") << "Process_es" << QString::fromUtf8("Español") << "Process_es";
    QTest::newRow("Portuguese") << "Process_pt" << QString::fromUtf8("Português") << "Process_pt";
    QTest::newRow("French") << "Process_fr" << QString::fromUtf8("Français") << "Process_fr";
    QTest::newRow("unknown code") << "Process_de" << QString() << "Process_en";
    QTest::newRow("case matters") << "process_es" << QString() << "Process_en";
  }
  void namesAndCodes() {
    QFETCH(QString, code);
    QFETCH(QString, name);
    QFETCH(QString, backToCode);
    QCOMPARE(GeneralPage::languageName(code), name);
    QCOMPARE(GeneralPage::languageCode(name), backToCode);
  }

  // The stored code Process_de has no name, so the box shows English instead. The empty log proves
  // that this choice stays on the screen and is not written back to the binding.
  void buildingShowsTheValuesAndStoresNothing() {
    RecordingBinding binding;
    binding.language_ = "Process_de";
    binding.max = 7;
    GeneralPage page(binding);
    QCOMPARE(page.control<QComboBox>("cbLanguage")->currentText(), QString("English"));
    QCOMPARE(page.control<QComboBox>("cbMenuColors")->currentText(), QString("Vortab 7"));
    QCOMPARE(page.control<QSpinBox>("sbMaxLastFiles")->value(), 7);
    QCOMPARE(binding.calls, QStringList());
  }

  void languageChangeLoadsThenStores() {
    RecordingBinding binding;
    GeneralPage page(binding);
    QSignalSpy busy(&page, &GeneralPage::busy);
    page.control<QComboBox>("cbLanguage")->setCurrentText(QString::fromUtf8("Français"));
    QCOMPARE(binding.calls, QStringList({"load Process_fr", "store Process_fr"}));
    QCOMPARE(busy.count(), 1);
    QCOMPARE(busy[0], QVariantList({QString::fromUtf8("Changing language to Français"), true}));

    // With the load refused, no store may follow, and the binding keeps Process_fr from the step
    // before.
    binding.loads = false;
    binding.calls.clear();
    page.control<QComboBox>("cbLanguage")->setCurrentText(QString::fromUtf8("Português"));
    QCOMPARE(binding.calls, QStringList({"load Process_pt"}));
    QCOMPARE(binding.language(), QString("Process_fr"));
  }

  void maxLastFilesAndInitialSettings() {
    RecordingBinding binding;
    GeneralPage page(binding);
    page.control<QSpinBox>("sbMaxLastFiles")->setValue(0);
    QCOMPARE(binding.calls, QStringList({"max 0"}));

    binding.calls.clear();
    // Emitting released() directly runs what is connected to that signal, without a real mouse
    // press.
    emit page.control<QPushButton>("pbInitialSettings")->released();
    QCOMPARE(binding.calls, QStringList({"reset"}));
    // The binding still holds 10, so the 0 shown proves that the reset did not read the limit
    // again.
    QCOMPARE(page.control<QSpinBox>("sbMaxLastFiles")->value(), 0);

    // The first reset found English already selected and logged nothing more. From Spanish, the
    // reset moves the box back to English, and that change runs the usual load and store.
    // Selecting Spanish logs calls too, hence the clear before the button.
    page.control<QComboBox>("cbLanguage")->setCurrentText(QString::fromUtf8("Español"));
    binding.calls.clear();
    emit page.control<QPushButton>("pbInitialSettings")->released();
    QCOMPARE(binding.calls, QStringList({"reset", "load Process_en", "store Process_en"}));
  }
};

VORX_GUI_TEST_MAIN(GeneralPageTest)
#include "general_page_test.moc"
