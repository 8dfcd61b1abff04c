/*
 * Sets up the wizard's window and its four pages, and clears the creation state at the end. Cancel
 * and Finish both go through clearCreation, which drops the shared configuration and then resets
 * the marks from the root entity down. While a current AdminHost exists, each move is checked
 * against its rectangle and corrected to the position keepInside returns.
 */
#include "runcreation.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QMoveEvent>
#include <QScreen>

#include "business/admin_globals.h"
#include "keep_inside.h"
#include "creation_entities.h"
#include "admin_host.h"
#include "forms/screen_fit.h"
#include "model/tvp_entity.h"
#include "run_create_data_source_page.h"
#include "report_create_bdd.h"  // completes the finish page's report pointer
#include "run_create_finish_page.h"
#include "run_create_select_variables_page.h"
#include "runcreate_db_parameters.h"
#include "wizard_slot_guard.h"

Runcreation::Runcreation(QWidget* parent) : QWizard(parent) {
  setObjectName("Runcreation");
  setWindowFlags(Qt::WindowCloseButtonHint);
  setModal(true);
  setGeometry(0, 0, 650, 600);
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    QRect frame = geometry();
    // Centred on the work area, which the desktop's panels leave free.
    frame.moveCenter(screen->availableGeometry().center());
    move(frame.topLeft());
  }
  // QWizard by default starts at the lowest page id and goes on to the next higher one, so the
  // PageId values set the order of the pages unless a page overrides nextId.
  setPage(ParametersPage, new RuncreateDbParameters(this));
  setPage(DataSourcePage, new RunCreateDataSourcePage(this));
  setPage(VariablesPage, new RunCreateSelectVariablesPage(this));
  setPage(FinishPage, new RunCreateFinishPage(this));
  setWindowTitle(tr("Database Generation"));
  // Tied to the button and not to reject(), which closing the window also reaches; that way of
  // leaving keeps the configuration and the marks.
  connect(button(QWizard::CancelButton), &QAbstractButton::clicked, this, &Runcreation::cancelWizard);
  vorxgui::keepOnScreen(this);
}

void Runcreation::resetMarks(TVpEntity* entity) {
  if (entity == nullptr) return;
  entity->setCompound(false);
  entity->setSequence(false);
  entity->setRecType(QString());
  if (entity->getVariables() != nullptr) {
    for (TVpVariable* variable : *entity->getVariables()) {
      variable->setLevel(1);
      variable->setChecked(0);
    }
  }
  if (entity->getChildren() != nullptr)
    for (TVpEntity* child : *entity->getChildren()) resetMarks(child);
}

void Runcreation::clearCreation() {
  // Nothing keeps the configuration but the application state: it goes with the wizard's end.
  Config* config = AdminGlobals::getConfigCreation();
  // Cleared before the object is freed, so that the state never holds a dangling pointer.
  AdminGlobals::setConfigCreation(nullptr);
  freeConfig(config);
  resetMarks(AdminGlobals::getRootEntity());
}

void Runcreation::cancelWizard() { guardedSlot(clearCreation); }

// guardedSlot ends a std::exception with a message, so the wizard still closes when the clearing
// fails.
void Runcreation::accept() {
  guardedSlot(clearCreation);
  QWizard::accept();
}

void Runcreation::moveEvent(QMoveEvent* event) {
  QWizard::moveEvent(event);
  const AdminHost* window = AdminHost::current();
  if (window == nullptr) return;
  const QPoint target = keepInside(QRect(event->pos(), size()), QRect(window->pos(), window->size()), 10);
  // move raises another moveEvent; the comparison ends the chain once keepInside returns the
  // position it was given.
  if (target != event->pos()) move(target);
}
