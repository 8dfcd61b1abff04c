#pragma once

// The cell tree of a table output: one level per dimension, keyed by the values of the level's
// variable, with the special children "$tot$", "$na$" and "$mv$" at every level. Marginal totals
// are tallied directly while records arrive.

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "output/cell_counters.h"
#include "output/collected_values.h"
#include "vorengine/output.h"
#include "vorengine/types.h"

class TVorOutputInternal;
class TVorVariableInternal;

class TVorDistribution : public TVorTabDimension {
 public:
  using Categories = std::map<vor::vor_variant, TVorTabDimension*>;
  using SpecialCategories = std::map<std::string, TVorTabDimension*>;
  using CellFunction = std::function<void(const TVorCellKey&, TVorCntSum*, bool)>;

  static constexpr const char* kTot = "$tot$";
  static constexpr const char* kNa = "$na$";
  static constexpr const char* kMv = "$mv$";

  // The root of the output's tree, with its special children for the output's dimension count.
  static TVorDistribution* createRoot(TVorOutputInternal* output);

  ~TVorDistribution() override;
  TVorDistribution(const TVorDistribution&) = delete;
  TVorDistribution& operator=(const TVorDistribution&) = delete;

  // Tallies the current record reading this level's variable as an integer.
  void add() override;
  bool isCell() override { return false; }
  void reset() override;
  TVorTabDimension* clone() override;
  virtual void addString();
  virtual void addReal();
  // Observed values only; an empty key throws std::out_of_range.
  virtual TVorCntSum* findCell(const TVorCellKey& keys);
  // Observed values and the special keys; an empty key gives this level's total child.
  virtual TVorTabDimension* findNode(const TVorCellKey& keys);

  // One record's key on a level of the integer path: the value and the state its variable reports.
  // On a level whose variable holds text, text is set instead: the text path's key, state unread.
  struct IntegerKey {
    std::int64_t value = 0;
    eVarState state = VAR_STATE_REGULAR;
    const std::string* text = nullptr;
  };
  // Tallies count records with the same keys, one per dimension from this level down, exactly as
  // count calls of add would when every level reads integers (or, below the first, text where
  // the key says so) into plain counters.
  void addCounted(const IntegerKey* keys, double count);
  // Appends to cells the counters that add would reach for a record with these keys (as
  // addCounted takes them), in the order add reaches them, creating the categories it would.
  void collectCells(const IntegerKey* keys, std::vector<TVorCntSum*>& cells);
  // How many counters collectCells would append for these keys, from this level's settings alone
  // (every level below takes its keys as this one does): it creates and reads nothing else, so a
  // worker may ask while the program's thread adds to the tree.
  std::size_t cellsReached(const IntegerKey* keys) const;

  // Whether addRealBatch may take this level's records: a statistics table's one level over a
  // real variable that keeps its values, its special codes not read as values.
  // Whether the missing and not-applicable states count by their values, as other values do.
  bool missingAsValues() const { return mnAsValues_; }
  bool takesRealBatch() const { return collects_ && !mnAsValues_ && remaining_ == 1 && variable_ != nullptr; }
  // Makes room for this many kept values in all at once, where the level keeps them: a list grown
  // value by value copies itself at each doubling and touches twice the pages it ends with.
  void reserveCollected(std::size_t values);
  // Tallies the records of a batch whose pass is set (all when pass is null) as addReal would,
  // one after the other: each record's value and state, and its weight (w·t) for weighted counters.
  void addRealBatch(const double* values, const eVarState* states, const double* weights, const std::uint8_t* pass,
                    std::int64_t n);

  void forEachCell(const CellFunction& fn);
  // Fills the output's dataset from this tree.
  void toDataset();
  // Makes every level and weighted counter of this tree refer to another output (a clone's).
  void rebind(TVorOutputInternal* output);

  // Gives each total of a median without weights over a real variable the values of the cells it
  // totals, once after the tree's shape changed (the root's; a category added, a reset): the
  // cells of the finest level keep the values, each once.
  void resolveTotals();

  // How many times this level was reset: counters found in it before then are gone.
  std::uint64_t resets() const { return resets_; }
  TVorOutputInternal* output() const { return output_; }
  TVorVariableInternal* variable() const { return variable_; }
  const Categories& categories() {
    settle();
    return categories_;
  }
  // The values this level keeps instead of its children, while it keeps them; null otherwise.
  TVorCollectedValues* collectedValues() { return collecting_ ? &collected_ : nullptr; }
  const SpecialCategories& specialCategories() const { return special_; }

 private:
  // A level with `remaining` dimensions from itself downwards.
  TVorDistribution(TVorOutputInternal* output, TVorVariableInternal* variable, int remaining);
  void makeSpecialChildren();
  // A child of `remaining` dimensions; within a total when total is set.
  TVorTabDimension* newChild(int remaining, bool total);
  // Makes a new counter within a total keep no values of its own (see resolveTotals).
  void markTotal(TVorTabDimension* counter) const;
  // Gives the levels below this one, and the totals among their counters, root as their root.
  void adopt(TVorDistribution* root);
  // resolveTotals from a level of the finest cells' path: matched holds the levels at its depth
  // whose paths differ from its own only by totals in place of categories, itself first.
  void gatherTotals(const std::vector<TVorDistribution*>& matched);
  void tally(TVorTabDimension* node);
  void countInto(TVorTabDimension* node, const IntegerKey* keys, double count);
  void collectInto(TVorTabDimension* node, const IntegerKey* keys, std::vector<TVorCntSum*>& cells);
  void tallyHere(int path);
  TVorTabDimension* childFor(const vor::vor_variant& key);
  // Integer keys 0 to kIndexed - 1 reach their child through index_ after the first time.
  TVorTabDimension* integerChild(std::int64_t value);
  TVorTabDimension* textChild(std::string_view value);
  // Keeps a real value instead of tallying its child; false when the child is to be tallied.
  bool collect(double x, double weight);
  // addRealBatch's records from the first on while the level keeps values (it does throughout)
  // and they stay within the cell limit; answers the index of the first record not taken.
  std::int64_t collectBatch(const double* values, const eVarState* states, const double* weights,
                            const std::uint8_t* pass, std::int64_t n);
  // Builds the children from the values kept, and tallies into them from then on.
  void settle();
  void walk(TVorTabDimension* node, TVorCellKey& keys, size_t depth, bool inTotal, const CellFunction& fn);

  TVorOutputInternal* output_;
  TVorVariableInternal* variable_;
  int remaining_;
  bool mnAsValues_;
  Categories categories_;
  static constexpr std::int64_t kIndexed = 1024;
  std::vector<TVorTabDimension*> index_;
  // The child of the last text key tallied, and the variable's text change count then.
  std::string lastText_;
  TVorTabDimension* lastTextChild_ = nullptr;
  std::uint64_t lastTextChanges_ = 0;
  // Whether lastTextChanges_ is the change count of the text that chose lastTextChild_.
  bool textChangesKnown_ = false;
  // How records below a parent level reach this one (a Path), or -1 before the first.
  int path_ = -1;
  TVorTabDimension* tot_ = nullptr;
  TVorTabDimension* na_ = nullptr;
  TVorTabDimension* mv_ = nullptr;
  SpecialCategories special_;
  // A statistics table's one level over a real variable keeps (value, weight) in record order and
  // builds its children only when something reads them: the table reads its values once, and
  // most real variables have nearly as many distinct values as records.
  bool collects_ = false;
  bool collecting_ = false;
  // Whether the level's counters are weighted (their value the sum of the records' weights).
  bool collectedWeighted_ = false;
  TVorCollectedValues collected_;
  std::uint64_t resets_ = 0;
  // The tree's root; whether this level lies within a total of a level above it (or is one).
  TVorDistribution* root_ = this;
  bool total_ = false;
  // On the root: a count of the changes of the tree's shape, and the count resolveTotals last
  // saw.
  std::uint64_t shape_ = 1;
  std::uint64_t totalsOf_ = 0;
};
