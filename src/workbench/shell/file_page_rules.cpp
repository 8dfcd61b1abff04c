/*
 * Checks files and recent-list entries for the File page, reporting some failures to the user
 * itself so callers need only test the result.
 */
#include "file_page_rules.h"

#include <QCoreApplication>
#include <QFileInfo>

#include "files/util_file.h"
#include "forms/util_forms.h"

namespace filepage {

namespace {

struct Texts {
  Q_DECLARE_TR_FUNCTIONS(FileToolBar)
};

}  // namespace

bool checkTypedJson(const QString& path, const QString& type) {
  // A failure here returns before the type is looked at, without the message below.
  if (!UtilFile::isJsonFile(path, true)) return false;
  if (UtilFile::hasJsonVorxTypeFile(path, type)) return true;
  UtilForms::showErrorMessage(Texts::tr("The selected file does not contain the typefile: %1").arg(type));
  return false;
}

QString existingEntry(const QStringList& list, int i) {
  // A bad index is silent; only a missing file gets a message.
  if (i < 0 || i >= list.size()) return QString();
  if (UtilFile::fileExists(list[i])) return list[i];
  UtilForms::showErrorMessage(Texts::tr("The selected file %1 is not found.").arg(list[i]));
  return QString();
}

// Keeps the order. "A.JSON" stays, while "a.json.bak" goes because only the last suffix counts.
QStringList jsonOnly(const QStringList& list) {
  QStringList kept;
  for (const QString& entry : list)
    if (QFileInfo(entry).suffix().compare("json", Qt::CaseInsensitive) == 0) kept << entry;
  return kept;
}

}  // namespace filepage
