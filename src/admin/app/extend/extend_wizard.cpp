/*
 * Builds the three pages, registers two of them in AdminGlobals so that the tree models can reach
 * them, and withdraws them at the end. The primary path goes into the shared settings before the
 * pages exist, as their constructors read it. The wizard deletes itself on closing, so it has to
 * live on the heap. Moves are corrected to keep it within the admin window.
 */
#include "extend_wizard.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QMoveEvent>
#include <QScreen>

#include "business/admin_globals.h"
#include "extend_step1.h"
#include "extend_step2.h"
#include "extend_step3.h"
#include "filedialog/vortab_file_dialog.h"
#include "forms/screen_fit.h"
#include "forms/util_forms.h"
#include "keep_inside.h"
#include "admin_host.h"
#include "model/config_tools_extend.h"
#include "tool_wizard_state.h"

ExtendWizard::ExtendWizard(QWidget* parent, VortabFileDialog& primary)
    : QWizard(parent), primaryPath_(primary.getFilePath()) {
  setObjectName("ExtendWizard");
  setAttribute(Qt::WA_DeleteOnClose);
  ToolWizardState::startWizard();

  setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint);
  setModal(true);
  setGeometry(0, 0, 500, 400);
  setFixedSize(500, 400);
  // setFixedSize set both limits to 500 by 400; raising the maximum lets the window grow to 700 by
  // 500.
  setMaximumSize(700, 500);
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    QRect frame = geometry();
    frame.moveCenter(screen->geometry().center());
    move(frame.topLeft());
  }

  AdminGlobals::getConfigToolsExtend()->setUrlPrimaryBd(primaryPath_);
  // Steps 3 and 2 read the primary database as they are built.
  step3_ = new ExtendStep3(this);
  // Built after step 3, so that this page's primary tree is the one that ends up as the first
  // extend root.
  step2_ = new ExtendStep2(this);
  step1_ = new ExtendStep1(this, step2_);
  AdminGlobals::setExtendStep2(step2_);
  AdminGlobals::setExtendStep3(step3_);
  setPage(0, step1_);
  setPage(1, step2_);
  setPage(2, step3_);
  setWindowTitle(tr("VorX Extend Tools"));
  connect(button(QWizard::CancelButton), &QAbstractButton::clicked, this, &ExtendWizard::cancelWizard);
  // Longer texts or a larger font than the least size was made for: the pages' needs win.
  setMinimumSize(minimumSize().expandedTo(minimumSizeHint()));
  // A hint of 720 by 430 gives that minimum and a maximum of 720 by 500.
  setMaximumSize(maximumSize().expandedTo(minimumSize()));
  vorxgui::keepOnScreen(this);
}

ExtendWizard::~ExtendWizard() {
  // The state must not name the pages or their trees once they are gone.
  if (AdminGlobals::getExtendStep2() == step2_) {
    // Skipped when a newer wizard has registered its own pages, whose entries must stay.
    AdminGlobals::setExtendStep2(nullptr);
    AdminGlobals::setExtendStep3(nullptr);
    AdminGlobals::setExtendRoot1(nullptr);
    AdminGlobals::setExtendRoot2(nullptr);
  }
}

void ExtendWizard::accept() {
  ToolWizardState::reset();
  QWizard::accept();
  UtilForms::showInfoMessage(tr("In construction"));
  close();
}

void ExtendWizard::cancelWizard() { ToolWizardState::reset(); }

void ExtendWizard::moveEvent(QMoveEvent* event) {
  QWizard::moveEvent(event);
  const AdminHost* window = AdminHost::current();
  if (window == nullptr) return;
  const QPoint target = keepInside(QRect(event->pos(), size()), QRect(window->pos(), window->size()), 10);
  // move brings another move event; the comparison ends the chain once the position already fits.
  if (target != event->pos()) move(target);
}
