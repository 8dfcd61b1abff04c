#pragma once

// What the lookup dock and lookup report tests share: a project lookup list they own, check
// results made by hand, reading a report's grid as text and the golden files of the report.

#include <QList>
#include <QString>
#include <QStringList>

#include <map>

class LookupDictionary;
class ReportLookup;
class ReportLookups;

namespace lookuptest {

// A project lookup list the test owns; the entries are freed with it.
class ProjectLookups {
 public:
  ProjectLookups() = default;
  ProjectLookups(const ProjectLookups&) = delete;
  ProjectLookups& operator=(const ProjectLookups&) = delete;
  ~ProjectLookups();

  LookupDictionary* add(const QString& name, const QString& separator, const QString& file = QString(),
                        const QString& label = QString());
  QList<LookupDictionary*>* list() { return &entries_; }
  // "name|label|file|separator" per entry, the separator shown as a number of its character.
  QStringList describe() const;
  QStringList separators() const;

 private:
  QList<LookupDictionary*> entries_;
};

// A check result as the dock hands it over: the messages and counts given (the counts stay
// with the caller's map, which the caller frees).
ReportLookup* makeResult(int kind, const QString& id, const QString& label, const QString& path,
                         const QStringList& messages, std::map<QString, int*>& counts);
// Fresh counts for `pairs` ("value", count).
std::map<QString, int*> makeCounts(const QList<QPair<QString, int>>& pairs);
void freeCounts(std::map<QString, int*>& counts);

// The grid's row as its non-empty cells "column:text", joined by " | ".
QString rowText(const ReportLookups& report, int row);
QStringList gridText(const ReportLookups& report);

// Equal to tests/data/admin/app/lookups/<name>, or rewrites it when goldens are updated.
void compareGolden(const QString& name, const QString& actual);
QString readUtf8(const QString& path);

}  // namespace lookuptest
