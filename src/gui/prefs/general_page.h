#pragma once

// The first preferences page: the interface language, the length of the recent-file lists and
// the return to the initial preference values. What these change belongs to each program.

#include <QComboBox>
#include <QSpinBox>

#include "prefs/form_page.h"

// The program's side of the General page.
class GeneralPageBinding {
 public:
  GeneralPageBinding() = default;
  GeneralPageBinding(const GeneralPageBinding&) = delete;
  GeneralPageBinding& operator=(const GeneralPageBinding&) = delete;
  virtual ~GeneralPageBinding();

  // The in-memory language code.
  virtual QString language() = 0;
  // Loads and installs the code's translation; true when it loaded.
  virtual bool loadTranslation(const QString& code) = 0;
  // Keeps the code as the language and stores it.
  virtual void storeLanguage(const QString& code) = 0;
  // The stored maximum of the recent-file lists.
  virtual int maxLastFiles() = 0;
  virtual void storeMaxLastFiles(int value) = 0;
  // Every preference value back to its initial one.
  virtual void resetDefaults() = 0;
};

class GeneralPage : public FormPage {
  Q_OBJECT

 public:
  // `binding` is not owned and outlives the page.
  explicit GeneralPage(GeneralPageBinding& binding, QWidget* parent = nullptr);

  // "English" for "Process_en" and so on; empty for an unknown code.
  static QString languageName(const QString& code);
  // "Process_es" for "Español" and so on; "Process_en" for every other text.
  static QString languageCode(const QString& name);

 signals:
  // A status message, with the busy state it begins or ends.
  void busy(const QString& message, bool busy);

 protected:
  // A page of the program's own controls; it holds "cbLanguage", "sbMaxLastFiles" and
  // "pbInitialSettings" among them.
  GeneralPage(GeneralPageBinding& binding, const QList<FormTab>& tabs, QWidget* parent);

 public slots:
  void onLanguageChanged(const QString& text);
  void onMaxLastFilesValueChanged(int value);
  void onInitialSettings();

 private:
  GeneralPageBinding& binding_;
  QComboBox* cbLanguage_;
  QSpinBox* sbMaxLastFiles_;
};
