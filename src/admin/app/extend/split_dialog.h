#pragma once

// The settings of a database split: input dictionary, output folder, an optional sampling scheme
// and an optional download entity, kept in a ConfigToolsSplit and saved to and loaded from
// "configSplit" scheme files. Execute does not split yet; it says the step is in construction.

#include <QList>
#include <QMetaObject>
#include <QString>

#include <memory>

#include "base_tab_dialog.h"
#include "entity_forest.h"
#include "model/config_tools_split.h"

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QGroupBox;
class QJsonValue;
class QLineEdit;
class QRadioButton;
class TVpEntity;
class VortabFileDialog;

class SplitDialog : public BaseTabDialog {
  Q_OBJECT

 public:
  explicit SplitDialog(QWidget* parent = nullptr);
  ~SplitDialog() override;

  const ConfigToolsSplit& config() const { return config_; }

 private slots:
  void on_btnFileName_clicked();
  void on_btnFolder_clicked();
  void on_chkSampling_clicked(bool checked);
  void on_spinFactor_valueChanged(double value);
  void on_btnLoad_clicked();
  void on_btnSave_clicked();
  void on_btnExecute_clicked();
  void on_btnCancel_clicked();
  void on_chkDownload_clicked(bool checked);
  void on_txtFileName_textChanged(const QString& text);
  void on_txtFolder_textChanged(const QString& text);
  void on_cmbEntityDownload_currentIndexChanged(int index);
  void on_cmbEntitySampling_currentIndexChanged(int index);
  void on_cmbEntityRestartSampling_currentIndexChanged(int index);
  void on_chkMultidiciplinary_clicked(bool checked);
  void on_rdbEvery_clicked(bool checked);
  void on_chkRestartSampling_clicked(bool checked);
  void on_rdbPercent_clicked(bool checked);

 private:
  void buildForm();
  // Clears the entity lists, reads the dictionary of txtFileName and fills the lists with its
  // selectable entities without telling the configuration.
  void reloadEntityLists();
  // Undoes the stored index-change connections of the entity lists and makes them anew.
  void connectEntityLists();
  void disconnectEntityLists();
  // The selectable entity at `index`, or a new empty one for no item.
  TVpEntity* entityAt(int index);
  // Applies one key of a scheme section.
  void applySchemeKey(const QString& key, const QJsonValue& value);
  // Makes `list` show the selectable entity named as `entity`; no match leaves it.
  void selectEntity(QComboBox* list, const TVpEntity* entity);
  void writeScheme(const QString& path);

  std::unique_ptr<VortabFileDialog> lastDialog_;
  ConfigToolsSplit config_;
  // Every dictionary tree read and every empty entity the configuration was given.
  EntityForest entities_;
  QList<TVpEntity*> selectable_;
  QList<QMetaObject::Connection> listConnections_;

  QLineEdit* txtFileName_ = nullptr;
  QLineEdit* txtFolder_ = nullptr;
  QCheckBox* chkSampling_ = nullptr;
  QCheckBox* chkDownload_ = nullptr;
  QGroupBox* grpSampling_ = nullptr;
  QGroupBox* grpDownload_ = nullptr;
  QComboBox* cmbEntitySampling_ = nullptr;
  QComboBox* cmbEntityDownload_ = nullptr;
  QComboBox* cmbEntityRestartSampling_ = nullptr;
  QRadioButton* rdbEvery_ = nullptr;
  QRadioButton* rdbPercent_ = nullptr;
  QDoubleSpinBox* spinFactor_ = nullptr;
  QCheckBox* chkRestartSampling_ = nullptr;
  QCheckBox* chkMultidiciplinary_ = nullptr;
};
