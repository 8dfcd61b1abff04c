#pragma once

// The menu of the Connect button: one entry per kind of data source.

#include <QMenu>

class ConnectButtonMenu : public QMenu {
  Q_OBJECT

 public:
  explicit ConnectButtonMenu(QWidget* parent);

 signals:
  void cspro();
  void csv();
  void spss();
  void stata();

 public slots:
  void onOpenCspro() { emit cspro(); }
  void onOpenCsv() { emit csv(); }
  void onOpenSpss() { emit spss(); }
  void onOpenStata() { emit stata(); }
};
