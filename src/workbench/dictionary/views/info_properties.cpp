#include "info_properties.h"

InfoProperties::InfoProperties(const QString& title, QWidget* parent) : InformationPanel(title, parent) {}

void installInformationPanel() {
  workbenchWindows().informationPanel = [](const QString& title) { return new InfoProperties(title); };
}
