/*
 * Keeps the layers in a linked list whose order is the drawing order, and passes per-layer reads
 * and writes on to each layer's source. Callers address layers by list iterators, which stay valid
 * while other layers are added, moved or removed. Painting refreshes three counters, from which
 * the statistics line can be rebuilt later without painting again.
 */
#include "layer_collection.h"

#include <QCoreApplication>

#include <algorithm>

#include "shape_factory.h"

bool LayerCollection::addLayer(const std::string& path) {
  std::shared_ptr<cl::Graphics::Shape> layer = cl::DataManagement::ShapeFactoryEsri::instance()->create(path);
  if (!layer) return false;
  layers_.push_back(std::move(layer));
  // Recorded only after success, so a failed load keeps the previous path.
  lastOpenedPath_ = path;
  return true;
}

cl::LayerIterator LayerCollection::findLayer(const std::string& name) {
  for (auto position = layers_.begin(); position != layers_.end(); ++position)
    if ((*position)->source().name() == name) return position;
  return layers_.end();
}

void LayerCollection::moveLayer(cl::LayerIterator position, cl::LayerIterator before) {
  // Splicing relinks the node without copying it, so iterators to the moved layer stay valid.
  // Passing the end position as `before` puts the layer on top.
  layers_.splice(before, layers_, position);
}

void LayerCollection::removeLayer(cl::LayerIterator position) { layers_.erase(position); }

void LayerCollection::clear() {
  // Clearing the list only gives up its share of each layer, so the sources are reset while they
  // can still be reached from here.
  for (const auto& layer : layers_) layer->source().clearRecordColours();
  layers_.clear();
}

std::vector<std::string> LayerCollection::layerNames() const {
  std::vector<std::string> names;
  for (auto layer = layers_.rbegin(); layer != layers_.rend(); ++layer) names.push_back((*layer)->source().name());
  return names;
}

QString LayerCollection::paintAll(QPainter* painter, MapViewState& view) {
  hits_ = 0;
  total_ = 0;
  fields_ = 0;
  for (const auto& layer : layers_) {
    hits_ += layer->paint(painter, view);
    total_ += layer->source().recordCount();
    fields_ += layer->source().fieldCount();
  }
  return statisticsText();
}

QString LayerCollection::statisticsText() const {
  // The small addend avoids dividing by zero: with no records the share is 0. It vanishes in the
  // four digits shown, so 1 hit of 3 still gives 33.33.
  const float share = static_cast<float>(hits_ / (total_ + 0.0001));
  const float percentage = share * 100.0f;
  return QCoreApplication::translate("LayerCollection",
                                     "    Records Hit: %1    Records Total: %2    Percentage Hit: %3%    Fields: %4")
      .arg(hits_)
      .arg(total_)
      .arg(QString::number(percentage, 'g', 4))
      .arg(fields_);
}

int LayerCollection::legendWidth(const QFont& font, QPaintDevice* device) const {
  int width = 0;
  for (const auto& layer : layers_)
    if (const auto* parts = dynamic_cast<const cl::Graphics::MultiPartShape*>(layer.get()))
      width = std::max(width, parts->legendWidth(font, device));
  return width;
}

int LayerCollection::readInteger(cl::LayerIterator position, int record, int field) const {
  return source(position).readInteger(record, field);
}

double LayerCollection::readDouble(cl::LayerIterator position, int record, int field) const {
  return source(position).readDouble(record, field);
}

void LayerCollection::setMappingData(cl::LayerIterator position, std::shared_ptr<MappingData> data) {
  source(position).setMappingData(std::move(data));
}

void LayerCollection::setRecordColours(cl::LayerIterator position, const QList<QColor>& colours) {
  source(position).setRecordColours(colours);
}
