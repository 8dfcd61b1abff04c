/*
 * Gives a new node an empty child list, so addChildren can append at once.
 */
#include "model/struct_variable_item.h"

StructVariableItem::StructVariableItem() : children_(new QList<StructVariableItem*>()) {}
