#pragma once

// The INDICATOR function tab of the DEFINE assistant: a numerator and a denominator, each a filter
// expression selecting the cases counted.

#include <QString>
#include <QStringList>
#include <QWidget>

class DefineCentralWidget;
class QDropEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class TVorEntity;

class IndicatorTab : public QWidget {
  Q_OBJECT

 public:
  IndicatorTab(TVorEntity* root, const QString& defineText, DefineCentralWidget* centralForm);

  QString numerator() const;
  QString denominator() const;
  // False, after a message, while the numerator or the denominator is empty.
  bool check();
  // Reads the NUM (or NUMERATOR) and DENOM (or DENOMINATOR) expressions of an upper-cased text.
  void loadFromDefine(const QString& defineText);

  QLineEdit* numeratorEdit() const { return leNumerator_; }
  QLineEdit* denominatorEdit() const { return leDenominator_; }

 public slots:
  void on_saveNumerator(const QString& expression);
  void on_saveDenominator(const QString& expression);
  // Each opens a new expression builder on its field; the builder's filter replaces the field's text.
  void on_btnBuildNumerator_clicked();
  void on_btnClearNumerator_clicked();
  void on_btnBuildDenominator_clicked();
  void on_btnClearDenominator_clicked();
  void on_selectedTargetEntity(int index);

 protected:
  // The texts in the language in use.
  void retranslate();
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // True when the drop onto `edit` is refused.
  bool checkDrop(QDropEvent* event, QLineEdit* edit);
  QString expressionHelp(const QString& part) const;

  DefineCentralWidget* centralForm_ = nullptr;
  QStringList entityNames_;
  TVorEntity* rootEntity_ = nullptr;
  QLabel* lbNumerator_ = nullptr;
  QLabel* lbDenominator_ = nullptr;
  QPushButton* btnBuildNumerator_ = nullptr;
  QPushButton* btnClearNumerator_ = nullptr;
  QLineEdit* leNumerator_ = nullptr;
  QPushButton* btnBuildDenominator_ = nullptr;
  QPushButton* btnClearDenominator_ = nullptr;
  QLineEdit* leDenominator_ = nullptr;
};
