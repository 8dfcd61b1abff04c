#pragma once

// The entity tree of the "Dictionary" dock. It tells the dictionary document which entity was
// clicked, shows entities in the main window's information panel, opens the entity
// dialog and runs the frequency program of an entity.

#include <QItemSelection>
#include <QPoint>
#include <QString>

#include "dictionary_extend_tree_view.h"

class MainWindow;
class QAbstractItemModel;
class TVpEntity;

class VorTreeView : public DictionaryExtendTreeView {
  Q_OBJECT

 public:
  explicit VorTreeView(MainWindow* mainWindow, QWidget* parent = nullptr);

  void setTreeModel(QAbstractItemModel* model);
  // The first entity named `name` in pre-order below and including `node`; null when none is.
  static TVpEntity* getSelectedTVpEntity(const QString& name, TVpEntity* node);
  // Shows the entity in the information panel without docking it.
  void showEntityInformation(TVpEntity* entity);

 signals:
  void selectedEntity(TVpEntity* entity);
  void treeViewEntered();
  // An entity dialog opened here stored its edits.
  void entityChanged(TVpEntity* entity);

 private slots:
  void on_ContextMenuRequested(QPoint pos);
  void on_Click(QModelIndex index);
  void on_f3Pressed(QModelIndex index);
  void on_propertiesViewEntity(TVpEntity* entity);
  void on_DoubleClick(QModelIndex index);
  void on_f8Pressed(QModelIndex index);
  void on_ctrlPPressed(QModelIndex index);
  void on_selectionChanged(QItemSelection selected, QItemSelection deselected);
  void on_quickViewEntity(TVpEntity* entity);
  void on_printViewEntity(TVpEntity* entity);
  void on_executeProgram(QString program);
  void on_Entered(QModelIndex index);

 private:
  TVpEntity* rootEntity() const;
  // The entity the current item names, searched from the root.
  TVpEntity* currentEntityByName() const;
  bool panelIsOpen() const;

  QAbstractItemModel* model_ = nullptr;
  MainWindow* mainWindow_;
};
