#pragma once

// One style-file field of the RUNDEF form: the line edit shows the path shortened to its width and
// keeps the whole path in its tool tip; only an empty entry or an existing file is accepted, and a
// refused entry brings back the last accepted path.

#include <QObject>
#include <QString>

class QLineEdit;

class StyleFileField : public QObject {
  Q_OBJECT

 public:
  // `hint` is the field's tool tip while it is empty; `refusal` the message for a missing file,
  // holding "%1" for the entry.
  StyleFileField(QLineEdit* edit, const QString& hint, const QString& refusal);

  // The whole path: the text, or the tool tip while the text is a shortened display.
  QString fullPath() const;
  QString acceptedPath() const { return accepted_; }
  QLineEdit* edit() const { return edit_; }

  // An entry chosen or read from a command: shown and remembered when the file exists, else the
  // message and the field stays as it was.
  void offer(const QString& path);
  // Fits the shown path to the field's width again.
  void refit();
  // New texts for the hint and the refusal, as a language change brings them; an empty field
  // shows the new hint, a field holding a path keeps the path in its tool tip.
  void setTexts(const QString& hint, const QString& refusal);

 public slots:
  void clear();

 private slots:
  void onTextEdited(const QString& text);
  void onEditingFinished();

 private:
  void show(const QString& path);

  QLineEdit* edit_ = nullptr;
  QString hint_;
  QString refusal_;
  QString accepted_;
  // Set while a refusal is shown: the message box takes the focus, which finishes editing again.
  bool checking_ = false;
};
