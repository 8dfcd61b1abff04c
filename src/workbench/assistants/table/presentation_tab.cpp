/*
 * Lays out two optional text fields and hands their contents on exactly as typed, without checking
 * them. The constructor names the child widgets, and retranslate() uses those names to fill in the
 * texts, at the end of construction and again on each language change. Moving the mouse over the
 * decimals field sends an explanation to the central widget.
 */
#include "presentation_tab.h"

#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "assistant_buttons.h"
#include "table_central_widget.h"

PresentationTab::PresentationTab(TableCentralWidget* central) : QWidget(central), central_(central) {
  resize(400, 300);
  auto* outer = new QVBoxLayout(this);
  outer->setObjectName("verticalLayout_2");
  auto* box = new QGroupBox(this);
  box->setObjectName("grBox");
  auto* layout = new QVBoxLayout(box);
  layout->setObjectName("verticalLayout");
  auto* titleRow = new QHBoxLayout();
  auto* idLabel = new QLabel(box);
  idLabel->setObjectName("idLabel");
  leTitle_ = new QLineEdit(box);
  leTitle_->setObjectName("leTitle");
  auto* btnClear = new QPushButton(QIcon(":/icons/res/icons/48px-Close.png"), QString(), box);
  btnClear->setObjectName("btnClear");
  titleRow->addWidget(idLabel);
  titleRow->addWidget(leTitle_);
  titleRow->addWidget(btnClear);
  auto* decimalsRow = new QHBoxLayout();
  decimalsRow->setSpacing(14);
  auto* lbDecimals = new QLabel(box);
  lbDecimals->setObjectName("lbDecimals");
  leDecimals_ = new QLineEdit(box);
  leDecimals_->setObjectName("leDecimals");
  decimalsRow->addWidget(lbDecimals);
  decimalsRow->addWidget(leDecimals_);
  decimalsRow->addStretch();
  layout->addLayout(titleRow);
  layout->addLayout(decimalsRow);
  layout->addStretch();
  outer->addWidget(box);
  setObjectName("presentationTab");
  // Only this field has a help text, so only it is watched.
  leDecimals_->installEventFilter(this);
  // The button beside the title clears it, as its tool tip says.
  connect(btnClear, &QPushButton::clicked, leTitle_, &QLineEdit::clear);
  // Runs last because the texts are assigned by object name, and the children must already exist
  // and be named.
  retranslate();
}

QString PresentationTab::title() const { return leTitle_->text(); }
QString PresentationTab::decimals() const { return leDecimals_->text(); }

// Passes the event on to the base filter in either case, so the field still reacts to the mouse as
// usual.
bool PresentationTab::eventFilter(QObject* watched, QEvent* event) {
  if (watched == leDecimals_ && event->type() == QEvent::Enter)
    central_->setHelpText(tr("You can choose the number of decimals to be presented in the table.") + "\n" +
                          tr("If left blank, the system will use the default established in the Rundef command, or "
                             "in Preferences (in this order)."));
  return QWidget::eventFilter(watched, event);
}

void PresentationTab::retranslate() {
  // The names must match those set in the constructor; renaming a widget there means changing its
  // row here.
  setNamedTexts(this, {{"idLabel", tr("Table Title"), {}},
                       {"leTitle", {}, tr("Optional title to be shown in the output")},
                       {"btnClear", {}, tr("Clear table title")},
                       {"lbDecimals", tr("Decimals"), {}},
                       {"leDecimals", {}, tr("Optional title to be shown in the output")}});
}

void PresentationTab::changeEvent(QEvent* event) {
  // The base class sees each change first; only a language change renews the texts.
  QWidget::changeEvent(event);
  if (event->type() == QEvent::LanguageChange) retranslate();
}
