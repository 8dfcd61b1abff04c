// The SPSS importer over a system file that PSPP writes from a small syntax file: another writer's
// value labels (-1 and non-ASCII among them), print formats and variable labels.
#include <QtTest/QtTest>

#include <memory>
#include <string>

#include "command.h"
#include "gui_test_main.h"
#include "model/generic_field.h"
#include "model/spss_data_import.h"
#include "prerequisite.h"
#include "scratch_dir.h"

class SpssPsppImportTest : public QObject {
  Q_OBJECT

 private:
  ScratchDir dir_;
  QString path_;

 private slots:
  void initTestCase() {
    // `command -v` exits with 0 only when the shell finds the program, so a machine without PSPP
    // is told so before any syntax is written or run.
    VORX_NEED(vortest::runCommand("command -v pspp").status == 0, "pspp is not installed");
    // The \x escapes are the UTF-8 bytes of the accented letters, which keeps the syntax file the
    // same whatever encoding the compiler assumes. No case has the value -1: it appears only among
    // the value labels.
    dir_.write("small.sps",
               "DATA LIST LIST /id (F8.0) score (F8.2) sex (F2.0) city (A20).\n"
               "BEGIN DATA\n"
               "1 1.5 1 Asunci\xc3\xb3n\n"
               "2 2.25 2 Luque\n"
               "END DATA.\n"
               "VARIABLE LABELS score 'Puntuaci\xc3\xb3n' sex 'Sex'.\n"
               "VALUE LABELS sex 1 'Male' 2 'Female' -1 'Refused' /score 1.5 'Uno y medio' -1 'No s\xc3\xa9'.\n"
               "FORMATS score (F8.2) sex (F2.0).\n"
               "SAVE OUTFILE='small.sav'.\n");
    // The syntax names "small.sav" without a folder, so PSPP has to run inside the scratch folder
    // for the file to land where `path_` points. The UTF-8 locale makes PSPP read the accented
    // bytes as UTF-8.
    vortest::runChecked("cd '" + dir_.path() + "' && LC_ALL=C.UTF-8 pspp small.sps");
    path_ = QString::fromStdString(dir_.path("small.sav"));
  }

  void fields_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("minimum");
    QTest::addColumn<QString>("maximum");
    QTest::addColumn<QString>("valueLabels");
    QTest::addColumn<QString>("label");
    // The syntax gives `id` neither a variable label nor value labels, so its label is empty and
    // its range comes from the length.
    QTest::newRow("F8.0 without labels") << "id" << 1 << 8 << "0" << "99999999" << "" << "";
    // The maximum is the largest labelled value, 1.5, although a case holds 2.25: the range comes
    // from the labels and not from the data.
    QTest::newRow("F8.2") << "score" << 2 << 8 << "-1" << "1.5"
                          << QString::fromUtf8("-1.000000 No sé\t1.500000 Uno y medio\t") << QString::fromUtf8("Puntuación");
    // The syntax declares these labels as 1, 2, -1, yet they are expected in ascending order, so
    // the order of declaration cannot be relied on.
    QTest::newRow("F2.0") << "sex" << 1 << 2 << "-1" << "2" << "-1 Refused\t1 Male\t2 Female\t" << "Sex";
    QTest::newRow("A20") << "city" << 3 << 20 << "" << "" << "" << "";
  }
  void fields() {
    QFETCH(QString, name);
    QFETCH(int, type);
    QFETCH(int, length);
    QFETCH(QString, minimum);
    QFETCH(QString, maximum);
    QFETCH(QString, valueLabels);
    QFETCH(QString, label);
    TSPSSDataImport importer(path_);
    std::unique_ptr<QStringList> names(importer.selectLayoutSource());
    // Each row reads the file with a new importer. The names have to come in the order of the DATA
    // LIST, and the extra parentheses keep the macro from splitting the braced list at its commas.
    QCOMPARE(*names, (QStringList{"id", "score", "sex", "city"}));
    TGenericField* field = importer.fieldByName(name);
    QVERIFY(field);
    QCOMPARE(field->type, type);
    QCOMPARE(field->length, length);
    QCOMPARE(field->minimum, minimum);
    QCOMPARE(field->maximum, maximum);
    QCOMPARE(field->valueLabels, valueLabels);
    QCOMPARE(field->label, label);
  }
};

VORX_GUI_TEST_MAIN(SpssPsppImportTest)
#include "spss_pspp_import_interop_test.moc"
