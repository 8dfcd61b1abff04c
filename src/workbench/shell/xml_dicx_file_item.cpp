/*
 * Resolves a data-file name against the dictionary's folder and, when no such file exists, asks
 * the user what to do.
 */
#include "xml_dicx_file_item.h"

#include <QDir>
#include <QFileInfo>

#include "files/util_file.h"
#include "forms/util_forms.h"

XmlDicxFileItem::XmlDicxFileItem(const QString& kind, const QString& name, const QString& dataFile)
    : kind_(kind), name_(name), dataFile_(dataFile) {}

QString XmlDicxFileItem::adjustRelativePath(const QString& dictionaryPath, const QString& dataFile) {
  const QString name = QString(dataFile).replace('\\', '/');
  if (QDir::isAbsolutePath(name)) return QDir::cleanPath(name);
  // For the dictionary /data/census/c.dicx, the name ..\ptr\a.ptr becomes /data/ptr/a.ptr.
  return QDir::cleanPath(QFileInfo(dictionaryPath).absolutePath() + "/" + name);
}

int XmlDicxFileItem::check(const QString& dictionaryPath, QWidget* window) {
  // A nameless entry has nothing to look for.
  if (dataFile_.trimmed().isEmpty()) return Found;
  const QString resolved = adjustRelativePath(dictionaryPath, dataFile_);
  if (UtilFile::fileExists(resolved)) return Found;
  fileName_ = QFileInfo(resolved).fileName();
  // Each arg call works on its own piece before the pieces are joined, so %2 is the lowest marker
  // in its text and takes the path.
  prompt_ = kind_ + QStringLiteral(" [%1]\n").arg(name_) + tr("File [%2] not found").arg(QDir::toNativeSeparators(resolved)) +
            "\n" + tr("Do you want to located?") + "\n";
  return UtilForms::displayYesNoCancelMessageBox(window, tr("Confirm"), prompt_);
}
