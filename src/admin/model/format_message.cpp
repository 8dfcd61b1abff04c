#include "model/format_message.h"

QString formatMessage(const QString& /*key*/, const QString& defaultText, const QString& arg1, const QString& arg2,
                      const QString& arg3, const QString& arg4, const QString& arg5, const QString& arg6) {
  QString text = defaultText;
  const QString* args[] = {&arg1, &arg2, &arg3, &arg4, &arg5, &arg6};
  for (int n = 0; n < 6; ++n) {
    // An argument may hold a later placeholder; it is expanded in its turn.
    text.replace(QStringLiteral("%") + QString::number(n + 1), *args[n], Qt::CaseSensitive);
  }
  return text;
}
