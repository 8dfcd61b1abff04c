/*
 * Turns a split configuration into the JSON object saved as a scheme. A missing entity becomes
 * empty text in nameOf(), and putText() drops empty text, so neither leaves a key.
 */
#include "split_scheme.h"

#include "model/config_tools_split.h"

namespace {

void putText(QJsonObject& object, const char* key, const QString& text) {
  if (!text.isEmpty()) object.insert(key, text);
}

QString nameOf(const TVpEntity* entity) { return entity != nullptr ? entity->getName() : QString(); }

}  // namespace

QJsonObject splitScheme(const ConfigToolsSplit& config) {
  QJsonObject download;
  putText(download, "dictionary", config.getFileName());
  putText(download, "folder", config.getFolder());
  putText(download, "download", nameOf(config.getEntitySelect()));
  if (config.getOptionSampling()) download.insert("sample", true);

  QJsonObject sample;
  if (config.getFactor() != 0) sample.insert("factor", config.getFactor());
  // 1 is one out of every X, 0 a percentage. SplitDialog::applySchemeKey() reads these keys and
  // values back, so change both together.
  sample.insert("type", config.getRadioOutEveryX() ? 1 : 0);
  putText(sample, "entitySample", nameOf(config.getEntitySampling()));
  putText(sample, "entityRestart", nameOf(config.getEntityRestartSampling()));
  if (config.getChkMultidiciplinaryEntities()) sample.insert("keepMultidisciplinary", true);

  return QJsonObject{{"type", "configSplit"},
                     {"MultipleDownload", QJsonObject{{"download", download}, {"sample", sample}}}};
}
