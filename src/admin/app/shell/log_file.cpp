/*
 * Writes Qt's messages to a file in a folder only the user can enter. openLogFile checks the
 * folder, drops an oversized log, opens the file and only then installs logMessageHandler, which
 * formats each message and writes it. The open file is shared state: both functions touch it under
 * one mutex, since messages can come from several threads.
 */
#include "log_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QMutex>
#include <QStandardPaths>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>

namespace {

constexpr qint64 kLimitKb = 2000;

QMutex& logMutex() {
  static QMutex mutex;
  return mutex;
}

std::unique_ptr<QFile>& logFile() {
  static std::unique_ptr<QFile> file;
  return file;
}

const char* tag(QtMsgType type) {
  switch (type) {
    case QtDebugMsg:
      return "DBG ";
    case QtWarningMsg:
      return "WRN ";
    case QtCriticalMsg:
      return "CRT ";
    case QtFatalMsg:
      return "FTL ";
    case QtInfoMsg:
      return "INF ";
  }
  return "DBG ";
}

// A directory of the user's own, owner-only; false when something else sits there.
bool ensurePrivateFolder(const QString& folder) {
  struct stat info {};
  const QByteArray path = QFile::encodeName(folder);
  if (::lstat(path.constData(), &info) != 0) {
    if (!QDir().mkpath(QFileInfo(folder).absolutePath())) return false;
    if (::mkdir(path.constData(), 0700) != 0) return false;
    if (::lstat(path.constData(), &info) != 0) return false;
  }
  // lstat describes a link itself, so a link to a directory is refused here, as is a folder of
  // another user.
  if (!S_ISDIR(info.st_mode) || info.st_uid != ::getuid()) return false;
  // Any bit for group or others is taken away: 0755 & 077 leaves 055, so the mode becomes 0700,
  // while 0700 leaves 0 and is kept.
  return (info.st_mode & 077) == 0 || ::chmod(path.constData(), 0700) == 0;
}

}  // namespace

QString logFolder() {
  return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QStringLiteral("/logs");
}

QString logFilePath() { return logFolder() + QStringLiteral("/logFile.txt"); }

void initLogFile(bool enabled) {
  const QString folder = logFolder();
  const QString file = logFilePath();
  if (enabled) openLogFile(folder, file);
}

bool openLogFile(const QString& folder, const QString& file) {
  if (!ensurePrivateFolder(folder)) return false;
  const QByteArray path = QFile::encodeName(file);
  struct stat info {};
  // The division drops the remainder: 2049023 bytes give 2000 and the file is kept, 2049024 give
  // 2001 and it is removed.
  if (::lstat(path.constData(), &info) == 0 && S_ISREG(info.st_mode) && info.st_size / 1024 > kLimitKb)
    ::unlink(path.constData());
  const int fd = ::open(path.constData(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  auto opened = std::make_unique<QFile>();
  // Once this succeeds the QFile closes the descriptor; on failure it is closed by hand below.
  if (!opened->open(fd, QIODevice::Append | QIODevice::Text, QFileDevice::AutoCloseHandle)) {
    ::close(fd);
    return false;
  }
  {
    // The lock has to end with this block: the banner lines below run through logMessageHandler,
    // which takes the same non-recursive mutex and would wait forever.
    QMutexLocker lock(&logMutex());
    logFile() = std::move(opened);
  }
  qInstallMessageHandler(logMessageHandler);
  static const QLoggingCategory category("VortabX");
  qCDebug(category) << "---------------------------------------";
  qCDebug(category) << "-----Start Vor Admin X Application-----";
  qCDebug(category) << "---------------------------------------";
  return true;
}

QString formatLogLine(const QDateTime& when, QtMsgType type, const QString& category, const QString& text) {
  return when.toString("yyyy-MM-dd hh:mm:ss.zzz ") + tag(type) + category + QStringLiteral(": ") + text +
         QLatin1Char('\n');
}

void logMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  const QString category = context.category ? QString::fromUtf8(context.category) : QStringLiteral("default");
  // Formatted before locking, so that other threads wait only for the write and the flush.
  const QByteArray line = formatLogLine(QDateTime::currentDateTime(), type, category, message).toUtf8();
  QMutexLocker lock(&logMutex());
  if (!logFile()) return;
  logFile()->write(line);
  logFile()->flush();
}
