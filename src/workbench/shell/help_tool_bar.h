#pragma once

// The Help page: the online help in the interface language, and the About box.

#include <QObject>
#include <QString>

namespace tt {
class Page;
}

class HelpToolBar : public QObject {
  Q_OBJECT

 public:
  explicit HelpToolBar(tt::Page* page);

  // The help address for an interface language: the Spanish page for "Process_es", the English
  // one for every other code; both are application settings.
  static QString helpAddress(const QString& language);

 private slots:
  void on_about();
  void on_help();
};
