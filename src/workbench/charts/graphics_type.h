#pragma once

// Sorts a result into the kind of chart data it holds: this decides which chart kinds are offered
// and how a builder reads the result.

#include <QObject>

#include <cstdint>

class OutputResult;

class GraphicsType : public QObject {
 public:
  enum : std::int32_t { Unknown = 0, Frequency = 1, Crosstab = 2, Arealist = 3 };

  static std::int32_t getType(const OutputResult* result);
};
