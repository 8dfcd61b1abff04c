/*
 * Builds the find and replace window and turns button clicks into signals; the search itself
 * happens wherever those signals are connected. Each click first passes the check for an empty
 * query, then sends the texts and both options as they stand at that moment. Answers come back as
 * plain messages and are shown in a box over the window.
 */
#include "find_dialog.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "information_box.h"

FindDialog::FindDialog(QWidget* parent)
    : QDialog(parent),
      findLabel(new QLabel(tr("Find what:    "))),
      replaceLabel(new QLabel(tr("Replace with:"))),
      findNext(new QPushButton(tr("Find next"))),
      findAll(new QPushButton(tr("Find all"))),
      replace(new QPushButton(tr("Replace"))),
      replaceAll(new QPushButton(tr("Replace all"))),
      queryText(new QLineEdit),
      replaceText(new QLineEdit),
      caseSensitive(new QCheckBox(tr("Match case"))),
      wholeWords(new QCheckBox(tr("Whole words"))) {
  auto* findRow = new QHBoxLayout;
  findRow->addWidget(findLabel);
  findRow->addWidget(queryText);
  auto* replaceRow = new QHBoxLayout;
  replaceRow->addWidget(replaceLabel);
  replaceRow->addWidget(replaceText);
  // The options and the buttons on rows of their own: one row for all is wider than a program
  // window on a small screen in most languages.
  auto* optionRow = new QHBoxLayout;
  optionRow->addWidget(caseSensitive);
  optionRow->addWidget(wholeWords);
  optionRow->addStretch(1);
  auto* buttonRow = new QHBoxLayout;
  for (QPushButton* button : {findNext, findAll, replace, replaceAll}) buttonRow->addWidget(button);
  // The fields are created without a parent. Setting this layout on the dialog and adding the rows
  // to it makes the dialog their parent, and so their owner.
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(findRow);
  layout->addLayout(replaceRow);
  layout->addLayout(optionRow);
  layout->addLayout(buttonRow);
  setWindowTitle(tr("Find and Replace"));
  // Focus given to the dialog goes to the query field, so typing can start at once.
  setFocusProxy(queryText);
  setModal(false);

  connect(findNext, &QPushButton::clicked, this, &FindDialog::on_findNextButton_clicked);
  connect(findAll, &QPushButton::clicked, this, &FindDialog::on_findAllButton);
  // Both replace buttons share one slot, which tells them apart by the sender.
  connect(replace, &QPushButton::clicked, this, &FindDialog::on_replaceOperation_initiated);
  connect(replaceAll, &QPushButton::clicked, this, &FindDialog::on_replaceOperation_initiated);
}

// Not a silent test: it shows the message itself, so callers just stop on false. Only emptiness
// counts; a query of blanks passes.
bool FindDialog::hasQuery() {
  if (!queryText->text().isEmpty()) return true;
  showInformationBox(this, tr("Empty Field"), tr("Please enter a query."));
  return false;
}

void FindDialog::on_findNextButton_clicked() {
  if (hasQuery()) emit startFinding(queryText->text(), caseSensitive->isChecked(), wholeWords->isChecked());
}

void FindDialog::on_findAllButton() {
  if (hasQuery()) emit startAllFinding(queryText->text(), caseSensitive->isChecked(), wholeWords->isChecked());
}

void FindDialog::on_replaceOperation_initiated() {
  if (!hasQuery()) return;
  // sender() is set only while a signal is being delivered. Called directly, this slot would take
  // the branch that replaces everything. An empty replacement text is passed on unchecked.
  if (sender() == replace)
    emit startReplacing(queryText->text(), replaceText->text(), caseSensitive->isChecked(), wholeWords->isChecked());
  else
    emit startReplacingAll(queryText->text(), replaceText->text(), caseSensitive->isChecked(),
                           wholeWords->isChecked());
}

// Takes good and bad news alike, such as a replacement count or a search without results, and
// shows the text unchanged.
void FindDialog::onFindResultReady(QString message) {
  showInformationBox(this, QStringLiteral("Find and Replace"), message);
}
