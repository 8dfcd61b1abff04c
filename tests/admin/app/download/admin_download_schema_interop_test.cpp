// The download pages' dictionary check agrees with xmllint on the schema the programs carry, for
// every small dictionary under tests/data/admin/download and for the legacy census, which also
// passes the engine's own schema of the format.
#include <QDir>
#include <QSignalSpy>
#include <QtTest/QtTest>

#include <string>

#include "command.h"
#include "dictionary_validation.h"
#include "gui_engine.h"
#include "gui_test_main.h"
#include "threaded_worker_download.h"
#include "vorengine/dicx.h"

using vortest::gui::guiFixtureFolder;

namespace {

// Gives the same dictionary to the asynchronous worker and to the xmllint command and requires the
// same verdict. The probe turns both outcomes of the worker, a verdict or an error, into one
// signal, so the test can wait for either; the verdict itself is kept in a list that is read after
// the wait.
class Probe : public QObject {
  Q_OBJECT

 public:
  QList<bool> answers;

 signals:
  void heard();

 public slots:
  void finishedValidation(bool valid) {
    answers << valid;
    emit heard();
  }
  // An error adds no answer, so the wait ends at once and the check for exactly one answer fails
  // instead of timing out.
  void finishedHiloError(QString) { emit heard(); }
};

// Exit status 0 means the document fits the schema. Any other status counts as a rejection,
// including the one from a missing xmllint.
bool xmllintAccepts(const QString& schema, const QString& document) {
  const std::string command = "xmllint --noout --nonet --schema '" + schema.toStdString() + "' '" +
                              document.toStdString() + "' 2>/dev/null";
  return vortest::runCommand(command).status == 0;
}

}  // namespace

class DownloadSchemaInteropTest : public QObject {
  Q_OBJECT

 private slots:
  void theWorkerAgreesWithXmllint_data() {
    QTest::addColumn<QString>("path");
    QTest::newRow("legacy census") << guiFixtureFolder() + "/legacy/census.dicx";
    const QDir folder(QStringLiteral(VOR_TEST_DATA_DIR "/admin/download"));
    // Each .dicx file in the folder becomes a row of its own, so adding a file there adds a case.
    for (const QString& name : folder.entryList({"*.dicx"}, QDir::Files, QDir::Name))
      QTest::newRow(qPrintable(name)) << folder.filePath(name);
  }
  void theWorkerAgreesWithXmllint() {
    QFETCH(QString, path);
    Probe probe;
    QSignalSpy heard(&probe, &Probe::heard);
    QVERIFY(launchDictionaryValidation<ThreadedWorkerDownload>(path, &probe, &Probe::finishedValidation,
                                                                &Probe::finishedHiloError) != nullptr);
    QVERIFY(heard.wait(10000));
    QCOMPARE(probe.answers.size(), 1);
    QCOMPARE(probe.answers.first(), xmllintAccepts(SOURCE_SCHEMA_FOLDER "/vor7dicwip.xsd", path));
  }

  void theLegacyCensusFitsBothSchemas() {
    vortest::gui::ensureEngine();
    const QString census = guiFixtureFolder() + "/legacy/census.dicx";
    QVERIFY(xmllintAccepts(SOURCE_SCHEMA_FOLDER "/vor7dicwip.xsd", census));
    QVERIFY(xmllintAccepts(QString::fromStdString(vor::dicxSchemaPath()), census));
  }
};

VORX_GUI_TEST_MAIN(DownloadSchemaInteropTest)
#include "admin_download_schema_interop_test.moc"
