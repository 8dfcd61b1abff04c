#pragma once

// The translators of one interface language: the program's own catalogue, vorxgui's catalogue and
// Qt's own texts (standard buttons, file dialogs, message boxes), installed together.

#include <QLocale>
#include <QString>
#include <QTranslator>

class InterfaceTranslation {
 public:
  // Loads the program's catalogue ":/i18n/<catalogue>" ("Process_es", "Admin_fr" …) and, for the
  // language after its last "_", ":/i18n/vorxgui_<language>" and Qt's "qtbase_<language>" from
  // Qt's translations folder. When the program's catalogue loads, the three replace whatever this
  // object installed before (the program's searched first), the engine's messages switch to the
  // language and true is answered; otherwise nothing is installed and the texts and the engine's
  // messages fall back to the built-in English.
  bool install(const QString& catalogue);
  // Loads the program's catalogue only, without installing anything; true when it loaded.
  bool load(const QString& catalogue);

  // "es" for "Process_es"; the whole text when it has no "_".
  static QString languageOf(const QString& catalogue);

  // How the language installed last writes numbers, dates and the like: the locale of its code
  // ("es", "fr", "pt"), English (United States) while none is installed or after a catalogue that
  // did not load. Only what is shown takes it; the program keeps the C locale for the numbers it
  // reads and writes in files.
  static QLocale interfaceLocale();

 private:
  QTranslator program_;
  QTranslator gui_;
  QTranslator qt_;
};
