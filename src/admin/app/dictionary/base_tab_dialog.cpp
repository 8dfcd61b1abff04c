/*
 * Gives tabbed dialogs a common layout, button texts that follow the language and a position held
 * inside the main window. A subclass passes its tabs to layOutTabsWithOkCancel, which creates the
 * buttons that later language changes relabel.
 */
#include "base_tab_dialog.h"

#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMoveEvent>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

#include "forms/screen_fit.h"
#include "keep_inside.h"
#include "admin_host.h"

BaseTabDialog::BaseTabDialog(QWidget* parent) : QDialog(parent) {}

void BaseTabDialog::moveEvent(QMoveEvent* event) {
  QDialog::moveEvent(event);
  const AdminHost* window = AdminHost::current();
  if (window == nullptr) return;
  const QPoint target = keepInside(QRect(event->pos(), size()), QRect(window->pos(), window->size()), 10);
  // move() raises another moveEvent; the comparison ends the chain once keepInside returns the
  // position unchanged.
  if (target != event->pos()) move(target);
}

void BaseTabDialog::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  if (event->type() == QEvent::LanguageChange) retranslateButtons();
}

void BaseTabDialog::retranslateButtons() {
  // The pointers are null until the layout has been built, and a language change may come earlier.
  if (ok_ != nullptr) ok_->setText(tr("Ok"));
  if (cancel_ != nullptr) cancel_->setText(tr("Cancel"));
}

void BaseTabDialog::layOutTabsWithOkCancel(QTabWidget* tabs, int width, int height, const QString& title) {
  auto* ok = new QPushButton(this);
  auto* cancel = new QPushButton(this);
  ok_ = ok;
  cancel_ = cancel;
  retranslateButtons();
  // Clicking a button leaves the keyboard focus where it was.
  ok->setFocusPolicy(Qt::NoFocus);
  cancel->setFocusPolicy(Qt::NoFocus);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  auto* buttons = new QHBoxLayout();
  buttons->setContentsMargins(200, 0, 0, 0);
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(tabs);
  layout->addLayout(buttons);

  setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint);
  setWindowModality(Qt::ApplicationModal);
  // The size given, unless longer texts or a larger font need more.
  setMinimumSize(QSize(width, height).expandedTo(minimumSizeHint()));
  // The maximum must not fall below the minimum: if the texts need 700, the limit of 650 rises to
  // 700. The height ends up fixed; only the width can grow.
  setMaximumSize(QSize(650, height).expandedTo(minimumSize()));
  resize(minimumSize());
  if (QScreen* screen = QGuiApplication::primaryScreen())
    setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), screen->availableGeometry()));
  vorxgui::keepOnScreen(this);
  setWindowTitle(title);
}
