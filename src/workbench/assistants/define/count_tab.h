#pragma once

// The COUNT function tab of the DEFINE assistant: the lower entity whose elements are counted for
// each element of the new variable's entity, and an optional WEIGHT. It works on the workbench's
// own entity records.

#include <QString>
#include <QStringList>
#include <QWidget>

class DefineCentralWidget;
class QComboBox;
class QLabel;
class TVpEntity;
class WeightAssistantWidget;

class CountTab : public QWidget {
  Q_OBJECT

 public:
  // `parent` is the DEFINE central form; `defineText` the upper-cased, simplified command the
  // assistant was opened on, or empty.
  CountTab(TVpEntity* root, const QString& defineText, QWidget* parent);

  int entityIndex() const;
  QString countedEntity() const;
  QString weightText() const;
  // Reads the counted entity and the weight of the command the tab was made with.
  virtual void loadFromDefine();

  // Fills the combo with `names` and selects `preselection`, or the last name when it is empty or
  // not among them; the weight then follows the selected entity.
  void fillEntities(const QStringList& names, const QString& preselection);
  void setEntityLabel(const QString& text);
  void setEntityEnabled(bool enabled);
  // Hides (true) or shows the weight widget, which keeps its place.
  void hideWeight(bool hide);

  QComboBox* entityCombo() const { return cbEntityToBeCounted_; }
  WeightAssistantWidget* weightWidget() const { return weightWidget_; }

 public slots:
  virtual void on_selectedTargetEntity(int index);

 protected:
  // The texts in the language in use.
  virtual void retranslate();
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  // The entities the combo offers for the central form's entity: its strict descendants. None
  // when no entity is chosen or it is not in the tree.
  virtual QStringList candidateEntities();
  virtual void showEntityHelp();
  // The tree record of the central form's entity; null when none is chosen or it is absent.
  TVpEntity* targetEntity() const;
  // The fifth word of the command (DEFINE, ENTITY.NAME, AS, COUNT, the entity); empty without it.
  QString namedEntity() const;

  DefineCentralWidget* defineWidget_ = nullptr;
  TVpEntity* rootEntity_ = nullptr;
  QStringList entityNames_;
  QString defineText_;

 private slots:
  void on_cbEntityToBeCountedIndexChanged(int index);

 private:
  // The central form's and the weight's entity lists split at the selected entity.
  void splitAtSelected();

  QLabel* idLabel_ = nullptr;
  QComboBox* cbEntityToBeCounted_ = nullptr;
  WeightAssistantWidget* weightWidget_ = nullptr;
};
