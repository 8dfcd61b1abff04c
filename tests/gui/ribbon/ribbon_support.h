#pragma once

// A ribbon laid out as the programs lay theirs out: a Home tab, two pages of groups with plain,
// split and menu-only buttons, and two corner actions.

#include <QAction>
#include <QMenu>
#include <QObject>

#include "forms/util_forms.h"
#include "ribbon/tab_toolbar.h"

struct SampleRibbon {
  // Owns the actions and menus, as a program's pages do: they outlive any one bar.
  QObject owner;
  QMenu* recent = new QMenu();
  QMenu* exports = new QMenu();
  QAction* open = UtilForms::defineQAction("Open", ":/icons/res/icons/48px-Open.png");
  QAction* save = UtilForms::defineQAction("Save", "");
  QAction* recentFiles = UtilForms::defineQAction("Recent", "");
  QAction* print = UtilForms::defineQAction("Print", ":/icons/res/icons/48px-Placeholder.png");
  QAction* preferences = UtilForms::defineQAction("", ":/icons/res/icons/48px-Placeholder.png");
  QAction* mode = new QAction("M");

  SampleRibbon() {
    for (QAction* a : {open, save, recentFiles, print, preferences, mode}) a->setParent(&owner);
    recent->addAction("/data/census.dicx");
    exports->addAction("CSV");
    recentFiles->setEnabled(false);
  }
  ~SampleRibbon() {
    delete recent;
    delete exports;
  }

  // The pages " Home ", " Project ", "  Dictionary  ", the Home tab special, page 1 selected.
  void fill(tt::TabToolbar& bar) {
    bar.setStyleName("Kool");
    bar.addPage(" Home ");
    tt::Group* files = bar.addPage(" Project ")->addGroup("");
    files->addAction(QToolButton::DelayedPopup, open);
    files->addAction(QToolButton::MenuButtonPopup, save, exports);
    files->addAction(QToolButton::InstantPopup, recentFiles, recent);
    bar.addPage("  Dictionary  ")->addGroup("")->addAction(QToolButton::DelayedPopup, print);
    bar.setSpecialTabEnabled(true);
    bar.addCornerAction(preferences);
    bar.addCornerAction(mode);
  }
};
