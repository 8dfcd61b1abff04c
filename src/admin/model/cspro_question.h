#pragma once

// The question the dictionary reader asks when a numeric value set holds a decimal number. The
// library shows no window itself: the program installs a hook that puts the question in a modal
// box and answers the button chosen. Without a hook the reader declines, as for No.

#include <QList>
#include <QSize>
#include <QString>

#include <functional>

#include "model/model_export.h"

class MODEL_VORADMIN_API CSProQuestion {
 public:
  // Numbered as the standard buttons and icons of a message box, so a hook can pass them on.
  enum Button { Yes = 0x00004000, YesToAll = 0x00008000, No = 0x00010000, NoToAll = 0x00020000 };
  enum Icon { Warning = 2 };

  using Hook = std::function<int(const CSProQuestion&)>;

  // The hook that answers every question from now on; an empty one removes it.
  static void setHook(Hook hook);
  static const Hook& hook();

  QString title;
  QString text;
  QString informativeText;
  bool richText = true;
  QSize minimumSize;
  Icon icon = Warning;
  QList<Button> buttons;
  Button defaultButton = No;
};
