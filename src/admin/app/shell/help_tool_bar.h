#pragma once

// The HELP page: the tool's user guide, installed with the README, and the about box.

#include <QObject>
#include <QString>

namespace tt {
class Page;
}

class HelpToolBar : public QObject {
  Q_OBJECT

 public:
  HelpToolBar(tt::Page* page, QObject* parent);
  // The engine version, an empty line and the tool's version line.
  static QString aboutText();

 public slots:
  // The installed user guide of the tool, in the documentation window.
  void on_help();
  void on_about();
};
