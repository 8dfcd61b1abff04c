/*
 * Shows a layer's path, extent and projection state in a tabbed dialog. Construction builds the
 * widgets without texts, fills in the layer's data and the feature choices, and sets the
 * translated texts last. A language change repeats only that last step, which finds the labels and
 * group boxes by object name, so the names given while building must match those used for
 * translating.
 */
#include "map_layer_properties.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <utility>

#include "forms/util_forms.h"
#include "map_bounds.h"
#include "vortab_map_config.h"

namespace {

// The object name is what findChild and style sheets go by; the text is filled in later.
QLineEdit* readOnlyEdit(const char* name, QWidget* parent) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(QLatin1String(name));
  edit->setReadOnly(true);
  return edit;
}

// Created without text: `retranslate` finds the label by this name and sets its text.
QLabel* label(const char* name, QWidget* parent) {
  auto* created = new QLabel(parent);
  created->setObjectName(QLatin1String(name));
  return created;
}

}  // namespace

MapLayerProperties::MapLayerProperties(VortabMapConfig* configuration, const QString& shapePath,
                                       const MapBounds& bounds, QWidget* parent)
    : QDialog(parent) {
  // Must come first, since everything below uses the widgets it creates.
  buildForm();
  // Changing window flags hides a widget that is already visible, so it is done before the dialog
  // is shown.
  setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
  fillInfo(shapePath, bounds);
  // Reserves index 0 for the "None" entry, whose text `retranslate` sets. Map keys therefore start
  // at index 1, and without a configuration this entry stands alone.
  cbGeneralFeatures_->addItem(QString());
  if (configuration) cbGeneralFeatures_->addItems(configuration->mapKeyEntries());
  // Replaces the Ok and Cancel pair made in `buildForm`. The connections made there belong to the
  // box, not to its buttons, so the new Cancel still rejects the dialog.
  buttonBox_->setStandardButtons(QDialogButtonBox::Apply | QDialogButtonBox::Cancel);
  connect(buttonBox_, &QDialogButtonBox::clicked, this, &MapLayerProperties::on_StandarButtonClicked);
  retranslate();
}

void MapLayerProperties::retranslate() {
  // Uses the layer name, so `fillInfo` has to run before the first call.
  setWindowTitle(tr("Properties of the layer") + " [" + layerName_ + "]");
  const std::pair<const char*, QString> labels[] = {
      {"lbShapeName", tr("Shape name:")}, {"lbProjection", tr("Projection:")}, {"lbxMin", tr("xMin:")},
      {"label_2", tr("xMax:")},           {"lbyMin", tr("yMin:")},             {"lbyMax", tr("yMax:")},
      {"label", tr("Under construction")}};
  for (const auto& [name, text] : labels)
    if (auto* named = findChild<QLabel*>(QLatin1String(name))) named->setText(text);
  rbYes_->setText(tr("Yes"));
  rbNo_->setText(tr("No"));
  findChild<QGroupBox*>(QStringLiteral("groupBox"))->setTitle(tr("Layer Extent"));
  findChild<QGroupBox*>(QStringLiteral("grBoxFeatures"))->setTitle(tr("Label features using"));
  // The indexes follow the order of the addTab calls in `buildForm`; reordering the tabs there
  // means changing them here too.
  tabs_->setTabText(0, tr("Info"));
  tabs_->setTabText(1, tr("General"));
  tabs_->setTabText(2, tr("Classes"));
  // Works by position, so the placeholder must stay the first entry; the map keys after it are not
  // translated.
  cbGeneralFeatures_->setItemText(0, tr("None"));
}

void MapLayerProperties::changeEvent(QEvent* event) {
  // The base class handles the event first; the texts are then replaced in place, leaving the
  // selected tab and the chosen feature alone.
  QDialog::changeEvent(event);
  if (event->type() == QEvent::LanguageChange) retranslate();
}

void MapLayerProperties::buildForm() {
  setObjectName(QStringLiteral("MapLayerProperties"));
  resize(538, 474);
  auto* layout = new QVBoxLayout(this);
  tabs_ = new QTabWidget(this);
  tabs_->setObjectName(QStringLiteral("tabWidget"));

  // Each page is created without a parent, and addTab hands it to the tab widget, which then
  // deletes it with the dialog.
  auto* info = new QWidget();
  info->setObjectName(QStringLiteral("tabInfo"));
  auto* infoLayout = new QVBoxLayout(info);
  auto* nameRow = new QHBoxLayout();
  nameRow->setContentsMargins(0, 16, 0, 0);
  nameRow->addWidget(label("lbShapeName", info));
  leShapeName_ = new QLineEdit(info);
  leShapeName_->setObjectName(QStringLiteral("leShapeName"));
  nameRow->addWidget(leShapeName_);
  infoLayout->addLayout(nameRow);
  auto* projectionRow = new QHBoxLayout();
  projectionRow->setContentsMargins(0, 18, 0, 13);
  projectionRow->addWidget(label("lbProjection", info));
  rbYes_ = new QRadioButton(info);
  rbYes_->setObjectName(QStringLiteral("rbYes"));
  rbNo_ = new QRadioButton(info);
  rbNo_->setObjectName(QStringLiteral("rbNo"));
  // They show, they do not choose.
  rbYes_->setAttribute(Qt::WA_TransparentForMouseEvents);
  rbNo_->setAttribute(Qt::WA_TransparentForMouseEvents);
  projectionRow->addWidget(rbYes_);
  projectionRow->addWidget(rbNo_);
  infoLayout->addLayout(projectionRow);
  auto* extent = new QGroupBox(info);
  extent->setObjectName(QStringLiteral("groupBox"));
  auto* grid = new QGridLayout(extent);
  // Only the top margin is fixed; the other three keep the values the layout already had.
  grid->setContentsMargins(grid->contentsMargins().left(), 11, grid->contentsMargins().right(),
                           grid->contentsMargins().bottom());
  lexMin_ = readOnlyEdit("lexMin", extent);
  lexMax_ = readOnlyEdit("lexMax", extent);
  leyMin_ = readOnlyEdit("leyMin", extent);
  leyMax_ = readOnlyEdit("leyMax", extent);
  grid->addWidget(label("lbxMin", extent), 0, 0);
  grid->addWidget(lexMin_, 0, 1);
  grid->addWidget(label("label_2", extent), 0, 2);
  grid->addWidget(lexMax_, 0, 3);
  grid->addWidget(label("lbyMin", extent), 1, 0);
  grid->addWidget(leyMin_, 1, 1);
  grid->addWidget(label("lbyMax", extent), 1, 2);
  grid->addWidget(leyMax_, 1, 3);
  infoLayout->addWidget(extent);
  infoLayout->addStretch();
  // The title is empty until `retranslate` sets it by index.
  tabs_->addTab(info, QString());

  auto* general = new QWidget();
  general->setObjectName(QStringLiteral("tabGeneral"));
  auto* generalLayout = new QVBoxLayout(general);
  auto* features = new QGroupBox(general);
  features->setObjectName(QStringLiteral("grBoxFeatures"));
  auto* featuresLayout = new QVBoxLayout(features);
  featuresLayout->setContentsMargins(featuresLayout->contentsMargins().left(), featuresLayout->contentsMargins().top(),
                                     featuresLayout->contentsMargins().right(), 21);
  cbGeneralFeatures_ = new QComboBox(features);
  cbGeneralFeatures_->setObjectName(QStringLiteral("cbGeneralFeatures"));
  featuresLayout->addWidget(cbGeneralFeatures_);
  generalLayout->addWidget(features);
  generalLayout->addStretch();
  tabs_->addTab(general, QString());

  auto* classes = new QWidget();
  classes->setObjectName(QStringLiteral("tabClasses"));
  auto* classesLayout = new QVBoxLayout(classes);
  classesLayout->addWidget(label("label", classes));
  tabs_->addTab(classes, QString());
  tabs_->setCurrentIndex(0);
  layout->addWidget(tabs_);

  // The constructor later changes which buttons are shown; the two connections below forward the
  // box's signals whatever the set.
  buttonBox_ = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, this);
  buttonBox_->setObjectName(QStringLiteral("buttonBox"));
  connect(buttonBox_, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttonBox_, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttonBox_);
}

QString MapLayerProperties::projectionPath(const QString& shapePath) {
  const QFileInfo info(shapePath);
  const QString name = info.fileName();
  // Only the last extension is cut: "/maps/area.v2.shp" has the file name "area.v2.shp" and the
  // base "area.v2". A name without a dot is kept whole.
  const int dot = name.lastIndexOf('.');
  const QString base = dot < 0 ? name : name.left(dot);
  // The length of the folder part, separator included: 17 - 11 = 6 in that example, which gives
  // "/maps/area.v2.prj". A bare file name gives 0 and so no folder.
  const int slash = shapePath.length() - name.length();
  return shapePath.left(slash) + base + ".prj";
}

void MapLayerProperties::fillInfo(const QString& shapePath, const MapBounds& bounds) {
  // baseName stops at the first dot, unlike `projectionPath`, so "area.v2.shp" appears as "area"
  // in the title.
  layerName_ = QFileInfo(shapePath).baseName();
  leShapeName_->setText(shapePath);
  // Only the existence of a .prj file beside the shape file counts; its content is not read.
  const bool hasProjection = QFileInfo(projectionPath(shapePath)).isFile();
  rbYes_->setChecked(hasProjection);
  rbNo_->setChecked(!hasProjection);
  // Fixed notation keeps large coordinates free of exponents: 1234567.891 is shown as 1234567.89.
  lexMin_->setText(QString::number(bounds.minX, 'f', 2));
  lexMax_->setText(QString::number(bounds.maxX, 'f', 2));
  leyMin_->setText(QString::number(bounds.minY, 'f', 2));
  leyMax_->setText(QString::number(bounds.maxY, 'f', 2));
}

void MapLayerProperties::on_StandarButtonClicked(QAbstractButton* button) {
  // The box reports clicks on Cancel here as well, so the role filters them out; Cancel closes
  // through the rejected signal. Apply does not emit accepted, so the dialog stays open.
  if (buttonBox_->buttonRole(button) == QDialogButtonBox::ApplyRole)
    UtilForms::showInfoMessage(tr("Feature under construction"));
}
