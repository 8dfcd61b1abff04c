#pragma once

// The order of the four column groups of cross tables (totals, categories, not applicable,
// missing), which of the last two are shown, and the "Zeros" and "Default Report" options.

#include <QDialog>

#include <cstdint>
#include <vector>

class QCheckBox;
class QComboBox;

class tableStyleForm : public QDialog {
  Q_OBJECT

 public:
  explicit tableStyleForm(QWidget* parent = nullptr);

  // Only the not-applicable and missing groups can be switched off.
  void updateCheckBoxes();

 signals:
  void refreshSelectedTable(int flag, std::vector<std::int32_t> keyVars, std::vector<bool> showedVars,
                            bool defaultReportEnabled, bool zerosEnabled);

 public slots:
  void buttonClicked();
  void orderChanged(int item);

 private:
  std::vector<std::int32_t> keyOrder;
  std::vector<QComboBox*> combos;
  std::vector<QCheckBox*> checks;
  QCheckBox* checkBoxZeros = nullptr;
  QCheckBox* checkBoxDefaultReport = nullptr;
};
