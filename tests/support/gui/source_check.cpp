/*
 * Walks a source tree and reports lines that match a pattern of direct prompt calls. Each file is
 * read line by line, cut at its first "//" and matched, and the findings come back as text for a
 * test to print.
 */
#include "source_check.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTextStream>

namespace vortest::gui {

namespace {

// Compiled once, on first use, and shared by all lines checked.
const QRegularExpression& forbidden() {
  static const QRegularExpression pattern(
      "QMessageBox::(information|warning|critical|question|about|aboutQt)\\s*\\("
      "|QFileDialog::get\\w+\\s*\\("
      "|QInputDialog::get\\w+\\s*\\("
      "|QFontDialog::getFont\\s*\\("
      "|QColorDialog::getColor\\s*\\("
      "|QDesktopServices::openUrl\\s*\\("
      "|QDialog::exec\\s*\\("
      // A dialog or box object run modally: "dialog.exec()", "box->exec()".
      "|\\w*([Dd]ialog|[Bb]ox|[Ww]izard)\\w*\\s*(\\.|->)\\s*exec\\s*\\(\\s*\\)");
  return pattern;
}

}  // namespace

QStringList forbiddenPromptCalls(const QString& root, const QString& allowed) {
  QStringList found;
  // The closing slash keeps the skip to the folder itself: "prompt/" does not cover a neighbour
  // such as "prompt_extra/".
  const QString skipped = QDir::cleanPath(root + "/" + allowed) + "/";
  QDirIterator it(root, {"*.cpp", "*.h", "*.hpp", "*.cc"}, QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString path = it.next();
    if (QDir::cleanPath(path).startsWith(skipped)) continue;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
      // An unreadable file counts as a finding, so it cannot pass unnoticed.
      found << path + ": cannot be read";
      continue;
    }
    QTextStream in(&file);
    in.setCodec("UTF-8");
    int number = 0;
    while (!in.atEnd()) {
      const QString line = in.readLine();
      ++number;
      const int comment = static_cast<int>(line.indexOf("//"));
      const QString code = comment < 0 ? line : line.left(comment);
      // The cut line is matched but the whole one reported; several calls on a line give one
      // entry.
      if (forbidden().match(code).hasMatch()) found << path + ":" + QString::number(number) + ": " + line.trimmed();
    }
  }
  return found;
}

}  // namespace vortest::gui
