#pragma once

// The preferences window: a column of page icons beside the page of the selected one. It has no
// OK or Cancel: the pages store every change at once.

#include <QDialog>
#include <QList>
#include <QListWidget>
#include <QStackedWidget>

#include "prefs/form_page.h"

class ConfigDialog : public QDialog {
  Q_OBJECT

 public:
  struct Page {
    const char* text;  // translated in the context "ConfigDialog"
    const char* icon;
    FormPage* widget;
  };

  // The pages in list order; the first is the General page, which translates itself again.
  // `title` is translated in the context "ConfigDialog", again at each change of language.
  explicit ConfigDialog(const QList<Page>& pages,
                        const char* title = QT_TRANSLATE_NOOP("ConfigDialog", "Vorx Preferences"));

  QListWidget* pageList() const { return contentsWidget_; }
  QStackedWidget* pageStack() const { return pagesWidget_; }

 signals:
  // A status message, with the busy state it begins or ends.
  void busy(const QString& message, bool busy);
  // Between the closing and the closed message: the program rebuilds what shows the language.
  void closing();
  void signalDecimalValueChanged(int value);

 public slots:
  void changePage(QListWidgetItem* current, QListWidgetItem* previous);
  void on_decimalValueChanged(int value);

 protected:
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void buildPageList();
  void retranslateUi();

  QList<Page> pages_;
  const char* title_;
  QListWidget* contentsWidget_;
  QStackedWidget* pagesWidget_;
};
