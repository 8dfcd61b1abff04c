#include "sort_order_form.h"

#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "tfrm_project.h"

sortOrderForm::sortOrderForm(QWidget* parent) : QDialog(parent) {
  setObjectName("sortOrderForm");
  setWindowTitle(tr("Vraiables order"));
  resize(183, 199);
  auto* button = new QPushButton(tr("Change order"), this);
  button->setObjectName("pushButton");
  button->setGeometry(50, 150, 91, 21);
  auto* title = new QLabel(tr("Orden"), this);
  title->setObjectName("label_5");
  title->setGeometry(60, 10, 81, 21);
  QFont font = title->font();
  font.setPointSize(18);
  font.setWeight(75);
  title->setFont(font);
  auto* group = new QGroupBox(QString(), this);
  group->setObjectName("gbOrder");
  group->setGeometry(30, 40, 121, 101);
  auto makeRadio = [group](const char* name, const QString& text, int y) {
    auto* radio = new QRadioButton(text, group);
    radio->setObjectName(name);
    radio->setGeometry(20, y, 82, 17);
    return radio;
  };
  rdbOrdDefault = makeRadio("rdbOrdDefault", tr("Default"), 10);
  rdbOrdAsce = makeRadio("rdbOrdAsce", tr("Ascending"), 40);
  rdbOrdDesc = makeRadio("rdbOrdDesc", tr("Descending"), 70);
  const std::int32_t mode = TfrmProject::resultRegistry().sortOrder();
  if (mode == 0) rdbOrdDefault->setChecked(true);
  if (mode == 1) rdbOrdAsce->setChecked(true);
  if (mode == 2) rdbOrdDesc->setChecked(true);
  QMetaObject::connectSlotsByName(this);
}

void sortOrderForm::on_pushButton_clicked() {
  std::int32_t mode = 0;
  if (rdbOrdAsce->isChecked()) mode = 1;
  if (rdbOrdDesc->isChecked()) mode = 2;
  TfrmProject::resultRegistry().setSortOrder(mode);
  emit refreshSelectedTable(true);
  close();
}
