#pragma once

// The TOOLS page: the database tools and wizards. Their windows come with their own issues; until
// then the Extend and Download buttons only choose and check the dictionary file.

#include <QObject>
#include <QString>

#include <memory>

#include "filedialog/vortab_file_dialog.h"

namespace tt {
class Page;
}

class ToolsToolBar : public QObject {
  Q_OBJECT

 public:
  ToolsToolBar(tt::Page* page, QObject* parent);

  // The dictionary file of Extend and Download, or null when none or one of another type was chosen.
  static std::unique_ptr<VortabFileDialog> chooseDictionary();
  // True for a file whose complete suffix is "dicx" or "vxdb", in any case.
  static bool isDictionaryFile(const QString& completeSuffix);

 public slots:
  void on_showConvert();
  void on_showConsolidate();
  void on_showExtend();
  void on_showMerge();
  void on_showDownload();
  void on_showSplit();
  void on_showAppend();

 private:
  std::unique_ptr<VortabFileDialog> dialog_;
};
