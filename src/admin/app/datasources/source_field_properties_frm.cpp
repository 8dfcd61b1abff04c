/*
 * Shows one field's properties in a dialog of fixed size. The constructor runs everything in
 * order: setupUi() makes the empty widgets, showField() fills the first tab, and the second is
 * either filled by showCategories() or removed. Only then is the size measured, because it depends
 * on the texts. The field is read during construction and its pointer is not kept. After that the
 * dialog reacts only to its buttons and to being moved, when it is held inside the main window's
 * rectangle given through the setters.
 */
#include "source_field_properties_frm.h"

#include <QBoxLayout>
#include <QFormLayout>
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
// A label of 77 characters is shown whole; one of 78 becomes 74 and three dots, 77 again, so what
// is shown never exceeds kLabelShown.
constexpr int kLabelKept = 74;
// How far above the main window's bottom edge a dragged dialog is lifted.
constexpr int kBottomMargin = 30;
// The least size of the dialog and of the categories table; both grow with their texts.
constexpr QSize kLeastDialog(346, 400);
constexpr QSize kLeastTable(301, 291);

QLabel* label(QWidget* parent, const char* name, const QString& text = {}) {
  auto* made = new QLabel(text, parent);
  made->setObjectName(name);
  return made;
}

// A group box whose captions stand in one column and their values beside them.
QFormLayout* captionsBeside(QGroupBox* box) {
  auto* form = new QFormLayout(box);
  form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
  return form;
}

}  // namespace

// The field must not be null, as it is read without a check.
SourceFieldPropertiesFrm::SourceFieldPropertiesFrm(QWidget* parent, TVpSourceField* field) : QDialog(parent) {
  setupUi();
  setWindowTitle(tr("Source field properties"));
  setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
  showField(field);
  if (!field->valueLabels.isEmpty()) {
    showCategories(field->valueLabels);
  } else {
    // removeTab() takes the page off the tab bar but does not delete it, so tabCategories_ and
    // tableWidget_ stay valid.
    tabWidget_->removeTab(tabWidget_->indexOf(tabCategories_));
  }
  // The dialog keeps one size: the form's, widened to the longest caption and value of the
  // language shown, and as high as its texts then need. A long label wraps rather than widens.
  // Measured in the style and fonts the dialog will be shown with.
  ensurePolished();
  // The texts just set reach the layouts above them only with the next pass of the event loop.
  for (QWidget* part : findChildren<QWidget*>()) part->updateGeometry();
  const int width = qMax(kLeastDialog.width(), minimumSizeHint().width());
  // The width is settled first because a wrapped label's height depends on it. A least width of
  // 420 gives 420, one of 300 gives 346, and the height is then asked for that very width.
  const int height = layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(width) : sizeHint().height();
  setFixedSize(width, qMax(kLeastDialog.height(), qMax(height, minimumSizeHint().height())));
}

// Object names matter here: the buttons are bound to their slots by name at the end. The value
// labels stay empty until showField().
void SourceFieldPropertiesFrm::setupUi() {
  if (objectName().isEmpty()) setObjectName("SourceFieldPropertiesFrm");
  auto* whole = new QVBoxLayout(this);
  tabWidget_ = new QTabWidget(this);
  tabWidget_->setObjectName("tabWidget");
  whole->addWidget(tabWidget_);

  // Made without a parent; addTab() below hands the page to the tab widget, which then owns it.
  auto* tab = new QWidget();
  tab->setObjectName("tab");
  auto* fieldPage = new QVBoxLayout(tab);
  auto* gbField = new QGroupBox(tab);
  gbField->setObjectName("gbField");
  QFormLayout* fieldForm = captionsBeside(gbField);
  selectedName_ = label(gbField, "selectedName");
  selectedLabel_ = label(gbField, "selectedLabel");
  selectedLabel_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
  fieldForm->addRow(label(gbField, "label", tr("Name")), selectedName_);
  fieldForm->addRow(label(gbField, "label_2", tr("Label")), selectedLabel_);
  fieldPage->addWidget(gbField);

  gbType_ = new QGroupBox(tab);
  gbType_->setObjectName("gbType");
  QFormLayout* typeForm = captionsBeside(gbType_);
  selectedFieldType_ = label(gbType_, "selectedFieldType");
  selectedPosition_ = label(gbType_, "selectedPosition");
  selectedSize_ = label(gbType_, "selectedSize");
  selectedDecimals_ = label(gbType_, "selectedDecimals");
  typeForm->addRow(label(gbType_, "label_5", tr("Field type")), selectedFieldType_);
  typeForm->addRow(label(gbType_, "label_6", tr("Position")), selectedPosition_);
  typeForm->addRow(label(gbType_, "label_7", tr("Size")), selectedSize_);
  typeForm->addRow(label(gbType_, "label_8", tr("Decimals")), selectedDecimals_);
  fieldPage->addWidget(gbType_);

  gbValues_ = new QGroupBox(tab);
  gbValues_->setObjectName("gbValues");
  QFormLayout* valuesForm = captionsBeside(gbValues_);
  selectedMinimum_ = label(gbValues_, "selectedMinimum");
  selectedMaximum_ = label(gbValues_, "selectedMaximum");
  valuesForm->addRow(label(gbValues_, "label_9", tr("Minimum")), selectedMinimum_);
  valuesForm->addRow(label(gbValues_, "label_10", tr("Maximum")), selectedMaximum_);
  fieldPage->addWidget(gbValues_);
  fieldPage->addStretch();
  tabWidget_->addTab(tab, tr("Source field"));

  tabCategories_ = new QWidget();
  tabCategories_->setObjectName("tab_2");
  auto* categoriesPage = new QVBoxLayout(tabCategories_);
  categoriesPage->addWidget(label(tabCategories_, "label_13", tr("Value labels")));
  tableWidget_ = new QTableWidget(tabCategories_);
  tableWidget_->setObjectName("tableWidget");
  tableWidget_->setMinimumSize(kLeastTable);
  // Its size before the dialog is first laid out: the categories are padded to it.
  tableWidget_->resize(kLeastTable);
  tableWidget_->setColumnCount(2);
  tableWidget_->setHorizontalHeaderLabels({tr("Code"), tr("Label")});
  tableWidget_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  categoriesPage->addWidget(tableWidget_);
  tabWidget_->addTab(tabCategories_, tr("Categories"));
  tabWidget_->setCurrentIndex(0);

  auto* buttons = new QHBoxLayout();
  buttons->addStretch();
  auto* splitter = new QSplitter(Qt::Horizontal, this);
  splitter->setObjectName("splitter");
  // Keeps the user from dragging a handle until a button disappears.
  splitter->setChildrenCollapsible(false);
  // A widget created with the splitter as parent is inserted into it, so the order of creation is
  // the order on screen: OK, Cancel, Help.
  auto* ok = new QPushButton(tr("OK"), splitter);
  ok->setObjectName("bOK");
  auto* cancel = new QPushButton(tr("Cancel"), splitter);
  cancel->setObjectName("bCancel");
  auto* help = new QPushButton(tr("Help"), splitter);
  help->setObjectName("bHelp");
  buttons->addWidget(splitter);
  whole->addLayout(buttons);
  // Binds on_bOK_clicked, on_bCancel_clicked and on_bHelp_clicked to the children named bOK,
  // bCancel and bHelp. It must come after the buttons are made and named; renaming a button or a
  // slot alone breaks the link without a build error.
  QMetaObject::connectSlotsByName(this);
}

void SourceFieldPropertiesFrm::showField(const TVpSourceField* field) {
  gbType_->setTitle(field->getDataProviderType());
  gbValues_->setTitle(tr("Values"));
  selectedName_->setText(field->name);
  // Word wrap also makes the label's height follow its width, which the constructor's height
  // calculation relies on.
  selectedLabel_->setWordWrap(true);
  if (field->label.size() <= kLabelShown) {
    selectedLabel_->setText(field->label);
  } else {
    selectedLabel_->setText(field->label.left(kLabelKept) + "...");
    // The full text stays reachable as a tooltip, set only when the label was cut.
    selectedLabel_->setToolTip(field->label);
  }
  selectedFieldType_->setText(field->getFieldType());
  selectedPosition_->setText(QString::number(field->start));
  selectedSize_->setText(QString::number(field->length));
  // Zero decimals are shown as a blank, not as "0".
  selectedDecimals_->setText(field->decimals == 0 ? QString() : QString::number(field->decimals));
  selectedMinimum_->setText(field->minimum);
  selectedMaximum_->setText(field->maximum);
}

void SourceFieldPropertiesFrm::showCategories(const QString& categories) {
  tableWidget_->setToolTip(tr("Code value and labels for the categories (display only)"));
  tableWidget_->setColumnWidth(0, 60);
  // At the table's starting width of 301 the labels get 301 - 67 = 234, which with the 60 of the
  // code column leaves 7 spare.
  tableWidget_->setColumnWidth(1, tableWidget_->width() - 67);
  tableWidget_->verticalHeader()->hide();
  // Adds one empty row at the end and returns its index; used for the categories and for the
  // padding alike.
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
  // With a height of 0 the product in the loop below would never grow and the loop would not end.
  // This also covers a text that yields no category.
  if (rowHeight <= 0) return;
  // With a height of 291, a header of 25 and rows of 20 the goal is 246: three categories are
  // padded to 13 rows, as 12 * 20 = 240 falls short. Twenty categories raise the goal to 400.
  const int bottom = qMax(tableWidget_->height() - tableWidget_->horizontalHeader()->height() - rowHeight,
                          tableWidget_->rowCount() * rowHeight);
  // The test comes after the append, so at least one empty row follows the categories even when
  // they already fill the table: 20 rows become 21.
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
  // The rectangle is as current as the last setter calls; until they are made it is empty and lies
  // at 0, 0.
  const QRect mainWindow(mainWindowPos_, QSize(mainWindowWidth_, mainWindowHeight_));
  const QPoint target = keepInside(QRect(event->pos(), size()), mainWindow, kBottomMargin);
  // move() raises another move event and so enters this method again; the comparison ends that
  // once the position needs no more correction.
  if (target != event->pos()) move(target);
}
