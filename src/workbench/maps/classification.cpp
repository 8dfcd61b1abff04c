/*
 * Builds the classification panel in code and turns its settings into rows of the ranges table.
 * Pressing Classify only emits a signal, since the panel does not know the value range; the owner
 * then calls classifyValues, and classifyRange makes a new ClassificationModel from the current
 * class count, method and palette. Changing a setting does not recompute the classes by itself.
 * Texts are set apart from the construction, in retranslate, so that a language change can run it
 * again.
 */
#include "classification.h"

#include <QComboBox>
#include <QDebug>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include <utility>

#include "classification_model.h"
#include "color_selector.h"
#include "forms/util_forms.h"
#include "maps_logging.h"
#include "prompt/ui_prompter.h"
#include "util_maps.h"

// The order matters: buildForm creates the widgets that the rest uses, and the method items must
// exist before retranslate, which only renames items already there.
Classification::Classification(QWidget* parent) : QWidget(parent) {
  buildForm();
  cbClassification_->addItems(UtilMaps::methodNames());
  twRanges_->horizontalHeader()->setStretchLastSection(true);
  twRanges_->setColumnWidth(0, 150);
  twRanges_->verticalHeader()->setVisible(false);
  // The pressed signal fires when the mouse button goes down, not when it is released.
  connect(btnNoData_, &QPushButton::pressed, this, &Classification::on_noDataPressed);
  connect(btnClassify_, &QPushButton::pressed, this, &Classification::on_ClassifyPressed);
  connect(cbColors_, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
          &Classification::on_ColorPaletteIndexChanged);
  retranslate();
}

void Classification::retranslate() {
  setWindowTitle(tr("Form"));
  // The group box and labels have no member pointers and are found by the object names given in
  // buildForm. Changing a name in one place only makes findChild return null, and the call on it
  // fails.
  findChild<QGroupBox*>(QStringLiteral("grClassification"))->setTitle(tr("Classification"));
  const std::pair<const char*, QString> labels[] = {
      {"lbClassification", tr("Classification:")}, {"lbColors", tr("Colors:")}, {"lbClasses", tr("Classes:")}};
  for (const auto& [name, text] : labels) findChild<QLabel*>(QLatin1String(name))->setText(text);
  btnNoData_->setText(tr("No Data"));
  btnClassify_->setText(tr("Classify"));
  twRanges_->setHorizontalHeaderLabels({tr("Symbol"), tr("Range")});
  const QStringList methods = UtilMaps::methodNames();
  // Items are renamed in place rather than cleared and added again, which keeps the user's chosen
  // method across a language change.
  for (int i = 0; i < methods.size() && i < cbClassification_->count(); ++i)
    cbClassification_->setItemText(i, methods[i]);
}

void Classification::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  // The base class handles the event first; the texts are then read again through the new
  // translator.
  if (event->type() == QEvent::LanguageChange) retranslate();
}

Classification::~Classification() = default;

void Classification::buildForm() {
  if (objectName().isEmpty()) setObjectName("Classification");
  resize(441, 419);
  auto* layout = new QVBoxLayout(this);
  layout->setObjectName("verticalLayout");
  // Only the side margins are removed; top and bottom keep what the layout had.
  layout->setContentsMargins(0, layout->contentsMargins().top(), 0, layout->contentsMargins().bottom());
  auto* group = new QGroupBox(this);
  group->setObjectName("grClassification");
  auto* rows = new QVBoxLayout(group);
  rows->setObjectName("verticalLayout_2");
  // Creates a label without text, since retranslate fills it in later.
  const auto label = [&](const char* name) {
    auto* widget = new QLabel(group);
    widget->setObjectName(name);
    return widget;
  };

  auto* methodRow = new QHBoxLayout;
  methodRow->setObjectName("horizontalLayout_3");
  methodRow->setSpacing(15);
  methodRow->addWidget(label("lbClassification"));
  cbClassification_ = new QComboBox(group);
  cbClassification_->setObjectName("cbClassification");
  methodRow->addWidget(cbClassification_, 1);
  rows->addLayout(methodRow);

  auto* colourRow = new QHBoxLayout;
  colourRow->setObjectName("horizontalLayout_7");
  colourRow->setSpacing(7);
  auto* paletteRow = new QHBoxLayout;
  paletteRow->setObjectName("horizontalLayout_4");
  paletteRow->setSpacing(53);
  paletteRow->addWidget(label("lbColors"));
  cbColors_ = new ColorSelector(group);
  cbColors_->setObjectName("cbColors");
  paletteRow->addWidget(cbColors_, 1);
  colourRow->addLayout(paletteRow, 1);
  btnNoData_ = new QPushButton(group);
  btnNoData_->setObjectName("btnNoData");
  colourRow->addWidget(btnNoData_);
  rows->addLayout(colourRow);

  auto* classRow = new QHBoxLayout;
  classRow->setObjectName("horizontalLayout_6");
  classRow->setSpacing(0);
  auto* countRow = new QHBoxLayout;
  countRow->setObjectName("horizontalLayout_5");
  countRow->setSpacing(48);
  countRow->setContentsMargins(0, 0, 9, 0);
  countRow->addWidget(label("lbClasses"));
  sbClasses_ = new QSpinBox(group);
  sbClasses_->setObjectName("sbClasses");
  // A count of 0 is allowed but yields no class, so classifying with it ends in the error message
  // of classifyRange.
  sbClasses_->setRange(0, 100000);
  sbClasses_->setValue(5);
  countRow->addWidget(sbClasses_, 1);
  classRow->addLayout(countRow, 1);
  btnClassify_ = new QPushButton(group);
  btnClassify_->setObjectName("btnClassify");
  classRow->addWidget(btnClassify_);
  rows->addLayout(classRow);
  layout->addWidget(group);

  twRanges_ = new QTableWidget(0, 2, this);
  twRanges_->setObjectName("twRanges");
  layout->addWidget(twRanges_);
}

void Classification::classifyValues(double minimum, double maximum) { classifyRange(minimum, maximum, nullptr); }

void Classification::classifyValues(double minimum, double maximum, int decimals) {
  classifyRange(minimum, maximum, &decimals);
}

// A null decimals pointer means that the caller gave none, and the model keeps its default of 2.
void Classification::classifyRange(double minimum, double maximum, const int* decimals) {
  // Each run starts with a new model, so colours extended by an earlier run do not carry over.
  // Anyone still holding the earlier model through the shared pointer keeps it alive, but both
  // write to the same table.
  model_ = std::make_shared<ClassificationModel>(twRanges_, sbClasses_->value(), cbClassification_->currentIndex());
  // A palette index outside the six leaves the combo without a palette: the first one serves.
  const int palette = cbColors_->currentIndex();
  model_->setColors(cbColors_->palettes().value(palette, cbColors_->palettes().value(0)));
  // Colours and decimals must be set before computeClasses, which already uses them to fill the
  // table.
  if (decimals != nullptr) model_->setDecimals(*decimals);
  // No class results for methods 1 to 6, for a maximum not above the minimum, or for a class count
  // of 0. The new model stays in model_ even then, while the table still shows the earlier rows.
  if (!model_->computeClasses(minimum, maximum))
    UtilForms::showErrorMessage(tr("The classification algorithm is not yet implement"));
}

int Classification::methodIndex() const { return cbClassification_->currentIndex(); }

void Classification::setMethodIndex(int index) { cbClassification_->setCurrentIndex(index); }

int Classification::classCount() const { return sbClasses_->value(); }

void Classification::setClassCount(int count) { sbClasses_->setValue(count); }

int Classification::paletteIndex() const { return cbColors_->currentIndex(); }

// This also runs on_ColorPaletteIndexChanged if the index changes, but that slot only logs; the
// table keeps its colours until the next classification.
void Classification::setPaletteIndex(int index) { cbColors_->setCurrentIndex(index); }

void Classification::setNoDataColor(const QColor& colour) {
  // The alpha of the given colour is dropped, so a half-transparent red is stored as 255, 0, 0
  // with alpha 255.
  noDataColor_ = QColor(colour.red(), colour.green(), colour.blue(), 255);
  const QString rgb = QString("%1,%2,%3").arg(colour.red()).arg(colour.green()).arg(colour.blue());
  // An empty style sheet gives the button back its normal look, which a white background rule
  // would override.
  if (colour.red() == 255 && colour.green() == 255 && colour.blue() == 255)
    btnNoData_->setStyleSheet(QString());
  else
    btnNoData_->setStyleSheet("QPushButton{background-color : rgb(" + rgb +
                              ");}QPushButton::pressed{background-color : lightblue;}");
}

void Classification::on_noDataPressed() {
  const QColor colour = uiPrompter().color(Qt::white, this, tr("No Data"));
  // An invalid colour from the prompter leaves the stored colour and the button as they were.
  if (colour.isValid()) setNoDataColor(colour);
}

void Classification::on_ClassifyPressed() { emit classify(); }

void Classification::on_ColorPaletteIndexChanged(int index) {
  qCDebug(lcWorkbenchMaps) << "Color selector changed to " << index;
}
