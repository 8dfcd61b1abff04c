#pragma once

// Writing a text file whose format fixes CR LF line ends, in the classic locale.

#include <QString>

#include <fstream>
#include <string>

#include "export_outcome.h"

class TextExport {
 public:
  explicit TextExport(const QString& path);

  bool opened() const { return stream.is_open(); }
  // Writes the text and CR LF.
  void line(const std::string& text);
  // Closes the file; the outcome names the path and the failure.
  ExportOutcome finish();

 private:
  QString path;
  std::ofstream stream;
};

// "&", "<" and ">" as the XML and HTML entity references, for element text. Unlike
// QString::toHtmlEscaped it leaves the double quote as it is, so that the XML files and the HTML
// of the PDF keep the bytes they have always been written with.
std::string escapeMarkup(const std::string& text);
