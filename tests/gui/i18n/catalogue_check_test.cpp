// The interface catalogues of both programs and of vorxgui, read as the translators left them: a
// finished translation keeps the placeholders of its text, and the catalogues listed as complete
// hold no unfinished text.
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest/QtTest>

#include "gui_test_main.h"
#include "catalogue_reading.h"

namespace {

// The catalogues whose every text must be translated; the others may still hold unfinished texts.
const QStringList kComplete = {"vorxgui_en", "vorxgui_es", "vorxgui_fr", "vorxgui_pt",
                               "Admin_en",   "Admin_es",   "Admin_fr",   "Admin_pt",
                               "Process_en", "Process_es", "Process_fr", "Process_pt"};

// What reading one catalogue gives: faults and unfinished texts as lines ready to print, and the
// number of finished messages. A read error is also put among the faults.
struct Catalogue {
  QStringList placeholderFaults;
  QStringList unfinished;
  int finished = 0;
};

// "%1" … "%99" (also as "%L1") and "%n", as a set: a translation may reorder them.
QSet<QString> placeholders(const QString& text) {
  // The captured part leaves out the "L", so "%L1" and "%1" both count as "1". Two digits are
  // taken when present: "%12" is "12", not "1".
  static const QRegularExpression pattern("%L?(\\d{1,2}|n)");
  QSet<QString> found;
  for (auto it = pattern.globalMatch(text); it.hasNext();) found.insert(it.next().captured(1));
  return found;
}

// Sorts the messages by their type: dropped ones are skipped, unfinished ones are listed by place,
// and the rest are counted and have each form compared with the source text.
Catalogue readCatalogue(const QString& path) {
  Catalogue catalogue;
  QString error;
  for (const CatalogueMessage& message : readCatalogueMessages(path, &error)) {
    // Qt Linguist keeps these for texts that are gone from the sources; they are not shown, so
    // they count neither as finished nor as unfinished.
    if (message.type == "vanished" || message.type == "obsolete") continue;
    if (message.type == "unfinished") {
      catalogue.unfinished << message.where;
      // Leaves before the comparison, because a half-written translation may still lack its
      // placeholders.
      continue;
    }
    ++catalogue.finished;
    // A plural message has several forms, and each must hold the full set by itself.
    for (const QString& form : message.forms)
      if (placeholders(form) != placeholders(message.source))
        catalogue.placeholderFaults << message.where + " as \"" + form + "\"";
  }
  // Reported as a fault, so that a catalogue which cannot be read fails the test instead of
  // looking empty.
  if (!error.isEmpty()) catalogue.placeholderFaults << error;
  return catalogue;
}

QStringList catalogueFiles() {
  QStringList files;
  QDirIterator it(QString(VOR_SOURCE_DIR) + "/src", {"*.ts"}, QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString path = it.next();
    // Keeps the .ts files that lie below an i18n folder.
    if (path.contains("/i18n/")) files << path;
  }
  // QDirIterator promises no order; sorting keeps the failure messages the same from run to run.
  files.sort();
  return files;
}

QString writeSample(const QTemporaryDir& dir, const QString& messages) {
  return writeSampleCatalogue(dir, "sample_es.ts", "es_ES", messages);
}

QString message(const QString& source, const QString& translation) { return sampleMessage(source, translation); }

}  // namespace

// Tries the reader on small written catalogues first, then runs it over the real ones in the
// source tree. The real catalogues are checked twice: all of them for placeholders, and those
// listed in kComplete for unfinished texts. Both tests collect their findings over all files
// before failing, so one run shows the whole list.
class CatalogueCheckTest : public QObject {
  Q_OBJECT

 private slots:
  // The check itself, on a small catalogue: what it must report and what it must let pass.
  void placeholderFaultsAreFound_data() {
    // Holds the whole message element, source text included, and not just the translated words.
    QTest::addColumn<QString>("translation");
    QTest::addColumn<bool>("fault");
    const QString source = "Cannot write %1: %2";
    QTest::newRow("same set") << message(source, "<translation>No se puede escribir %1: %2</translation>") << false;
    QTest::newRow("reordered") << message(source, "<translation>%2: no se puede escribir %1</translation>") << false;
    // The source has the set {1, 2}. Here the translation has {1}, and in the next row {1, 3};
    // both differ, while a changed order does not.
    QTest::newRow("one lost") << message(source, "<translation>No se puede escribir %1</translation>") << true;
    QTest::newRow("renumbered") << message(source, "<translation>No se puede escribir %1: %3</translation>") << true;
    QTest::newRow("unfinished is not checked")
        << message(source, "<translation type=\"unfinished\">No se puede</translation>") << false;
    QTest::newRow("vanished is not checked")
        << message(source, "<translation type=\"vanished\">No se puede</translation>") << false;
    // The second form is right, but the first lacks "%n", and one bad form is enough for a fault.
    QTest::newRow("plural form without %n")
        << message("%n file(s)", "<translation><numerusform>un archivo</numerusform><numerusform>%n archivos</numerusform></translation>")
        << true;
    QTest::newRow("plural forms with %n")
        << message("%n file(s)", "<translation><numerusform>%n archivo</numerusform><numerusform>%n archivos</numerusform></translation>")
        << false;
  }
  void placeholderFaultsAreFound() {
    QFETCH(QString, translation);
    QFETCH(bool, fault);
    QTemporaryDir dir;
    const Catalogue catalogue = readCatalogue(writeSample(dir, translation));
    // The list must be empty exactly when no fault is expected, hence the negation.
    QCOMPARE(catalogue.placeholderFaults.isEmpty(), !fault);
  }

  void unfinishedTextsAreCounted() {
    QTemporaryDir dir;
    // One message of each kind: the finished one must not be listed, nor the unfinished one
    // counted as finished.
    const Catalogue catalogue = readCatalogue(writeSample(
        dir, message("Save", "<translation>Guardar</translation>") +
                 message("Open", "<translation type=\"unfinished\"></translation>")));
    QCOMPARE(catalogue.finished, 1);
    QCOMPARE(catalogue.unfinished.size(), 1);
  }

  void everyCatalogueKeepsThePlaceholders() {
    const QStringList files = catalogueFiles();
    QStringList faults;
    QSet<QString> found;
    for (const QString& path : files) {
      // The name without its last suffix, such as "Admin_es" for "Admin_es.ts", the form used in
      // kComplete and in the loop below.
      found.insert(QFileInfo(path).completeBaseName());
      faults << readCatalogue(path).placeholderFaults;
    }
    // A catalogue that is absent yields no faults, so the twelve expected names are asked for one
    // by one.
    for (const char* program : {"Process", "Admin", "vorxgui"})
      for (const char* language : {"en", "es", "fr", "pt"})
        QVERIFY2(found.contains(QString(program) + "_" + language), qPrintable(QString(program) + "_" + language + " is missing"));
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
  }

  void completeCataloguesHoldNoUnfinishedText() {
    QStringList unfinished;
    for (const QString& path : catalogueFiles()) {
      if (!kComplete.contains(QFileInfo(path).completeBaseName())) continue;
      const Catalogue catalogue = readCatalogue(path);
      // A file without a single finished message would also have nothing unfinished to report if
      // it were empty or unreadable, and would pass unnoticed.
      QVERIFY2(catalogue.finished > 0, qPrintable(path));
      unfinished << catalogue.unfinished;
    }
    QVERIFY2(unfinished.isEmpty(), qPrintable(unfinished.join('\n')));
  }
};

VORX_GUI_TEST_MAIN(CatalogueCheckTest)
#include "catalogue_check_test.moc"
