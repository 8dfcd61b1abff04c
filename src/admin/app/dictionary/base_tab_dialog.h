#pragma once

// The base of the tabbed property dialogs: a dialog that keeps itself inside the main window.
#include <QDialog>
#include <QPointer>
#include <QPushButton>
#include <QString>

class QTabWidget;

class BaseTabDialog : public QDialog {
  Q_OBJECT

 public:
  explicit BaseTabDialog(QWidget* parent = nullptr);

 protected:
  void changeEvent(QEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  // Lays the dialog out as both property dialogs are: `tabs` above Ok and Cancel (accept and
  // reject, taking no focus), application-modal with a close button only, `width` by `height`
  // (growing to 650 wide at most) and centred on the screen, titled `title`.
  void layOutTabsWithOkCancel(QTabWidget* tabs, int width, int height, const QString& title);

 private:
  void retranslateButtons();

  QPointer<QPushButton> ok_;
  QPointer<QPushButton> cancel_;
};
