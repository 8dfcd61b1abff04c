/*
 * Walks a tree of entities and areas, collecting record counts per entity, and adds such counts up
 * by name. The walk calls itself for each child area, passing on the code built so far, and shares
 * one list that drops exact repeats.
 */
#include "builders/area_counts.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "vorengine/entity.h"

namespace areacounts {
namespace {

void note(TVorEntity* entity, Counts& noted) {
  const std::int64_t count = entity->recordCount(false);
  const QPair<QString, int> pair(QString::fromStdString(entity->name()),
                                 static_cast<int>(std::clamp<std::int64_t>(count, INT_MIN, INT_MAX)));
  if (!noted.contains(pair)) noted.append(pair);
}

}  // namespace

Counts summedByName(const Counts& pairs) {
  Counts sums;
  for (const auto& [name, count] : pairs) {
    // The init-capture is needed because a lambda cannot capture a structured binding directly
    // before C++20.
    auto found = std::find_if(sums.begin(), sums.end(), [&name = name](const auto& sum) { return sum.first == name; });
    if (found == sums.end())
      sums.append({name, count});
    else
      found->second += count;
  }
  return sums;
}

void walkArea(TVorEntity* entity, const std::string& areaCode, const QString& parentCode, Counts& noted) {
  note(entity, noted);
  const QString parent = QString(parentCode).remove('.').trimmed();
  const QString area = QString::fromStdString(areaCode);
  // With parentCode "1.2" and areaCode "03" the code is "1203", which then serves as the parent
  // code of the areas below.
  const QString code = (parent.isEmpty() ? area : parent + area).trimmed();
  if (!entity->selectable()) return;
  const std::vector<TVorEntity*>& children = entity->children();
  for (std::size_t i = 0; i < children.size(); ++i) {
    TVorEntity* child = children[i];
    if (child->selectable()) {
      for (const auto& childArea : entity->childRecords(code.toStdString(), child->name()))
        walkArea(child, childArea.first, code, noted);
    } else if (i + 1 == children.size()) {
      note(child, noted);
      for (TVorEntity* grandchild : child->children())
        if (!grandchild->isVirtual()) note(grandchild, noted);
    }
  }
}

}  // namespace areacounts
