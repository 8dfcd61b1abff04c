#pragma once

#include <QList>
#include <QPair>
#include <QString>

struct FeatureTextColumn;

// The values of one mapped field, one per area, as integer codes or as reals, with each area's
// (key, value text). A negative value marks an area without a value.
class MapFieldValues {
 public:
  explicit MapFieldValues(const QList<int>& codes);
  explicit MapFieldValues(const QList<double>& values);

  void setRealValues(const QList<double>& values);
  void setLabels(const QList<QPair<QString, QString>>& labels) { labels_ = labels; }
  // Pairs column 0's texts (the area codes) with column `column`'s texts.
  void setLabelsFromColumns(const QList<FeatureTextColumn>& columns, int column);
  const QList<QPair<QString, QString>>& labels() const { return labels_; }

  const QList<int>& codes() const { return codes_; }
  const QList<double>& realValues() const { return realValues_; }
  bool hasMissing() const { return hasMissing_; }
  QString name() const { return name_; }
  void setName(const QString& name) { name_ = name; }
  int decimals() const { return decimals_; }
  void setDecimals(int decimals) { decimals_ = decimals; }
  bool isReal() const { return isReal_; }
  void setIsReal(bool isReal) { isReal_ = isReal; }

  // Smallest and largest value, over the values of 0 or more when some value is missing; 0 for none.
  int minCode() const;
  int maxCode() const;
  double minValue() const;
  double maxValue() const;

 private:
  QList<int> codes_;
  QList<QPair<QString, QString>> labels_;
  QString name_;
  bool hasMissing_ = false;
  bool isReal_ = false;
  int decimals_ = 2;
  QList<double> realValues_;
};
