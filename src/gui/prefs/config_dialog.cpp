/*
 * Shows a column of page icons beside a stack of pages and keeps the two in step. The constructor
 * fills the stack and the list from the same `pages_`, so a row number is also a stack index, and
 * `changePage` relies on that. A language change arrives through `changeEvent`, which renews the
 * dialog's own texts first and then those of the pages after the first. Closing is announced by
 * signals and stores nothing here.
 */
#include "prefs/config_dialog.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Each page item is at least 100 by 75; where the font's label or its line under the icon needs
// more, the item grows, and the list widens to hold the widest and heightens to hold them all.
void fitPageItems(QListWidget& list) {
  const QFontMetrics metrics(list.font());
  // The style's focus margin plus one pixel, on both sides: a style value of 2 gives 2 * (2 + 1) =
  // 6.
  const int margin = 2 * (list.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &list) + 1);
  int widest = 0;
  int height = 2 * list.frameWidth();
  for (int row = 0; row < list.count(); ++row) {
    QListWidgetItem* item = list.item(row);
    // With a margin of 6, a 64 pixel icon and a font 16 high, the height is max(75, 64 + 16 + 6) =
    // 86.
    const QSize size(std::max({100, metrics.horizontalAdvance(item->text()) + margin, list.iconSize().width() + margin}),
                     std::max(75, list.iconSize().height() + metrics.height() + margin));
    item->setSizeHint(size);
    widest = std::max(widest, size.width());
    height += size.height() + 2 * list.spacing();
  }
  // The height only ever grows, since the present minimum takes part in the maximum; the width
  // below is worked out afresh and can shrink again.
  list.setMinimumHeight(std::max(list.minimumHeight(), height));
  list.setMaximumWidth(std::max(128, widest + 2 * list.spacing() + 2 * list.frameWidth()));
  list.setMinimumWidth(list.maximumWidth());
}

}  // namespace

ConfigDialog::ConfigDialog(const QList<Page>& pages, const char* title)
    : pages_(pages), title_(title), contentsWidget_(new QListWidget), pagesWidget_(new QStackedWidget) {
  contentsWidget_->setViewMode(QListView::IconMode);
  contentsWidget_->setIconSize(QSize(64, 64));
  contentsWidget_->setMovement(QListView::Static);
  contentsWidget_->setMaximumWidth(128);
  contentsWidget_->setSpacing(12);
  for (const Page& page : pages_) pagesWidget_->addWidget(page.widget);
  // Three rows more than there are pages: four pages give (4 + 3) * 64 = 448.
  const int height = (pages_.size() + 3) * 64;
  contentsWidget_->setMinimumHeight(height);
  pagesWidget_->setMinimumHeight(height);
  buildPageList();
  // `buildPageList` has already made the connection, so this first selection runs through
  // `changePage` like a later one.
  contentsWidget_->setCurrentRow(0);

  // The list and the pages scroll together where the window gets less room than they need (a
  // small screen, a long language), so that the window itself always fits its work area.
  auto* contents = new QWidget;
  auto* horizontal = new QHBoxLayout(contents);
  horizontal->setContentsMargins(0, 0, 0, 0);
  horizontal->addWidget(contentsWidget_);
  horizontal->addWidget(pagesWidget_, 1);
  auto* scroller = new QScrollArea;
  scroller->setObjectName("preferencesScroller");
  scroller->setFrameShape(QFrame::NoFrame);
  // The contents follow the size of the scroll area but stop at their own minimum, and there the
  // scroll bars take over.
  scroller->setWidgetResizable(true);
  scroller->setWidget(contents);
  auto* main = new QVBoxLayout(this);
  main->addWidget(scroller, 1);
  main->addSpacing(1);
  setWindowTitle(tr(title_));
}

void ConfigDialog::buildPageList() {
  for (const Page& page : pages_) {
    auto* item = new QListWidgetItem(contentsWidget_);
    item->setIcon(QIcon(page.icon));
    item->setText(QCoreApplication::translate("ConfigDialog", page.text));
    item->setTextAlignment(Qt::AlignHCenter);
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
  }
  fitPageItems(*contentsWidget_);
  connect(contentsWidget_, &QListWidget::currentItemChanged, this, &ConfigDialog::changePage);
}

void ConfigDialog::changePage(QListWidgetItem* current, QListWidgetItem* previous) {
  // `current` is null when the list loses its current item; the page of the previous one then
  // stays shown.
  QListWidgetItem* item = current ? current : previous;
  if (item) pagesWidget_->setCurrentIndex(contentsWidget_->row(item));
}

void ConfigDialog::on_decimalValueChanged(int value) { emit signalDecimalValueChanged(value); }

// The translations start from the source texts kept in `pages_`, not from the shown ones, so this
// can run any number of times. New texts may be wider, hence the second fitting.
void ConfigDialog::retranslateUi() {
  for (int row = 0; row < pages_.size(); ++row)
    contentsWidget_->item(row)->setText(QCoreApplication::translate("ConfigDialog", pages_[row].text));
  fitPageItems(*contentsWidget_);
  setWindowTitle(tr(title_));
}

void ConfigDialog::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) {
    retranslateUi();
    // Starts at 1 because `GeneralPage::onLanguageChanged` renews the first page itself.
    for (int row = 1; row < pages_.size(); ++row) pages_[row].widget->retranslateUi();
    emit busy(tr("Language changed!"), false);
  }
  QDialog::changeEvent(event);
}

void ConfigDialog::closeEvent(QCloseEvent* event) {
  emit busy(tr("Closing preferences"), true);
  // Directly connected slots run inside this emit, so their work is done before the closed message
  // goes out.
  emit closing();
  emit busy(tr("Closed preferences"), false);
  event->accept();
}
