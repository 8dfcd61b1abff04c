// The result registry: records kept by output position, built once, rebuilt after a new order.
#include <QtTest/QtTest>
#include <memory>
#include <string>
#include <vector>

#include "gui_test_main.h"
#include "named_output.h"
#include "result_registry.h"

using vortest::gui::NamedOutput;

namespace {

// Builds records named after their outputs and writes down every build: "name sort order".
struct CountingBuilders {
  // Shared log of both builders, in call order. A record build adds, for example, "FREQ1 0 2,1"
  // (name, sort, order joined by commas) and a grid build adds "grid FREQ1", so comparing the
  // whole list exposes a repeated or missing build.
  QStringList builds;
  // Output names whose record build gives null. The list is read at build time, so a test may add
  // names after the registry has been made.
  QStringList unreadable;

  // Both lambdas capture this object's address, so it has to outlive the registry; the tests
  // declare the builders first for that reason.
  ResultRegistry registry() {
    return ResultRegistry(
        [this](TVorOutput* output, const std::shared_ptr<TVorSession>&, const std::vector<std::int32_t>& order,
               std::int32_t sort) -> std::shared_ptr<OutputResult> {
          QStringList columns;
          for (std::int32_t column : order) columns << QString::number(column);
          // Logged before the unreadable check, so a build that fails leaves its line too.
          builds << QString("%1 %2 %3").arg(QString::fromStdString(output->name())).arg(sort).arg(columns.join(","));
          if (unreadable.contains(QString::fromStdString(output->name()))) return nullptr;
          auto result = std::make_shared<OutputResult>();
          result->setName(output->name());
          return result;
        },
        [this](const OutputResult& result) {
          builds << QString("grid %1").arg(QString::fromStdString(result.getName()));
          auto grid = std::make_shared<ResultGrid>();
          // The grid gets the address of the record, and a test later reads the record back
          // through getSource(), so the record has to live as long as the grid is used.
          grid->setSource(&result);
          return grid;
        });
  }
};

}  // namespace

class ResultRegistryTest : public QObject {
  Q_OBJECT

 private:
  NamedOutput a{"FREQ1"};
  NamedOutput b{"CROS2"};
  NamedOutput c{"FREQ1"};
  // The first and third outputs share a name on purpose: positions tell them apart, names do not.
  // The addresses are of the members declared above.
  std::vector<TVorOutput*> outputs{&a, &b, &c};

 private slots:
  void registersTheRunsOutputs() {
    CountingBuilders builders;
    ResultRegistry registry = builders.registry();
    QCOMPARE(registry.registerOutputs(outputs, nullptr, {2, 1}), (std::vector<std::string>{"FREQ1", "CROS2", "FREQ1"}));
    QVERIFY(registry.currentResult() == nullptr);
    QCOMPARE(registry.outputNamed("CROS2"), &b);
    // With FREQ1 at positions 0 and 2, a lookup by name gives the first of them.
    QCOMPARE(registry.outputNamed("FREQ1"), &a);
    QVERIFY(registry.outputNamed("freq1") == nullptr);
    QCOMPARE(registry.outputIndex("CROS2"), 1);
    QCOMPARE(registry.outputIndex("NONE"), -1);
    // outputIndex looks among the registered outputs, while resultIndex finds a record only after
    // it has been built, hence -1 here and 1 above.
    QCOMPARE(registry.resultIndex("CROS2"), -1);
    QCOMPARE(registry.sortOrder(), 0);
    registry.setSelectedResultName("FREQ PERSON.SEX");
    QCOMPARE(registry.selectedResultName(), std::string("FREQ PERSON.SEX"));
    // Registering and looking up outputs builds nothing; a record is made when it is first asked
    // for.
    QVERIFY(builders.builds.isEmpty());
  }

  void buildsEachRecordOnceByOutputPosition() {
    CountingBuilders builders;
    ResultRegistry registry = builders.registry();
    registry.registerOutputs(outputs, nullptr, {2, 1});
    // Position 1 is asked for before position 0, which shows that records are kept by output
    // position and not by the order of building.
    const auto second = registry.resultAt(1);
    QCOMPARE(second->getName(), std::string("CROS2"));
    QCOMPARE(registry.currentResult(), second);
    const auto first = registry.resultAt(0);
    QCOMPARE(first->getName(), std::string("FREQ1"));
    QCOMPARE(registry.resultAt(1), second);
    QCOMPARE(registry.resultNamed("CROS2"), second);
    QCOMPARE(registry.resultNamed("FREQ1"), first);
    QCOMPARE(registry.resultIndex("CROS2"), 1);
    // The last request was for FREQ1, and a record that is reused becomes current just as a new
    // one does.
    QCOMPARE(registry.currentResult(), first);
    // Five requests, by position and by name, cost two builds.
    QCOMPARE(builders.builds, (QStringList{"CROS2 0 2,1", "FREQ1 0 2,1"}));
  }

  void outOfRangeAndUnknownGiveNull() {
    CountingBuilders builders;
    ResultRegistry registry = builders.registry();
    // Nothing is registered yet, so even position 0 is out of range.
    QVERIFY(registry.resultAt(0) == nullptr);
    registry.registerOutputs(outputs, nullptr, {});
    for (int position : {-1, 3, 100}) QVERIFY(registry.resultAt(position) == nullptr);
    QVERIFY(registry.resultNamed("NONE") == nullptr);
    QVERIFY(registry.tableResultNamed("NONE") == nullptr);
    QVERIFY(registry.currentResult() == nullptr);
    QVERIFY(registry.currentTable() == nullptr);
    builders.unreadable << "CROS2";
    // Makes FREQ1 current, so that the failed build after it can be seen to leave the current
    // record alone.
    registry.resultAt(0);
    QVERIFY(registry.resultAt(1) == nullptr);
    QCOMPARE(registry.currentResult()->getName(), std::string("FREQ1"));
    QCOMPARE(builders.builds, (QStringList{"FREQ1 0 ", "CROS2 0 "}));
  }

  void tablesAreKeptBesideTheirResults() {
    CountingBuilders builders;
    ResultRegistry registry = builders.registry();
    registry.registerOutputs(outputs, nullptr, {});
    const auto first = registry.resultAt(0);
    // CROS2 has no record yet, so this one call builds the record, then its grid, and makes both
    // current.
    const auto table = registry.tableResultNamed("CROS2");
    QCOMPARE(table->getSource()->getName(), std::string("CROS2"));
    QCOMPARE(registry.currentResult()->getName(), std::string("CROS2"));
    QCOMPARE(registry.currentTable(), table);
    QCOMPARE(registry.tableResultNamed("CROS2"), table);
    QCOMPARE(registry.tableResultIndex("CROS2"), 1);
    QCOMPARE(registry.tableResultIndex("FREQ1"), -1);
    QCOMPARE(registry.resultAt(0), first);
    QCOMPARE(builders.builds, (QStringList{"FREQ1 0 ", "CROS2 0 ", "grid CROS2"}));
    // A window keeps its table, and the result under it, after the registry starts a new display.
    registry.registerOutputs({&b}, nullptr, {});
    QVERIFY(registry.currentTable() == nullptr);
    QCOMPARE(table->getSource()->getName(), std::string("CROS2"));
  }

  void aNewOrderRebuildsEveryRecord() {
    CountingBuilders builders;
    ResultRegistry registry = builders.registry();
    registry.registerOutputs(outputs, nullptr, {1});
    const auto old = registry.resultAt(0);
    registry.tableResultNamed("FREQ1");
    registry.setSortOrder(2);
    QCOMPARE(registry.sortOrder(), 2);
    // The new sort order drops the records at once; they are built again on the next request.
    QCOMPARE(registry.resultIndex("FREQ1"), -1);
    QCOMPARE(registry.tableResultIndex("FREQ1"), -1);
    const auto sorted = registry.resultAt(0);
    // The old record is still held here, so its address cannot be reused and different pointers
    // really mean a new record.
    QVERIFY(sorted != old);
    QCOMPARE(old->getName(), std::string("FREQ1"));
    registry.setOutputOrder({3, 4});
    registry.resultAt(0);
    // The new output order keeps sort order 2, giving "FREQ1 2 3,4". The grid is logged once
    // because no table was asked for after the change.
    QCOMPARE(builders.builds, (QStringList{"FREQ1 0 1", "grid FREQ1", "FREQ1 2 1", "FREQ1 2 3,4"}));
  }

  void knowsResultsWrittenToAFile() {
    OutputResult written;
    written.setOutputFile("/tmp/out.csv", 1, 0);
    QVERIFY(ResultRegistry::hasOutfile(&written));
    const OutputResult plain;
    QVERIFY(!ResultRegistry::hasOutfile(&plain));
    QVERIFY(!ResultRegistry::hasOutfile(nullptr));
  }
};

VORX_GUI_TEST_MAIN(ResultRegistryTest)
#include "result_registry_test.moc"
