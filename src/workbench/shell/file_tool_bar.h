#pragma once

// The File page: new and existing programs, execute sets, selections and map compositions, the
// open project's recent ones under their buttons, table and graph styles, and the chart button.

#include <QStringList>
#include <QWidget>

class ExecuteButtonMenu;
class ExistingFileButtonMenu;
class GraphStylesButtonMenu;
class MapsButtonMenu;
class NewFileButtonMenu;
class ProgramsButtonMenu;
class QAction;
class QMdiArea;
class SelectionsButtonMenu;
class TableStylesButtonMenu;
namespace tt {
class Page;
}

class FileToolBar : public QWidget {
  Q_OBJECT

 public:
  FileToolBar(tt::Page* page, QMdiArea* area, const QStringList& programs, const QStringList& executers,
              QStringList selections, QStringList maps, bool enabled);

  QAction* graphicsButton() const { return graphics_; }

 signals:
  void openedFile();

 private:
  QMdiArea* area_;
  NewFileButtonMenu* newMenu_;
  ExistingFileButtonMenu* existingMenu_;
  ProgramsButtonMenu* programsMenu_;
  ExecuteButtonMenu* executeMenu_;
  SelectionsButtonMenu* selectionsMenu_;
  MapsButtonMenu* mapsMenu_;
  TableStylesButtonMenu* tableStylesMenu_;
  GraphStylesButtonMenu* graphStylesMenu_;
  QAction* graphics_;
};
