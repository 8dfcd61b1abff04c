// File questions asked before reading or writing: status codes, save checks, folders and sizes.
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QtTest/QtTest>

#include "gui_test_main.h"
#include "model/util_files.h"
#include "scratch_dir.h"

namespace {

// Asks the file helpers about real files and folders inside a scratch directory that each test
// makes for itself. The status test drives several functions from one table, since the save checks
// build on the same codes but count a file that does not exist yet as good to save. Apart from the
// missing-file checks, the paths are built from that directory, so the tests do not disturb one
// another.
QString scratchPath(const ScratchDir& dir, const std::string& name) { return QString::fromStdString(dir.path(name)); }

void writeBytes(const QString& path, qint64 size) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  // resize() gives the file its length without writing data; the QFile closes it on leaving the
  // function, before the size is asked for.
  QVERIFY(file.resize(size));
}

}  // namespace

class UtilFilesTest : public QObject {
  Q_OBJECT

 private slots:
  void statusCodes() {
    ScratchDir dir;
    const QString existing = QString::fromStdString(dir.write("existing.txt", "x"));
    // Only the path is built here. The file must stay absent, or its status would be 0 instead of
    // 3.
    const QString fresh = scratchPath(dir, "fresh.txt");
    const QString missingFolder = scratchPath(dir, "missing/file.txt");
    struct Case {
      const char* name;
      QString path;
      int status;
      bool canSave;
    };
    const Case cases[] = {
        {"writable file", existing, 0, true},
        {"empty path", QString(), 1, false},
        {"missing folder", missingFolder, 2, false},
        {"new file in an existing folder", fresh, 3, true},
    };
    for (const Case& c : cases) {
      QCOMPARE(UtilFiles::GetFileStatus(c.path), c.status);
      QCOMPARE(UtilFiles::CheckFileStatus(c.path), c.status);
      // The save status turns code 3 into 0, because a new file in an existing folder can be
      // written. Codes 1 and 2 pass through unchanged.
      QCOMPARE(UtilFiles::GetFileSaveStatus(c.path, "ignored"), c.canSave ? 0 : c.status);
      if (UtilFiles::CheckFileSave(c.path, QString()) != c.canSave) QFAIL(c.name);
    }
  }

  void readOnlyFile() {
    // The superuser can write despite a read-only mode, so status 4 would not appear.
    if (geteuid() == 0) QSKIP("file modes do not bind the superuser");
    ScratchDir dir;
    const QString path = QString::fromStdString(dir.write("locked.txt", "x"));
    QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner));
    QCOMPARE(UtilFiles::GetFileStatus(path), 4);
    QCOMPARE(UtilFiles::GetFileSaveStatus(path, QString()), 4);
    QVERIFY(!UtilFiles::CheckFileSave(path, QString()));
  }

  void folders() {
    ScratchDir dir;
    const QString root = QString::fromStdString(dir.path());
    const QString file = QString::fromStdString(dir.write("a.txt", "x"));
    QVERIFY(QDir(root).mkdir("sub"));
    QCOMPARE(UtilFiles::GetFileDir(file), root);
    // Without a trailing slash the last part counts as a file name, even though it is a folder, so
    // the parent is returned.
    QCOMPARE(UtilFiles::GetFileDir(root + "/sub"), root);
    QCOMPARE(UtilFiles::GetFileDir("relative.txt"), QDir::currentPath());
    QVERIFY(UtilFiles::FileExists(file));
    QVERIFY(!UtilFiles::FileExists(root));
    QVERIFY(UtilFiles::DirExists(root));
    QVERIFY(!UtilFiles::DirExists(file));
    QVERIFY(!UtilFiles::FileExists(root + "/none"));
  }

  void sizeLimit_data() {
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<bool>("reached");
    // 2048999 / 1024 is 2000.97, cut to 2000 whole KiB, which is not above the limit of 2000.
    QTest::newRow("2000 whole KiB and 999 bytes") << qint64(2048999) << false;
    QTest::newRow("2001 KiB") << qint64(2049024) << true;
    // 2000 * 1024 bytes equals the limit, and equal does not count as reached; 2001 * 1024 =
    // 2049024 does.
    QTest::newRow("exactly 2000 KiB") << qint64(2048000) << false;
    QTest::newRow("empty") << qint64(0) << false;
  }
  void sizeLimit() {
    QFETCH(qint64, bytes);
    QFETCH(bool, reached);
    ScratchDir dir;
    const QString path = scratchPath(dir, "log.txt");
    writeBytes(path, bytes);
    QCOMPARE(UtilFiles::FileSizeReachedInKB(path, 2000), reached);
  }

  // A missing file counts as 0 KiB: above a negative limit, not above 0.
  void missingFileHasSizeZero() {
    QVERIFY(!UtilFiles::FileSizeReachedInKB("/nonexistent/log.txt", 0));
    QVERIFY(UtilFiles::FileSizeReachedInKB("/nonexistent/log.txt", -1));
  }
};

VORX_GUI_TEST_MAIN(UtilFilesTest)
#include "model_util_files_test.moc"
