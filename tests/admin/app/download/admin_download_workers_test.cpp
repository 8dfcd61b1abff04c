// The dictionary checks of the download and extend pages: which files start a worker, the one
// answer each worker gives for the small dictionaries under tests/data/admin/download and the
// legacy census, the end of worker, file and thread, and the schema check's refusal to go to the
// network for addresses a document names.
#include <QFile>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest/QtTest>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "diagnostics.h"
#include "dictionary_validation.h"
#include "gui_engine.h"
#include "gui_test_main.h"
#include "threaded_worker_download.h"
#include "threaded_worker_extend.h"

using vortest::gui::guiFixtureFolder;

namespace {

// VOR_TEST_DATA_DIR is joined to the literal after it at compile time, so it has to expand to a
// quoted string.
QString fixture(const QString& name) { return QStringLiteral(VOR_TEST_DATA_DIR "/admin/download/") + name; }

// Stands for a page: records what reaches its two slots.
class Probe : public QObject {
  Q_OBJECT

 public:
  // Keeps the answers in order of arrival, so comparing the whole list also catches a missing,
  // repeated or extra answer.
  QStringList heardTexts;

 signals:
  void heard();

 public slots:
  void finishedValidation(bool valid) {
    heardTexts << QString("validated %1").arg(valid ? "true" : "false");
    emit heard();
  }
  void finishedHiloError(QString msg) {
    heardTexts << "error " + msg;
    emit heard();
  }
};

// Gives both wizards the same wiring to the probe, so a test only picks the worker type. The
// result is null when no worker was started; any answer has then already reached the probe.
template <typename Worker>
Worker* launch(const QString& path, Probe& probe) {
  return launchDictionaryValidation<Worker>(path, &probe, &Probe::finishedValidation, &Probe::finishedHiloError);
}

// A socket listening on the loopback, to learn whether anything tried to fetch from it.
class LoopbackListener {
 public:
  // Leaves the port in the address at 0, so the system picks a free one and parallel test runs
  // don't collide. If a step fails, port_ stays 0, which the caller has to check.
  LoopbackListener() {
    socket_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    // The order matters: the socket needs an address before it listens, and getsockname then
    // overwrites the address with the port chosen. The first failure skips the remaining calls.
    if (socket_ < 0 || ::bind(socket_, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
        ::listen(socket_, 4) != 0 || ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
      return;
    port_ = ntohs(address.sin_port);
  }
  ~LoopbackListener() {
    if (socket_ >= 0) ::close(socket_);
  }
  // A copy would hold the same descriptor, and both destructors would close it.
  LoopbackListener(const LoopbackListener&) = delete;
  LoopbackListener& operator=(const LoopbackListener&) = delete;

  int port() const { return port_; }
  // True when a connection is waiting to be accepted.
  bool wasCalled() const {
    // The kernel completes a connection to a listening socket without accept(), so a caller shows
    // up as readable input. The wait is at most 100 ms; a timeout or a poll error counts as not
    // called.
    pollfd waiting{socket_, POLLIN, 0};
    return ::poll(&waiting, 1, 100) > 0;
  }

 private:
  int socket_ = -1;
  int port_ = 0;
};

}  // namespace

// The temporary folder is shared by all the tests here, so each test writes under file names of
// its own.
class DownloadWorkersTest : public QObject {
  Q_OBJECT

  QTemporaryDir work;

  // Launches the check of `path` with the worker of that wizard and waits for the thread to go:
  // the answers heard, with worker and thread verified deleted.
  QStringList answersOf(const QString& path, bool extend) {
    // Declared first, so the probe outlives the spy that watches it and is still there while the
    // thread winds down.
    Probe probe;
    QSignalSpy heard(&probe, &Probe::heard);
    ThreadedWorker* worker = nullptr;
    if (extend)
      worker = launch<ThreadedWorkerExtend>(path, probe);
    else
      worker = launch<ThreadedWorkerDownload>(path, probe);
    // qFail records the failure but does not leave the function, and QVERIFY's bare return does
    // not fit a function with a result. Hence the explicit return before the pointer is used.
    if (worker == nullptr) {
      QTest::qFail("no worker was started", __FILE__, __LINE__);
      return {};
    }
    // A QPointer turns null when its object is destroyed, so both can be tested below after the
    // deletion.
    QPointer<ThreadedWorker> workerAlive(worker);
    QPointer<QThread> threadAlive(worker->thread());
    QSignalSpy threadGone(worker->thread(), &QObject::destroyed);
    // The wait runs this thread's event loop, which queued answers need to reach the probe. It
    // ends as soon as the thread object is destroyed, or after 10 seconds.
    if (!threadGone.wait(10000)) QTest::qFail("the thread object was not deleted", __FILE__, __LINE__);
    // Delivers what is still queued, so a late second answer lands in the list too.
    QCoreApplication::sendPostedEvents();
    if (!workerAlive.isNull()) QTest::qFail("the worker was not deleted", __FILE__, __LINE__);
    if (!threadAlive.isNull()) QTest::qFail("the thread object survived", __FILE__, __LINE__);
    return probe.heardTexts;
  }

 private slots:
  void initTestCase() { QVERIFY(work.isValid()); }

  // The kind is in lower case, and only the part after the last dot counts: "census.v2.json" gives
  // "json", not "v2.json".
  void theKindComesFromTheLastDotOfTheName_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("kind");
    QTest::newRow("a dictionary") << "/data/census.dicx" << "dicx";
    QTest::newRow("upper case") << "/data/CENSUS.DICX" << "dicx";
    QTest::newRow("a container") << "/data/census.VxDb" << "vxdb";
    QTest::newRow("two dots") << "/data/census.v2.json" << "json";
    // A dot in a folder name is ignored. Without a dot in the file name, the whole name is the
    // kind, here "census".
    QTest::newRow("a dot in a folder only") << "/data.dicx/census" << "census";
    QTest::newRow("a bare name") << "dicx" << "dicx";
    QTest::newRow("empty") << "" << "";
  }
  void theKindComesFromTheLastDotOfTheName() {
    QFETCH(QString, path);
    QFETCH(QString, kind);
    QCOMPARE(dictionaryKind(path), kind);
  }

  // The flag `extend` picks the worker. The valid census goes through both, and the four refused
  // files are split between them, two each.
  void eachDicxGetsOneAnswer_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("extend");
    QTest::addColumn<QString>("answer");
    const QString census = guiFixtureFolder() + "/legacy/census.dicx";
    QTest::newRow("the legacy census") << census << false << "validated true";
    QTest::newRow("the legacy census, extend") << census << true << "validated true";
    QTest::newRow("a small dictionary with an open range kind") << fixture("small.dicx") << false << "validated true";
    QTest::newRow("a wrong document element")
        << fixture("wrong_document_element.dicx") << false << "validated false";
    QTest::newRow("a variable with neither choice")
        << fixture("variable_without_choice.dicx") << true << "validated false";
    QTest::newRow("no general name") << fixture("general_without_name.dicx") << false << "validated false";
    QTest::newRow("not XML") << fixture("not_xml.dicx") << true << "validated false";
  }
  void eachDicxGetsOneAnswer() {
    QFETCH(QString, path);
    QFETCH(bool, extend);
    QFETCH(QString, answer);
    // The list must hold this one text, so an additional error message or a second verdict fails
    // the row.
    QCOMPARE(answersOf(path, extend), QStringList{answer});
  }

  void anUpperCaseSuffixIsCheckedToo() {
    const QString copy = work.filePath("CENSUS.DICX");
    QVERIFY(QFile::copy(guiFixtureFolder() + "/legacy/census.dicx", copy));
    QCOMPARE(answersOf(copy, false), QStringList{"validated true"});
    // A broken file under a mixed-case suffix has to be refused. The valid copy alone would not
    // tell a real check from accepting such names unread.
    const QString broken = work.filePath("Broken.DicX");
    QVERIFY(QFile::copy(fixture("variable_without_choice.dicx"), broken));
    QCOMPARE(answersOf(broken, true), QStringList{"validated false"});
  }

  void anUnreadableFileIsRefusedOnceAndSaysSo() {
    vortest::gui::StandardErrorCapture capture(work.filePath("stderr.txt"));
    // The capture already exists when the worker starts, and the text is read only after answersOf
    // has waited for the thread to end, so the worker's message is in it.
    const QStringList answers = answersOf(work.filePath("absent.dicx"), false);
    const QByteArray text = capture.text();
    // The probe hears a plain refusal and no "error" entry; the reason goes to standard error,
    // exactly once.
    QCOMPARE(answers, QStringList{"validated false"});
    QCOMPARE(text.count("Error while loading file\n"), 1);
  }

  void otherKindsAnswerAtOnceOrNotAtAll_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QStringList>("answers");
    // The folder does not exist, yet the answer is true: a container is accepted by its suffix
    // without being read.
    QTest::newRow("a container, even a missing one") << "/nowhere/census.vxdb" << QStringList{"validated true"};
    QTest::newRow("upper-case container") << "/nowhere/CENSUS.VXDB" << QStringList{"validated true"};
    // For JSON, and for a name without a dot, neither a worker nor an answer is expected, hence
    // the empty list.
    QTest::newRow("a JSON dictionary") << QStringLiteral(VOR_TEST_DATA_DIR "/dict/census.json") << QStringList{};
    QTest::newRow("a name without a dot") << work.filePath("census") << QStringList{};
  }
  void otherKindsAnswerAtOnceOrNotAtAll() {
    QFETCH(QString, path);
    QFETCH(QStringList, answers);
    Probe probe;
    QVERIFY(launch<ThreadedWorkerDownload>(path, probe) == nullptr);
    // Compared before any event is processed, so the answer must have come during the launch call
    // itself.
    QCOMPARE(probe.heardTexts, answers);
    QVERIFY(launch<ThreadedWorkerExtend>(path, probe) == nullptr);
    QCoreApplication::processEvents();
    // Both launches report to the same probe, so a container leaves "validated true" twice and
    // JSON still leaves nothing. Processing events first gives a late answer the chance to show.
    QCOMPARE(probe.heardTexts, answers + answers);
  }

  void aWorkerChecksOnceAndRunsNothing() {
    // The file is handed over unopened, so opening it falls to the worker. Declared before the
    // worker, it is also destroyed after it.
    QFile file(guiFixtureFolder() + "/legacy/census.dicx");
    ThreadedWorkerDownload worker;
    worker.setSchema(kDictionarySchemaUrl);
    worker.setDevice(&file);
    QSignalSpy validated(&worker, &ThreadedWorker::validated);
    QSignalSpy finished(&worker, qOverload<>(&ThreadedWorker::finished));
    QSignalSpy failed(&worker, qOverload<QString>(&ThreadedWorker::finishedError));
    QSignalSpy status(&worker, &ThreadedWorker::status);
    worker.validateDictionary();
    // The second call must add nothing: the counts below stay at one.
    worker.validateDictionary();
    QCOMPARE(validated.count(), 1);
    QCOMPARE(validated.first().first().toBool(), true);
    QCOMPARE(finished.count(), 1);
    // The slot is called by name, and invokeMethod returns false if there is none. It runs
    // directly in this thread, so its signals would already be counted below; none may appear.
    QVERIFY(QMetaObject::invokeMethod(&worker, "process"));
    QCOMPARE(status.count(), 0);
    QCOMPARE(failed.count(), 0);
    QCOMPARE(finished.count(), 1);
  }

  void addressesInTheDocumentAreNeverFetched() {
    LoopbackListener server;
    // Without a listening port the last check would pass whatever the workers did.
    QVERIFY(server.port() > 0);
    const QString address = QString("http://127.0.0.1:%1/vor7dicwip.xsd").arg(server.port());
    QFile small(fixture("small.dicx"));
    QVERIFY(small.open(QIODevice::ReadOnly));
    const QByteArray text = small.readAll();

    QByteArray hinted = text;
    // The tag must appear in small.dicx exactly as spelled here, since replace() leaves the text
    // alone when it finds no match.
    hinted.replace("<vorDictionary_XML>",
                   "<vorDictionary_XML xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                   "xsi:noNamespaceSchemaLocation=\"" +
                       address.toUtf8() + "\">");
    QByteArray typed = text;
    typed.replace("<vorDictionary_XML>",
                  "<!DOCTYPE vorDictionary_XML SYSTEM \"" + address.toUtf8() + "\">\n<vorDictionary_XML>");
    // Each file is closed at the end of its round, which writes out its buffer before a worker
    // reads it.
    for (const auto& [name, bytes] : {std::pair{"hinted.dicx", hinted}, std::pair{"typed.dicx", typed}}) {
      QFile out(work.filePath(name));
      QVERIFY(out.open(QIODevice::WriteOnly));
      out.write(bytes);
    }
    // A schema hint is ignored and the dictionary stays valid, while a document type declaration
    // gets the same dictionary refused.
    QCOMPARE(answersOf(work.filePath("hinted.dicx"), false), QStringList{"validated true"});
    QCOMPARE(answersOf(work.filePath("typed.dicx"), true), QStringList{"validated false"});
    // Both threads have ended by now, so a fetch by either would already be waiting on the socket.
    QVERIFY(!server.wasCalled());
  }
};

VORX_GUI_TEST_MAIN(DownloadWorkersTest)
#include "admin_download_workers_test.moc"
