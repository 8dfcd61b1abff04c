#pragma once

// The one way the programs ask the user anything. Program code goes through uiPrompter(); tests
// install a scripted prompter that records each request and answers it.

#include <QColor>
#include <QFileDialog>
#include <QFont>
#include <QLineEdit>
#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <QUrl>

class QDialog;
class QWidget;

// A message box.
struct PromptMessage {
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QString title;
  QString text;
  QString informativeText;
  Qt::TextFormat textFormat = Qt::AutoText;
  QMessageBox::StandardButtons buttons = QMessageBox::Ok;
  QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
  QWidget* parent = nullptr;
  // Applied to the box before it shows (the standard boxes give their labels a minimum height).
  QString styleSheet;
};

// A file or folder chooser.
struct PromptFile {
  QWidget* parent = nullptr;
  QString caption;
  QString folder;
  QString filters;
  // In: the filter shown first; out: the filter the user chose. May be null.
  QString* selectedFilter = nullptr;
};

// A small input box for one value.
struct PromptInput {
  QWidget* parent = nullptr;
  QString title;
  QString label;
};

class UiPrompter {
 public:
  UiPrompter() = default;
  UiPrompter(const UiPrompter&) = delete;
  UiPrompter& operator=(const UiPrompter&) = delete;
  virtual ~UiPrompter();

  // The button that closed the box (Cancel or NoButton when it was closed otherwise).
  virtual QMessageBox::StandardButton message(const PromptMessage& request) = 0;
  virtual void about(QWidget* parent, const QString& title, const QString& text) = 0;
  // Empty answers mean the user cancelled.
  virtual QString openFileName(const PromptFile& request) = 0;
  virtual QStringList openFileNames(const PromptFile& request) = 0;
  virtual QString saveFileName(const PromptFile& request) = 0;
  virtual QString existingDirectory(const PromptFile& request) = 0;
  // `ok` (may be null) tells whether the user accepted.
  virtual QString item(const PromptInput& request, const QStringList& items, int current, bool editable, bool* ok) = 0;
  virtual QString text(const PromptInput& request, QLineEdit::EchoMode echo, const QString& value, bool* ok) = 0;
  virtual int integer(const PromptInput& request, int value, int minimum, int maximum, int step, bool* ok) = 0;
  virtual double doubleValue(const PromptInput& request, double value, double minimum, double maximum, int decimals,
                             bool* ok) = 0;
  virtual QFont font(bool* ok, const QFont& initial, QWidget* parent, const QString& title) = 0;
  // An invalid colour when the user cancelled.
  virtual QColor color(const QColor& initial, QWidget* parent, const QString& title) = 0;
  // Runs a modal dialog of our own (print dialogs included): QDialog::Accepted or Rejected.
  virtual int exec(QDialog* dialog) = 0;
  // Opens an http or https address in the desktop's browser; other schemes are refused (false).
  virtual bool openUrl(const QUrl& url) = 0;
};

// Shows the real Qt widgets.
class QtUiPrompter : public UiPrompter {
 public:
  QMessageBox::StandardButton message(const PromptMessage& request) override;
  void about(QWidget* parent, const QString& title, const QString& text) override;
  QString openFileName(const PromptFile& request) override;
  QStringList openFileNames(const PromptFile& request) override;
  QString saveFileName(const PromptFile& request) override;
  QString existingDirectory(const PromptFile& request) override;
  QString item(const PromptInput& request, const QStringList& items, int current, bool editable, bool* ok) override;
  QString text(const PromptInput& request, QLineEdit::EchoMode echo, const QString& value, bool* ok) override;
  int integer(const PromptInput& request, int value, int minimum, int maximum, int step, bool* ok) override;
  double doubleValue(const PromptInput& request, double value, double minimum, double maximum, int decimals,
                     bool* ok) override;
  QFont font(bool* ok, const QFont& initial, QWidget* parent, const QString& title) override;
  QColor color(const QColor& initial, QWidget* parent, const QString& title) override;
  int exec(QDialog* dialog) override;
  bool openUrl(const QUrl& url) override;
};

// True for the addresses openUrl may open: http and https.
bool isWebUrl(const QUrl& url);

// The installed prompter; a QtUiPrompter until another one is installed.
UiPrompter& uiPrompter();
// Installs `prompter` (not owned; it must outlive its use). Null restores the default.
void installUiPrompter(UiPrompter* prompter);
