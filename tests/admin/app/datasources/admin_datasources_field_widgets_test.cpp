// The widgets a data-source dock is built from: the file pick-up box and the read-only dialog of
// one source field with its categories table.

#include <QtTest/QtTest>

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTranslator>
#include <stdexcept>

#include "admin_resources.h"
#include "category_rows.h"
#include "gui_test_main.h"
#include "model/tvp_source_field.h"
#include "source_field_properties_frm.h"
#include "variable_file_pick_up.h"
#include "window_fit.h"

using vortest::gui::prompter;

// QTest keeps the columns of a data row in QVariants, so this list type has to be known to Qt's
// meta-type system before addColumn and QFETCH can carry it.
Q_DECLARE_METATYPE(QList<CategoryRow>)

class AdminDatasourcesFieldWidgetsTest : public QObject {
  Q_OBJECT

 private slots:
  // The tool's catalogues.
  void initTestCase() { vorxadmin::initResources(); }
  // Starting each test from a reset prompter keeps answers and recorded prompts of one test out of
  // the next; fieldDialogButtons, for one, counts its prompts from zero.
  void init() { prompter().reset(); }
  // An answer still queued here means that a box the test expected did not open. The comparison
  // makes the test fail for that even when its body has no check of its own.
  void cleanup() { QCOMPARE(prompter().answersLeft(), 0); }

  // Tabs part the entries, and the first run of blanks parts code from label. "9 Not stated"
  // therefore gives the code "9" and the label "Not stated", with the later blank kept inside the
  // label.
  void categoryRowsSplitCodeAndLabel_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<CategoryRow>>("rows");
    // The tab after the last entry must not add a third, empty row.
    QTest::newRow("two entries, trailing tab") << "1 Male\t2 Female\t"
                                               << QList<CategoryRow>{{"1", "Male"}, {"2", "Female"}};
    QTest::newRow("label of several words") << "9 Not stated" << QList<CategoryRow>{{"9", "Not stated"}};
    // Both blanks belong to the gap, so the label is "Other" without a leading blank.
    QTest::newRow("two blanks after the code") << "3  Other" << QList<CategoryRow>{{"3", "Other"}};
    // A code without a label still makes a row, with an empty label, so that the category is not
    // lost.
    QTest::newRow("code alone") << "7" << QList<CategoryRow>{{"7", ""}};
    QTest::newRow("empty entry between tabs") << "1 A\t\t2 B" << QList<CategoryRow>{{"1", "A"}, {"2", "B"}};
    // Two tabs enclose three empty entries; each is dropped and the result is an empty list.
    QTest::newRow("only tabs") << "\t\t" << QList<CategoryRow>{};
  }
  void categoryRowsSplitCodeAndLabel() {
    QFETCH(QString, text);
    QFETCH(QList<CategoryRow>, rows);
    QCOMPARE(categoryRows(text), rows);
  }

  // The limit is 77 characters. A longer label keeps its first 74 and gets three dots, which makes
  // 77 again, and the whole text moves to the tooltip. A label shown whole has an empty tooltip.
  void fieldDialogShowsTheField_data() {
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("tip");
    const QString l77(77, 'a');
    // The last four letters differ from the rest so that the place of the cut can be seen: keeping
    // 75 characters instead of 74 would show a "c" before the dots.
    const QString l78 = QString(74, 'b') + "cdef";
    QTest::newRow("77 characters whole") << l77 << l77 << QString();
    QTest::newRow("78 characters cut") << l78 << QString(74, 'b') + "..." << l78;
    QTest::newRow("empty") << QString() << QString() << QString();
  }
  void fieldDialogShowsTheField() {
    QFETCH(QString, label);
    QFETCH(QString, shown);
    QFETCH(QString, tip);
    TVpSourceField field;
    field.name = "AGE";
    field.label = label;
    field.setDataProviderType("CSPRO");
    field.setFieldType("INTEGER");
    field.start = 0;
    field.length = 3;
    field.decimals = 0;
    field.minimum = "0";
    field.maximum = "120";
    // The dialog is given a pointer to the field. The field is declared first and so is destroyed
    // after the dialog.
    SourceFieldPropertiesFrm dialog(nullptr, &field);
    // One size, never less than the form's.
    QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
    QVERIFY(dialog.width() >= 346 && dialog.height() >= 400);
    QCOMPARE(dialog.windowTitle(), QString("Source field properties"));
    QVERIFY(!(dialog.windowFlags() & Qt::WindowContextHelpButtonHint));
    // findChild returns null for an unknown name, so the strings used here must match the object
    // names of the form.
    auto text = [&](const char* name) { return dialog.findChild<QLabel*>(name)->text(); };
    QCOMPARE(text("selectedName"), QString("AGE"));
    QCOMPARE(text("selectedLabel"), shown);
    QCOMPARE(dialog.findChild<QLabel*>("selectedLabel")->toolTip(), tip);
    QCOMPARE(text("selectedFieldType"), QString("INTEGER"));
    QCOMPARE(text("selectedPosition"), QString("0"));
    QCOMPARE(text("selectedSize"), QString("3"));
    // Zero decimals are shown as an empty text, whereas a start of zero above is shown as "0". The
    // next test covers a field with two decimals.
    QCOMPARE(text("selectedDecimals"), QString());
    QCOMPARE(text("selectedMinimum"), QString("0"));
    QCOMPARE(text("selectedMaximum"), QString("120"));
    QCOMPARE(dialog.findChild<QGroupBox*>("gbType")->title(), QString("CSPRO"));
    QCOMPARE(dialog.findChild<QGroupBox*>("gbValues")->title(), QString("Values"));
    // No categories: the second tab is gone.
    auto* tabs = dialog.findChild<QTabWidget*>("tabWidget");
    QCOMPARE(tabs->count(), 1);
    QCOMPARE(tabs->tabText(0), QString("Source field"));
  }

  void fieldDialogListsCategoriesAndPadsTheTable() {
    TVpSourceField field;
    field.name = "SEX";
    field.decimals = 2;
    // Three entries and a trailing tab: the categories fill table rows 0 to 2, and the padding
    // begins at row 3.
    field.valueLabels = "1 Male\t2 Female\t9 Not stated\t";
    SourceFieldPropertiesFrm dialog(nullptr, &field);
    QCOMPARE(dialog.findChild<QLabel*>("selectedDecimals")->text(), QString("2"));
    auto* tabs = dialog.findChild<QTabWidget*>("tabWidget");
    QCOMPARE(tabs->count(), 2);
    QCOMPARE(tabs->currentIndex(), 0);
    auto* table = dialog.findChild<QTableWidget*>("tableWidget");
    // A flat list of code and label pairs: row i has its code at 2 * i and its label at 2 * i + 1,
    // so row 2 reads "9" at 4 and "Not stated" at 5.
    const QStringList expected{"1", "Male", "2", "Female", "9", "Not stated"};
    for (int i = 0; i < 3; ++i) {
      QCOMPARE(table->item(i, 0)->text(), expected.at(2 * i));
      QCOMPARE(table->item(i, 1)->text(), expected.at(2 * i + 1));
    }
    // At least one empty row after the categories, and enough to reach the table's bottom.
    QVERIFY(table->rowCount() > 3);
    // The padding row has no item in its first cell, so item() gives null there; code that reads
    // the table has to expect that.
    QCOMPARE(table->item(3, 0), nullptr);
    const int rowHeight = table->rowHeight(0);
    // The rows must cover the space below the header, with a tolerance of one row. With rows of
    // 30, a header of 25 and a table of 325, the right side is 270, so nine rows are enough.
    QVERIFY(table->rowCount() * rowHeight >= table->height() - table->horizontalHeader()->height() - rowHeight);
    QVERIFY(table->verticalHeader()->isHidden());
    QCOMPARE(table->columnWidth(0), 60);
  }

  // In every language of the tool each caption stands whole beside its value, never over it, and
  // every control of the dialog has the room its layout asks for.
  void fieldDialogCaptionsStandBesideTheirValues_data() {
    QTest::addColumn<QString>("catalogue");
    // The row name is also the catalogue's name in the resources, which is why one string serves
    // both.
    for (const char* language : {"Admin_en", "Admin_es", "Admin_fr", "Admin_pt"}) QTest::newRow(language) << language;
  }
  void fieldDialogCaptionsStandBesideTheirValues() {
    QFETCH(QString, catalogue);
    QTranslator translation;
    // The catalogue comes from the resources that initTestCase registers; QTranslator adds the .qm
    // suffix by itself when the plain name is not found.
    QVERIFY(translation.load(":/i18n/" + catalogue));
    // Installed before the dialog is constructed, so that the captions are already looked up in
    // this catalogue when the form is set up.
    QCoreApplication::installTranslator(&translation);
    TVpSourceField field;
    // Long name, label and limits put the layout under pressure; with short values an overlap of
    // caption and value could stay unseen.
    field.name = "LONGFIELDNAME_OF_THE_HOUSEHOLD";
    field.label = "Number of persons who usually live in the household, visitors left out";
    field.setDataProviderType("CSPRO");
    field.setFieldType("ALPHANUMERIC");
    field.start = 12345;
    field.length = 120;
    field.decimals = 4;
    field.minimum = "-99999999.9999";
    field.maximum = "99999999.9999";
    field.valueLabels = "1 Male\t2 Female";
    SourceFieldPropertiesFrm dialog(nullptr, &field);
    dialog.show();
    // Widths and positions are settled once the layout has run for the shown window, so nothing is
    // measured before this point.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Each pair holds the object names of a caption and of its value. The lookups below
    // dereference what they find, so both names must exist in the form.
    const QList<QPair<const char*, const char*>> rows{
        {"label", "selectedName"},          {"label_2", "selectedLabel"},   {"label_5", "selectedFieldType"},
        {"label_6", "selectedPosition"},    {"label_7", "selectedSize"},    {"label_8", "selectedDecimals"},
        {"label_9", "selectedMinimum"},     {"label_10", "selectedMaximum"}};
    // Positions are mapped to the dialog because a widget's own geometry is relative to its
    // parent, and rectangles from different parents cannot be compared.
    auto placed = [&](const char* name) {
      auto* widget = dialog.findChild<QLabel*>(name);
      return QRect(widget->mapTo(&dialog, QPoint(0, 0)), widget->size());
    };
    QStringList captions;
    for (const auto& [caption, value] : rows) {
      auto* shown = dialog.findChild<QLabel*>(caption);
      captions << shown->text();
      // A label narrower than its size hint would have its text cut off.
      QVERIFY2(shown->width() >= shown->sizeHint().width(), caption);
      QVERIFY2(!placed(caption).intersects(placed(value)), qPrintable(QString("%1 over %2").arg(caption, value)));
      // Every caption stands in front of its value, all captions in one column.
      QVERIFY2(placed(caption).right() < placed(value).left(), caption);
      QCOMPARE(placed(caption).left(), placed("label").left());
      // The values the field gives are shown whole (the label wraps).
      auto* content = dialog.findChild<QLabel*>(value);
      if (!content->wordWrap()) QVERIFY2(content->width() >= content->sizeHint().width(), value);
    }
    // The captions are those of the language chosen.
    QCOMPARE(captions.contains("Name"), catalogue == "Admin_en");
    // Faults of both pages are gathered in one list and checked at the end, so a single run
    // reports them together.
    QStringList faults = vortest::gui::fitFaults(&dialog, catalogue);
    // The categories page, as the user reaches it.
    auto* tabs = dialog.findChild<QTabWidget*>("tabWidget");
    tabs->setCurrentIndex(1);
    // Changing the page can leave layout work in the event queue; it is done here, before the
    // second page is measured.
    QCoreApplication::processEvents();
    faults << vortest::gui::fitFaults(&dialog, catalogue + " categories");
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    // If a check above fails, the function returns before this line; the destructor of QTranslator
    // then takes the catalogue out of the application.
    QCoreApplication::removeTranslator(&translation);
  }

  void fieldDialogButtons() {
    TVpSourceField field;
    SourceFieldPropertiesFrm dialog(nullptr, &field);
    dialog.show();
    // The answers are queued before the clicks because click() returns only after the slot has
    // finished, and the slot waits for its box. The first answer goes to OK, the second to Help.
    prompter().answer(QVariant());
    prompter().answer(QVariant());
    dialog.findChild<QPushButton*>("bOK")->click();
    dialog.findChild<QPushButton*>("bHelp")->click();
    QCOMPARE(prompter().prompts().size(), 2);
    QCOMPARE(prompter().prompts().at(0).title, QString("OK CLICKED"));
    QCOMPARE(prompter().prompts().at(1).title, QString("HELP CLICKED"));
    // OK and Help show their boxes and leave the dialog open; Cancel is the button that hides it.
    QVERIFY(dialog.isVisible());
    dialog.findChild<QPushButton*>("bCancel")->click();
    QVERIFY(!dialog.isVisible());
  }

  void pickUpReportsTypedChanges() {
    QTemporaryDir folder;
    const QString file = folder.filePath("d.dat");
    QFile made(file);
    // Opening for writing creates the file. It stays empty, because the box looks at existence and
    // not at content.
    QVERIFY(made.open(QIODevice::WriteOnly));
    made.close();
    VariableFilePickUp box("Data file");
    // Two signals are kept apart: propertiesChanged tells of text changes, pathChanged of a file
    // picked through the dialog. The second must stay silent throughout this test.
    QSignalSpy typed(&box, &VariableFilePickUp::propertiesChanged);
    QSignalSpy picked(&box, &VariableFilePickUp::pathChanged);
    QLineEdit* line = box.getEtDataFile();
    // Letter by letter: every change reports, and the box follows the file on disk.
    QTest::keyClicks(line, file);
    // keyClicks sends one key per character, so a path of 20 characters must give 20 signals.
    QCOMPARE(typed.count(), file.size());
    QVERIFY(box.getChkFileExists()->isChecked());
    // Without its last letter the path ends in "d.da", which does not exist, so the check mark
    // goes and one more change is reported.
    QTest::keyClick(line, Qt::Key_Backspace);
    QVERIFY(!box.getChkFileExists()->isChecked());
    QCOMPARE(typed.count(), file.size() + 1);
    // A folder is not a file.
    line->setText(folder.path());
    QVERIFY(!box.getChkFileExists()->isChecked());
    // Finishing the edit takes the text as the chosen path and puts the cursor at the start.
    line->setText(" " + file + " ");
    // Taken after the two setText calls above, so that their own reports do not count in the
    // comparisons that follow.
    const int before = typed.count();
    // setText does not emit editingFinished; the signal is raised by hand in place of the Return
    // key or the loss of focus.
    emit line->editingFinished();
    QCOMPARE(box.getChosenPath(), file);
    QCOMPARE(line->cursorPosition(), 0);
    // The text equal to the chosen path reports nothing.
    line->setText(file);
    QCOMPARE(typed.count(), before);
    // A shortened text stands for the chosen path and reports nothing.
    line->setText("/tm.../d.dat");
    QCOMPARE(typed.count(), before);
    // No file has the shortened name, yet the mark stays: existence is judged by the chosen path
    // that the text stands for.
    QVERIFY(box.getChkFileExists()->isChecked());
    emit line->editingFinished();
    // Finishing the edit must not turn the shortened text into the path, or the real location of
    // the file would be lost.
    QCOMPARE(box.getChosenPath(), file);
    QCOMPARE(line->toolTip(), file);
    QVERIFY(box.getChkFileExists()->isChecked());
    QCOMPARE(picked.count(), 0);
    // Empty: the tooltip shows the chosen path.
    line->clear();
    QCOMPARE(line->toolTip(), file);
  }

  void pickUpReportsAPickOnce() {
    QTemporaryDir folder;
    const QString file = folder.filePath("d.sav");
    QFile made(file);
    QVERIFY(made.open(QIODevice::WriteOnly));
    made.close();
    VariableFilePickUp box("Data file");
    box.setStartDirectory(folder.path());
    box.setOpenFilter("SPSS (*.sav);;All (*)");
    QSignalSpy typed(&box, &VariableFilePickUp::propertiesChanged);
    QSignalSpy picked(&box, &VariableFilePickUp::pathChanged);
    auto* button = box.findChild<QPushButton*>("buttonDataFile");

    // Cancelled: nothing changes.
    prompter().answer(QString());
    // The queued empty string is what a file dialog gives when it is cancelled, and the box has to
    // take it as no choice.
    button->click();
    QCOMPARE(picked.count(), 0);
    QCOMPARE(box.getChosenPath(), QString());

    // The callback looks at the prompt itself, which shows that the file dialog opens in the
    // folder set by setStartDirectory.
    prompter().answer(file, [&](const vortest::gui::RecordedPrompt& p) { QCOMPARE(p.folder, folder.path()); });
    button->click();
    QCOMPARE(picked.count(), 1);
    // The path is reported with the platform's separators, so on Windows a comparison with the
    // plain path would fail.
    QCOMPARE(picked.at(0).at(0).toString(), QDir::toNativeSeparators(file));
    // After a pick the start directory holds the picked file itself, not its folder.
    QCOMPARE(box.getStartDirectory(), QDir::toNativeSeparators(file));
    QVERIFY(box.getChkFileExists()->isChecked());
    // Writing the picked path into the line must not count as typing, or one pick would reach
    // listeners through both signals.
    QCOMPARE(typed.count(), 0);

    // A missing file is chosen but not reported; the start folder stays.
    prompter().answer(folder.filePath("gone.sav"));
    button->click();
    QCOMPARE(picked.count(), 1);
    QVERIFY(!box.getChkFileExists()->isChecked());
    QCOMPARE(box.getStartDirectory(), QDir::toNativeSeparators(file));

    // A failure while the pick is handled shows a box; the new path is kept.
    connect(&box, &VariableFilePickUp::pathChanged, this, [](const QString&) { throw std::runtime_error("boom"); });
    // Answers are consumed in order: first the file dialog, then the error box. The throwing slot
    // is connected directly, so its exception comes back through the emit into the box's own code.
    prompter().answer(file);
    prompter().answer(QMessageBox::Ok, [](const vortest::gui::RecordedPrompt& p) {
      QCOMPARE(p.text, QString("Error boom sending event"));
    });
    button->click();
    QCOMPARE(box.getChosenPath(), QDir::toNativeSeparators(file));
  }
};

VORX_GUI_TEST_MAIN(AdminDatasourcesFieldWidgetsTest)
#include "admin_datasources_field_widgets_test.moc"
