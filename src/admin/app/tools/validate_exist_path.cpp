/*
 * Checks a configured file or folder path and, when it is missing, lets the user pick a
 * replacement. Both methods return early on an existing path, then ask a question, and open a
 * chooser only after Yes. Refusing or cancelling gives back the path that came in, so callers must
 * allow for a result that still names something missing.
 */
#include "validate_exist_path.h"

#include <QDir>

#include "files/util_file.h"
#include "preferences.h"
#include "prompt/ui_prompter.h"

namespace {

bool wantsToLoad(const QString& text) {
  PromptMessage request;
  request.text = text;
  request.buttons = QMessageBox::Yes | QMessageBox::No;
  request.defaultButton = QMessageBox::Yes;
  // Any answer but Yes counts as a refusal.
  return uiPrompter().message(request) == QMessageBox::Yes;
}

}  // namespace

QString ValidateExistPath::validateFile(const QString& path, const QString& filter) {
  if (UtilFile::fileExists(path)) return path;
  if (!wantsToLoad(tr("File: %1 does not exist. Do you want to load it?").arg(path))) return path;
  PromptFile request;
  request.caption = tr("Open File");
  request.folder = Preferences::instance()->getLastDirectoryDefault();
  request.filters = fileFilter(filter);
  const QString chosen = uiPrompter().openFileName(request);
  return chosen.isEmpty() ? path : QDir::toNativeSeparators(chosen);
}

QString ValidateExistPath::validatePath(const QString& path) {
  if (UtilFile::directoryExists(path)) return path;
  if (!wantsToLoad(tr("Path: %1 does not exist. Do you want to load it?").arg(path))) return path;
  PromptFile request;
  request.folder = Preferences::instance()->getLastDirectoryDefault();
  const QString chosen = uiPrompter().existingDirectory(request);
  return chosen.isEmpty() ? path : QDir::toNativeSeparators(chosen);
}
