/*
 * Gives tests an engine entity whose answers come from maps and flags filled in beforehand, with
 * no data source behind it. A test builds a tree with add, sets counts and areas by code, and then
 * lets the code under test ask. Questions about areas go to a list outside the entity, so several
 * entities can share one and their order shows. Opening, closing and stepping do nothing.
 */
#pragma once

// An engine entity whose counts, areas and file name the test sets. Like the engine's, it refuses
// to answer for an entity that is not selectable, and it notes every question about areas.

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "vorengine/entity.h"
#include "vorengine/exception.h"

namespace vortest::admin {

using Areas = std::vector<std::pair<std::string, std::string>>;

class TestEntity : public TVorEntity {
 public:
  // The list is borrowed and used without a null check, so it must exist for as long as areas are
  // asked for.
  TestEntity(const std::string& name, bool selectable, std::int64_t count, std::vector<std::string>* questions,
             bool isVirtual = false)
      : TVorEntity(nullptr), count_(count), virtual_(isVirtual), questions_(questions) {
    setName(name);
    setSelectable(selectable);
  }

  TestEntity* add(TestEntity* child) {
    addChild(child);
    child->setParent(this);
    return child;
  }
  void setAreas(const std::string& code, const std::string& childName, Areas areas) {
    areas_[{code, childName}] = std::move(areas);
  }
  void setCounts(const std::string& code, std::vector<std::pair<std::string, int>> counts) {
    counts_[code] = std::move(counts);
  }

  bool isVirtual() const override { return virtual_; }
  std::int64_t recordCount(bool deep) override { return deep ? -1 : count_; }
  // A code that was never set gives an empty list, because operator[] adds the missing key.
  std::vector<std::pair<std::string, int>> childRecordCounts(const std::string& code) override {
    if (!selectable()) throw vor::exception("Entity '" + name() + "' not selectable");
    return counts_[code];
  }
  // The question is noted before the check, so a refused one is in the list too. Only the child's
  // flag is tested here, not this entity's own; a child that findEntity does not find passes.
  Areas childRecords(const std::string& code, const std::string& childName) override {
    questions_->push_back(name() + "(" + code + "," + childName + ")");
    TVorEntity* child = findEntity(childName, false);
    if (child != nullptr && !child->selectable()) throw vor::exception("Entity '" + childName + "' not selectable");
    return areas_[{code, childName}];
  }

  TVorVariable* findVariable(const std::string&, bool) override { return nullptr; }
  void open() override {}
  void close() override {}
  std::int64_t activeRecordCount(bool deep) override { return recordCount(deep); }
  std::string currentCode() override { return std::string(); }
  bool next() override { return false; }

 private:
  std::int64_t count_;
  bool virtual_;
  std::vector<std::string>* questions_;
  std::map<std::pair<std::string, std::string>, Areas> areas_;
  std::map<std::string, std::vector<std::pair<std::string, int>>> counts_;
};

}  // namespace vortest::admin
