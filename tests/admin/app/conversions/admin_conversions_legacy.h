#pragma once

// The legacy census copied into a test's own folder, so that conversions writing beside the
// ".dicx" never touch the shared fixture, and what the tests read back from a conversion.

#include <QDir>
#include <QProgressDialog>
#include <QPushButton>
#include <QString>
#include <QTimer>

#include <filesystem>

#include "gui_engine.h"
#include "scratch_dir.h"

namespace adminconversions {

// "<scratch>/legacy/census.dicx" with its pointer and column files.
inline QString copyLegacy(const ScratchDir& scratch) {
  const std::filesystem::path from = vortest::gui::guiFixtureFolder().toStdString() + "/legacy";
  const std::filesystem::path to = scratch.path("legacy");
  std::filesystem::copy(from, to, std::filesystem::copy_options::recursive);
  return QString::fromStdString((to / "census.dicx").string());
}

inline QStringList filesIn(const QString& folder, const QString& pattern) {
  return QDir(folder).entryList({pattern}, QDir::Files, QDir::Name);
}

// Presses Cancel on the window's progress dialog as soon as events run inside the conversion,
// that is at the engine's first progress message.
inline void cancelAtFirstProgress(QWidget* window) {
  QTimer::singleShot(0, window, [window] {
    for (QProgressDialog* dialog : window->findChildren<QProgressDialog*>())
      if (dialog->isVisible()) dialog->findChild<QPushButton*>()->click();
  });
}

}  // namespace adminconversions
