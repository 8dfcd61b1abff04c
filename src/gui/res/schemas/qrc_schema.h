#pragma once

// An XML Schema carried as a resource of the programs, and the check of documents against it.
// Schemas come only from "qrc:" addresses, so validation never reads the disk or the network, and
// a document with a document type declaration is refused before its content is looked at.

#include <QByteArray>
#include <QString>
#include <memory>

class QrcSchema {
 public:
  // Loads the schema at `url`; any address but "qrc:" leaves the schema invalid.
  explicit QrcSchema(const QString& url);
  ~QrcSchema();
  QrcSchema(const QrcSchema&) = delete;
  QrcSchema& operator=(const QrcSchema&) = delete;

  bool isValid() const;
  // True when `document` conforms; otherwise `error` (may be null) receives the first reason.
  // `documentUrl` names the document in the reasons.
  bool validate(const QByteArray& document, const QString& documentUrl, QString* error = nullptr) const;
  // The same for the file at `path` (false when it cannot be read).
  bool validateFile(const QString& path, QString* error = nullptr) const;

 private:
  struct Parsed;
  std::unique_ptr<Parsed> parsed_;
};
