/*
 * Supplies the labels and the list of sources that the window, workbook and documents share. Texts
 * are translated at each call, so they follow the language in force then. creationSourceLines
 * fixes order and labels once, and creationSourcesHtml turns that same list into a table.
 */
#include "report_creation_sources.h"

#include <QDir>
#include <QPair>
#include <QStringList>

QStringList CreationReportTexts::timesHeadings() { return {tr("Date"), tr("Start"), tr("End"), tr("Duration"), tr("State")}; }

QString CreationReportTexts::success() { return tr("Created successfully"); }

// The angle brackets belong to the text, so it has to be escaped before it goes into HTML.
QString CreationReportTexts::virtualFile() { return tr("<virtual>"); }

QString CreationReportTexts::savedIn() { return tr("Creation report saved in"); }

// Positions match the dataset's fields 0 to 5.
QStringList CreationReportTexts::columnTitles() {
  return {tr("Number"),   tr("Entity/Variable"), tr("Registers/Valid values"),
          tr("No apply"), tr("Invalid"),         tr("Pointer/Data File/Filter")};
}

// Only paths get native separators, C:/data becoming C:\data on Windows; project and dictionary
// are names and keep a slash as it is.
QList<QPair<QString, QString>> creationSourceLines(const CreationSources& sources) {
  return {
      {CreationReportTexts::tr("Source data dictionary"), QDir::toNativeSeparators(sources.dictionarySource)},
      {CreationReportTexts::tr("Source data"), QDir::toNativeSeparators(sources.dataSource)},
      {CreationReportTexts::tr("VorX creation project"), QDir::toNativeSeparators(sources.projectFile)},
      {CreationReportTexts::tr("VorX database folder"), QDir::toNativeSeparators(sources.databaseFolder)},
      {CreationReportTexts::tr("VorX project"), sources.project},
      {CreationReportTexts::tr("VorX dictionary"), sources.dictionaryName},
      {CreationReportTexts::tr("VorX database file"), QDir::toNativeSeparators(sources.databaseFile)},
  };
}

// Texts are joined on, not filled in with arg, so a "%1" in a path stays as written.
QString creationSourcesHtml(const CreationSources& sources) {
  const QList<QPair<QString, QString>> lines = creationSourceLines(sources);
  QStringList pieces{
      QStringLiteral("<table style=\"width:100%;  margin-top:20px; cellpadding:3; border:1px solid black\" >")};
  for (const auto& line : lines) {
    pieces << QStringLiteral("<tr>")
           << QStringLiteral("<td><p style='font-size:11px; background-color: darkgrey;'>") +
                  line.first.toHtmlEscaped() + QStringLiteral("</p></td>")
           << QStringLiteral("<td><p style='font-size:11px;'>") + line.second.toHtmlEscaped() +
                  QStringLiteral("</p></td>")
           << QStringLiteral("</tr>");
  }
  pieces << QStringLiteral("</table>");
  return pieces.join(QString());
}
