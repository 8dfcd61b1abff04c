/*
 * Prepares the workbench for the dictionary view tests and builds their entity tree in a real main
 * window. `startViews` runs once per test program, before the first window. TreeWindow then links
 * the records, lets the caller extend them, lays model and view over `root`, docks the view and
 * waits until the window is exposed.
 */
#include "views_fixture.h"

#include <QCoreApplication>
#include <QDockWidget>
#include <QtTest/QtTest>

#include "dictionary_tree_model.h"
#include "info_properties.h"
#include "main_window.h"
#include "settings_resources.h"
#include "shell_resources.h"
#include "vor_tree_view.h"
#include "workbench_settings.h"

namespace vortest::gui {

void startViews() {
  QCoreApplication::setOrganizationName("Ostrel");
  QCoreApplication::setApplicationName("VorXProcess");
  installWorkbenchSettings();
  vorxsettings::initResources();
  vorxshell::initResources();
  installInformationPanel();
}

TVpEntity* addChild(TVpEntity& parent, const QString& name) {
  auto* entity = new TVpEntity();
  entity->setName(name);
  entity->setLevel(parent.getLevel() + 1);
  entity->setParent(parent.getName());
  parent.getChildren()->append(entity);
  return entity;
}

TreeWindow::TreeWindow(const std::function<void(TreeWindow&)>& extend) {
  root.setName("ROOT");
  root.setLevel(1);
  a = addChild(root, "A");
  a1 = addChild(*a, "A1");
  b = addChild(root, "B");
  b1 = addChild(*b, "B1");
  if (extend) extend(*this);
  window = std::make_unique<MainWindow>();
  model = new DictionaryTreeModel(window.get(), &root);
  view = new VorTreeView(window.get());
  view->setTreeModel(model);
  auto* dock = new QDockWidget("Dictionary");
  dock->setObjectName("Dictionary");
  dock->setWidget(view);
  dock->setMinimumWidth(300);
  window->addLeftDockWidget(dock);
  window->resize(900, 700);
  window->show();
  QVERIFY(QTest::qWaitForWindowExposed(window.get()));
}

// Defined here because `unique_ptr` needs the complete MainWindow to delete it, and the header
// only declares the class.
TreeWindow::~TreeWindow() = default;

// Descends one level per row from the invalid index, which stands for the top; an empty path
// returns that index.
QModelIndex TreeWindow::at(std::initializer_list<int> path) const {
  QModelIndex index;
  for (int row : path) index = model->index(row, 0, index);
  return index;
}

}  // namespace vortest::gui
