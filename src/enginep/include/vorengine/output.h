#pragma once

// How hosts see the results of a run: outputs with their kinds, methods and options, the printer
// interfaces that render an output's grid, and the abstract cell base of the cell trees.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "vorengine/export.h"
#include "vorengine/variant.h"

class TVorDataset;
class TVorEntity;
class TVorVariable;

enum eOutputType : std::int32_t {
  OUTPUT_TYPE_TABLE = 0,
  OUTPUT_TYPE_AREALIST = 1,
  OUTPUT_TYPE_TABLIST = 2,
  OUTPUT_TYPE_TABOP = 3,
};

enum eTableMethod : std::int32_t {
  TABLE_METHOD_AREALIST = 0,
  TABLE_METHOD_FREQUENCY = 1,
  TABLE_METHOD_AVERAGE = 2,
  TABLE_METHOD_MAXIMUM = 3,
  TABLE_METHOD_MEDIAN = 4,
  TABLE_METHOD_MINIMUM = 5,
  TABLE_METHOD_SUM = 6,
  TABLE_METHOD_GINI = 7,
  TABLE_METHOD_QUANTILE = 8,
  TABLE_METHOD_STATS = 9,
  TABLE_METHOD_TABLIST = 10,
  TABLE_METHOD_TABOP = 11,
  TABLE_METHOD_VIEW = 12,
};

// The file type of OUTPUTFILE; only these three are produced.
enum eOutputFileType : std::int32_t {
  OUTPUT_FILE_DEFAULT = 3,
  OUTPUT_FILE_SIDRA = 4,
  OUTPUT_FILE_CSV = 7,
};

enum eOutputFileOverwriteType : std::int32_t {
  OUTPUT_FILE_REPLACE = 1,
  OUTPUT_FILE_APPEND = 2,
};

enum eOutputModeType : std::int32_t {
  OUTPUT_MODE_TABLE = 1,
  OUTPUT_MODE_LIST = 2,
  OUTPUT_MODE_BOTH = 3,
};

enum eOutputWeightMode : std::int32_t {
  OUTPUT_WEIGHT_MODE_WEIGHT = 1,
  OUTPUT_WEIGHT_MODE_TALLY = 2,
};

enum eOutputWeightType : std::int32_t {
  OUTPUT_WEIGHT_VARIABLE = 1,
  OUTPUT_WEIGHT_ENTITY = 2,
  OUTPUT_WEIGHT_CONSTANT = 3,
  OUTPUT_WEIGHT_SDC = 4,
};

enum eOutputSortOrder : std::int32_t {
  OUTPUT_SORT_ASCENDING = 1,
  OUTPUT_SORT_DESCENDING = 2,
};

namespace vor {

// Names by value, built once at load time; hosts list them.
VOR_API const std::map<eOutputType, std::string>& outputTypeNames();
VOR_API const std::map<eTableMethod, std::string>& tableMethodNames();

}  // namespace vor

// OUTPUTFILE: recorded for front ends; the engine writes nothing for it.
struct VOR_API TVorOutputFileConfig {
  TVorOutputFileConfig(const std::string& path, eOutputFileType fileType,
                       eOutputFileOverwriteType overwrite, eOutputModeType mode);
  std::string path;
  eOutputFileType fileType;
  eOutputFileOverwriteType overwrite;
  eOutputModeType mode;
};

struct VOR_API TVorOutputSortConfig {
  TVorOutputSortConfig(eOutputSortOrder order, const std::string& name, std::optional<std::int64_t> count);
  std::string name;
  std::optional<std::int64_t> count;
  eOutputSortOrder order;
};

struct VOR_API TVorOutputWeightConfig {
  TVorOutputWeightConfig(eOutputWeightMode mode, eOutputWeightType type, const std::string& name,
                         double value);
  eOutputWeightMode mode;
  eOutputWeightType type;
  std::string name;
  // The constant for a constant weight, otherwise -1.
  double value;
};

// OUTPUTGRAPH: 1 replace / 2 append; chart 1 bar, 2 line, 3 pie, 4 pyramid; image 1 bmp, 2 emf,
// 3 wmf.
struct TVorOutputGraphConfig {
  std::int32_t overwrite = 1;
  std::int32_t chart = 1;
  std::int32_t image = 1;
  std::string path;
};

// The options of a TABLE command other than those that have members of their own.
struct VOR_API TVorOutputConfig {
  std::optional<std::string> title;
  std::optional<std::int32_t> decimals;
  std::optional<std::string> filter;
  std::optional<std::string> sdc;
  std::optional<std::string> graphStyle;
  std::optional<std::string> mapStyle;
  std::optional<std::string> tableStyle;
  std::optional<TVorOutputFileConfig> outputFile;
  std::optional<TVorOutputWeightConfig> weighting;
  std::optional<TVorOutputSortConfig> sort;
  std::optional<TVorOutputGraphConfig> outputGraph;
  std::optional<std::string> save;
  std::optional<bool> raw;
  std::unordered_map<std::string, std::string> saveParams;
  std::optional<std::int32_t> quantiles;
};

class TVorOutputExporter;

// Renders the grid of cells that an output exporter hands it.
class VOR_API TVorOutputPrinter {
 public:
  TVorOutputPrinter() = default;
  TVorOutputPrinter(const TVorOutputPrinter&) = default;
  TVorOutputPrinter& operator=(const TVorOutputPrinter&) = default;
  virtual ~TVorOutputPrinter();

  virtual void beginTable(size_t rows, size_t columns) = 0;
  virtual void beginRow(size_t row);
  virtual void setCell(size_t row, size_t column, vor::vor_variant value) = 0;
  virtual void endRow(size_t row);
  virtual void endTable() = 0;
  virtual void endTitle();
  virtual void setExporter(TVorOutputExporter* exporter);

 protected:
  TVorOutputExporter* exporter = nullptr;
};

// Produces an output's grid for a printer.
class VOR_API TVorOutputExporter {
 public:
  virtual ~TVorOutputExporter();
  virtual void print(TVorOutputPrinter* printer) = 0;
  // The value columns of a cross table, without its total column.
  virtual size_t valueColumnCount() = 0;
};

// A node of a cell tree: a level of the tree or a cell counter.
class VOR_API TVorTabDimension {
 public:
  TVorTabDimension() = default;
  TVorTabDimension(const TVorTabDimension&) = default;
  TVorTabDimension& operator=(const TVorTabDimension&) = default;
  virtual ~TVorTabDimension();

  // Tallies the current record.
  virtual void add() = 0;
  virtual bool isCell() = 0;
  virtual void reset() = 0;
  // A deep copy owned by the caller.
  virtual TVorTabDimension* clone() = 0;
};

using TVorCellKey = std::vector<vor::vor_variant>;

// One result of a run. Sessions own their outputs; pointers stay valid while they keep them.
class VOR_API TVorOutput {
 public:
  TVorOutput() = default;
  TVorOutput(const TVorOutput&) = default;
  TVorOutput& operator=(const TVorOutput&) = default;
  virtual ~TVorOutput();

  std::string name() const { return name_; }
  std::string group() const { return group_; }
  int dimension() const { return dimension_; }
  eOutputType type() const { return type_; }
  eTableMethod method() const { return method_; }
  // Empty for values outside the name tables.
  std::string typeName() const;
  std::string methodName() const;
  std::optional<std::string> tally() const { return tally_; }
  std::optional<std::string> weight() const { return weight_; }
  std::optional<std::string> sdcMethod() const { return sdcMethod_; }
  std::optional<std::string> sdcKey() const { return sdcKey_; }
  TVorOutputConfig& options() { return options_; }

  // For the average-like methods the averaged variable first, then the dimension variables.
  virtual const std::vector<TVorVariable*>& variables() = 0;
  // Made empty on first use; owned by the output.
  virtual TVorDataset* dataset() = 0;
  virtual void buildCells() = 0;
  virtual void finalizeDataset() = 0;
  virtual TVorEntity* areaEntity() = 0;
  // (key, value, total flag) for every cell; the flag marks cells reached through "$tot$",
  // "$na$" or "$mv$".
  virtual void forEachCell(std::function<void(const TVorCellKey&, double, bool)> callback) = 0;
  // Keys of observed values only.
  virtual std::optional<double> cellValue(const TVorCellKey& key) = 0;
  // Keys may also be "$tot$", "$na$" or "$mv$".
  virtual std::optional<double> cellValueOrTotal(const TVorCellKey& key) = 0;
  virtual std::string toJson() = 0;
  // A non-zero flag repeats the row labels on every row.
  virtual std::shared_ptr<TVorOutputExporter> exporter(int repeatLabels) = 0;

 protected:
  std::string name_;
  std::string group_;
  std::int32_t dimension_ = 0;
  eOutputType type_ = OUTPUT_TYPE_TABLE;
  eTableMethod method_ = TABLE_METHOD_FREQUENCY;
  std::optional<std::string> tally_;
  std::optional<std::string> weight_;
  std::optional<std::string> sdcMethod_;
  std::optional<std::string> sdcKey_;
  TVorOutputConfig options_;
};
