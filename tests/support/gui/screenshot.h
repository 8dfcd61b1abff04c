#pragma once

#include <QString>

class QWidget;

namespace vortest::gui {

// Saves `widget`'s picture as "<build>/screenshots/<name>.png" for review and answers whether it
// drew something (more than one colour). The path saved goes to `savedPath` when given.
bool saveScreenshot(QWidget* widget, const QString& name, QString* savedPath = nullptr);

}  // namespace vortest::gui
