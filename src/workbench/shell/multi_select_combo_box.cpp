/*
 * Lets the user tick several entries in one combo box. The QListWidget serves as both model and
 * popup view, with the search field in row 0 and check boxes in the rows after it. Ticking a box
 * makes updateDisplay() rewrite the edit line, and selectedTexts() reads the selection back from
 * that line, not from the boxes.
 */
#include "multi_select_combo_box.h"

#include <QCheckBox>
#include <QEvent>

MultiSelectComboBox::MultiSelectComboBox(QWidget* parent)
    : QComboBox(parent), list_(new QListWidget(this)), display_(new QLineEdit(this)) {
  addSearchRow(tr("Search.."));
  display_->setReadOnly(true);
  display_->installEventFilter(this);
  // The model is set before the view: setView() gives a view the combo's model unless it already
  // has it, and a QListWidget must keep its own.
  setModel(list_->model());
  setView(list_);
  setLineEdit(display_);
  connect(this, QOverload<int>::of(&QComboBox::activated), this, &MultiSelectComboBox::toggleRow);
}

void MultiSelectComboBox::addSearchRow(const QString& placeholder) {
  search_ = new QLineEdit(this);
  search_->setPlaceholderText(placeholder);
  search_->setClearButtonEnabled(true);
  auto* item = new QListWidgetItem(list_);
  list_->setItemWidget(item, search_);
  connect(search_, &QLineEdit::textChanged, this, &MultiSelectComboBox::filter);
}

void MultiSelectComboBox::addItems(const QStringList& texts) {
  for (const QString& text : texts) {
    auto* item = new QListWidgetItem(list_);
    auto* box = new QCheckBox(text, this);
    list_->setItemWidget(item, box);
    connect(box, &QCheckBox::stateChanged, this, &MultiSelectComboBox::updateDisplay);
  }
}

QStringList MultiSelectComboBox::selectedTexts() const {
  const QString text = display_->text();
  // Splitting an empty string would give one empty entry, hence the check; an entry containing ";"
  // comes back as two.
  return text.isEmpty() ? QStringList() : text.split(';');
}

void MultiSelectComboBox::setItemChecked(int row, bool checked) {
  if (row <= 0 || row >= list_->count()) return;
  if (auto* box = qobject_cast<QCheckBox*>(list_->itemWidget(list_->item(row)))) box->setChecked(checked);
}

void MultiSelectComboBox::updateDisplay() {
  QStringList checked;
  for (int row = 1; row < list_->count(); ++row) {
    auto* box = qobject_cast<QCheckBox*>(list_->itemWidget(list_->item(row)));
    if (box && box->isChecked()) checked << box->text();
  }
  const QString text = checked.join(';');
  if (text.isEmpty())
    display_->clear();
  else
    display_->setText(text);
  display_->setToolTip(text);
  emit selectionChanged();
}

void MultiSelectComboBox::filter(const QString& text) {
  for (int row = 1; row < list_->count(); ++row) {
    auto* box = qobject_cast<QCheckBox*>(list_->itemWidget(list_->item(row)));
    list_->setRowHidden(row, box && !box->text().contains(text, Qt::CaseInsensitive));
  }
}

void MultiSelectComboBox::toggleRow(int row) {
  if (row == 0) return;
  if (auto* box = qobject_cast<QCheckBox*>(list_->itemWidget(list_->item(row)))) box->toggle();
}

void MultiSelectComboBox::clear() {
  // Emptying the model resets the edit line; the display keeps the old selection until the next change.
  const QString text = display_->text();
  // This also deletes the search field, so addSearchRow() must make a new one as row 0.
  list_->clear();
  addSearchRow(QStringLiteral("Search.."));
  display_->setText(text);
}

void MultiSelectComboBox::setCurrentText(const QString& text) { setCurrentText(QStringList{text}); }

void MultiSelectComboBox::setCurrentText(const QStringList& texts) {
  for (int row = 1; row < list_->count(); ++row) {
    auto* box = qobject_cast<QCheckBox*>(list_->itemWidget(list_->item(row)));
    if (box && texts.contains(box->text())) box->setChecked(true);
  }
}

bool MultiSelectComboBox::eventFilter(QObject* watched, QEvent* event) {
  if (watched == display_ && event->type() == QEvent::MouseButtonRelease) showPopup();
  return false;
}

// The base handler would move to another row and emit activated(), which toggles a check box, so
// wheel turns are dropped.
void MultiSelectComboBox::wheelEvent(QWheelEvent*) {}

void MultiSelectComboBox::keyPressEvent(QKeyEvent*) {}

void MultiSelectComboBox::hidePopup() {
  const QPoint cursor = mapFromGlobal(QCursor::pos());
  // Further ticks are possible because the popup stays while the cursor is over the list area
  // below the box. With a 200 by 24 box and a list 150 high, (50, 100) keeps it open and (50, 200)
  // closes it.
  const bool insideList = cursor.x() >= 0 && cursor.x() <= width() && cursor.y() >= height() &&
                          cursor.y() <= height() + list_->height();
  if (!insideList) QComboBox::hidePopup();
}
