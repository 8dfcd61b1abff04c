// The background worker checking dictionary files against the dictionary schema in its own
// thread, wired the way the dictionary window wires it, and its one job per start.

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest/QtTest>

#include "gui_engine.h"
#include "gui_test_main.h"
#include "workers/threaded_worker.h"

using vortest::gui::guiFixtureFolder;

namespace {

const char* kSchema = "qrc:/schemas/vor7dicwip.xsd";

// The signals of one validation run in a thread of its own: "validated true", "finished", ...
QStringList validateInThread(const QString& path, const QString& schema = kSchema) {
  // The file lives in this function's frame while the worker reads it in the other thread, so it
  // has to outlast that thread.
  QFile file(path);
  auto* worker = new ThreadedWorker();
  worker->setSchema(schema);
  worker->setDevice(&file);
  auto* thread = new QThread();
  // Once the worker belongs to the new thread, the thread's started signal runs
  // validateDictionary() there and not in the test's thread.
  worker->moveToThread(thread);
  QStringList heard;
  QObject::connect(thread, &QThread::started, worker, &ThreadedWorker::validateDictionary);
  // Ends the thread's event loop after the job; without this link the wait below would run to its
  // limit.
  QObject::connect(worker, qOverload<>(&ThreadedWorker::finished), thread, &QThread::quit);
  // With qApp as the context, the lambdas are queued to the main thread, so one thread alone
  // touches the list and the order of the signals is kept.
  QObject::connect(worker, &ThreadedWorker::validated, qApp,
                   [&](bool valid) { heard << QString("validated %1").arg(valid ? "true" : "false"); });
  QObject::connect(worker, qOverload<QString>(&ThreadedWorker::finishedError), qApp,
                   [&](const QString& text) { heard << "error " + text; });
  QObject::connect(worker, qOverload<>(&ThreadedWorker::finished), qApp, [&] { heard << "finished"; });
  // Created before the start, so that the end of a quick thread is not missed.
  QSignalSpy ended(thread, &QThread::finished);
  thread->start();
  // The QVERIFY macros return without a value and do not fit a function that returns a list; qFail
  // records the failure directly.
  if (!ended.wait(10000)) QTest::qFail("the worker's thread did not end", __FILE__, __LINE__);
  // Calls queued for qApp may still be waiting when the thread's end is noticed; they must run
  // before the list is returned.
  QCoreApplication::processEvents();
  delete thread;
  delete worker;
  return heard;
}

}  // namespace

// Feeds dictionary files to ThreadedWorker and compares the signals it sends, in their order. Most
// slots go through validateInThread(), which gives a new worker a new thread for one job. The last
// slot calls the worker directly in the test's thread, to count signals over several starts. The
// altered copies of the census go into the temporary folder, which initTestCase() checks first.
class ThreadedWorkerTest : public QObject {
  Q_OBJECT

  QTemporaryDir work;

 private slots:
  void initTestCase() { QVERIFY(work.isValid()); }

  void eachFileGivesOneAnswerThenFinished_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("answer");
    QTest::newRow("the legacy census") << "census" << "validated true";
    QTest::newRow("an element the schema lacks") << "invalid" << "validated false";
    QTest::newRow("not XML") << "garbage" << "validated false";
    QTest::newRow("a missing file") << "missing" << "validated false";
  }
  void eachFileGivesOneAnswerThenFinished() {
    QFETCH(QString, file);
    QFETCH(QString, answer);
    const QString census = guiFixtureFolder() + "/legacy/census.dicx";
    QString path = work.filePath(file + ".dicx");
    if (file == "census") {
      path = census;
    } else if (file != "missing") {
      QFile source(census);
      QVERIFY(source.open(QIODevice::ReadOnly));
      QByteArray text = source.readAll();
      // Inserting just before the last closing tag keeps the copy well-formed, so it is the schema
      // that refuses it and not the XML parser.
      const int close = text.lastIndexOf("</");
      QVERIFY(close > 0);
      text.insert(close, "<NotInTheSchema/>");
      if (file == "garbage") text = "not a dictionary <";
      QFile target(path);
      QVERIFY(target.open(QIODevice::WriteOnly));
      target.write(text);
    }
    QCOMPARE(validateInThread(path), QStringList({answer, "finished"}));
  }

  void anAddressOtherThanQrcValidatesNothing() {
    const QString census = guiFixtureFolder() + "/legacy/census.dicx";
    // The same census validates against the qrc address, so the refusal here comes from the
    // address of the schema.
    QCOMPARE(validateInThread(census, "file://" + QString(SOURCE_SCHEMA_FOLDER) + "/vor7dicwip.xsd"),
             QStringList({"validated false", "finished"}));
  }

  void aSecondStartWaitsForQuit() {
    QFile file(guiFixtureFolder() + "/legacy/census.dicx");
    ThreadedWorker worker;
    worker.setSchema(kSchema);
    worker.setDevice(&file);
    QSignalSpy validated(&worker, &ThreadedWorker::validated);
    QSignalSpy finished(&worker, qOverload<>(&ThreadedWorker::finished));
    worker.validateDictionary();
    // A direct call returns when the job is done, so the first start has already sent both
    // signals; the second one adds none.
    worker.validateDictionary();
    QCOMPARE(validated.count(), 1);
    QCOMPARE(finished.count(), 1);
    // quit() makes the worker ready for another job, and the count of answers goes from 1 to 2.
    worker.quit();
    worker.validateDictionary();
    QCOMPARE(validated.count(), 2);
    QCOMPARE(validated.last().first().toBool(), true);
  }
};

VORX_GUI_TEST_MAIN(ThreadedWorkerTest)
#include "threaded_worker_test.moc"
