#pragma once

// The DATASET DEFINITION page: connecting a data source to the project's dictionary and showing
// its properties and lookup tables. A hidden widget of its page, one per ribbon build.

#include <QAction>
#include <QWidget>

#include "connect_button_menu.h"

class MainWindow;
namespace tt {
class Page;
}

class DataSetToolBar : public QWidget {
  Q_OBJECT

 public:
  DataSetToolBar(tt::Page* page, bool projectOpened, MainWindow* window);

  // Connect is usable when `locked` is false.
  void lockConnect(bool locked);
  // True when a project dictionary is published; otherwise shows `message` and answers false.
  bool requireDictionary(const QString& message);
  QAction* connectAction() const { return connect_; }
  QAction* showAction() const { return show_; }
  ConnectButtonMenu* connectMenu() const { return menu_; }

 public slots:
  void onDeleteJoinedVariables();
  void onShowProperties();
  void onOpenLookupTable();
  void onConnectSPSS();
  void onConnectCsPro();
  void onConnectCSV();
  void onConnectSTATA();

 private:
  void buildDataSetGroup(tt::Page* page);
  void buildConnectMenu();

  MainWindow* window_;
  bool projectOpened_;
  QAction* remove_ = nullptr;
  QAction* show_ = nullptr;
  QAction* connect_ = nullptr;
  ConnectButtonMenu* menu_ = nullptr;
};
