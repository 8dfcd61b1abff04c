#pragma once

// The error the library's importers raise: they throw a pointer to a new object, and whoever
// catches it (as QException* or std::exception* outside this library, which does not export the
// class) deletes it. what() gives the composed description in UTF-8.

#include <QByteArray>
#include <QException>
#include <QString>

class VpErrorManager : public QException {
 public:
  // Writes the description to the debug log.
  VpErrorManager(const QString& className, int code, const QString& message);
  // Writes nothing.
  VpErrorManager(const QString& className, int code);
  ~VpErrorManager() override;

  const char* what() const noexcept override;

  // "Class : ", "Error : " and "Message : " lines with the catalogue text and the message; the
  // bare message for code 2.
  QString errorText() const;
  // The catalogue text of the code.
  QString codeText() const;

 private:
  int code_;
  QString className_;
  QString message_;
  QByteArray what_;
};
