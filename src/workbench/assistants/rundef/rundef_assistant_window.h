#pragma once

// The RUNDEF assistant: the form of a run definition in the assistants' window. Save composes the
// command, hands it to the program editor and closes the window; a value the command cannot carry
// is refused with a message and the window stays.

#include <QString>

#include "basis_assistant_window.h"

class RundefCentralWidget;

class RundefAssistantWindow : public BasisAssistantWindow {
  Q_OBJECT

 public:
  // `commandText`: a selected RUNDEF with its white space simplified, or empty for a new one.
  explicit RundefAssistantWindow(const QString& commandText, QWidget* parent = nullptr);

  RundefCentralWidget* centralForm() const { return form_; }

 public slots:
  void save() override;

 signals:
  // The command and one more line feed; also announced as the frame's saveAssistant.
  void saveRundef(QString text);

 protected:
  void retranslate() override;

 private:
  // The window's place among those of its kind made in this run, shown in its title.
  int number_ = 0;
  RundefCentralWidget* form_ = nullptr;
};
