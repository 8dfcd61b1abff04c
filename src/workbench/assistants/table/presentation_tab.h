#pragma once

// The optional Presentation page of the TABLE assistant: the title and the decimals of the tables.

#include <QString>
#include <QWidget>

class QLineEdit;
class TableCentralWidget;

class PresentationTab : public QWidget {
  Q_OBJECT

 public:
  explicit PresentationTab(TableCentralWidget* central);

  QString title() const;
  QString decimals() const;
  QLineEdit* titleEdit() const { return leTitle_; }
  QLineEdit* decimalsEdit() const { return leDecimals_; }

 protected:
  // The texts in the language in use.
  void retranslate();
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  TableCentralWidget* central_ = nullptr;
  QLineEdit* leTitle_ = nullptr;
  QLineEdit* leDecimals_ = nullptr;
};
