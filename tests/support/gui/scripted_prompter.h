#pragma once

// The prompter of the GUI tests: records every prompt and answers it from a queue. An answer may
// check the request first; for `exec` it may fill the dialog's widgets. A prompt with no answer
// left fails the running test and gets Cancel or an empty answer.

#include <QDialog>
#include <QList>
#include <QUrl>
#include <QVariant>

#include <deque>
#include <functional>

#include "prompt/ui_prompter.h"

namespace vortest::gui {

struct RecordedPrompt {
  // "message", "about", "openFileName", "openFileNames", "saveFileName", "existingDirectory",
  // "item", "text", "integer", "doubleValue", "font", "color", "exec" or "openUrl".
  QString kind;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QString title;
  QString text;
  QString informativeText;
  Qt::TextFormat textFormat = Qt::AutoText;
  QMessageBox::StandardButtons buttons;
  QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
  QString styleSheet;
  QString filters;
  QString folder;
  QStringList items;
  QUrl url;
  QWidget* parent = nullptr;
};

class ScriptedPrompter : public UiPrompter {
 public:
  using Check = std::function<void(const RecordedPrompt&)>;
  using Fill = std::function<int(QDialog*)>;

  // The next answer: a QMessageBox::StandardButton for a message, a QString or QStringList for a
  // chooser or text, an int, a double, a QFont, a QColor, a bool for openUrl. A null QVariant
  // cancels an input prompt.
  void answer(const QVariant& value, Check check = {});
  // The next `exec`: `fill` sets the dialog's widgets and returns Accepted or Rejected.
  void answerDialog(Fill fill, Check check = {});

  const QList<RecordedPrompt>& prompts() const { return prompts_; }
  int answersLeft() const { return static_cast<int>(answers_.size()); }
  // Forgets the prompts seen and the answers not used.
  void reset();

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

 private:
  struct Answer {
    QVariant value;
    Fill fill;
    Check check;
  };
  // Records the prompt and takes the next answer (false when none is left: the test fails).
  bool take(const RecordedPrompt& prompt, Answer& answer);
  static RecordedPrompt filePrompt(const QString& kind, const PromptFile& request);

  QList<RecordedPrompt> prompts_;
  std::deque<Answer> answers_;
};

}  // namespace vortest::gui
