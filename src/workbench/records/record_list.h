#pragma once

// A list of records shared by a record and its working copies: the last holder deletes the entries.

#include <QList>
#include <memory>

template <typename T>
using RecordList = std::shared_ptr<QList<T*>>;

template <typename T>
RecordList<T> newRecordList() {
  return RecordList<T>(new QList<T*>(), [](QList<T*>* list) {
    qDeleteAll(*list);
    delete list;
  });
}
