#pragma once

// The TOOLS page: the database tools and wizards. Extend and Download first choose the dictionary
// file their wizard works on.

#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

#include "append_window.h"
#include "consolidate_window.h"
#include "convert_window.h"
#include "down_load_wizard.h"
#include "extend_wizard.h"
#include "filedialog/vortab_file_dialog.h"
#include "merge_window.h"
#include "split_dialog.h"

namespace tt {
class Page;
}
class MainWindow;
class QMenu;

class ToolsToolBar : public QObject {
  Q_OBJECT

 public:
  // `window` runs the conversions and holds the tool windows; without one the Convert button has
  // no menu and the tool windows stand alone.
  ToolsToolBar(tt::Page* page, QObject* parent, MainWindow* window = nullptr);

  // The dictionary file of Extend and Download, or null when none or one of another type was chosen.
  static std::unique_ptr<VortabFileDialog> chooseDictionary();

  // The newest window of each kind, while it is open.
  ConvertWindow* convertWindow() const { return convert_; }
  // The menu of the Convert button: the ten dictionary and database conversions.
  QMenu* conversionsMenu() const { return convertMenu_; }
  ExtendWizard* extendWizard() const { return extend_; }
  DownLoadWizard* downloadWizard() const { return download_; }

 public slots:
  void on_showConvert();
  void on_showConsolidate();
  void on_showExtend();
  void on_showMerge();
  void on_showDownload();
  void on_showSplit();
  void on_showAppend();

 private:
  QMenu* buildConversionsMenu();

  MainWindow* window_;
  QMenu* convertMenu_ = nullptr;
  // The last dictionary file chosen; the wizard it was handed to owns it.
  QPointer<VortabFileDialog> dialog_;
  QPointer<ConvertWindow> convert_;
  QPointer<ConsolidateWindow> consolidate_;
  QPointer<ExtendWizard> extend_;
  QPointer<MergeWindow> merge_;
  QPointer<DownLoadWizard> download_;
  QPointer<SplitDialog> split_;
  QPointer<AppendWindow> append_;
};
