#pragma once

// The drop-down menus of the ribbon's buttons: menus of recently used files, which also offer New
// and Open, and fixed menus of choices. They only emit signals; the pages decide what a choice does.

#include <QMenu>
#include <QStringList>

#include "builders/tool_tip_button_menu.h"

class QAction;
class QSignalMapper;

// The workbench's limit of listed recent files: the setting "maxLastFiles", 10 when absent.
int recentFilesLimit();

// Recent dictionaries that still exist, the missing ones dropped from the stored list.
class OpenDictionaryButtonMenu : public ToolTipButtonMenu {
  Q_OBJECT

 public:
  // `stored` is the stored list split at every "*", its final empty part included.
  OpenDictionaryButtonMenu(QWidget* parent, const QStringList& stored);

 signals:
  void optionClicked(int i);
  void dictionarySelected(QString dictionaryPath);

 private slots:
  void on_optionClick(int i);

 private:
  QStringList files_;
};

// The shared part of the menus of recent programs, execute sets, selections and maps: the first
// entries of the project's list, then New and Open.
class RecentFileMenu : public ToolTipButtonMenu {
  Q_OBJECT

 public:
  RecentFileMenu(QWidget* parent, const QStringList& paths);
  QStringList fileList() const override { return files_; }

 signals:
  void optionClicked(int i);

 protected:
  QAction* newAction_;
  QAction* openAction_;

 private slots:
  void on_optionClick(int i);

 private:
  QStringList files_;
  QSignalMapper* mapper_;
};

class ProgramsButtonMenu : public RecentFileMenu {
  Q_OBJECT

 public:
  ProgramsButtonMenu(QWidget* parent, const QStringList& paths);

 signals:
  void newCommandSet();
  void openCommandSet();
};

class ExecuteButtonMenu : public RecentFileMenu {
  Q_OBJECT

 public:
  ExecuteButtonMenu(QWidget* parent, const QStringList& paths);

 signals:
  void newExecuteSet();
  void openExecuteSet();
};

class SelectionsButtonMenu : public RecentFileMenu {
  Q_OBJECT

 public:
  SelectionsButtonMenu(QWidget* parent, const QStringList& paths);

 signals:
  void newSelection();
  void openSelection();
};

class MapsButtonMenu : public RecentFileMenu {
  Q_OBJECT

 public:
  MapsButtonMenu(QWidget* parent, const QStringList& paths);

 signals:
  void newMap();
  void openMap();
};

class NewFileButtonMenu : public QMenu {
  Q_OBJECT

 public:
  explicit NewFileButtonMenu(QWidget* parent);

 signals:
  void newCommandSet();
  void newExecuteSet();
  void newSelection();
  void mapComposition();
};

class ExistingFileButtonMenu : public QMenu {
  Q_OBJECT

 public:
  explicit ExistingFileButtonMenu(QWidget* parent);

 signals:
  void openCommandSet();
  void openExecuteSet();
  void openSelection();
  void openMap();
};

class TableStylesButtonMenu : public QMenu {
  Q_OBJECT

 public:
  explicit TableStylesButtonMenu(QWidget* parent);
};

class GraphStylesButtonMenu : public QMenu {
  Q_OBJECT

 public:
  explicit GraphStylesButtonMenu(QWidget* parent);
};

class FunctionsButtonMenu : public QMenu {
  Q_OBJECT

 public:
  explicit FunctionsButtonMenu(QWidget* parent);

 signals:
  void average();
  void median();
  void maximum();
  void minimum();
};

class NewProjectButtonMenu : public QMenu {
  Q_OBJECT

 public:
  explicit NewProjectButtonMenu(QWidget* parent);

 signals:
  void custom();
  void standard();
  void wizard();
};
