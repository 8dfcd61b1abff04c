#pragma once

// The first run's language question.

#include <QInputDialog>
#include <QString>

class SelectorLanguageDlg : public QInputDialog {
  Q_OBJECT

 public:
  // "Admin_es", "Admin_pt" or "Admin_fr" for those choices; "Admin_en" for English and for a
  // cancelled question.
  static QString getLanguage(QWidget* parent);
};
