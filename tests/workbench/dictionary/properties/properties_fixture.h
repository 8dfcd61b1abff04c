#pragma once

// What the property panel tests share: a small dictionary of records and a main window with a
// "Dictionary" dock that receives the property docks.
//
// CENSUS (alias CEN) > HOUSE (alias HH; ROOMS alias NROOMS group BASIC)
//                    > PERSON (alias PERS; AGE alias EDAD group BASIC, SEX alias GENDER group DEMO)

#include <QPointer>
#include <QString>

#include <memory>

#include "tfrm_properties.h"
#include "tvp_entity.h"
#include "tvp_variable.h"

class MainWindow;
class QLineEdit;

namespace vortest::gui {

// Names, settings and resources as main has them.
void startProperties();

struct Census {
  Census();
  ~Census();

  TVpEntity root;
  TVpEntity* house = nullptr;
  TVpEntity* person = nullptr;
  TVpVariable* rooms = nullptr;
  TVpVariable* age = nullptr;
  TVpVariable* sex = nullptr;
};

// A variable record appended to `entity`.
TVpVariable* addVariable(TVpEntity& entity, const QString& name, const QString& alias, const QString& group);

// The census above, made the open dictionary's record tree, in a shown main window.
struct PropertiesWindow : Census {
  PropertiesWindow();
  ~PropertiesWindow();

  std::unique_ptr<MainWindow> window;
};

// A property panel on that window; its variable dock may own it, so it is held by QPointer.
struct PanelWindow : PropertiesWindow {
  PanelWindow();
  ~PanelWindow();

  TfrmProperties* operator->() const { return panel.data(); }
  QPointer<TfrmProperties> panel;
};

// Replaces the text of `field` by `text`, typed key by key.
void retype(QLineEdit* field, const QString& text);

}  // namespace vortest::gui
