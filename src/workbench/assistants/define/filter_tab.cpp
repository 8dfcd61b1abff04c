/*
 * Edits one filter condition held in a line edit, which is the only place its text lives. The text
 * comes from the constructor, from typing, or from an expression builder whose signal ends in
 * on_saveFilter. Moving the mouse into the group box sends a help text to the host, by a typed
 * call or by name depending on the mode.
 */
#include "filter_tab.h"

#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLineEdit>
#include <QMetaObject>
#include <QPushButton>
#include <QVBoxLayout>

#include "builders/expression_builder.h"
#include "define_central_widget.h"
#include "expression_builders.h"

// The host serves twice, as the Qt parent that owns this tab and as the receiver of the help text.
FilterTab::FilterTab(const QString& filter, TVorEntity* root, const QString& mode, QWidget* host)
    : QWidget(host), mode_(mode), host_(host), rootEntity_(root) {
  setObjectName("filterTab");
  resize(400, 211);
  auto* layout = new QVBoxLayout(this);
  gbFilter_ = new QGroupBox(this);
  gbFilter_->setObjectName("gbFilter");
  auto* boxLayout = new QVBoxLayout(gbFilter_);
  auto* row = new QHBoxLayout();
  btnBuild_ = new QPushButton(QIcon(":/icons/res/icons/48px-Sts-FilterExpression.png"), QString(), gbFilter_);
  btnBuild_->setObjectName("btnBuild");
  btnBuild_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  btnClear_ = new QPushButton(QIcon(":/icons/res/icons/48px-Close.png"), QString(), gbFilter_);
  btnClear_->setObjectName("btnClear");
  btnClear_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  row->addStretch();
  row->addWidget(btnBuild_);
  row->addWidget(btnClear_);
  boxLayout->addLayout(row);
  leFilter_ = new QLineEdit(gbFilter_);
  leFilter_->setObjectName("leFilter");
  comboBox_ = new QComboBox(gbFilter_);
  comboBox_->setObjectName("comboBox");
  boxLayout->addWidget(leFilter_);
  boxLayout->addWidget(comboBox_);
  boxLayout->addStretch();
  layout->addWidget(gbFilter_);
  // Comes after the widgets are built and named, because it dereferences them and tests the combo
  // box's object name.
  retranslate();

  leFilter_->setText(filter);
  // Enter events go to the group box, not to the tab; without this filter eventFilter would not
  // see them.
  gbFilter_->installEventFilter(this);
  connect(btnBuild_, &QPushButton::clicked, this, &FilterTab::onBtnBuild_clicked);
  connect(btnClear_, &QPushButton::clicked, this, &FilterTab::onBtnClear_clicked);
}

QString FilterTab::filter() const { return leFilter_->text(); }
void FilterTab::on_saveFilter(const QString& filter) { leFilter_->setText(filter); }
void FilterTab::onBtnBuild_clicked() {
  // The builder starts from the text as it is now. show() returns at once, so the result arrives
  // later through the signal and overwrites whatever was typed meanwhile.
  ExpressionBuilder* builder = newExpressionBuilder(filter(), rootEntity_);
  connect(builder, &ExpressionBuilder::filter, this, &FilterTab::on_saveFilter);
  builder->show();
}

void FilterTab::onBtnClear_clicked() { leFilter_->clear(); }

bool FilterTab::eventFilter(QObject* watched, QEvent* event) {
  if (watched == gbFilter_ && event->type() == QEvent::Enter && host_ != nullptr) {
    const QString help =
        tr("You can write a filter expression typing it directly in the field, using the dictionary and the command "
           "editor to drag and drop variable names.\nOr you can call the Expression Builder to help you, by clicking "
           "in its button at the top of the expression.\nYou can also use one of the pre-defined filter expressions "
           "by choosing them from the combobox below. ");
    if (mode_ == "Define") {
      // A host of another type makes the cast null, and the help is dropped silently.
      if (auto* form = qobject_cast<DefineCentralWidget*>(host_)) form->showHelp(help);
    } else {
      // The call goes by name, so this code needs no header for the host's class. Qt finds the
      // method at run time, so renaming it or changing its parameter breaks the help without a
      // compile error.
      QMetaObject::invokeMethod(host_, "showHelp", Q_ARG(QString, help));
    }
  }
  // The event is watched, not consumed, so the group box still handles its own Enter.
  return QWidget::eventFilter(watched, event);
}

void FilterTab::retranslate() {
  setWindowTitle(tr("Form"));
  gbFilter_->setTitle(tr("Filter"));
  btnBuild_->setToolTip(tr("Build a filter expression"));
  btnClear_->setToolTip(tr("Delete the filter condition"));
  leFilter_->setToolTip(tr("Write the filter expression or use the button to build one"));
  // A host that takes the list over names it and gives it its own tip.
  if (comboBox_->objectName() == "comboBox")
    comboBox_->setToolTip(tr("Choose one of the available filters in the list"));
}

void FilterTab::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  // Qt sends LanguageChange when a translator is installed or removed; the texts set earlier do
  // not change by themselves.
  if (event->type() == QEvent::LanguageChange) retranslate();
}
