/*
 * Lays out the first page and passes the chosen secondary dictionary on. The primary path is read
 * from the shared extend settings when the page is built, so it has to be set before. A choice in
 * the dialog fills the text field, which unlocks the wizard, is stored in the same settings, and
 * is then signalled to step 2, which reads it from there.
 */
#include "extend_step1.h"

#include <QDir>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <exception>

#include "business/admin_globals.h"
#include "extend_step2.h"
#include "filedialog/vortab_file_dialog.h"
#include "forms/util_forms.h"
#include "model/config_tools_extend.h"
#include "tool_window_support.h"

ExtendStep1::ExtendStep1(QWidget* parent, ExtendStep2* step2) : QWizardPage(parent), step2_(step2) {
  setTitle(tr("Step 1 - Select Secondar Database"));
  auto* outer = new QVBoxLayout(this);
  auto* layout = new QVBoxLayout();
  layout->setObjectName("layout");
  layout->setContentsMargins(2, 2, 2, 2);
  layout->setSizeConstraint(QLayout::SetMaximumSize);
  outer->addLayout(layout);

  auto* primary = new QGroupBox(tr("Primary Database"), this);
  primary->setObjectName("groupBox_2");
  auto* primaryRow = new QHBoxLayout(primary);
  lblDictionary_ = new QLabel(QStringLiteral("rutaFile"), primary);
  lblDictionary_->setObjectName("lblDictionary");
  primaryRow->addWidget(lblDictionary_);
  layout->addWidget(primary);

  auto* secondary = new QGroupBox(tr("Secondary Database"), this);
  secondary->setObjectName("groupBox");
  auto* secondaryRow = new QHBoxLayout(secondary);
  txtNameSecodaryDb_ = new QLineEdit(secondary);
  txtNameSecodaryDb_->setObjectName("txtNameSecodaryDb");
  auto* button = new QPushButton(QStringLiteral("..."), secondary);
  button->setObjectName("btnSecondaryDb");
  button->setMaximumWidth(30);
  secondaryRow->addWidget(txtNameSecodaryDb_);
  secondaryRow->addWidget(button);
  layout->addWidget(secondary);

  txtNameSecodaryDb_->setEnabled(false);
  // The trailing asterisk makes the field mandatory: the wizard's Next button stays off until the
  // text differs from the empty one registered here.
  registerField("step1.name.bdd.seconddary*", txtNameSecodaryDb_);
  lblDictionary_->setText(AdminGlobals::getConfigToolsExtend()->getUrlPrimaryBd());
  connect(button, &QPushButton::released, this, &ExtendStep1::on_btnSecondaryDb_clicked);
}

// Defined here because unique_ptr needs the complete dialog type, which the header only declares.
ExtendStep1::~ExtendStep1() = default;

void ExtendStep1::initializePage() { txtNameSecodaryDb_->setEnabled(false); }

void ExtendStep1::on_btnSecondaryDb_clicked() {
  try {
    lastDialog_ = std::make_unique<VortabFileDialog>(tr("Open Dictionary"), QStringLiteral("DEFAULT"));
    lastDialog_->setFilter(tr("Vor7 Dictionary (*.dicX);;New Dictionary (*.vxdb)"));
    lastDialog_->selectOpenFile(true);
    const QString path = lastDialog_->getFilePath();
    // An empty path or another kind of file leaves the earlier choice in place.
    if (path.isNull() || !tooldb::isDictionaryFile(lastDialog_->getSuffix()) || path.isEmpty()) return;
    txtNameSecodaryDb_->setText(QDir::toNativeSeparators(path));
    AdminGlobals::getConfigToolsExtend()->setUrlSecondaryBd(path);
    // Comes after the setting is stored, as step 2 takes the path from there and not from the
    // signal.
    emit step2_->callRefreshDictionary2Structure();
  } catch (const std::exception& error) {
    UtilForms::displayExceptionError(tr("Error %1 sending event"), error.what());
  }
}
