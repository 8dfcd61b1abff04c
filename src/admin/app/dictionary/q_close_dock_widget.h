#pragma once

// The dock of the dictionary tree. Closing it ends the open project: with unsaved changes it asks
// first (Yes saves, No drops the changes, Cancel keeps everything), then unpublishes the project
// and disposes of every dock of the main window.
#include <QDockWidget>

class QCloseDockWidget : public QDockWidget {
  Q_OBJECT

 public:
  QCloseDockWidget(const QString& title, QWidget* parent = nullptr);

 protected:
  void closeEvent(QCloseEvent* event) override;
};
