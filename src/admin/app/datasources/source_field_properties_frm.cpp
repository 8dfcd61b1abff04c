#include "source_field_properties_frm.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMoveEvent>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTableWidget>

#include "category_rows.h"
#include "keep_inside.h"
#include "model/tvp_source_field.h"
#include "prompt/ui_prompter.h"

namespace {

// Labels longer than this are cut to kLabelKept characters and "...".
constexpr int kLabelShown = 77;
constexpr int kLabelKept = 74;
// How far above the main window's bottom edge a dragged dialog is lifted.
constexpr int kBottomMargin = 30;

QLabel* label(QWidget* parent, const char* name, const QRect& geometry, const QString& text = {}) {
  auto* made = new QLabel(text, parent);
  made->setObjectName(name);
  // At least as large as the caption's text in the font the dialog has.
  const QSize size = text.isEmpty() ? geometry.size() : geometry.size().expandedTo(made->sizeHint());
  made->setGeometry(QRect(geometry.topLeft(), size));
  return made;
}

}  // namespace

SourceFieldPropertiesFrm::SourceFieldPropertiesFrm(QWidget* parent, TVpSourceField* field) : QDialog(parent) {
  setupUi();
  setFixedSize(346, 400);
  setWindowTitle(tr("Source field properties"));
  setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
  showField(field);
  if (!field->valueLabels.isEmpty()) {
    showCategories(field->valueLabels);
  } else {
    tabWidget_->removeTab(tabWidget_->indexOf(tabCategories_));
  }
}

void SourceFieldPropertiesFrm::setupUi() {
  if (objectName().isEmpty()) setObjectName("SourceFieldPropertiesFrm");
  resize(346, 409);
  tabWidget_ = new QTabWidget(this);
  tabWidget_->setObjectName("tabWidget");
  tabWidget_->setGeometry(9, 9, 321, 351);

  auto* tab = new QWidget();
  tab->setObjectName("tab");
  auto* gbField = new QGroupBox(tab);
  gbField->setObjectName("gbField");
  gbField->setGeometry(9, 10, 301, 81);
  label(gbField, "label", QRect(10, 10, 47, 13), tr("Name"));
  label(gbField, "label_2", QRect(10, 40, 47, 13), tr("Label"));
  selectedName_ = label(gbField, "selectedName", QRect(80, 10, 211, 16));
  selectedLabel_ = label(gbField, "selectedLabel", QRect(80, 30, 211, 31));
  selectedLabel_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);

  gbType_ = new QGroupBox(tab);
  gbType_->setObjectName("gbType");
  gbType_->setGeometry(10, 100, 301, 121);
  label(gbType_, "label_5", QRect(10, 20, 47, 13), tr("Field type"));
  label(gbType_, "label_6", QRect(10, 40, 47, 13), tr("Position"));
  label(gbType_, "label_7", QRect(10, 60, 47, 13), tr("Size"));
  label(gbType_, "label_8", QRect(10, 80, 47, 13), tr("Decimals"));
  selectedFieldType_ = label(gbType_, "selectedFieldType", QRect(80, 20, 181, 16));
  selectedPosition_ = label(gbType_, "selectedPosition", QRect(80, 40, 181, 16));
  selectedSize_ = label(gbType_, "selectedSize", QRect(80, 60, 181, 16));
  selectedDecimals_ = label(gbType_, "selectedDecimals", QRect(80, 80, 181, 16));

  gbValues_ = new QGroupBox(tab);
  gbValues_->setObjectName("gbValues");
  gbValues_->setGeometry(10, 230, 301, 81);
  label(gbValues_, "label_9", QRect(10, 20, 47, 13), tr("Minimum"));
  label(gbValues_, "label_10", QRect(10, 40, 47, 13), tr("Maximum"));
  selectedMinimum_ = label(gbValues_, "selectedMinimum", QRect(80, 20, 47, 13));
  selectedMaximum_ = label(gbValues_, "selectedMaximum", QRect(80, 40, 47, 13));
  tabWidget_->addTab(tab, tr("Source field"));

  tabCategories_ = new QWidget();
  tabCategories_->setObjectName("tab_2");
  label(tabCategories_, "label_13", QRect(10, 10, 61, 10), tr("Value labels"));
  tableWidget_ = new QTableWidget(tabCategories_);
  tableWidget_->setObjectName("tableWidget");
  tableWidget_->setGeometry(10, 30, 301, 291);
  tableWidget_->setColumnCount(2);
  tableWidget_->setHorizontalHeaderLabels({tr("Code"), tr("Label")});
  tableWidget_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  tabWidget_->addTab(tabCategories_, tr("Categories"));
  tabWidget_->setCurrentIndex(0);

  auto* splitter = new QSplitter(Qt::Horizontal, this);
  splitter->setObjectName("splitter");
  splitter->setGeometry(90, 370, 240, 23);
  auto* ok = new QPushButton(tr("OK"), splitter);
  ok->setObjectName("bOK");
  auto* cancel = new QPushButton(tr("Cancel"), splitter);
  cancel->setObjectName("bCancel");
  auto* help = new QPushButton(tr("Help"), splitter);
  help->setObjectName("bHelp");
  QMetaObject::connectSlotsByName(this);
}

void SourceFieldPropertiesFrm::showField(const TVpSourceField* field) {
  gbType_->setTitle(field->getDataProviderType());
  gbValues_->setTitle(tr("Values"));
  selectedName_->setText(field->name);
  selectedLabel_->setWordWrap(true);
  if (field->label.size() <= kLabelShown) {
    selectedLabel_->setText(field->label);
  } else {
    selectedLabel_->setText(field->label.left(kLabelKept) + "...");
    selectedLabel_->setToolTip(field->label);
  }
  selectedFieldType_->setText(field->getFieldType());
  selectedPosition_->setText(QString::number(field->start));
  selectedSize_->setText(QString::number(field->length));
  selectedDecimals_->setText(field->decimals == 0 ? QString() : QString::number(field->decimals));
  selectedMinimum_->setText(field->minimum);
  selectedMaximum_->setText(field->maximum);
}

void SourceFieldPropertiesFrm::showCategories(const QString& categories) {
  tableWidget_->setToolTip(tr("Code value and labels for the categories (display only)"));
  tableWidget_->setColumnWidth(0, 60);
  tableWidget_->setColumnWidth(1, tableWidget_->width() - 67);
  tableWidget_->verticalHeader()->hide();
  auto append = [this] {
    const int row = tableWidget_->rowCount();
    tableWidget_->insertRow(row);
    tableWidget_->setRowHeight(row, 1);
    return row;
  };
  for (const CategoryRow& category : categoryRows(categories)) {
    const int row = append();
    tableWidget_->setItem(row, 0, new QTableWidgetItem(category.first));
    tableWidget_->setItem(row, 1, new QTableWidgetItem(category.second));
  }
  // Empty rows fill the rest of the table so that its grid reaches the bottom.
  const int rowHeight = tableWidget_->rowCount() > 0 ? tableWidget_->rowHeight(0) : 0;
  if (rowHeight <= 0) return;
  const int bottom = qMax(tableWidget_->height() - tableWidget_->horizontalHeader()->height() - rowHeight,
                          tableWidget_->rowCount() * rowHeight);
  do {
    append();
  } while (tableWidget_->rowCount() * rowHeight < bottom);
}

void SourceFieldPropertiesFrm::on_bCancel_clicked() { close(); }

void SourceFieldPropertiesFrm::on_bOK_clicked() {
  uiPrompter().about(this, "OK CLICKED", "<b>Contruction: OK Button Clicked </b> ");
}

void SourceFieldPropertiesFrm::on_bHelp_clicked() {
  uiPrompter().about(this, "HELP CLICKED", "<b>Contruction: Help Button Clicked </b> ");
}

void SourceFieldPropertiesFrm::moveEvent(QMoveEvent* event) {
  QDialog::moveEvent(event);
  const QRect mainWindow(mainWindowPos_, QSize(mainWindowWidth_, mainWindowHeight_));
  const QPoint target = keepInside(QRect(event->pos(), size()), mainWindow, kBottomMargin);
  if (target != event->pos()) move(target);
}
