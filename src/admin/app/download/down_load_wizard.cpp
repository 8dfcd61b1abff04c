/*
 * Builds a modal wizard of fixed size with five pages under the ids 0 to 4, which QWizard visits
 * in that order. The dictionary path is read once and given to the first and third pages, while
 * the second gets the file dialog itself. Shared state is prepared before the pages are made and
 * reset on Cancel and on Finish.
 */
#include "down_load_wizard.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QMoveEvent>
#include <QScreen>

#include "down_step1.h"
#include "down_step2.h"
#include "down_step3.h"
#include "down_step4.h"
#include "down_step5.h"
#include "forms/screen_fit.h"
#include "keep_inside.h"
#include "admin_host.h"
#include "tool_wizard_state.h"

DownLoadWizard::DownLoadWizard(QWidget* parent, VortabFileDialog& dialog) : QWizard(parent), dialog_(dialog) {
  setAttribute(Qt::WA_DeleteOnClose);
  setObjectName("DownLoadWizard");
  // The pages read the tool root entity and the configuration while they are built.
  ToolWizardState::startWizard();
  setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint);
  setModal(true);
  setGeometry(0, 0, 500, 400);
  setFixedSize(width(), height());
  // Puts the middle of the wizard on the middle of the screen: on a 1920 by 1080 screen at the
  // origin, (959, 539) minus (249, 199) gives the corner (710, 340).
  if (const QScreen* screen = QGuiApplication::primaryScreen()) move(screen->geometry().center() - rect().center());

  const QString path = dictionaryPath();
  setPage(0, new DownStep1(this, path));
  setPage(1, new DownStep2(this, &dialog_));
  setPage(2, new DownStep3(this, path));
  setPage(3, new DownStep4(this));
  setPage(4, new DownStep5(this));
  setWindowTitle(tr("Database Download"));
  connect(button(QWizard::CancelButton), &QAbstractButton::clicked, this, &DownLoadWizard::cancelWizard);
  // Longer texts or a larger font than the fixed size was made for: the pages' needs win.
  if (minimumSizeHint().expandedTo(size()) != size()) setFixedSize(minimumSizeHint().expandedTo(size()));
  vorxgui::keepOnScreen(this);
}

// Clears the shared state and nothing else; QWizard's own handling of the button closes the
// wizard.
void DownLoadWizard::cancelWizard() { ToolWizardState::reset(); }

void DownLoadWizard::accept() {
  ToolWizardState::reset();
  QWizard::accept();
}

void DownLoadWizard::moveEvent(QMoveEvent* event) {
  const AdminHost* window = AdminHost::current();
  if (window == nullptr) return;
  const QPoint target = keepInside(QRect(event->pos(), size()), QRect(window->pos(), window->size()), 10);
  // move() raises another move event, so it is called when the position has to change; without the
  // test the handler would keep calling itself.
  if (target != event->pos()) move(target);
}
