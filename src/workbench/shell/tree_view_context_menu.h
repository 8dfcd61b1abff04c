#pragma once

// The right-click menu of an entity in the dictionary tree. It knows the tree only through its
// signals: quick view, properties, print and the frequency program of the entity's variables.

#include <QMenu>
#include <QString>

class QAction;
class TVpEntity;

class TreeViewContextMenu : public QMenu {
  Q_OBJECT

 public:
  TreeViewContextMenu(int row, TVpEntity* entity, QWidget* parent = nullptr);

 signals:
  void quickView(TVpEntity* currentEntity);
  void propertiesView(TVpEntity* currentEntity);
  void printView(TVpEntity* currentEntity);
  void executeProgram(QString program);

 public slots:
  void onItemClick();
  void onQuickView();
  void onProperties();
  void onPrint();
  void onSelectable();
  void onFrequency();
  void onStatistics();
  void onView();
  void onHideAllVariables();
  void onUnHideAllVariables();

 private:
  TVpEntity* entity;
};
