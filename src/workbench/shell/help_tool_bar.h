#pragma once

// The Help page: the workbench's user guide, installed with the README, and the About box.

#include <QObject>
#include <QString>

namespace tt {
class Page;
}

class HelpToolBar : public QObject {
  Q_OBJECT

 public:
  explicit HelpToolBar(tt::Page* page);

  // The installed user guide of the workbench, in the documentation window.
  static void openHelp();

 private slots:
  void on_about();
  void on_help();
};
