// Results whose program asked for a file: the writer chosen by the file type and suffix, append,
// the notices, and one write per run.
#include <QFile>
#include <QLabel>
#include <QTabWidget>
#include <QTreeView>
#include <QtTest/QtTest>

#include <memory>
#include <string>

#include "collecting_listener.h"
#include "gui_engine.h"
#include "gui_test_main.h"
#include "pdf_text.h"
#include "process_table.h"
#include "result_runs.h"
#include "result_writers.h"
#include "scratch_dir.h"
#include "tfrm_project.h"
#include "vorengine/dictionary_io.h"
#include "vorengine/exporter.h"
#include "vorengine/output.h"
#include "vorengine/session.h"

using namespace vortest::gui;

namespace {


// A file that cannot be opened gives the same empty bytes as an empty file.
QByteArray fileBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Without a notice label the text is empty, so a comparison fails with a readable message instead
// of a null access.
QString noticeOf(ProcessTable& window) {
  auto* notice = window.findChild<QWidget*>("tabVisual")->findChild<QLabel*>("notice");
  return notice == nullptr ? QString() : notice->text();
}

// Also tells the rows of the data table apart: a row with this notice expects a file, and one with
// another notice expects none.
const QString kWritten = "Table result was exported directly on: ";

}  // namespace

// Creating a ProcessTable over a run's outputs is what writes the files, so the tests build a
// window and then look at the disk and at the notice on the visual tab.
class OutputFileTest : public QObject {
  Q_OBJECT

 private slots:
  // An empty type leaves the choice of the writer to the file's suffix. The last column holds the
  // bytes the file must begin with; empty means that nothing is asked of the start.
  void writerByTypeAndSuffix_data() {
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("notice");
    QTest::addColumn<QByteArray>("start");
    QTest::newRow("csv") << "CSV" << "t.csv" << kWritten << QByteArray();
    // The suffix is matched without regard to case.
    QTest::newRow("default by csv suffix") << "" << "t.CSV" << kWritten << QByteArray();
    QTest::newRow("xls keyword") << "XLS" << "t.xlsx" << kWritten << QByteArray("PK");
    // Even under the suffix .xls the file is a zip-based workbook, hence "PK".
    QTest::newRow("default by xls suffix") << "" << "t.xls" << kWritten << QByteArray("PK");
    QTest::newRow("pdf keyword") << "PDF" << "t.pdf" << kWritten << QByteArray("%PDF");
    QTest::newRow("sidra") << "SIDRA" << "t.sidra" << kWritten << QByteArray();
    QTest::newRow("text is not written") << "" << "t.txt"
                                         << "This window does not write files of this format: " << QByteArray();
    QTest::newRow("missing folder") << "CSV" << "missing/t.csv" << "ERROR: Especified path doesn't exist"
                                    << QByteArray();
  }
  void writerByTypeAndSuffix() {
    QFETCH(QString, type);
    QFETCH(QString, file);
    QFETCH(QString, notice);
    QFETCH(QByteArray, start);
    // A new folder for each row, so a file found later was written by this row.
    ScratchDir scratch;
    const QString path = QString::fromStdString(scratch.path()) + "/" + file;
    // With an empty type the quoted path follows OUTFILE directly.
    std::shared_ptr<TVorSession> session = runProgram("TABLE t FREQUENCY OF PROVINCE.PROV BY PERSON.SEX OUTFILE " +
                                                      type.toStdString() + " \"" + path.toStdString() + "\"\n");
    QVERIFY(session);
    ProcessTable window(nullptr, session->outputs());
    QCOMPARE(noticeOf(window), notice + path);
    // The first tab is disabled for a result with an output file, even when the write was refused.
    QVERIFY(!window.findChild<QTabWidget*>("tabWidget")->isTabEnabled(0));
    // Rows that expect a refusal end here, once it is certain that no file was made.
    if (notice != kWritten) {
      QVERIFY(!QFile::exists(path));
      return;
    }
    const QByteArray bytes = fileBytes(path);
    QVERIFY(bytes.startsWith(start));
    if (type == "SIDRA") {
      // The engine's own exporter gives the expected bytes, so the window must pass them on
      // unchanged.
      const std::vector<char> expected = vor::createExporter("SIDRA")->exportToBuffer(session->outputs()[0], false);
      QCOMPARE(bytes, QByteArray(expected.data(), static_cast<int>(expected.size())));
    } else if (file.endsWith(".csv", Qt::CaseInsensitive)) {
      // The expected CSV is written from the window's own table with the flag off. This covers
      // both CSV rows, with and without the type keyword.
      const QString oracle = QString::fromStdString(scratch.path()) + "/oracle.csv";
      QVERIFY(exportResultCsv(window.tables().value("t"), oracle, false).success);
      QCOMPARE(bytes, fileBytes(oracle));
    } else if (type == "PDF") {
      const QString text = vortest::gui::pdfText(path);
      QVERIFY2(text.contains(vortest::gui::foldedText(window.tables().value("t").title)), qPrintable(text));
    }
  }

  // The same program runs twice with APPEND. If the first run leaves header H and body B, the file
  // must be H, B, B after the second.
  void appendKeepsOneHeaderAndBothBodies() {
    ScratchDir scratch;
    const QString path = QString::fromStdString(scratch.path()) + "/t.csv";
    const std::string program =
        "TABLE t FREQUENCY OF PERSON.SEX OUTFILE CSV \"" + path.toStdString() + "\" APPEND\n";
    std::shared_ptr<TVorSession> first = runProgram(program);
    QVERIFY(first);
    QByteArray once;
    {
      ProcessTable window(nullptr, first->outputs());
      once = fileBytes(path);
    }
    std::shared_ptr<TVorSession> second = runProgram(program);
    QVERIFY(second);
    ProcessTable window(nullptr, second->outputs());
    // Everything up to and including the first line feed. If there is none, indexOf gives -1, the
    // header becomes empty and the next check fails.
    const QByteArray header = once.left(once.indexOf('\n') + 1);
    QVERIFY(!header.isEmpty());
    QCOMPARE(fileBytes(path), once + once.mid(header.size()));
    // A workbook cannot be appended to: the file stays as it was.
    const QString book = QString::fromStdString(scratch.path()) + "/t.xlsx";
    // Creates an empty file, closed again as the temporary object ends, so that the append meets
    // an existing target.
    QVERIFY(QFile(book).open(QIODevice::WriteOnly));
    std::shared_ptr<TVorSession> third =
        runProgram("TABLE t FREQUENCY OF PERSON.SEX OUTFILE XLS \"" + book.toStdString() + "\" APPEND\n");
    QVERIFY(third);
    ProcessTable bookWindow(nullptr, third->outputs());
    QCOMPARE(noticeOf(bookWindow), "This format cannot be appended to; the file was left as it was: " + book);
    QCOMPARE(fileBytes(book), QByteArray());
  }

  // The file is written when the window is built and not when its result is selected. Just the
  // first of the two tables names a file.
  void writtenOncePerRun() {
    ScratchDir scratch;
    const QString path = QString::fromStdString(scratch.path()) + "/t.csv";
    std::shared_ptr<TVorSession> session = runProgram(
        "TABLE t FREQUENCY OF PERSON.SEX OUTFILE CSV \"" + path.toStdString() +
        "\"\nTABLE u FREQUENCY OF PERSON.LITERATE\n");
    QVERIFY(session);
    ProcessTable window(nullptr, session->outputs());
    // Written at construction, though the last result is the one shown.
    QCOMPARE(window.currentName(), QString("u"));
    // Succeeds only if the file was there, which proves the write at construction; with the file
    // gone, a second write would show.
    QVERIFY(QFile::remove(path));
    QAbstractItemModel* model = window.findChild<QTreeView*>("resultTree")->model();
    // Calls the slot directly with the first tree line, which is the result t.
    window.on_resultTree_clicked(model->index(0, 0));
    QCOMPARE(window.currentName(), QString("t"));
    // The notice of the earlier write is still shown, although nothing is written now.
    QCOMPARE(noticeOf(window), kWritten + path);
    QVERIFY(!QFile::exists(path));
  }
};

VORX_GUI_TEST_MAIN(OutputFileTest)
#include "output_file_test.moc"
