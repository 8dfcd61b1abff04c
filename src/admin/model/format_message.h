#pragma once

// The one composition of the library's messages: the default text with "%1" to "%6" replaced in
// that order by their arguments, or removed where an argument is empty. The key names the message
// and takes no part in the result.

#include <QString>

#include "model/model_export.h"

MODEL_VORADMIN_API QString formatMessage(const QString& key, const QString& defaultText,
                                         const QString& arg1 = QString(), const QString& arg2 = QString(),
                                         const QString& arg3 = QString(), const QString& arg4 = QString(),
                                         const QString& arg5 = QString(), const QString& arg6 = QString());
