#pragma once

// The dock of the dictionary tree. Closing it ends the open project: with unsaved changes it asks
// first (Yes saves, No drops the changes, Cancel keeps everything), then unpublishes the project
// and disposes of every dock of the main window. The dock of a new dictionary is titled
// "Dictionary" in the language of the moment; that of a project shows the project's path.
#include <QDockWidget>

class QCloseDockWidget : public QDockWidget {
  Q_OBJECT

 public:
  // A dock of the new dictionary.
  explicit QCloseDockWidget(QWidget* parent);
  // A dock with a title of its own.
  QCloseDockWidget(const QString& title, QWidget* parent = nullptr);

  void retranslate();

 protected:
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  bool newDictionary_ = false;
};
