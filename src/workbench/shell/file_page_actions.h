#pragma once

// What the File page's buttons and menus do: new and existing programs, execute sets, selections
// and map compositions opened in their windows, and the open project's four recent lists kept up
// to date. The ribbon is rebuilt after every change, but the windows opened here live on and
// report their saved files later, so the actions belong to the work area, not to the page.

#include <QObject>
#include <QString>
#include <QStringList>

class ProgramWindowFrame;
class QMdiArea;
class VortabxSelectorFile;

class FilePageActions : public QObject {
  Q_OBJECT

 public:
  // The actions of `area`, made on first use.
  static FilePageActions* of(QMdiArea* area);

 signals:
  // A recent list changed: the ribbon shows it again.
  void openedFile();

 public slots:
  void newCommandSet();
  void newExecuteSet();
  void newSelection();
  void newMaps();
  void tableStylesClick();
  void graphStylesClick();
  void openCommandSet();
  void openExecuteSet();
  void openSelection();
  void openMap();
  void progFileSelected(const QString& path);
  void executeFileSelected(const QString& path);
  void selFileSelected(const QString& path);
  void mapFileSelected(const QString& path);
  // Entry `i` of a recent menu listing `files`; with none listed, the file is chosen first.
  void commandFile(const QStringList& files, int i);
  void executeCommandFile(const QStringList& files, int i);
  void selectionFile(const QStringList& files, int i);
  void mapFile(const QStringList& files, int i);
  void savedCommandClosed(const QString& path);
  void savedExecuteClosed(const QString& path);
  void savedSelectionClosed(const QString& path);
  void mapEvent();

 private:
  explicit FilePageActions(QMdiArea* area);

  void showProgram(ProgramWindowFrame* window, void (FilePageActions::*onSaved)(const QString&));
  void openProgram(const QString& path);
  void openExecuteSetWindow(const QString& path);
  // A program or execute set chosen with the dialog (dictionary alone) or the project chooser.
  void chooseProgram(void (FilePageActions::*chosen)(const QString&));
  // The project's file chooser over the folders of one kind, shown; its choice goes to `chosen`.
  VortabxSelectorFile* showProjectChooser(const QString& filter, void (FilePageActions::*chosen)(const QString&),
                                          const QStringList& labels, const QStringList& locations, const QString& kind);
  // True when the file is a selection; the builder is shown unless the dictionary cannot make one.
  bool openSelectionFile(const QString& path);
  void openMapViewer(const QString& path);
  // At most one viewer stays in the work area.
  void closeMapViewers();

  QMdiArea* area_;
};
