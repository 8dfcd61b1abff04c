/*
 * Builds project lookups and check results in memory for the lookup tests and turns lists, report
 * tables and files into text they can compare. A ProjectLookups owns the entries in its list,
 * while makeResult returns a raw pointer for the caller to pass on. Counts made by makeCounts live
 * on the heap until freeCounts is called.
 */
#include "admin_lookups_fixture.h"

#include <QFile>
#include <QTableWidget>
#include <QtTest/QtTest>

#include "command.h"
#include "model/lookup_dictionary.h"
#include "model/report_lookup.h"
#include "report_lookups.h"

namespace lookuptest {

// Also frees entries that a dock added to the list, so the project must be declared before the
// dock and outlive it.
ProjectLookups::~ProjectLookups() { qDeleteAll(entries_); }

LookupDictionary* ProjectLookups::add(const QString& name, const QString& separator, const QString& file,
                                      const QString& label) {
  auto* entry = new LookupDictionary();
  entry->setName(name);
  entry->setSeparator(separator);
  entry->setFile(file);
  entry->setLabel(label);
  entries_.append(entry);
  return entry;
}

QStringList ProjectLookups::describe() const {
  QStringList lines;
  for (const LookupDictionary* entry : entries_)
    lines << QStringList{entry->getName(), entry->getLabel(), entry->getFile(), entry->getSeparator()}.join('|');
  return lines;
}

QStringList ProjectLookups::separators() const {
  QStringList list;
  for (const LookupDictionary* entry : entries_) list << entry->getSeparator();
  return list;
}

ReportLookup* makeResult(int kind, const QString& id, const QString& label, const QString& path,
                         const QStringList& messages, std::map<QString, int*>& counts) {
  auto* result = new ReportLookup();
  result->setIdValue(id);
  result->setLabelValue(label);
  result->setDataFileValue(path);
  result->setConsistency(static_cast<econsistencyCheck>(kind));
  result->setErrorMessages(new QStringList(messages));
  result->setFrequenciesTree(counts);
  return result;
}

std::map<QString, int*> makeCounts(const QList<QPair<QString, int>>& pairs) {
  std::map<QString, int*> counts;
  for (const auto& [value, count] : pairs) counts[value] = new int(count);
  return counts;
}

void freeCounts(std::map<QString, int*>& counts) {
  for (auto& entry : counts) delete entry.second;
  // Emptied so that no deleted pointer stays in the map.
  counts.clear();
}

QString rowText(const ReportLookups& report, int row) {
  QStringList cells;
  const QTableWidget* table = report.table();
  for (int column = 0; column < table->columnCount(); ++column) {
    const QString text = report.cellText(row, column);
    // Value 10 with count 2 reads "1:10 | 3:2".
    if (!text.isEmpty()) cells << QString::number(column) + ":" + text;
  }
  return cells.join(" | ");
}

QStringList gridText(const ReportLookups& report) {
  QStringList rows;
  // Empty rows stay as empty strings, keeping index and row equal.
  for (int row = 0; row < report.table()->rowCount(); ++row) rows << rowText(report, row);
  return rows;
}

QString readUtf8(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

void compareGolden(const QString& name, const QString& actual) {
  const QString golden = QStringLiteral(VOR_TEST_DATA_DIR "/admin/app/lookups/") + name;
  if (vortest::updatingGoldens()) {
    QFile out(golden);
    // On failure QVERIFY leaves only this function; the calling test goes on.
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(actual.toUtf8());
    return;
  }
  QCOMPARE(actual, readUtf8(golden));
}

}  // namespace lookuptest
