/*
 * Builds the records and windows that the panel tests run on. A census fills its tree from the
 * root down, since each child takes its level and entity name from its parent. The window then
 * makes that tree the program's shared root entity, and the panel is created on the window.
 * Teardown runs the other way, so the records outlive both.
 */
#include "properties_fixture.h"

#include <QCoreApplication>
#include <QDockWidget>
#include <QLabel>
#include <QLineEdit>
#include <QtTest/QtTest>

#include "main_window.h"
#include "settings_resources.h"
#include "shell_resources.h"
#include "tfrm_properties.h"
#include "tfrm_project.h"
#include "workbench_settings.h"

namespace vortest::gui {

void startProperties() {
  QCoreApplication::setOrganizationName("Ostrel");
  QCoreApplication::setApplicationName("VorXProcess");
  installWorkbenchSettings();
  vorxsettings::initResources();
  vorxshell::initResources();
}

namespace {

TVpEntity* addEntity(TVpEntity& parent, const QString& name, const QString& alias) {
  auto* entity = new TVpEntity();
  entity->setName(name);
  entity->setAlias(alias);
  entity->setLevel(parent.getLevel() + 1);
  entity->setParent(parent.getName());
  parent.getChildren()->append(entity);
  return entity;
}

}  // namespace

TVpVariable* addVariable(TVpEntity& entity, const QString& name, const QString& alias, const QString& group) {
  auto* variable = new TVpVariable();
  variable->setName(name);
  variable->setAlias(alias);
  variable->setGroup(group);
  variable->setEntityName(entity.getName());
  variable->setFullName(entity.getName() + "." + name);
  variable->setOwner(&entity);
  entity.getVariables()->append(variable);
  return variable;
}

Census::Census() {
  root.setName("CENSUS");
  root.setAlias("CEN");
  root.setLevel(1);
  house = addEntity(root, "HOUSE", "HH");
  person = addEntity(root, "PERSON", "PERS");
  rooms = addVariable(*house, "ROOMS", "NROOMS", "BASIC");
  age = addVariable(*person, "AGE", "EDAD", "BASIC");
  sex = addVariable(*person, "SEX", "GENDER", "DEMO");
}

Census::~Census() = default;

PropertiesWindow::PropertiesWindow() {
  // The root is static state of TfrmProject, so one such window at a time can be in use.
  TfrmProject::setRootEntity(&root);
  window = std::make_unique<MainWindow>();
  auto* dock = new QDockWidget("Dictionary");
  dock->setObjectName("Dictionary");
  dock->setWidget(new QLabel("tree"));
  dock->setMinimumWidth(300);
  window->addLeftDockWidget(dock);
  window->resize(900, 700);
  window->show();
  QVERIFY(QTest::qWaitForWindowExposed(window.get()));
}

// This body runs before the window and the census are destroyed, so the shared root never points
// at dead records.
PropertiesWindow::~PropertiesWindow() { TfrmProject::setRootEntity(nullptr); }

PanelWindow::PanelWindow() : panel(new TfrmProperties(window.get())) {}

// If a dock has already deleted the panel, the QPointer is null and the delete does nothing.
PanelWindow::~PanelWindow() { delete panel.data(); }

void retype(QLineEdit* field, const QString& text) {
  field->clear();
  QTest::keyClicks(field, text);
}

}  // namespace vortest::gui
