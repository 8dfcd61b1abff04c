/*
 * Lets the user pick one of three sort modes and stores the choice as a number in the project's
 * result registry: 0 default, 1 ascending, 2 descending. The dialog reads the mode once, when it
 * is built, and writes it back on the button click. It then signals that the tables need a
 * refresh, and leaves that work to whoever is connected.
 */
#include "sort_order_form.h"

#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "tfrm_project.h"

sortOrderForm::sortOrderForm(QWidget* parent) : QDialog(parent) {
  setObjectName("sortOrderForm");
  setWindowTitle(tr("Vraiables order"));
  resize(183, 199);
  auto* button = new QPushButton(tr("Change order"), this);
  button->setObjectName("pushButton");
  auto* title = new QLabel(tr("Orden"), this);
  title->setObjectName("label_5");
  title->setAlignment(Qt::AlignCenter);
  QFont font = title->font();
  font.setPointSize(18);
  font.setWeight(75);
  title->setFont(font);
  auto* group = new QGroupBox(QString(), this);
  group->setObjectName("gbOrder");
  auto* choices = new QVBoxLayout(group);
  // The radio buttons share the group box as parent, which makes them exclusive: checking one
  // unchecks the others.
  auto makeRadio = [group, choices](const char* name, const QString& text) {
    auto* radio = new QRadioButton(text, group);
    radio->setObjectName(name);
    choices->addWidget(radio);
    return radio;
  };
  rdbOrdDefault = makeRadio("rdbOrdDefault", tr("Default"));
  rdbOrdAsce = makeRadio("rdbOrdAsce", tr("Ascending"));
  rdbOrdDesc = makeRadio("rdbOrdDesc", tr("Descending"));
  // Title, choices and button in a column the texts size, centred as they were placed.
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(30, 10, 30, 10);
  column->addWidget(title);
  column->addWidget(group);
  column->addWidget(button, 0, Qt::AlignHCenter);
  const std::int32_t mode = TfrmProject::resultRegistry().sortOrder();
  if (mode == 0) rdbOrdDefault->setChecked(true);
  if (mode == 1) rdbOrdAsce->setChecked(true);
  if (mode == 2) rdbOrdDesc->setChecked(true);
  // Connects by object name, so it must come after the button is created and named: "pushButton"
  // leads to on_pushButton_clicked, and renaming either one breaks the link.
  QMetaObject::connectSlotsByName(this);
}

// The mode is stored before the signal goes out, so a directly connected slot already finds the
// new order in the registry. With no button checked the mode stays 0.
void sortOrderForm::on_pushButton_clicked() {
  std::int32_t mode = 0;
  if (rdbOrdAsce->isChecked()) mode = 1;
  if (rdbOrdDesc->isChecked()) mode = 2;
  TfrmProject::resultRegistry().setSortOrder(mode);
  emit refreshSelectedTable(true);
  close();
}
