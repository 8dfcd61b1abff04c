// A program with a leak planted in our own code: the leak check of the GUI tests must catch it
// under AddressSanitizer even with the outside-library suppressions in force.
#include <QApplication>
#include <QString>

#include "forms/util_forms.h"

namespace {

QString* plantLeak() {
  auto* leaked = new QString(UtilForms::kPlaceholderIcon);
  return leaked;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QString* leaked = plantLeak();
  const bool drawn = !leaked->isEmpty();
  leaked = nullptr;
  return drawn ? 0 : 1;
}
