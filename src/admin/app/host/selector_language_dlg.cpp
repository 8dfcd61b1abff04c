/*
 * Asks for the interface language by its own name and returns the name of its translation, falling
 * back to English.
 */
#include "selector_language_dlg.h"

#include "prompt/ui_prompter.h"

QString SelectorLanguageDlg::getLanguage(QWidget* parent) {
  // The language names are shown as written in every interface language.
  const QStringList items{"English", QString::fromUtf8("Español"), QString::fromUtf8("Português"),
                          QString::fromUtf8("Français")};
  bool ok = false;
  // Index 0 preselects English; false bars typed text, so the answer is one of the four names.
  const QString chosen = uiPrompter().item({parent, tr("Select Language"), tr("Language")}, items, 0, false, &ok);
  if (!ok) return QStringLiteral("Admin_en");
  if (chosen == items[1]) return QStringLiteral("Admin_es");
  if (chosen == items[2]) return QStringLiteral("Admin_pt");
  if (chosen == items[3]) return QStringLiteral("Admin_fr");
  return QStringLiteral("Admin_en");
}
