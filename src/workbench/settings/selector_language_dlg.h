#pragma once

// The first-start question for the interface language.

#include <QInputDialog>
#include <QString>

class SelectorLanguageDlg : public QInputDialog {
  Q_OBJECT

 public:
  using QInputDialog::QInputDialog;

  // The translation code of the chosen language; "Process_en" when the user cancels.
  QString getLanguage(QWidget* parent);
};
