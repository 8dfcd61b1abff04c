// The shared STATA and SPSS fixtures carry a fixed timestamp, so every run writes the same bytes.
#include <QtTest/QtTest>

#include <cstdlib>
#include <ctime>
#include <string>

#include "command.h"
#include "gui_test_main.h"
#include "scratch_dir.h"
#include "stat_fixtures.h"

namespace {
// The writer puts the time in local form. The zone is set before main, while no other thread runs:
// QtTest's watchdog thread reads the environment, and setenv may move it under a reader.
const bool kUtcZone = [] {
  setenv("TZ", "UTC", 1);
  tzset();
  return true;
}();
}  // namespace

class StatFixtureWriterTest : public QObject {
  Q_OBJECT

 private slots:
  void sameBytesWithTheFixedTimestamp_data() {
    QTest::addColumn<bool>("stata");
    QTest::addColumn<QByteArray>("stamp");
    QTest::newRow("dta") << true << QByteArray("01 Jan 2024 00:00");
    QTest::newRow("sav") << false << QByteArray("01 Jan 2400:00:00");
  }
  void sameBytesWithTheFixedTimestamp() {
    QFETCH(bool, stata);
    QFETCH(QByteArray, stamp);
    QVERIFY(kUtcZone);
    ScratchDir dir;
    const auto write = stata ? &vortest::writeLabelledDta : &vortest::writeLabelledSav;
    write(dir.path("a"));
    write(dir.path("b"));
    const std::string first = vortest::readFile(dir.path("a"));
    QVERIFY(!first.empty());
    QVERIFY(first == vortest::readFile(dir.path("b")));
    QVERIFY(QByteArray::fromStdString(first).contains(stamp));
  }
};

VORX_GUI_TEST_MAIN(StatFixtureWriterTest)
#include "stat_fixture_writer_test.moc"
