#pragma once

// The texts the RUNDEF form explains itself with: the overview of its Comments tab and the help
// shown while the mouse is over a control.

#include <QString>

namespace rundefhelp {

QString overview();
// The help of the control with that object name; empty for a control without one.
QString forControl(const QString& objectName);

}  // namespace rundefhelp
