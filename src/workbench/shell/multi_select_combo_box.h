#pragma once

// A combo box whose list shows a check box per entry under a search field; the read-only edit line
// shows the checked entries joined by ";".

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QStringList>

class MultiSelectComboBox : public QComboBox {
  Q_OBJECT

 public:
  explicit MultiSelectComboBox(QWidget* parent = nullptr);

  void addItems(const QStringList& texts);
  QStringList selectedTexts() const;
  // Row 0 (the search row) and rows outside the list are ignored.
  void setItemChecked(int row, bool checked);

  bool eventFilter(QObject* watched, QEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void hidePopup() override;

 signals:
  void selectionChanged();

 public slots:
  // Only the search row stays; the display keeps its text until the next change.
  void clear();
  // Checks the row of that text, leaving the others.
  void setCurrentText(const QString& text);
  // Checks every row whose text is in the list, leaving the others.
  void setCurrentText(const QStringList& texts);

 private:
  void addSearchRow(const QString& placeholder);
  void updateDisplay();
  void filter(const QString& text);
  void toggleRow(int row);

  QListWidget* list_;
  QLineEdit* display_;
  QLineEdit* search_ = nullptr;
};
