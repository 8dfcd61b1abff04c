/*
 * Puts a fixed frame around a concrete panel's tabs and has them rebuilt or refitted when the
 * language or the size changes. The constructor nests the tabs and the button bar in one content
 * widget. A language change runs from changeEvent to retranslatePanel, which empties the tabs and
 * calls the subclass's refreshTabs; a resize ends in the subclass's adjustPathWidth.
 */
#include "app_properties.h"

#include <QDebug>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QResizeEvent>
#include <QTabWidget>
#include <QUrl>

#include "dictionary_logging.h"
#include "help_tool_bar.h"
#include "preferences.h"
#include "prompt/ui_prompter.h"

AppProperties::AppProperties(const QString& name, const QString& title)
    : InformationPanel(title),
      tabs_(new QTabWidget),
      content_(new QWidget(this)),
      buttonBar_(new QWidget(content_)),
      layout_(new QFormLayout),
      name_(name),
      close_(new QPushButton(tr("Close"), buttonBar_)),
      help_(new QPushButton(tr("Help"), buttonBar_)) {
  setObjectName(name);
  setWindowTitle(title);
  layout_->addRow(tabs_);
  close_->setToolTip(tr("Discard any changes, if any, and return to the main form"));
  close_->setObjectName("bClose");
  help_->setObjectName("bHelp");
  auto* buttons = new QHBoxLayout(buttonBar_);
  buttons->addWidget(close_);
  buttons->addWidget(help_);
  connect(close_, &QPushButton::clicked, this, &AppProperties::on_bClose_clicked);
  connect(help_, &QPushButton::clicked, this, &AppProperties::on_bHelp_clicked);
  layout_->addRow(buttonBar_);
  content_->setLayout(layout_);
  setWidget(content_);
}

void AppProperties::retranslatePanel() {
  // A hidden panel is filled anew when it is next asked to show something.
  if (isVisible() && !kind().isEmpty()) {
    QList<QWidget*> pages;
    // The pages are gathered first because QTabWidget::clear() only takes them out and does not
    // delete them; after it they could no longer be reached through the tabs.
    for (int i = 0; i < tabs_->count(); ++i) pages << tabs_->widget(i);
    tabs_->clear();
    qDeleteAll(pages);
    refreshTabs();
  }
  // The buttons outlive each rebuild of the tabs, so their texts are replaced in place.
  close_->setText(tr("Close"));
  close_->setToolTip(tr("Discard any changes, if any, and return to the main form"));
  help_->setText(tr("Help"));
}

void AppProperties::changeEvent(QEvent* event) {
  InformationPanel::changeEvent(event);
  if (event->type() == QEvent::LanguageChange) retranslatePanel();
}

void AppProperties::on_bClose_clicked() { close(); }

void AppProperties::on_bHelp_clicked() {
  // The same guide as the Help page.
  HelpToolBar::openHelp();
}

// Ignores the path; a panel that has a use for it overrides this slot.
void AppProperties::on_PathChanged(QString) {}

void AppProperties::on_AppmsgReferedFields(QString message) {
  qCDebug(lcWorkbenchDictionary) << "approperties - on_AppmsgReferedFields " << message;
  emit displayMsgStatusBar(message);
}

void AppProperties::resizeEvent(QResizeEvent* event) {
  InformationPanel::resizeEvent(event);
  // width() already holds the new size here, so the subclass can fit its path at once.
  adjustPathWidth();
}
