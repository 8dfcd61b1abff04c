#pragma once

// The right-click menu of the result table window's list: select or clear all, map, copy and the
// exports of the selection; PDF only on the table tab.

#include <QMenu>
#include <QString>

class ResultTreeViewContextMenu : public QMenu {
  Q_OBJECT

 public:
  ResultTreeViewContextMenu(int row, const QString& resultName, int tabIndex, QWidget* parent = nullptr);

 signals:
  void selecTodo();
  void deselecTodo();
  void copy();
  void map();
  void expCSV();
  void expJSON();
  void expExcel();
  void expXML();
  void expPDF();

 public slots:
  void onSelecTodo();
  void onDeselecTodo();
  void onMap();
  void onCopy();
  void onExpCSV();
  void onExpJSON();
  void onExpExcel();
  void onExpXML();
  void onExpPDF();

 private:
  QMenu* exportMenu;
};
