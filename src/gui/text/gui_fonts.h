#pragma once

// The fonts the programs draw and measure with. Font names stored in settings and files stay as
// given; only drawing maps the families the programs were designed for onto the DejaVu faces the
// programs carry in their resources, so that a document or a picture looks the same whatever
// else a machine has installed.

#include <QFont>
#include <QString>
#include <QStringList>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

#include <vector>

class GuiFonts {
 public:
  // "Arial", "Helvetica" and "Tahoma" draw as "DejaVu Sans", "Courier New" as "DejaVu Sans Mono",
  // "Times" and "Times New Roman" as "DejaVu Serif"; other families stay as they are.
  static QString family(const QString& name) {
    const QString lower = name.trimmed().toLower();
    if (lower == "arial" || lower == "helvetica" || lower == "tahoma") return sansFamily();
    if (lower == "courier new") return fixedFamily();
    if (lower == "times" || lower == "times new roman") return serifFamily();
    return name;
  }
  static QFont font(const QString& name, int pointSize) { return QFont(family(name), pointSize); }
  static QFont sans(int pointSize) { return QFont(sansFamily(), pointSize); }
  static QFont fixed(int pointSize) { return QFont(fixedFamily(), pointSize); }
  static QString sansFamily() { return QStringLiteral("DejaVu Sans"); }
  static QString fixedFamily() { return QStringLiteral("DejaVu Sans Mono"); }
  static QString serifFamily() { return QStringLiteral("DejaVu Serif"); }

  // Maps every family a rich-text document names (its default font, its blocks and its runs of
  // text) before the document is drawn; markup keeps the names it was written with.
  static void mapFamilies(QTextDocument& document) {
    // A document without a font of its own draws with the application's, which is whatever the
    // machine's fontconfig calls its sans-serif face: ours stands in for it.
    QFont base = document.defaultFont();
    base.setFamily((base.resolve() & QFont::FamilyResolved) ? family(base.family()) : sansFamily());
    document.setDefaultFont(base);
    // Collected first: setting a format may merge fragments and so end an iteration over them.
    struct Run {
      int position;
      int length;  // -1: the block's own format, which sizes an empty line
      QTextCharFormat format;
    };
    std::vector<Run> runs;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
      QTextCharFormat blockFormat = block.charFormat();
      if (mapFormat(blockFormat)) runs.push_back({block.position(), -1, blockFormat});
      for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
        QTextCharFormat format = it.fragment().charFormat();
        if (mapFormat(format)) runs.push_back({it.fragment().position(), it.fragment().length(), format});
      }
    }
    QTextCursor cursor(&document);
    for (const Run& run : runs) {
      cursor.setPosition(run.position);
      if (run.length < 0) {
        cursor.setBlockCharFormat(run.format);
        continue;
      }
      cursor.setPosition(run.position + run.length, QTextCursor::KeepAnchor);
      cursor.setCharFormat(run.format);
    }
  }

 private:
  static bool mapFormat(QTextCharFormat& format) {
    bool changed = false;
    if (format.hasProperty(QTextFormat::FontFamily)) {
      const QString mapped = family(format.fontFamily());
      changed = mapped != format.fontFamily();
      format.setFontFamily(mapped);
    }
    if (format.hasProperty(QTextFormat::FontFamilies)) {
      QStringList families = format.fontFamilies().toStringList();
      for (QString& name : families) {
        const QString mapped = family(name);
        changed = changed || mapped != name;
        name = mapped;
      }
      format.setFontFamilies(families);
    }
    return changed;
  }
};
