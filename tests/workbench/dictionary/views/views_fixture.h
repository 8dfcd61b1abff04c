#pragma once

// What the dictionary view tests share: the workbench's start-up and a main window holding the
// entity tree of ROOT > (A > A1, B > B1).

#include <QModelIndex>
#include <QString>

#include <functional>
#include <memory>

#include "tvp_entity.h"

class DictionaryTreeModel;
class MainWindow;
class VorTreeView;

namespace vortest::gui {

// Names, settings, resources and this panel kind, as main has them.
void startViews();

// A child entity record appended to `parent`.
TVpEntity* addChild(TVpEntity& parent, const QString& name);

struct TreeWindow {
  // `extend` may add records to the tree before the view shows it.
  explicit TreeWindow(const std::function<void(TreeWindow&)>& extend = {});
  ~TreeWindow();
  // The index of the entity shown under `path`, rows from the top ({0, 1} is B).
  QModelIndex at(std::initializer_list<int> path) const;

  TVpEntity root;
  TVpEntity* a = nullptr;
  TVpEntity* a1 = nullptr;
  TVpEntity* b = nullptr;
  TVpEntity* b1 = nullptr;
  std::unique_ptr<MainWindow> window;
  DictionaryTreeModel* model = nullptr;
  VorTreeView* view = nullptr;
};

}  // namespace vortest::gui
