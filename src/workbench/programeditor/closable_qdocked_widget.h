#pragma once

// A dock that reports its close and resize events and shows a long title (a file path) shortened
// to its width, the full path as tool tip while shortened.

#include <QDockWidget>

class ClosableQDockedWidget : public QDockWidget {
  Q_OBJECT

 public:
  explicit ClosableQDockedWidget(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

  void setFullTitle(const QString& title);
  QString fullTitleText() const { return fullTitle; }

 signals:
  void resizeEventCall(int width, int height);
  // The dock closes unless a receiver ignores the event.
  void closeEventCall(QCloseEvent* event);

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  QString fullTitle;
};
