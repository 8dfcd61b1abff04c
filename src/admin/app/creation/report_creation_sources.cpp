#include "report_creation_sources.h"

#include <QDir>
#include <QPair>
#include <QStringList>

QList<QPair<QString, QString>> creationSourceLines(const CreationSources& sources) {
  return {
      {QStringLiteral("Diccionario de los datos de origen"), QDir::toNativeSeparators(sources.dictionarySource)},
      {QStringLiteral("Datos de origen"), QDir::toNativeSeparators(sources.dataSource)},
      {QStringLiteral("VorX Estructura de generación"), QDir::toNativeSeparators(sources.projectFile)},
      {QStringLiteral("VorX Directorio de la base de datos"), QDir::toNativeSeparators(sources.databaseFolder)},
      {QStringLiteral("VorX Proyecto"), sources.project},
      {QStringLiteral("VorX Diccionario"), sources.dictionaryName},
  };
}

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
