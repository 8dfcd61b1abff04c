#pragma once

// What the selection builder tests share: the generated census, a small hand-made entity tree,
// the builder's rows and actions by code and name, and golden comparison.

#include <QList>
#include <QString>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "builders/selection_builder.h"
#include "vorengine/entity.h"

class QAction;
class SelectionTreeUnit;
class TVorDictionary;

namespace selectiontest {

// The generated census of 300 persons (COUNTRY > PROVINCE > MUNICIPALITY > HOUSEHOLD > PERSON),
// read once; null, with the test failed, when it cannot be made.
std::shared_ptr<TVorDictionary> census();
TVorEntity* censusRoot();

// An entity whose areas are a table: for (parent complete code, child name) the (code, label)
// pairs. A child name listed in `refused` throws as the engine does for one not selectable.
class AreaEntity : public TVorEntity {
 public:
  explicit AreaEntity(const std::string& name, bool selectable = true);
  AreaEntity* add(const std::string& name, bool selectable = true);

  std::map<std::pair<std::string, std::string>, std::vector<std::pair<std::string, std::string>>> areas;
  std::vector<std::string> refused;

  TVorVariable* findVariable(const std::string&, bool) override { return nullptr; }
  void open() override {}
  void close() override {}
  std::int64_t recordCount(bool) override { return 0; }
  std::int64_t activeRecordCount(bool) override { return 0; }
  std::vector<std::pair<std::string, int>> childRecordCounts(const std::string&) override { return {}; }
  std::string currentCode() override { return {}; }
  bool next() override { return false; }
  std::vector<std::pair<std::string, std::string>> childRecords(const std::string& code,
                                                                const std::string& childName) override;
};

// Records what the builder asked of the program's information panel.
struct InformationLog {
  QList<SelectionTreeUnit*> shown;
  bool panelOpen = false;
};

// A setup that proposes `newName`, writes "typeFile" and logs the information panel into `log`
// (when given); a unit's counts are the engine's counts below its record.
SelectionBuilderSetup testSetup(InformationLog* log = nullptr, const QString& newName = "census.json");

// The child of `unit` with that complete code, or null.
SelectionTreeUnit* child(SelectionTreeUnit* unit, const QString& code);
// Makes the unit's row current and selected, as a click does.
void select(SelectionBuilder& builder, SelectionTreeUnit* unit);
// Selects the unit and sets the Expand action to `expanded`.
void expand(SelectionBuilder& builder, SelectionTreeUnit* unit, bool expanded = true);
// Marks or unmarks the unit as a double-click does.
void toggleMark(SelectionBuilder& builder, SelectionTreeUnit* unit);
QAction* action(SelectionBuilder& builder, const char* name);
// The states of the units, as digits.
QString states(const QList<SelectionTreeUnit*>& units);

// Empty when `actual` equals the golden file tests/data/gui/<name> (rewritten when updating).
std::string goldenDiff(const std::string& name, const std::string& actual);

}  // namespace selectiontest
