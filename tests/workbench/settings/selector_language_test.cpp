// The language chooser: its question and the code each answer gives.
#include <QtTest/QtTest>

#include "gui_test_main.h"
#include "selector_language_dlg.h"
#include "settings/languages_dialog.h"

using namespace vortest::gui;

// Each data row queues an answer with the prompter, asks the chooser for a language, and then
// checks both the code returned and the question that was recorded.
class SelectorLanguageTest : public QObject {
  Q_OBJECT

 private slots:
  void answersGiveCodes_data() {
    QTest::addColumn<QVariant>("answer");
    QTest::addColumn<QString>("code");
    QTest::newRow("first item") << QVariant(QString("English")) << "Process_en";
    // An invalid QVariant plays the cancelled question, which gives the same code as the first
    // item.
    QTest::newRow("cancel") << QVariant() << "Process_en";
    QTest::newRow("Spanish") << QVariant(QString::fromUtf8("Español")) << "Process_es";
    QTest::newRow("Portuguese") << QVariant(QString::fromUtf8("Português")) << "Process_pt";
    QTest::newRow("French") << QVariant(QString::fromUtf8("Français")) << "Process_fr";
  }
  void answersGiveCodes() {
    QFETCH(QVariant, answer);
    QFETCH(QString, code);
    // The prompter is shared between rows; without the reset, the prompt at place 0 could belong
    // to an earlier row.
    prompter().reset();
    prompter().answer(answer);
    SelectorLanguageDlg chooser;
    QCOMPARE(chooser.getLanguage(nullptr), code);
    const RecordedPrompt& prompt = prompter().prompts().value(0);
    QCOMPARE(prompt.title, QString("Select Language"));
    QCOMPARE(prompt.text, QString("Language"));
    QCOMPARE(prompt.items, QStringList({"English", QString::fromUtf8("Español"), QString::fromUtf8("Português"),
                                        QString::fromUtf8("Français")}));
  }

  void shortCodesKeepTheirQuirk() {
    QCOMPARE(languageShortCode("Process_es"), QString("es"));
    // French has a code of its own in the chooser, yet its short code is "en", not "fr". This
    // check pins that result.
    QCOMPARE(languageShortCode("Process_fr"), QString("en"));
  }
};

VORX_GUI_TEST_MAIN(SelectorLanguageTest)
#include "selector_language_test.moc"
