// The CSPro dictionary reader over hand-written dictionaries: sections, keys, records, repeated
// items, value sets with ranges, lists and specials, the decimal question, text encodings and the
// error of a line that cannot be handled.
#include <QException>
#include <QtTest/QtTest>

#include <memory>
#include <stdexcept>

#include "gui_test_main.h"
#include "model/cspro.h"
#include "model/cspro_item.h"
#include "model/cspro_question.h"
#include "model/cspro_value_set.h"
#include "model/value_set_item.h"

namespace {

QString fixture(const QString& name) { return QStringLiteral(VOR_TEST_DATA_DIR "/admin/cspro/") + name; }

// Hands back the reader itself, which the tests keep in a variable while they use its items and
// records. A missing file does not fail here but gives an empty reader.
std::unique_ptr<TCSPro> read(const QString& name) {
  auto reader = std::make_unique<TCSPro>();
  reader->readFile(fixture(name));
  return reader;
}

// Returns the first match in file order, or null, which the tests also use to show that an item
// was not created.
TCSProItem* itemNamed(const TCSPro& reader, const QString& name) {
  for (int i = 0; i < reader.getItemsCount(); ++i) {
    if (reader.getItem(i)->name == name) return reader.getItem(i);
  }
  return nullptr;
}

// "value=label" of each entry, "|"-joined; "-" for an item without a value set.
QString entries(const TCSProItem* item) {
  // A null item gives "-" as well, so a test expecting "-" has to check separately that the item
  // exists.
  if (!item || !item->hasValueSets()) return QStringLiteral("-");
  QStringList parts;
  // Looks at the first value set; further sets would not show in the text.
  const TCSProValueSet* set = item->getValueSet(0);
  for (int i = 0; i < set->getCount(); ++i) parts << set->getItem(i)->value + "=" + set->getItem(i)->name;
  return parts.join('|');
}

// Answers every question with `answer` and counts them.
struct Answering {
  // The hook captures this object's address, so the object must stay in place and outlive the
  // reading. Create it before calling read(), since the questions are asked while the file is
  // read.
  explicit Answering(int answer) {
    CSProQuestion::setHook([this, answer](const CSProQuestion& question) {
      ++asked;
      last = question;
      return answer;
    });
  }
  // Removes the hook even when a failed check leaves the test early; otherwise it would write into
  // a destroyed object.
  ~Answering() { CSProQuestion::setHook({}); }
  int asked = 0;
  CSProQuestion last;
};

}  // namespace

class CSProDictionaryTest : public QObject {
  Q_OBJECT

 private slots:
  void dictionaryAndRecords() {
    auto reader = read("households.dcf");
    QCOMPARE(reader->name, QString("HOUSEHOLDS"));
    QCOMPARE(reader->label, QString("Household survey"));
    QCOMPARE(reader->version, QString("CSPro 7.7"));
    QCOMPARE(reader->recordTypeStart, 1);
    QCOMPARE(reader->recordTypeLength, 1);
    QCOMPARE(reader->decimalChar, QString("Yes"));
    QCOMPARE(reader->getRecordsCount(), 2);
    const TCSProRecord* person = reader->getRecord(1);
    // Name and type value are joined to check both at once: record H with type 1 gives "H1".
    QCOMPARE(reader->getRecord(0)->name + reader->getRecord(0)->recordTypeValue, QString("H1"));
    QCOMPARE(person->name + person->recordTypeValue, QString("P2"));
    QCOMPARE(person->required, QString("No"));
    QCOMPARE(person->maxRecords, 30);
    QCOMPARE(person->recordLength, 15);
    QCOMPARE(reader->getRecord(0)->maxRecords, 100);
    // Compares pointers: the lookup by type value must return the very record held in the list.
    QCOMPARE(reader->recordOfType("2"), person);
  }

  // Name, record, start, length and kind of every item, in file order; the labels that hold the
  // words of other keys ("Name of head", "Length of stay", "Start date") leave them alone.
  void items_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("expected");
    // PROV covers columns 2 and 3 behind the one-column record type, and DWELL 4 to 6. URBRUR and
    // LINE both start at 7, because each record lays out its own columns after the common ones.
    QTest::newRow("two records") << "households.dcf"
                                 << QStringList{"PROV Common 2 2 N", "DWELL Common 4 3 N", "URBRUR H 7 1 N",
                                                "ROOMS H 8 2 N",     "WALL H 10 3 A",     "LINE P 7 2 N",
                                                "SEX P 9 1 N",       "YEARS P 10 3 N"};
    QTest::newRow("one record") << "single.dcf"
                                << QStringList{"QUEST Common 1 4 N",   "HEADNAME MIGRANT 5 12 A",
                                               "STAY MIGRANT 17 3 N",  "ARRIVAL MIGRANT 20 9 N",
                                               "INCOME MIGRANT 29 10 N", "SEX MIGRANT 39 1 N",
                                               "DISTANCE MIGRANT 40 5 N", "WEIGHT MIGRANT 45 5 N",
                                               "AREA MIGRANT 50 3 N"};
    // Copies are named with a suffix from _1 and moved on by the item's length: AGE has length 2,
    // so its copies start at 10, 12 and 14.
    QTest::newRow("repeated items") << "occurrences.dcf"
                                    << QStringList{"VISIT_1 PERSON 1 1 N", "VISIT_2 PERSON 2 1 N",
                                                   "LINE PERSON 3 2 N",    "AGE_1 PERSON 10 2 N",
                                                   "AGE_2 PERSON 12 2 N",  "AGE_3 PERSON 14 2 N",
                                                   "KIND PERSON 17 1 A"};
    // An indented header belongs to the section before it, whose first keys win; "Name =X" is
    // no name.
    QTest::newRow("indented header") << "indented.dcf" << QStringList{"FIRST Common 1 2 N", " Common 7 1 N"};
  }
  void items() {
    QFETCH(QString, file);
    QFETCH(QStringList, expected);
    auto reader = read(file);
    QStringList actual;
    for (int i = 0; i < reader->getItemsCount(); ++i) {
      const TCSProItem* item = reader->getItem(i);
      // The two-string arg() fills %1 and %2 in one pass; each later call fills the lowest marker
      // left, so the order of the calls matters.
      actual << QString("%1 %2 %3 %4 %5")
                    .arg(item->name, item->record->name)
                    .arg(item->start)
                    .arg(item->length)
                    .arg(item->alphanumeric ? "A" : "N");
    }
    QCOMPARE(actual, expected);
  }

  void keysAreWholeWordsAndValuesKeepTheirEquals() {
    auto reader = read("single.dcf");
    QCOMPARE(itemNamed(*reader, "HEADNAME")->label, QString("Name of head"));
    QCOMPARE(itemNamed(*reader, "STAY")->label, QString("Length of stay"));
    QCOMPARE(itemNamed(*reader, "ARRIVAL")->label, QString("Start date"));
    // Only the first equals sign of a line parts key from value; the later one belongs to the
    // label.
    QCOMPARE(itemNamed(*reader, "INCOME")->label, QString("Income = wages + transfers"));
    const TCSProItem* distance = itemNamed(*reader, "DISTANCE");
    QCOMPARE(distance->decimals, 2);
    QVERIFY(distance->decimalChar);
    // DISTANCE and WEIGHT differ in this flag, which shows that it is kept per item.
    QVERIFY(!itemNamed(*reader, "WEIGHT")->decimalChar);
    QVERIFY(itemNamed(*reader, "QUEST")->zeroFill);
  }

  void occurrenceGroupsShareOneValueSet() {
    auto reader = read("occurrences.dcf");
    // The first item of the dictionary has group 0: its set goes to its last copy only.
    QCOMPARE(itemNamed(*reader, "VISIT_1")->occurrenceGroup, 0);
    QCOMPARE(entries(itemNamed(*reader, "VISIT_1")), QString("-"));
    QCOMPARE(entries(itemNamed(*reader, "VISIT_2")), QString("1=Yes|2=No"));
    // AGE follows three items: every copy takes the first set, with its missing code; the second
    // set is skipped.
    const TCSProItem* first = itemNamed(*reader, "AGE_1");
    // The group number is the index of the first copy: VISIT_1, VISIT_2 and LINE take 0 to 2, so
    // AGE_1 stands at 3.
    QCOMPARE(first->occurrenceGroup, 3);
    for (const char* name : {"AGE_1", "AGE_2", "AGE_3"}) {
      const TCSProItem* age = itemNamed(*reader, name);
      QCOMPARE(age->getValueSetsCount(), 1);
      // This compares addresses, not contents. The copies hold one shared set, so changing it
      // through one copy changes it for the others, and it may be freed only once.
      QCOMPARE(age->getValueSet(0), first->getValueSet(0));
      QCOMPARE(age->missingValue, QString("99"));
    }
    // 99 is missing here because it went to missingValue. The range contributes its two ends, 0
    // and 97, and none of the values between.
    QCOMPARE(entries(first), QString("0=Years|97=Years"));
    QCOMPARE(entries(itemNamed(*reader, "LINE")), QString("-"));
    // No occurrences adds nothing; the set after KIND is sorted by code units.
    QVERIFY(!itemNamed(*reader, "NEVER"));
    QCOMPARE(entries(itemNamed(*reader, "KIND")), QString("A=Yes|a=Ay|b=Bee"));
  }

  void valueSets_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("missing");
    QTest::addColumn<QString>("notApplicable");
    // The range from 1 to 5 yields entries for 1 and 5, not for 2 to 4. The special codes 9 and 8
    // go to the missing and not-applicable values instead.
    QTest::newRow("range bounds, specials left out, sorted")
        << "ZONE" << "1=Urban|5=Urban|6=Rural" << "9" << "8";
    // Each value of a list gets its own entry with the shared label, so Low appears three times.
    QTest::newRow("blank list as the last line") << "LEVEL" << "1=Low|2=Low|3=Low|7=High" << "" << "";
    // The first entry reads as value "=", the joining "=", then the label "Equals = sign". It
    // sorts before A because its code is 61 against 65.
    QTest::newRow("quoted alphanumeric values") << "ANSWER" << "==Equals = sign|A=Yes" << "" << "";
    QTest::newRow("negative decimal: not asked, discarded") << "BALANCE" << "-" << "" << "";
  }
  void valueSets() {
    QFETCH(QString, item);
    QFETCH(QString, expected);
    QFETCH(QString, missing);
    QFETCH(QString, notApplicable);
    Answering answering(CSProQuestion::No);
    auto reader = read("valuesets.dcf");
    const TCSProItem* found = itemNamed(*reader, item);
    // Needed before entries(), whose "-" for a null item would let a misspelt name pass as
    // BALANCE, and before the member accesses below.
    QVERIFY(found);
    QCOMPARE(entries(found), expected);
    QCOMPARE(found->missingValue, missing);
    QCOMPARE(found->notApplicableValue, notApplicable);
    // SCORE (1, 2.5, 3) and GRADE (4, 0.5) ask; -1.5 does not.
    QCOMPARE(answering.asked, 2);
  }

  // SCORE holds 1, 2.5 and 3, GRADE 4 and 0.5: converting truncates toward zero.
  void decimalQuestion_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("asked");
    QTest::addColumn<QString>("score");
    QTest::addColumn<QString>("grade");
    // 2.5 becomes 2 and 0.5 becomes 0. The sets are sorted after converting, so Half comes before
    // Four although the file has 4 first.
    QTest::newRow("Yes") << int(CSProQuestion::Yes) << 2 << "1=One|2=Two and a half|3=Three" << "0=Half|4=Four";
    // The answer given for SCORE also settles GRADE, hence one question for two sets.
    QTest::newRow("Yes to All") << int(CSProQuestion::YesToAll) << 1 << "1=One|2=Two and a half|3=Three"
                                << "0=Half|4=Four";
    // Refusing drops the whole set, including the whole numbers 1 and 3 of SCORE.
    QTest::newRow("No") << int(CSProQuestion::No) << 2 << "-" << "-";
    QTest::newRow("No to All") << int(CSProQuestion::NoToAll) << 1 << "-" << "-";
    // 0 is none of the buttons. It counts as No for the set at hand and is not remembered, so
    // GRADE asks again.
    QTest::newRow("closed box") << 0 << 2 << "-" << "-";
  }
  void decimalQuestion() {
    QFETCH(int, answer);
    QFETCH(int, asked);
    QFETCH(QString, score);
    QFETCH(QString, grade);
    Answering answering(answer);
    auto reader = read("valuesets.dcf");
    QCOMPARE(answering.asked, asked);
    QCOMPARE(entries(itemNamed(*reader, "SCORE")), score);
    QCOMPARE(entries(itemNamed(*reader, "GRADE")), grade);
    // The next reading asks again.
    auto again = read("valuesets.dcf");
    // An answer "to All" lasts for one reading. Yes to All asks 1 + 1 = 2 times, where a
    // remembered answer would leave the count at 1.
    QCOMPARE(answering.asked, 2 * asked);
  }

  void theQuestionIsTheCautionBox() {
    Answering answering(CSProQuestion::No);
    // The result is dropped, since the test needs just the question that the hook copied. After
    // two questions, answering.last holds the one for GRADE.
    read("valuesets.dcf");
    const CSProQuestion& question = answering.last;
    QCOMPARE(question.title, QString("Caution"));
    QCOMPARE(question.text, QString("<b>A decimal number was found</b>"));
    QCOMPARE(question.informativeText, QString("Would you like to convert it to an integer number?"));
    QCOMPARE(question.icon, CSProQuestion::Warning);
    QVERIFY(question.richText);
    QCOMPARE(question.minimumSize, QSize(300, 200));
    const QList<CSProQuestion::Button> buttons{CSProQuestion::Yes, CSProQuestion::YesToAll, CSProQuestion::No,
                                               CSProQuestion::NoToAll};
    // List equality includes the order, so the buttons must also be offered in this sequence.
    QCOMPARE(question.buttons, buttons);
    QCOMPARE(question.defaultButton, CSProQuestion::No);
  }

  void withoutAHookTheDecimalSetIsDiscarded() {
    CSProQuestion::setHook({});
    auto reader = read("valuesets.dcf");
    QCOMPARE(entries(itemNamed(*reader, "SCORE")), QString("-"));
    // A set without decimals from the same file is unaffected, so the discarding stays limited to
    // the set in question.
    QCOMPARE(entries(itemNamed(*reader, "ZONE")), QString("1=Urban|5=Urban|6=Rural"));
  }

  void aFailingLineRaisesItsPosition() {
    // The hook is a handy place to fail in the middle of a reading at a known position: the first
    // question comes from SCORE.
    CSProQuestion::setHook([](const CSProQuestion&) -> int { throw std::runtime_error("injected"); });
    TCSPro reader;
    QString what;
    try {
      reader.readFile(fixture("valuesets.dcf"));
    } catch (QException* error) {
      what = QString::fromUtf8(error->what());
      delete error;
    }
    // Cleared before the checks, because a failing QVERIFY2 returns and would leave the throwing
    // hook for later tests.
    CSProQuestion::setHook({});
    // The value set of SCORE starts on the 59th line.
    QVERIFY2(what.contains("Class : CSPro\r\nError : 242\r\n"), qPrintable(what));
    QVERIFY2(what.contains("Invalid contents in line"), qPrintable(what));
    // The position counts from 0, so the 59th line is reported as 58.
    QVERIFY2(what.endsWith("[58 ]"), qPrintable(what));
  }

  void encodings_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("itemLabel");
    QTest::newRow("UTF-8 with BOM") << "utf8-bom.dcf" << QString::fromUtf8("Año de censo")
                                    << QString::fromUtf8("Región");
    // The euro sign separates this encoding from Latin-1: its byte 0x80 is a control character
    // there.
    QTest::newRow("Windows-1252") << "windows-1252.dcf" << QString::fromUtf8("Año de censo")
                                  << QString::fromUtf8("Región €");
  }
  void encodings() {
    QFETCH(QString, file);
    QFETCH(QString, label);
    QFETCH(QString, itemLabel);
    auto reader = read(file);
    QCOMPARE(reader->label, label);
    QCOMPARE(reader->getItemsCount(), 1);
    QCOMPARE(reader->getItem(0)->label, itemLabel);
    QCOMPARE(reader->getItem(0)->name, QString("REGION"));
  }

  void aMissingFileIsAnEmptyDictionary() {
    auto reader = read("no-such.dcf");
    QCOMPARE(reader->getRecordsCount(), 0);
    QCOMPARE(reader->getItemsCount(), 0);
    // Without a file the record type keeps its defaults, start 1 and length 1, so callers can use
    // both values without a check.
    QCOMPARE(reader->recordTypeStart, 1);
    QCOMPARE(reader->recordTypeLength, 1);
  }
};

VORX_GUI_TEST_MAIN(CSProDictionaryTest)
#include "cspro_dictionary_test.moc"
