// The English catalogues of both programs and of vorxgui, spelled as an English user reads them:
// for every text the translation when it is finished, else the source, checked word by word with
// hunspell's en_US dictionary. The words kept on purpose are listed in spelling_kept_words.txt.
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest/QtTest>

#include "gui_test_main.h"
#include "catalogue_reading.h"
#include "prerequisite.h"

namespace {

const QStringList kEnglishCatalogues = {"src/workbench/settings/i18n/Process_en.ts",
                                        "src/admin/app/shell/i18n/Admin_en.ts", "src/gui/i18n/vorxgui_en.ts"};

struct Shown {
  QString where;  // catalogue [context] "source"
  QString source;
  QString text;
};

// Every text of a catalogue as the user sees it; a plural text gives one text per form.
QList<Shown> shownTexts(const QString& path, QString* error) {
  QList<Shown> shown;
  for (const CatalogueMessage& message : readCatalogueMessages(path, error)) {
    if (message.type == "vanished" || message.type == "obsolete") continue;
    QStringList forms = message.forms;
    forms.removeAll(QString());
    if (message.type == "unfinished" || forms.isEmpty()) forms = QStringList{message.source};
    for (const QString& form : forms) shown.append({message.where, message.source, form});
  }
  return shown;
}

// What is left of a text once the pieces that are no words are gone: accelerator marks, HTML
// tags and entities, placeholders, file names and patterns, key names, qualified names of the
// command language (PERSON.AGE) and identifiers with underscores (min_val).
QString wordsOf(QString text) {
  static const QList<QRegularExpression> noWords = {
      QRegularExpression(R"(https?://\S+)"),
      QRegularExpression(R"(<[^>]*>)"),
      QRegularExpression(R"(&(?:[A-Za-z]+|#\d+);)"),
      QRegularExpression(R"(%L?\d+|%n|%[sd]|\{\d*\}|\$\{[^}]*\})"),
      QRegularExpression(R"(\*\.[\w*]+|(?<![\w.])[\w-]*\.[a-z][a-z0-9]{1,4}\b)"),
      QRegularExpression(R"(\b(?:Ctrl|Shift|Alt)[+-]\S+|\bF\d{1,2}\b)"),
      QRegularExpression(R"(\b[A-Z][A-Z0-9_]*\.[A-Z][A-Z0-9_]*\b)"),
      QRegularExpression(R"(\b\w*_\w*\b)"),
  };
  // "&&" is a shown ampersand, a single "&" marks the accelerator.
  text.replace("&&", " ");
  for (const QRegularExpression& pattern : noWords) text.replace(pattern, " ");
  text.remove('&');
  return text.simplified();
}

QStringList keptWords(QString* error) {
  QFile file(QString(VOR_SOURCE_DIR) + "/tests/gui/i18n/spelling_kept_words.txt");
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
    *error = file.fileName() + ": cannot be read";
    return {};
  }
  QStringList words;
  for (const QString& line : QString::fromUtf8(file.readAll()).split('\n')) {
    const QString word = line.section('#', 0, 0).trimmed();
    if (!word.isEmpty()) words << word;
  }
  return words;
}

bool hunspellWithEnglish() {
  if (QStandardPaths::findExecutable("hunspell").isEmpty()) return false;
  QProcess probe;
  probe.start("hunspell", {"-a", "-d", "en_US"});
  probe.write("^house\n");
  probe.closeWriteChannel();
  return probe.waitForFinished(30000) && probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0 &&
         probe.readAllStandardOutput().contains("\n*");
}

// The words of each line that hunspell does not know, with its first suggestions; `kept` is its
// personal dictionary. Pipe mode answers each line with one result a word and an empty line.
QList<QStringList> unknownWords(const QStringList& lines, const QStringList& kept, QString* error) {
  QTemporaryDir dir;
  QFile personal(dir.filePath("kept.dic"));
  if (!personal.open(QIODevice::WriteOnly) || personal.write((kept.join('\n') + '\n').toUtf8()) < 0) {
    *error = "the personal dictionary cannot be written";
    return {};
  }
  personal.close();
  QProcess hunspell;
  hunspell.start("hunspell", {"-a", "-d", "en_US", "-i", "UTF-8", "-p", personal.fileName()});
  QByteArray input;
  // "^" keeps a line from being read as one of the pipe's commands.
  for (const QString& line : lines) input += "^" + line.toUtf8() + "\n";
  hunspell.write(input);
  hunspell.closeWriteChannel();
  if (!hunspell.waitForFinished(120000) || hunspell.exitCode() != 0) {
    *error = "hunspell failed: " + QString::fromUtf8(hunspell.readAllStandardError());
    return {};
  }
  QStringList answer = QString::fromUtf8(hunspell.readAllStandardOutput()).split('\n');
  answer.removeFirst();  // its banner
  QList<QStringList> unknown{QStringList()};
  for (const QString& result : answer) {
    if (result.isEmpty()) {
      unknown.append(QStringList());
    } else if (result.startsWith("& ")) {
      // "& word count offset: first, second, ..."
      const QStringList suggestions = result.section(": ", 1).split(", ").mid(0, 3);
      unknown.last() << result.section(' ', 1, 1) + " (" + suggestions.join(", ") + "?)";
    } else if (result.startsWith("# ")) {
      unknown.last() << result.section(' ', 1, 1);
    }
  }
  // The output ends in the empty line of the last text and a final line break.
  while (unknown.size() > lines.size() && unknown.last().isEmpty()) unknown.removeLast();
  if (unknown.size() != lines.size()) {
    *error = QString("hunspell answered %1 lines for %2").arg(unknown.size()).arg(lines.size());
    return {};
  }
  return unknown;
}

// One line per text that holds unknown words: where it is, and the words.
QStringList spellingReport(const QStringList& paths, QString* error) {
  QList<Shown> shown;
  for (const QString& path : paths) {
    shown += shownTexts(path, error);
    if (!error->isEmpty()) return {};
  }
  const QStringList kept = keptWords(error);
  if (!error->isEmpty()) return {};
  QStringList lines;
  for (const Shown& text : shown) lines << wordsOf(text.text);
  const QList<QStringList> unknown = unknownWords(lines, kept, error);
  QStringList report;
  for (int i = 0; i < unknown.size(); ++i) {
    if (unknown[i].isEmpty()) continue;
    const QString as = shown[i].text == shown[i].source ? QString() : " as \"" + shown[i].text + "\"";
    report << shown[i].where + as + ": " + unknown[i].join(", ");
  }
  return report;
}

QString writeSample(const QTemporaryDir& dir, const QString& messages) {
  return writeSampleCatalogue(dir, "Sample_en.ts", "en_US", messages);
}

QString message(const QString& source, const QString& translation) { return sampleMessage(source, translation); }

}  // namespace

class CatalogueSpellingTest : public QObject {
  Q_OBJECT

 private slots:
  // What the check reads of a text: words only.
  void onlyWordsAreChecked_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("words");
    QTest::newRow("accelerator") << "&Open the file"
                                 << "Open the file";
    QTest::newRow("shown ampersand") << "Save && Close"
                                     << "Save Close";
    QTest::newRow("HTML") << "<b>Select at least one dictionary</b>&nbsp;now"
                          << "Select at least one dictionary now";
    QTest::newRow("placeholders") << "Cannot write %1: %L2 (%n files, {} and {0})"
                                  << "Cannot write : ( files, and )";
    QTest::newRow("file patterns") << "VorX Dictionary (*.vxdb);;Vor7 Dictionary (*.dicx *.dicX)"
                                   << "VorX Dictionary ( );;Vor7 Dictionary ( )";
    QTest::newRow("file names") << "Only a .dicx file or Untitled.xlsx"
                                << "Only a file or";
    QTest::newRow("keys") << "Copy (Ctrl-C) and run (F9) or mark all (Ctrl+A)"
                          << "Copy ( and run ( ) or mark all (";
    QTest::newRow("qualified names") << "For example, PERSON.AGE >= 15"
                                     << "For example, >= 15";
    QTest::newRow("identifiers") << "in the format min_val, max_val"
                                 << "in the format ,";
    QTest::newRow("parameters of a call") << "written as ${NAME}"
                                          << "written as";
    QTest::newRow("a sentence's period stays") << "No range.Values"
                                               << "No range.Values";
  }
  void onlyWordsAreChecked() {
    QFETCH(QString, text);
    QFETCH(QString, words);
    QCOMPARE(wordsOf(text), words);
  }

  // The check on a small catalogue: the text the user sees is checked, not the key behind it.
  void misspelledShownTextsAreReported() {
    VORX_NEED(hunspellWithEnglish(), "hunspell with its en_US dictionary is not installed (scripts/install-deps)");
    QTemporaryDir dir;
    const QString path = writeSample(
        dir,
        message("Mediam", "<translation>Median</translation>") +
            message("Frecuency", "<translation>Frecuency</translation>") +
            message("Not aplicable", "<translation type=\"unfinished\">Not applicable</translation>") +
            message("VorX &amp;Process %1 in *.vxdb", "<translation>VorX &amp;Process %1 in *.vxdb</translation>") +
            message(
                "%n file(s)",
                "<translation><numerusform>%n file</numerusform><numerusform>%n filles</numerusform></translation>") +
            message("Before _After", "<translation type=\"vanished\">Before _After</translation>"));
    QString error;
    const QStringList report = spellingReport({path}, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(report.size(), 3);
    QVERIFY2(report[0].startsWith("Sample_en [Sample] \"Frecuency\": Frecuency (") && report[0].contains("Frequency"),
             qPrintable(report[0]));
    QVERIFY2(report[1].startsWith("Sample_en [Sample] \"Not aplicable\": aplicable"), qPrintable(report[1]));
    QVERIFY2(report[2].startsWith("Sample_en [Sample] \"%n file(s)\" as \"%n filles\": filles"), qPrintable(report[2]));
  }

  void englishCataloguesAreSpelledRight() {
    VORX_NEED(hunspellWithEnglish(), "hunspell with its en_US dictionary is not installed (scripts/install-deps)");
    QStringList paths;
    for (const QString& catalogue : kEnglishCatalogues) paths << QString(VOR_SOURCE_DIR) + "/" + catalogue;
    QString error;
    const QStringList report = spellingReport(paths, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY2(report.isEmpty(), qPrintable("words unknown to en_US (correct the English translation, or keep a "
                                          "right word in tests/gui/i18n/spelling_kept_words.txt):\n" +
                                          report.join('\n')));
  }
};

VORX_GUI_TEST_MAIN(CatalogueSpellingTest)
#include "catalogue_spelling_test.moc"
