// The preferences window offscreen: its pages, the live language switch and the bound controls.
#include <QCheckBox>
#include <QComboBox>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QtTest/QtTest>

#include <memory>

#include "app_settings.h"
#include "command.h"
#include "gui_test_main.h"
#include "preference_pages.h"
#include "prefs/general_page.h"
#include "qcode_editor.h"
#include "qsyntax_style.h"
#include "settings/xml_settings_store.h"
#include "settings_fixture.h"
#include "workbench_config_dialog.h"
#include "editor_resources.h"

using namespace vortest::gui;

namespace {

// Gathers the labels in row order, so comparing the result checks their number and order as well
// as their wording.
QStringList itemTexts(const ConfigDialog& dialog) {
  QStringList texts;
  for (int row = 0; row < dialog.pageList()->count(); ++row) texts << dialog.pageList()->item(row)->text();
  return texts;
}

}  // namespace

// Cases build the whole dialog or single pages, find controls by object name, change them as a
// user would and then look into the stores behind them. The dialog belongs to a unique_ptr and
// goes at the end of its case, but the stored settings carry over. Cases therefore store their
// starting values first, and the language case has to end in English again.
class ConfigDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    startWorkbenchSettings();
    vorxeditor::initResources();
    XmlSettingsStore().setValue("ftu", "false", "Preferences");
    // Later cases compare English labels, so a different starting language should fail here rather
    // than in each of them.
    QCOMPARE(Preferences::instance()->getLanguage(), QString("Process_en"));
  }

  void sixPagesInOrder() {
    std::unique_ptr<ConfigDialog> dialog(newWorkbenchConfigDialog());
    QCOMPARE(itemTexts(*dialog), QStringList({"General", "Process", "Tables", "Editor", "Graphs", "Advanced"}));
    // List rows and stacked pages are tied only by their index: row 3 must open the widget at
    // position 3.
    const QStringList pages{"GeneralPage", "ProcessPage", "TablesPage", "EditorPage", "GraphsPage", "AdvancedPage"};
    for (int row = 0; row < pages.size(); ++row) {
      QCOMPARE(dialog->pageStack()->widget(row)->objectName(), pages[row]);
      QVERIFY(!dialog->pageList()->item(row)->icon().isNull());
    }
    QCOMPARE(dialog->pageStack()->currentIndex(), 0);
    QCOMPARE(dialog->windowTitle(), QString("Vorx Preferences"));
    // At least the six pages' 576, more where the font makes the items taller.
    QCOMPARE(dialog->pageStack()->minimumHeight(), 576);
    QVERIFY(dialog->pageList()->minimumHeight() >= 576);

    dialog->pageList()->setCurrentRow(3);
    QCOMPARE(dialog->pageStack()->currentIndex(), 3);
    // With no first item the second one decides the page, here row 5. With neither, the page shown
    // stays as it is.
    dialog->changePage(nullptr, dialog->pageList()->item(5));
    QCOMPARE(dialog->pageStack()->currentIndex(), 5);
    dialog->changePage(nullptr, nullptr);
    QCOMPARE(dialog->pageStack()->currentIndex(), 5);
  }

  // Under the fonts the system has, each page's label shows whole below its icon, inside the list.
  void thePageListShowsWholeLabels() {
    std::unique_ptr<ConfigDialog> dialog(newWorkbenchConfigDialog());
    dialog->show();
    // Item rectangles are only meaningful once the list has been laid out, so the window must be
    // on screen before they are measured.
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    const QListWidget* list = dialog->pageList();
    const QFontMetrics metrics(list->font());
    for (int row = 0; row < list->count(); ++row) {
      // visualRect answers in viewport coordinates, which is why the containment check below uses
      // the viewport's rectangle and not the list's.
      const QRect rect = list->visualRect(list->model()->index(row, 0));
      const QString text = list->item(row)->text();
      QVERIFY2(metrics.horizontalAdvance(text) <= rect.width(), qPrintable(text));
      // The item must have room for the icon and one line of text under it.
      QVERIFY2(rect.height() >= list->iconSize().height() + metrics.height(), qPrintable(text));
      QVERIFY2(list->viewport()->rect().contains(rect), qPrintable(text));
    }
  }

  // Changing the combo box alone must translate the open window, report progress through busy and
  // store the new language, with no restart and no second dialog. The spy is attached before the
  // change so that it catches the first message.
  void choosingSpanishSwitchesTheLanguageLive() {
    std::unique_ptr<ConfigDialog> dialog(newWorkbenchConfigDialog());
    QSignalSpy busy(dialog.get(), &ConfigDialog::busy);
    auto* language = dialog->findChild<QComboBox*>("cbLanguage");
    QCOMPARE(language->currentText(), QString("English"));
    language->setCurrentText(QString::fromUtf8("Español"));
    // Delivers the events already posted at once, since no event loop runs between these lines and
    // the texts are compared next.
    QCoreApplication::sendPostedEvents();

    QCOMPARE(dialog->windowTitle(), QString("Preferencias de Vorx"));
    QCOMPARE(itemTexts(*dialog).mid(0, 3), QStringList({"General", "Proceso", "Tablas"}));
    QCOMPARE(dialog->findChild<QLabel*>("sbDecimals_label")->text(), QString("Decimales:"));
    QCOMPARE(dialog->findChild<QCheckBox*>("cbGutter")->text(), QString("Mostrar margen"));
    QCOMPARE(qobject_cast<QTabWidget*>(dialog->findChild<GeneralPage*>()->findChild<QTabWidget*>())->tabText(0),
             QString("Inicio"));
    // Translating the window must not reset the choice that started it.
    QCOMPARE(language->currentText(), QString::fromUtf8("Español"));

    // The number of messages in between is left open; only the first and last are fixed. The first
    // is still English and switches busy on, the last is already Spanish and switches it off.
    QVERIFY(busy.count() >= 2);
    QCOMPARE(busy.first().value(0).toString(), QString::fromUtf8("Changing language to Español"));
    QCOMPARE(busy.first().value(1).toBool(), true);
    QCOMPARE(busy.last().value(0).toString(), QString::fromUtf8("¡Idioma cambiado!"));
    QCOMPARE(busy.last().value(1).toBool(), false);

    QCOMPARE(Preferences::instance()->getLanguage(), QString("Process_es"));
    QCOMPARE(XmlSettingsStore().value("language", "Preferences", "").toString(), QString("Process_es"));
    QCOMPARE(storedSnapshot().value("vorSystem").toObject().value("language").toString(), QString("Process_es"));

    // Back to English for the other cases.
    dialog->findChild<QPushButton*>("pbInitialSettings")->released();
    QCoreApplication::sendPostedEvents();
    QCOMPARE(language->currentText(), QString("English"));
    QCOMPARE(XmlSettingsStore().value("language", "Preferences", "").toString(), QString("Process_en"));
    QCOMPARE(dialog->windowTitle(), QString("VorX Preferences"));
  }

  // The spin box limits what is typed in: 150 becomes 99, and it is this limited value that must
  // be stored everywhere.
  void maxLastFilesReachesEveryStore_data() {
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("stored");
    QTest::newRow("zero") << 0 << 0;
    QTest::newRow("top") << 99 << 99;
    QTest::newRow("above the range") << 150 << 99;
  }
  void maxLastFilesReachesEveryStore() {
    QFETCH(int, value);
    QFETCH(int, stored);
    // The dialog reads its values when it is built, so 10 has to be stored first. No row ends at
    // 10, so each setValue is a real change; a spin box does not signal when its value stays the
    // same.
    appSettings().setSetting("maxLastFiles", 10);
    std::unique_ptr<ConfigDialog> dialog(newWorkbenchConfigDialog());
    auto* spin = dialog->findChild<QSpinBox*>("sbMaxLastFiles");
    QCOMPARE(spin->value(), 10);
    spin->setValue(value);
    QCOMPARE(Preferences::instance()->getMaxLastFiles(), stored);
    QCOMPARE(storedSnapshot().value("vorSystem").toObject().value("maxLastFiles").toInt(), stored);
    QCOMPARE(appSettings().getSetting("maxLastFiles").toInt(), stored);
  }

  // A stored value may lie outside what the control can show. Decimals are moved to the nearest
  // bound, 9 to 6 and -2 to 0, while separator 7 matches no entry and leaves the combo box without
  // a selection, index -1.
  void decimalsAndSeparator_data() {
    QTest::addColumn<QVariant>("storedDecimals");
    QTest::addColumn<int>("shownDecimals");
    QTest::addColumn<QVariant>("storedSeparator");
    QTest::addColumn<int>("shownSeparator");
    QTest::newRow("in range") << QVariant(3) << 3 << QVariant(2) << 2;
    QTest::newRow("decimals 9 clamps to 6") << QVariant(9) << 6 << QVariant(0) << 0;
    QTest::newRow("negative decimals show 0") << QVariant(-2) << 0 << QVariant(1) << 1;
    QTest::newRow("separator outside the list") << QVariant(2) << 2 << QVariant(7) << -1;
  }
  void decimalsAndSeparator() {
    QFETCH(QVariant, storedDecimals);
    QFETCH(int, shownDecimals);
    QFETCH(QVariant, storedSeparator);
    QFETCH(int, shownSeparator);
    appSettings().setSetting("decimals", storedDecimals);
    appSettings().setSetting("separator", storedSeparator);
    ProcessPage process;
    TablesPage tables;
    auto* decimals = process.findChild<QSpinBox*>("sbDecimals");
    auto* separator = tables.findChild<QComboBox*>("cbSeparator");
    QCOMPARE(decimals->value(), shownDecimals);
    QCOMPARE(separator->currentIndex(), shownSeparator);
    // Showing a limited value does not write it back: with 9 stored the box shows 6 and the
    // setting remains 9 until the user changes it.
    QCOMPARE(appSettings().getSetting("decimals"), storedDecimals);

    // Picks a number other than the one shown, because an unchanged value would send no signal and
    // store nothing. From 6 it goes to 4.
    decimals->setValue(shownDecimals == 4 ? 5 : 4);
    const int chosen = decimals->value();
    QCOMPARE(Preferences::instance()->getDecimals(), chosen);
    QCOMPARE(appSettings().getSetting("decimals").toInt(), chosen);
    QCOMPARE(storedSnapshot().value("vorSystem").toObject().value("decimals").toInt(), chosen);

    // The separator chosen on this page goes only to the application settings. The table separator
    // in Preferences is remembered here to show that it does not follow.
    const int tableSeparator = Preferences::instance()->getTableSeparator();
    separator->setCurrentText("Apostrophe");
    QCOMPARE(appSettings().getSetting("separator").toInt(), 1);
    QCOMPARE(Preferences::instance()->getTableSeparator(), tableSeparator);
  }

  void editorPagePreviewsAndStores() {
    QSettings native;
    // Values left in the native settings would hide the defaults checked below, so the keys are
    // removed before the page is built.
    for (const char* key : {"gutter", "lineNumbers", "editorColorScheme", "tabIndentSpaces"}) native.remove(key);
    EditorPage page;
    auto* gutter = page.findChild<QCheckBox*>("cbGutter");
    auto* numbers = page.findChild<QCheckBox*>("cbLineNumbers");
    auto* schemes = page.findChild<QComboBox*>("cbColorScheme");
    auto* spaces = page.findChild<QSpinBox*>("sbIndentSpaces");
    QVERIFY(!gutter->isChecked());
    QVERIFY(!numbers->isChecked());
    // Line numbers are drawn in the gutter, so their box can be used only while the gutter is on.
    QVERIFY(!numbers->isEnabled());
    QCOMPARE(schemes->currentIndex(), 0);
    QCOMPARE(schemes->itemText(0), QString("Default"));
    QCOMPARE(spaces->value(), 4);
    QVERIFY(page.preview()->isReadOnly());
    QVERIFY(!page.preview()->toPlainText().isEmpty());
    // Opening the page stores what it read.
    QCOMPARE(appSettings().getSetting("gutter").toString(), QString("false"));
    QCOMPARE(appSettings().getSetting("lineNumbers").toString(), QString("false"));
    QCOMPARE(appSettings().getSetting("editorColorScheme").toInt(), 0);

    gutter->setChecked(true);
    QVERIFY(numbers->isEnabled());
    numbers->setChecked(true);
    schemes->setCurrentText("Dracula");
    // The combo box and the preview must list the schemes in the same order, since the index of
    // one is used to look up the other.
    QCOMPARE(page.preview()->syntaxStyleObject(), page.preview()->schemeAt(schemes->currentIndex()));
    spaces->setValue(8);

    const QJsonObject editor = storedSnapshot().value("cmdEditor").toObject();
    QCOMPARE(editor.value("gutterVisible").toBool(), true);
    QCOMPARE(editor.value("showGutterLineNumbers").toBool(), true);
    QCOMPARE(editor.value("editorColorScheme").toInt(), schemes->currentIndex());
    QCOMPARE(editor.value("tabIndentSpaces").toInt(), 8);
    QCOMPARE(appSettings().getSetting("gutter").toBool(), true);
    QCOMPARE(appSettings().getSetting("lineNumbers").toBool(), true);
    QCOMPARE(appSettings().getSetting("editorColorScheme").toInt(), schemes->currentIndex());
    QCOMPARE(appSettings().getSetting("tabIndentSpaces").toInt(), 8);

    gutter->setChecked(false);
    QVERIFY(!numbers->isEnabled());
    // Switching the gutter off disables the line number box but keeps its tick, so the choice is
    // still there when the gutter returns.
    QVERIFY(numbers->isChecked());
    // The fallback is true, so a missing key would fail the check instead of passing as false.
    QCOMPARE(storedSnapshot().value("cmdEditor").toObject().value("gutterVisible").toBool(true), false);
  }

  // Compares the whole json file before and after the changes, so a write to any key in it would
  // show.
  void graphsAndAdvancedBindNothing() {
    const std::string before = vortest::readFile(JsonSettingsStore::fileName().toStdString());
    GraphsPage graphs;
    AdvancedPage advanced;
    graphs.findChild<QSpinBox*>("spinBox")->setValue(33);
    advanced.findChild<QSpinBox*>("spinBox")->setValue(12);
    QCOMPARE(vortest::readFile(JsonSettingsStore::fileName().toStdString()), before);
    // A newly built page shows 20 again, so the 33 entered above was not kept.
    QCOMPARE(GraphsPage().findChild<QSpinBox*>("spinBox")->value(), 20);
    QCOMPARE(AdvancedPage().findChild<QComboBox*>("comboBox")->itemText(3), QString("Semicolon"));
  }

  // Closing must send the closing signal once and exactly two busy messages, on and then off. The
  // spies are connected before close() because it sends them while it runs.
  void closingReportsBusyAndLetsTheProgramRebuild() {
    std::unique_ptr<ConfigDialog> dialog(newWorkbenchConfigDialog());
    QSignalSpy busy(dialog.get(), &ConfigDialog::busy);
    QSignalSpy closing(dialog.get(), &ConfigDialog::closing);
    dialog->show();
    QVERIFY(dialog->close());
    QCOMPARE(closing.count(), 1);
    QCOMPARE(busy.count(), 2);
    // Each spy entry is the list of a signal's arguments, so one comparison covers both the text
    // and the flag.
    QCOMPARE(busy[0], QVariantList({"Closing preferences", true}));
    QCOMPARE(busy[1], QVariantList({"Closed preferences", false}));
  }
};

VORX_GUI_TEST_MAIN(ConfigDialogTest)
#include "config_dialog_test.moc"
