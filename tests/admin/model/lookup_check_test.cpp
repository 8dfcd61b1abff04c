// The check of lookup files: separators, key sizes, duplicate keys, lines without separator,
// encodings and line ends, value counts under each kind of check, the cap on messages, and the
// value that the database creation reads from each line (the engine's own CSV reader is the
// oracle there).
#include <QtTest/QtTest>

#include <map>
#include <string>
#include <vector>

#include "gui_test_main.h"
#include "model/vp_lookup.h"
#include "scratch_dir.h"
#include "vorengine/csv_reader.h"

namespace {

// The counters of a check belong to the caller.
void releaseFrequencies(LookupFrequencies& frequencies) {
  // The map holds plain pointers, so clearing it alone would leak the counters.
  for (auto& entry : frequencies) delete entry.second;
  frequencies.clear();
}

// What one check left behind, copied out so that it outlives the lookup and its counters.
struct Outcome {
  QStringList messages;
  QStringList counts;  // "value=count", ordered by value
};

// Runs one check on a new lookup, so nothing carries over from an earlier one. The separator is an
// index, not a character.
Outcome check(const QString& path, int separator, econsistencyCheck kind, int maxMessages = 100) {
  TVpLookup lookup;
  lookup.setFfileName(path);
  lookup.setSeparator(separator);
  lookup.maxMessages = maxMessages;
  LookupFrequencies frequencies;
  Outcome outcome;
  lookup.consistencyCheck(kind, frequencies, &outcome.messages);
  // Reads each count through its pointer before the counters are released on the next line.
  for (const auto& entry : frequencies) outcome.counts << entry.first + "=" + QString::number(*entry.second);
  releaseFrequencies(frequencies);
  return outcome;
}

QByteArray utf16le(const QString& text) {
  // The byte order mark for little-endian UTF-16, which tells the reader how to decode the file.
  QByteArray bytes("\xff\xfe", 2);
  for (const QChar c : text) {
    // The low byte goes first: í, U+00ED, becomes ED 00.
    bytes.append(char(c.unicode() & 0xff));
    bytes.append(char(c.unicode() >> 8));
  }
  return bytes;
}

// The second field the engine's CSV reader gives for the one line of `path`, read as the
// database creation reads a lookup file.
QString creationReads(const std::string& path, char separator) {
  vor::CsvFormat format;
  format.delimiter = separator;
  format.quote = '"';
  // Without this the first line, the only one in the file, would be taken as column names.
  format.header = false;
  // Lets lines have any number of fields, since a value with more separators gives more than two.
  format.anyWidth = true;
  vor::CsvReader reader(path, format);
  std::vector<std::string> row;
  // A line without a second field gives an empty string, just as an empty second field does.
  if (!reader.next(row) || row.size() < 2) return QString();
  return QString::fromStdString(row[1]);
}

}  // namespace

// Each row writes its bytes to a new file in the scratch folder, runs the check on it and compares
// both outputs, the messages and the counts. The messages begin with the number of the line they
// speak of.
class LookupCheckTest : public QObject {
  Q_OBJECT

 private:
  ScratchDir dir_;
  // Numbers the files, so that rows sharing the folder do not overwrite each other's file.
  int files_ = 0;

  QString file(const QByteArray& bytes) {
    return QString::fromStdString(dir_.write("lookup" + std::to_string(++files_) + ".txt", bytes.toStdString()));
  }

 private slots:
  // Each file under the three kinds: kind 1 counts and lists nothing, kind 2 lists and counts
  // nothing, kind 3 does both.
  void kinds_data() {
    // The index of the separator: 0 space, 1 tab, 2 comma, 3 semicolon, 4 colon.
    QTest::addColumn<int>("separator");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QStringList>("counts");
    // The check skips the whole run of blanks and tabs, but the creation splits at each single
    // space. In the first line its second field is therefore empty, and in the second line it is
    // the lone tab.
    QTest::newRow("space, runs of blanks and tabs")
        << 0 << QByteArray("A01   Married\nA02 \t Single\n")
        << QStringList{"1_Line [A01   Married]: creation reads the value []",
                       "2_Line [A02 \t Single]: creation reads the value [\t]"}
        << QStringList{"Married=1", "Single=1"};
    QTest::newRow("unknown index is a space") << 7 << QByteArray("A B\n") << QStringList{} << QStringList{"B=1"};
    QTest::newRow("tab") << 1 << QByteArray("01\tYes\n02\tNo\n") << QStringList{} << QStringList{"No=1", "Yes=1"};
    QTest::newRow("comma keeps the blank and later commas")
        << 2 << QByteArray("A01, Married\nA02,Married, woman\n")
        << QStringList{"2_Line [A02,Married, woman]: creation reads the value [Married]"}
        << QStringList{" Married=1", "Married, woman=1"};
    // The quotes stay in the counted value. They cause no message, because the comparison with the
    // creation's value leaves out the surrounding quotes.
    QTest::newRow("semicolon inside quotes") << 3 << QByteArray("01;\"North; coast\"\n02;South\n") << QStringList{}
                                             << QStringList{"\"North; coast\"=1", "South=1"};
    QTest::newRow("colon, M F M") << 4 << QByteArray("1:M\n2:F\n3:M\n") << QStringList{} << QStringList{"F=1", "M=2"};
    // The first key sets the size, 2 here. A key of another size is reported, but its value still
    // counts.
    QTest::newRow("key sizes") << 2 << QByteArray("01,a\n02,b\n003,c\n")
                               << QStringList{"3_Key [003] has a different key size [3] from the first record [2]"}
                               << QStringList{"a=1", "b=1", "c=1"};
    QTest::newRow("duplicate key keeps the first value")
        << 2 << QByteArray("01,first\n01,second\n02,first\n") << QStringList{"2_Key [01] already exists"}
        << QStringList{"first=2"};
    // A line that begins with the separator has no key and gets the same message as a line without
    // one. Neither is counted.
    QTest::newRow("no separator, separator first")
        << 2 << QByteArray("01,a\nno separator here\n,b\n02,c\n")
        << QStringList{"2_Separator [,] does not exist", "3_Separator [,] does not exist"} << QStringList{"a=1", "c=1"};
    QTest::newRow("no separator on the first line") << 2 << QByteArray("alone\n01,a\n")
                                                    << QStringList{"1_Separator [,] does not exist"} << QStringList{"a=1"};
    // The carriage return must go with the line end, or the values would be counted with it
    // attached.
    QTest::newRow("CR LF") << 2 << QByteArray("01,a\r\n02,b\r\n") << QStringList{} << QStringList{"a=1", "b=1"};
    // The literal is split after the mark because a hex escape takes in all hex digits that
    // follow, and 01 would become part of it.
    QTest::newRow("UTF-8 BOM") << 2 << QByteArray("\xef\xbb\xbf" "01,S\xc3\xad\n02,No\n") << QStringList{}
                               << QStringList{"No=1", QString::fromUtf8("Sí=1")};
    QTest::newRow("UTF-16LE BOM") << 2 << utf16le(QString::fromUtf8("01,Sí\r\n002,No\r\n"))
                                  << QStringList{"2_Key [002] has a different key size [3] from the first record [2]"}
                                  << QStringList{"No=1", QString::fromUtf8("Sí=1")};
    // Read in another code page, said of each line that caused it, naming the file.
    QTest::newRow("no BOM, not UTF-8: Windows-1252")
        << 2 << QByteArray("01,Yes\n02,S\xed\n03,N\xc3\xa3o\n")
        << QStringList{"2_Line [2] of [<file>] is not valid UTF-8: the file was read as Windows-1252"}
        << QStringList{QString::fromUtf8("NÃ£o=1"), QString::fromUtf8("Sí=1"), "Yes=1"};
  }
  void kinds() {
    QFETCH(int, separator);
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, messages);
    QFETCH(QStringList, counts);
    const QString path = file(bytes);
    // The path is known only once the file is written, so the expected messages carry a
    // placeholder until here.
    messages.replaceInStrings("<file>", path);
    const Outcome frequencies = check(path, separator, FREQUENCY_FIELD);
    // Counting alone stays silent even for rows with bad lines; their messages appear only under
    // the other two kinds.
    QCOMPARE(frequencies.messages, QStringList());
    QCOMPARE(frequencies.counts, counts);
    const Outcome consistency = check(path, separator, CONSISTENCY_CHECK);
    QCOMPARE(consistency.messages, messages);
    QCOMPARE(consistency.counts, QStringList());
    const Outcome all = check(path, separator, CONSISTENCY_ALL);
    QCOMPARE(all.messages, messages);
    QCOMPARE(all.counts, counts);
    const Outcome none = check(path, separator, CONSISTENCY_NONE);
    QVERIFY(none.messages.isEmpty() && none.counts.isEmpty());
  }

  // The creation message names exactly the field the engine's reader gives, and appears only when
  // that field differs from the check's value without its surrounding quotes.
  void creationValueAsTheEngineReadsIt_data() {
    QTest::addColumn<int>("separator");
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<bool>("differs");
    QTest::newRow("blanks after a space") << 0 << QByteArray("A01   Married") << true;
    QTest::newRow("one space") << 0 << QByteArray("A01 Married") << false;
    QTest::newRow("second comma") << 2 << QByteArray("A01,Married, woman") << true;
    QTest::newRow("quoted separator") << 3 << QByteArray("01;\"North; coast\"") << false;
    // The check removes only the outer quotes and is left with say ""hi"", while the reader turns
    // each doubled quote into one and gives say "hi".
    QTest::newRow("doubled quotes") << 2 << QByteArray("01,\"say \"\"hi\"\"\"") << true;
    // A quote that does not open the field is an ordinary character for both sides.
    QTest::newRow("quote inside a field") << 2 << QByteArray("01,5\" pipe") << false;
    // Both sides read an empty value, so there is nothing to report.
    QTest::newRow("empty value") << 2 << QByteArray("01,") << false;
  }
  void creationValueAsTheEngineReadsIt() {
    QFETCH(int, separator);
    QFETCH(QByteArray, line);
    QFETCH(bool, differs);
    const QString path = file(line + "\n");
    // The order must match the separator indexes of the lookup, because the same number picks the
    // character for the engine's reader.
    const char separators[] = {' ', '\t', ',', ';', ':'};
    const QString created = creationReads(path.toStdString(), separators[separator]);
    const Outcome outcome = check(path, separator, CONSISTENCY_CHECK);
    // Built from what the engine's reader returned, so the test holds no second copy of the
    // reader's splitting rules.
    const QStringList expected{"1_Line [" + QString::fromUtf8(line) + "]: creation reads the value [" + created + "]"};
    QCOMPARE(outcome.messages, differs ? expected : QStringList());
  }

  // More bad lines than the cap: the first messages, then one notice with the count and the cap,
  // numbered with the line of the first message it stands for.
  void cap_data() {
    QTest::addColumn<int>("maxMessages");
    // The messages up to the cap and one notice, so the cap plus 1.
    QTest::addColumn<int>("listed");
    QTest::addColumn<QString>("last");
    QTest::newRow("100") << 100 << 101 << "101_Too many error messages [101], only the first [100] will be shown";
    // With a cap of 0 the notice already takes the place of the first message.
    QTest::newRow("0") << 0 << 1 << "1_Too many error messages [1], only the first [0] will be shown";
  }
  void cap() {
    QFETCH(int, maxMessages);
    QFETCH(int, listed);
    QFETCH(QString, last);
    QByteArray bytes;
    for (int i = 0; i < 150; ++i) bytes += "no separator\n";
    const Outcome outcome = check(file(bytes), 2, CONSISTENCY_CHECK, maxMessages);
    QCOMPARE(outcome.messages.size(), listed);
    QCOMPARE(outcome.messages.last(), last);
    if (listed > 1) QCOMPARE(outcome.messages.at(listed - 2), QString("100_Separator [,] does not exist"));
  }

  // A second check of the same lookup lists its messages again.
  void repeatedCheckListsAgain() {
    QByteArray bytes("01,a\n");
    for (int i = 0; i < 5; ++i) bytes += "bad\n";
    TVpLookup lookup;
    lookup.setFfileName(file(bytes));
    lookup.setSeparator(2);
    // Five bad lines against a cap of 3 give three messages and the notice, the 4 expected below.
    lookup.maxMessages = 3;
    LookupFrequencies frequencies;
    QStringList first;
    lookup.consistencyCheck(CONSISTENCY_ALL, frequencies, &first);
    // Emptied between the checks, so the count of 1 at the end comes from the second check alone.
    releaseFrequencies(frequencies);
    QStringList second;
    lookup.consistencyCheck(CONSISTENCY_ALL, frequencies, &second);
    QCOMPARE(first.size(), 4);
    QCOMPARE(second, first);
    QCOMPARE(*frequencies.at("a"), 1);
    releaseFrequencies(frequencies);
  }

  void missingFile() {
    TVpLookup lookup;
    // The code is -1 until a check has run and 1 once the file was not found.
    QCOMPARE(lookup.getErrorCode(), -1);
    // Only names a path in the scratch folder; nothing is written there.
    const QString path = QString::fromStdString(dir_.path("absent.txt"));
    lookup.setFfileName(path);
    LookupFrequencies frequencies;
    QStringList messages;
    lookup.consistencyCheck(CONSISTENCY_ALL, frequencies, &messages);
    QCOMPARE(lookup.getErrorCode(), 1);
    QCOMPARE(lookup.getLastError(), "Input data file [" + path + "] was not found");
    QVERIFY(messages.isEmpty());
    QVERIFY(frequencies.empty());
  }

  void updateFileNameTakesOnlyExistingPaths() {
    TVpLookup lookup;
    const QString existing = file("01,a\n");
    lookup.updateFileName(existing);
    QCOMPARE(lookup.getFfileName(), existing);
    // A path that does not exist is ignored, and the name set before stays.
    lookup.updateFileName(QString::fromStdString(dir_.path("absent.txt")));
    QCOMPARE(lookup.getFfileName(), existing);
  }
};

VORX_GUI_TEST_MAIN(LookupCheckTest)
#include "lookup_check_test.moc"
