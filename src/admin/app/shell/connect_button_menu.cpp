/*
 * Turns a click on an entry into a signal that names only the kind of source; whoever listens
 * decides what to open.
 */
#include "connect_button_menu.h"

ConnectButtonMenu::ConnectButtonMenu(QWidget* parent) : QMenu(parent) {
  connect(addAction("CSPRO"), &QAction::triggered, this, &ConnectButtonMenu::onOpenCspro);
  connect(addAction("CSV"), &QAction::triggered, this, &ConnectButtonMenu::onOpenCsv);
  addSeparator();
  connect(addAction("SPSS"), &QAction::triggered, this, &ConnectButtonMenu::onOpenSpss);
  connect(addAction("STATA"), &QAction::triggered, this, &ConnectButtonMenu::onOpenStata);
}
