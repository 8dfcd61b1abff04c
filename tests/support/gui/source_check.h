#pragma once

// The prompt seam's source check: program code asks the user only through UiPrompter, so no
// message-box static, standard dialog getter, dialog exec or desktop URL call may appear outside
// src/gui/prompt/.

#include <QString>
#include <QStringList>

namespace vortest::gui {

// "path:line: text" for every forbidden call in the C++ files below `root`, skipping the
// folder `allowed` (relative to `root`) and line comments.
QStringList forbiddenPromptCalls(const QString& root, const QString& allowed);

}  // namespace vortest::gui
