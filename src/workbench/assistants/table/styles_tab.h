#pragma once

// The optional Styles page of the TABLE assistant: the style files of the table, its graph and
// its map.

#include <QString>
#include <QWidget>

class QLineEdit;
class TableCentralWidget;

class StylesTab : public QWidget {
  Q_OBJECT

 public:
  explicit StylesTab(TableCentralWidget* central);

  QString tableStyle() const;
  QString graphStyle() const;
  QString mapStyle() const;
  QLineEdit* tableEdit() const { return leTable_; }
  QLineEdit* graphEdit() const { return leGraph_; }
  QLineEdit* mapEdit() const { return leMap_; }

 public slots:
  void onTableStyleSelection();
  void onGraphStyleSelection();
  void onMapStyleSelection();
  void onTableStyleClear();
  void onGraphStyleClear();
  void onMapStyleClear();
  void onTableStyleSelected(const QString& filePath);
  void onGraphStyleSelected(const QString& filePath);
  void onMapStyleSelected(const QString& filePath);

 protected:
  // The texts in the language in use.
  void retranslate();
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Opens a file selector whose choice goes to `slot`.
  void select(void (StylesTab::*slot)(const QString&));

  TableCentralWidget* central_ = nullptr;
  QLineEdit* leTable_ = nullptr;
  QLineEdit* leGraph_ = nullptr;
  QLineEdit* leMap_ = nullptr;
};
