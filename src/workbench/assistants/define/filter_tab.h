#pragma once

// The Filter tab of the DEFINE and TABLE assistants: one filter condition, written as the FILTER
// clause. The mode names the host form that shows the help text.

#include <QString>
#include <QWidget>

class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class TVorEntity;

class FilterTab : public QWidget {
  Q_OBJECT

 public:
  // `mode` "Define": `host` is the DEFINE central form. Any other mode: `host` is the TABLE
  // assistant's central form, which answers the invokable showHelp(QString).
  FilterTab(const QString& filter, TVorEntity* root, const QString& mode, QWidget* host);

  QString filter() const;
  QString tabName() const { return objectName(); }
  QLineEdit* filterEdit() const { return leFilter_; }

 public slots:
  void on_saveFilter(const QString& filter);
  // Opens a new expression builder on the filter; its filter replaces the field's text.
  void onBtnBuild_clicked();
  void onBtnClear_clicked();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void retranslate();
  QString mode_;
  QWidget* host_ = nullptr;
  TVorEntity* rootEntity_ = nullptr;
  QGroupBox* gbFilter_ = nullptr;
  QPushButton* btnBuild_ = nullptr;
  QPushButton* btnClear_ = nullptr;
  QLineEdit* leFilter_ = nullptr;
  QComboBox* comboBox_ = nullptr;
};
