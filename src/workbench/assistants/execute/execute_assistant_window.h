#pragma once

// The EXECUTE assistant: the program to call and its parameters in the assistants' window. Save
// checks the program, composes the command, hands it to the program editor and closes the window.

#include <QString>

#include "basis_assistant_window.h"

class ExecuteCentralWidget;

class ExecuteAssistantWindow : public BasisAssistantWindow {
  Q_OBJECT

 public:
  // `commandText`: a selected EXECUTE with its white space simplified, or empty for a new one. With
  // a dictionary open, the window is valid for an empty text, or when the text's program exists
  // and its parameters read.
  explicit ExecuteAssistantWindow(const QString& commandText, QWidget* parent = nullptr);

  ExecuteCentralWidget* centralForm() const { return form_; }

 public slots:
  void save() override;

 signals:
  // The command, without a line end; also announced as the frame's saveAssistant.
  void saveExecute(QString text);

 protected:
  void retranslate() override;

 private:
  // The window's place among those of its kind made in this run, shown in its title.
  int number_ = 0;
  ExecuteCentralWidget* form_ = nullptr;
};
