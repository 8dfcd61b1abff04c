#pragma once

// One node of an area-selection tree: an area (code and label) of an entity that carries area
// codes, with the areas one level down as children. It holds data only.
//
// The child list is shared by a unit and its copies and freed with the last of them; the child
// units themselves belong to whoever built the tree. The engine entities are never owned, so the
// dictionary must outlive the tree.

#include <QList>
#include <QModelIndex>
#include <QPair>
#include <QString>

#include <memory>
#include <string>
#include <utility>

class TVorEntity;

// How a unit is shown; every unit is shown as a tree node.
enum eSelectionView : int { eSelectionViewTree = 1 };

class SelectionTreeUnit {
 public:
  using ChildList = std::shared_ptr<QList<SelectionTreeUnit*>>;
  using Area = std::pair<std::string, std::string>;

  SelectionTreeUnit() = default;

  QList<SelectionTreeUnit*>* getChildren() const { return children_.get(); }
  void setChildren(ChildList children) { children_ = std::move(children); }
  void addChildren(SelectionTreeUnit* child) { children_->append(child); }

  QList<QPair<QString, int>> getInfoProperties() const { return infoProperties_; }
  void setInfoProperties(const QList<QPair<QString, int>>& properties) { infoProperties_ = properties; }
  QList<Area> getChildAreas() const { return childAreas_; }
  void setChildAreas(QList<Area> areas) { childAreas_ = std::move(areas); }
  Area getArea() const { return area_; }
  void setArea(Area area) { area_ = std::move(area); }

  TVorEntity* getChild() const { return child_; }
  void setChild(TVorEntity* child) { child_ = child; }
  TVorEntity* getParent() const { return parent_; }
  void setParent(TVorEntity* parent) { parent_ = parent; }

  const QString& getCode() const { return code_; }
  void setCode(const QString& code) { code_ = code; }
  const QString& getCodeEntity() const { return codeEntity_; }
  void setCodeEntity(const QString& codeEntity) { codeEntity_ = codeEntity; }
  const QString& getName() const { return name_; }
  void setName(const QString& name) { name_ = name; }
  int getLevel() const { return level_; }
  void setLevel(int level) { level_ = level; }
  int getCounter() const { return counter_; }
  void setCounter(int counter) { counter_ = counter; }
  // 0 unmarked, 1 marked, 2 partly marked (some units below are marked).
  Qt::CheckState getUnitState() const { return unitState_; }
  void setUnitState(const Qt::CheckState& state) { unitState_ = state; }
  eSelectionView getUnitView() const { return unitView_; }
  void setUnitView(const eSelectionView& view) { unitView_ = view; }
  bool getExpanded() const { return expanded_; }
  void setExpanded(bool expanded) { expanded_ = expanded; }
  QModelIndex getIndex() const { return index_; }
  void setIndex(const QModelIndex& index) { index_ = index; }

 private:
  ChildList children_ = std::make_shared<QList<SelectionTreeUnit*>>();
  QList<QPair<QString, int>> infoProperties_;
  QList<Area> childAreas_;
  Area area_;
  TVorEntity* child_ = nullptr;
  TVorEntity* parent_ = nullptr;
  QString code_;
  QString codeEntity_;
  QString name_;
  int level_ = 0;
  int counter_ = 1;
  Qt::CheckState unitState_ = Qt::Unchecked;
  eSelectionView unitView_ = eSelectionViewTree;
  bool expanded_ = false;
  QModelIndex index_;
};
