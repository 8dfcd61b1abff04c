#pragma once

// The record counts of a selection tree's quick view: which entities an area holds and how many
// records each has, found by a walk down through the areas that can be chosen.

#include <QList>
#include <QPair>
#include <QString>

#include <string>

class TVorEntity;

namespace areacounts {

// (entity name, record count) pairs.
using Counts = QList<QPair<QString, int>>;

// One pair per name, in the order of each name's first appearance, with the counts added up.
Counts summedByName(const Counts& pairs);

// The walk below the area of `entity` whose code is `areaCode`: notes the entity's pair unless
// exactly that pair is noted already; when the entity can be chosen, goes on through the areas of
// each child that can be chosen, under the code of this area (the parent's code without its dots,
// then `areaCode`, trimmed), and a last child that cannot be chosen is noted with its children that
// are not virtual. The engine's errors pass through.
void walkArea(TVorEntity* entity, const std::string& areaCode, const QString& parentCode, Counts& noted);

}  // namespace areacounts
