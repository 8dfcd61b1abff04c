// The file log: its line format, its size limit and its refusal to follow a planted link.

#include <QtTest/QtTest>

#include <QDateTime>
#include <QFile>
#include <QLoggingCategory>

#include "gui_test_main.h"
#include "log_file.h"
#include "scratch_dir.h"

namespace {

// A missing file and an empty one both read as an empty array, so the tests compare with content
// that is not empty.
QByteArray readAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A failed QVERIFY returns from this helper only; the calling test goes on, already marked as
// failed.
void writeBytes(const QString& path, qint64 size) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  QVERIFY(file.write(QByteArray(size, 'x')) == size);
}

}  // namespace

// Once openLogFile has succeeded, Qt's own messages go to the log, so these tests share the
// process-wide message handler. Each test that opens a log works in its own ScratchDir and puts
// the default handler back before reading the file.
class AdminAppLogTest : public QObject {
  Q_OBJECT

 private slots:
  // Runs after every data row, also after a failed one, so a test that stopped early does not
  // leave its handler to the next.
  void cleanup() { qInstallMessageHandler(nullptr); }

  // The type travels as an int and is cast back in lineFormat. The tag keeps its trailing space
  // because the category follows it directly.
  void lineFormat_data() {
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("tag");
    QTest::newRow("debug") << int(QtDebugMsg) << "DBG ";
    QTest::newRow("warning") << int(QtWarningMsg) << "WRN ";
    QTest::newRow("critical") << int(QtCriticalMsg) << "CRT ";
    QTest::newRow("fatal") << int(QtFatalMsg) << "FTL ";
    QTest::newRow("info") << int(QtInfoMsg) << "INF ";
  }

  void lineFormat() {
    QFETCH(int, type);
    QFETCH(QString, tag);
    // Single digits on purpose: the month must come out as 03 and 89 milliseconds as 089.
    const QDateTime when(QDate(2026, 3, 4), QTime(5, 6, 7, 89));
    QCOMPARE(formatLogLine(when, QtMsgType(type), "VortabX", "text"),
             QString("2026-03-04 05:06:07.089 ") + tag + "VortabX: text\n");
  }

  void messagesWithoutCategoryAreDefault() {
    ScratchDir dir;
    // The folder is not made here, so openLogFile has to create it.
    const QString folder = QString::fromStdString(dir.path()) + "/logs";
    QVERIFY(openLogFile(folder, folder + "/logFile.txt"));
    qDebug("plain message");
    qInstallMessageHandler(nullptr);
    const QList<QByteArray> lines = readAll(folder + "/logFile.txt").split('\n');
    // Three start lines and the message make four lines; the newline after the last one adds an
    // empty fifth piece to the split.
    QCOMPARE(lines.size(), 5);
    QVERIFY(lines[0].endsWith("DBG VortabX: ---------------------------------------"));
    QVERIFY(lines[1].endsWith("DBG VortabX: -----Start Vor Admin X Application-----"));
    QVERIFY(lines[3].endsWith(" DBG default: plain message"));
    QCOMPARE(QFile(folder).permissions() & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());
  }

  void sizeLimit_data() {
    QTest::addColumn<qint64>("size");
    QTest::addColumn<bool>("kept");
    // Kilobytes are counted whole: 2049023 / 1024 gives 2000 and the file is kept, while one byte
    // more is exactly 2001 * 1024 and it starts afresh.
    QTest::newRow("2000 whole kilobytes") << qint64(2049023) << true;
    QTest::newRow("2001 whole kilobytes") << qint64(2049024) << false;
  }

  void sizeLimit() {
    QFETCH(qint64, size);
    QFETCH(bool, kept);
    ScratchDir dir;
    const QString folder = QString::fromStdString(dir.path()) + "/logs";
    QVERIFY(QDir().mkpath(folder));
    const QString file = folder + "/logFile.txt";
    writeBytes(file, size);
    QVERIFY(openLogFile(folder, file));
    qInstallMessageHandler(nullptr);
    const QByteArray content = readAll(file);
    QCOMPARE(content.startsWith("xxxx"), kept);
    // The start lines come last in both cases, after the old content or alone.
    QVERIFY(content.endsWith("---------------------------------------\n"));
  }

  void aPlantedLinkIsNotFollowed() {
    ScratchDir dir;
    const QString root = QString::fromStdString(dir.path());
    const QString folder = root + "/logs";
    QVERIFY(QDir().mkpath(folder));
    const QString target = root + "/victim.txt";
    writeBytes(target, 3);
    QVERIFY(QFile::link(target, folder + "/logFile.txt"));
    // The open must fail as a whole, and the three bytes of the link's target must stay as they
    // were.
    QVERIFY(!openLogFile(folder, folder + "/logFile.txt"));
    QCOMPARE(readAll(target), QByteArray("xxx"));
  }
};

VORX_GUI_TEST_MAIN(AdminAppLogTest)
#include "admin_app_log_test.moc"
