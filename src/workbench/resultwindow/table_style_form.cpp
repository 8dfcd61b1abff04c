/*
 * Lets the user arrange four column groups and choose which are shown, along with two report
 * options. Row k of the dialog stands for position k, and keyOrder, combos and checks are all
 * indexed by it. The combo boxes are kept a permutation by swapping: choosing a group in one row
 * gives that row's old group to the row that held it. The button stores the order through
 * ProcessTable and emits all the choices.
 */
#include "table_style_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <string>

#include "process_table.h"

namespace {

// The index of a role here is both its combo box index and its number in keyOrder, so the sequence
// must match the numbering of ProcessTable::keyOrder.
const char* const kRoles[] = {"_tot_", "Variable", "_na_", "_mv_"};

}  // namespace

tableStyleForm::tableStyleForm(QWidget* parent) : QDialog(parent), keyOrder(ProcessTable::keyOrder()) {
  setObjectName("tableStyleForm");
  setWindowTitle(tr("Variables order"));
  resize(300, 260);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  setMinimumSize(300, 260);
  setMaximumSize(500, 263);
  auto* layout = new QVBoxLayout(this);
  layout->setObjectName("verticalLayout");
  for (int k = 0; k < 4; ++k) {
    // The first row's names have no suffix and the others run from "_2" to "_4", which leaves "_5"
    // to "_7" free for the rows below.
    const QString suffix = k == 0 ? QString() : QString("_%1").arg(k + 1);
    auto* row = new QHBoxLayout();
    row->setObjectName("horizontalLayout" + suffix);
    auto* label = new QLabel(QString("#%1").arg(k + 1), this);
    label->setObjectName("label" + suffix);
    auto* combo = new QComboBox(this);
    combo->setObjectName(QString("cmbOrder%1").arg(k + 1));
    combo->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto* check = new QCheckBox(this);
    check->setObjectName(QString("checkBoxOrder%1").arg(k + 1));
    check->setChecked(true);
    row->addWidget(label);
    row->addWidget(combo);
    row->addWidget(check);
    layout->addLayout(row);
    combos.push_back(combo);
    checks.push_back(check);
  }
  layout->addItem(new QSpacerItem(20, 20));
  auto addOption = [&](const QString& rowName, const QString& name, const QString& text) {
    auto* row = new QHBoxLayout();
    row->setObjectName(rowName);
    auto* check = new QCheckBox(text, this);
    check->setObjectName(name);
    check->setLayoutDirection(Qt::RightToLeft);
    check->setChecked(true);
    row->addWidget(check);
    layout->addLayout(row);
    return check;
  };
  checkBoxZeros = addOption("horizontalLayout_7", "checkBoxZeros", tr("Zeros"));
  checkBoxDefaultReport = addOption("horizontalLayout_5", "checkBoxDefaultReport", tr("Default Report"));
  auto* buttonRow = new QHBoxLayout();
  buttonRow->setObjectName("horizontalLayout_6");
  buttonRow->setContentsMargins(40, 0, 40, 0);
  auto* button = new QPushButton(tr("Change order"), this);
  button->setObjectName("pushButton");
  buttonRow->addWidget(button);
  layout->addLayout(buttonRow);
  connect(button, &QPushButton::clicked, this, &tableStyleForm::buttonClicked);

  for (QComboBox* combo : combos)
    for (const char* role : kRoles) combo->addItem(role);
  // The stored order is selected before the signals are connected; otherwise filling and
  // presetting the boxes would already run orderChanged.
  for (std::size_t k = 0; k < combos.size(); ++k) combos[k]->setCurrentIndex(keyOrder[k]);
  for (std::size_t k = 0; k < combos.size(); ++k)
    connect(combos[k], QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this, k] { orderChanged(static_cast<int>(k)); });
  updateCheckBoxes();
}

void tableStyleForm::updateCheckBoxes() {
  for (std::size_t k = 0; k < combos.size(); ++k) {
    const QString role = combos[k]->currentText();
    // Totals and categories cannot be switched off, so the box is enabled only in the rows that
    // hold "_na_" or "_mv_".
    checks[k]->setEnabled(role != "_tot_" && role != "Variable");
  }
}

// Swaps the chosen role with the row that has it. From 0, 1, 2, 3, choosing 2 in the first row
// gives at = 0, old = 0 and j = 2, and the order becomes 2, 1, 0, 3.
void tableStyleForm::orderChanged(int item) {
  const auto at = static_cast<std::size_t>(item);
  const std::int32_t old = keyOrder[at];
  const std::int32_t chosen = combos[at]->currentIndex();
  std::size_t j = 0;
  for (std::size_t k = 0; k < keyOrder.size(); ++k) {
    if (keyOrder[k] == chosen) {
      j = k;
      break;
    }
  }
  std::swap(keyOrder[at], keyOrder[j]);
  // This fires orderChanged again for row j. As keyOrder is already swapped, that call finds its
  // role in its own row, swaps it with itself and ends there; setting the index before the swap
  // would break this.
  combos[j]->setCurrentIndex(old);
  // The check marks move with their roles, so an unchecked "_na_" stays unchecked in its new row.
  const bool checked = checks[at]->isChecked();
  checks[at]->setChecked(checks[j]->isChecked());
  checks[j]->setChecked(checked);
  updateCheckBoxes();
}

void tableStyleForm::buttonClicked() {
  std::vector<bool> shown;
  for (QCheckBox* check : checks) shown.push_back(check->isChecked());
  std::string text;
  // Each role is a single digit, as setKeyOrder reads one character per position: 2, 1, 0, 3
  // becomes "2103".
  for (std::int32_t role : keyOrder) text += std::to_string(role);
  ProcessTable::setKeyOrder(text);
  // The entries of shown go by position, like those of keyOrder, so the receiver must read the two
  // together.
  emit refreshSelectedTable(1, keyOrder, shown, checkBoxDefaultReport->isChecked(), checkBoxZeros->isChecked());
  close();
}
