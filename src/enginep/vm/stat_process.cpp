// The machine's run: its handlers, those run once per record threaded through label addresses, the
// closing of what a run left open, and the finishing of the outputs after it.
#include "vm/stat_process.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cerrno>
#include <clocale>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <future>
#include <limits>
#include <memory>
#include <optional>
#include <set>
#include <typeinfo>

#include "foundation/messages.h"
#include "foundation/worker_pool.h"
#include "output/arealist.h"
#include "output/distribution.h"
#include "output/output_internal.h"
#include "storage/variable_vbfx.h"
#include "vm/batch_tally.h"
#include "vm/define.h"
#include "vm/define_writer.h"
#include "vm/instructions.h"
#include "vm/stat_machine.h"
#include "vm/tab_gini.h"
#include "vm/tab_quantile.h"
#include "vm/tab_stats.h"
#include "vm/tablist.h"
#include "vorengine/entity.h"
#include "vorengine/entity_internal.h"
#include "vorengine/exception.h"
#include "vorengine/rundef.h"
#include "vorengine/utils.h"
#include "vorengine/variable.h"
#include "vorengine/variable_internal.h"
#include "vorengine/variant.h"

namespace {

// These three codes go to vor::errorException for faults in the data: the first two from
// parseReal, the last from SUBSTR. Faults in the program or the stack take the machine's own
// fault() instead.
constexpr int kValNotANumber = 160;       // SE_1060
constexpr int kValOutOfRange = 161;       // SE_1061
constexpr int kSubstrStartPastEnd = 162;  // SE_1062
// Instruction codes below this bound may have a direct-threaded handler.
constexpr std::size_t kHotCodes = 128;
// The hot table is indexed directly by instruction code, so a code of 128 or more must never be
// used as an index. Only OUTPUT_0D is tested, so the check covers the others just as long as it
// stays the largest.
static_assert(OUTPUT_0D < kHotCodes, "every instruction code fits the handler table");

// Gives the main entity the range from record 1 to its record count, held within 0 and the largest
// int because the range takes ints. It runs before the first instruction and again on RESET, which
// leaves counter_ and threshold_ as they were.
void TMachine::initMainLoop() {
  auto* main = dynamic_cast<TVorEntityInternal*>(process_.mainEntity);
  if (main == nullptr) return;
  const std::int64_t n = main->recordCount(false);
  main->setRecordRange(1, static_cast<int>(std::clamp<std::int64_t>(n, 0, std::numeric_limits<int>::max())), 0);
}

// Counts one record and, once the count passes threshold_, reports progress; true means the
// callback asked to cancel. Most records leave at the first comparison, which keeps the per-record
// cost low. The first report due only clears firstReport_ and calls nobody.
bool TMachine::readNext() {
  ++counter_;
  if (counter_ <= threshold_) return false;
  threshold_ += recordStep_;
  // A step past the total is pulled back to one below it, so that the last record can still
  // report. With 1055 records and a step of 10, a threshold of 1050 would become 1060; it is set
  // to 1054 and record 1055 passes it.
  if (threshold_ > rawTotal_) threshold_ = rawTotal_ - 1;
  if (!process_.callback) return false;
  if (firstReport_) {
    firstReport_ = false;
    return false;
  }
  // The expected time is that of the whole run, not of what remains: 500 ms elapsed at 25 percent
  // gives 500 * 100 / 25 = 2000 ms.
  const double done = static_cast<double>(counter_) * percentPerRecord_;
  const int percent = static_cast<int>(std::clamp(done, 0.0, 100.0));
  const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start_).count();
  // Computed wide and clamped: long runs must not overflow the 32-bit figures.
  const double expected = done > 0 ? static_cast<double>(elapsed) * 100.0 / done : 0.0;
  const int elapsedMs = static_cast<int>(std::min<std::int64_t>(elapsed, std::numeric_limits<int>::max()));
  const int expectedMs = static_cast<int>(std::clamp(expected, 0.0, static_cast<double>(std::numeric_limits<int>::max())));
  return process_.callback(process_.userData, expectedMs, elapsedMs, percent, nullptr);
}

// Pops the top cell into the variable and sets its state along with its value, since MISSING,
// NOTAPP and the state jumps read the state alone. A text variable takes only a text cell; the
// other types take a number.
void TMachine::storeVariable(TVorVariableInternal* v) {
  TStackCell& c = at(0);
  if (v->type() == VAR_TYPE_STRING) {
    if (c.tag != CELL_TEXT) fault("A text was expected on the stack");
    // The text sits in the stack cell, so it is handed over before the cell is popped.
    v->setString(c.text);
    --top_;
    v->setState(VAR_STATE_REGULAR);
    return;
  }
  const double x = number(0);
  --top_;
  // A value with no finite answer (a division by zero, a domain error, an overflow) is missing:
  // it is tallied in the missing row and enters no sum, average or median. The variable holds its
  // missing code, which a saved column reads back as missing.
  if (v->type() == VAR_TYPE_REAL) {
    const bool finite = std::isfinite(x);
    v->setReal(finite ? x : v->missing().value_or(std::numeric_limits<double>::quiet_NaN()));
    v->setState(finite ? VAR_STATE_REGULAR : VAR_STATE_MISSING);
    return;
  }
  // An empty result means that x has no integer form. The variable then gets its missing code, or
  // 0 when it has none or the code itself has no integer form; the state, not that 0, is what
  // marks it missing.
  const std::optional<std::int64_t> integer = integerOf(x);
  if (!integer.has_value()) {
    v->setInteger(integerOf(v->missing().value_or(0.0)).value_or(0));
    v->setState(VAR_STATE_MISSING);
    return;
  }
  // Booleans are brought down to 0 or 1, so a computed 7 is stored as 1.
  v->setInteger(v->type() == VAR_TYPE_BOOLEAN ? (*integer != 0 ? 1 : 0) : *integer);
  v->setState(VAR_STATE_REGULAR);
}

// Pushes the variable's current value without looking at its state, so a missing variable pushes
// whatever value it holds. Integers and booleans travel as doubles, exact up to 2^53. A null text
// is pushed as an empty one.
void TMachine::loadVariable(TVorVariableInternal* v) {
  switch (v->type()) {
    case VAR_TYPE_INTEGER:
    case VAR_TYPE_BOOLEAN:
      pushNumber(static_cast<double>(v->asInteger()));
      break;
    case VAR_TYPE_REAL:
      pushNumber(v->asReal());
      break;
    default: {
      const char* s = v->asString();
      pushText(s == nullptr ? std::string_view{} : std::string_view{s}, v->fullName());
      break;
    }
  }
}

// The C locale's reading of a number, whatever the process locale is. A text that holds no number,
// or one beyond a double, is the data's fault, not the machine's: a coded message naming the
// function and the text.
double parseReal(const char* text) {
  const char* begin = text;
  while (*begin != '\0' && std::isspace(static_cast<unsigned char>(*begin))) ++begin;
  if (*begin == '\0') throw vor::errorException(kValNotANumber, text);
  char* end = nullptr;
  // strtod_l sets errno on a range error but does not clear it on success, so a leftover ERANGE
  // would make a good number look out of range.
  errno = 0;
  // strtod would honour the process's LC_NUMERIC; the language always reads a point.
  static const locale_t c = newlocale(LC_NUMERIC_MASK, "C", static_cast<locale_t>(0));
  const double result = strtod_l(begin, &end, c);
  // Only a text with no number at its start is refused here. What follows a number is ignored:
  // "12abc" gives 12.
  if (end == begin) throw vor::errorException(kValNotANumber, text);
  // A text such as "1e400" parses but does not fit a double; it is reported under its own code.
  if (errno == ERANGE) throw vor::errorException(kValOutOfRange, text);
  return result;
}

// The machine threads its per-record handlers through label addresses, an extension both
// supported compilers have.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpedantic"
#ifdef __clang__
#pragma clang diagnostic ignored "-Wgnu-label-as-value"
#endif
// Runs the code from pc_ until STOPRUN, which returns false, or until the progress callback
// cancels, which returns true; every other way out is an exception. On a cancel or an exception
// the files are still open, and run() has closeEverything() close them.
bool TMachine::execute() {
  if (process_.mainEntity != nullptr) {
    openEntity(process_.mainEntity);
    rawTotal_ = process_.mainEntity->recordCount(true);
    initMainLoop();
  }
  // At least 1, so that an empty or absent main entity does not divide by zero below.
  total_ = std::max<std::int64_t>(rawTotal_, 1);
  percentPerRecord_ = 100.0 / static_cast<double>(total_);
  // About one report per percent: 250 records give a step of 2. Under 100 records the step is 0,
  // so the threshold stays put and each record beyond it is due a report.
  recordStep_ = std::max<std::int64_t>(total_ / 100, 0);
  start_ = std::chrono::steady_clock::now();
  spdlog::debug("STATP run");

  // The instructions run once per record go from one to the next through their own indirect
  // jumps (a jump per handler predicts far better than the switch's one); the rest, and every
  // instruction reached from them, go through the switch.
  void* hot[kHotCodes];
  // Every slot starts at the switch, so a code without a hot handler still runs properly when a
  // hot handler jumps through the table. A new hot handler needs both its label and its entry
  // below.
  std::fill(std::begin(hot), std::end(hot), &&dispatch);
  hot[READ_NEXT_ENTALL] = &&hot_READ_NEXT_ENTALL;
  hot[READ_VAR] = &&hot_READ_VAR;
  hot[TAB_EXTENDED] = hot[TAB_EXTENDED_STRING] = hot[TAB_EXTENDED_DOUBLE] = &&hot_TAB_EXTENDED;
  hot[INIT_ENT_LOOP] = hot[INIT_ENTSEL_LOOP] = &&hot_INIT_ENT_LOOP;
  hot[MOVE_CODE] = &&hot_MOVE_CODE;
  hot[RESET_DEFINE] = &&hot_RESET_DEFINE;
  hot[COMPUTE_DEFINE] = &&hot_COMPUTE_DEFINE;
  hot[FINALIZE_DEFINE] = &&hot_FINALIZE_DEFINE;
  hot[JMP] = &&hot_JMP;
  hot[JMP_ON_FALSE] = &&hot_JMP_ON_FALSE;
  hot[JMP_ON_INVALID] = hot[JMP_ON_MISSING] = hot[JMP_ON_NOTAPP] = &&hot_JMP_ON_STATE;
  hot[CALL_SUBROUTINE] = &&hot_CALL_SUBROUTINE;
  hot[RETURN] = &&hot_RETURN;
// Ends a hot handler: checks what the loop's end checks, then jumps to the next handler.
#define VOR_NEXT                                                          \
  do {                                                                    \
    if (next == pc_) infiniteLoop(op);                                    \
    pc_ = next;                                                           \
    if (pc_ >= size_) ranPastEnd();                                       \
    op = code_[pc_];                                                      \
    if (static_cast<std::uint64_t>(op) >= kHotCodes) goto dispatch;      \
    next = pc_ + 1;                                                       \
    goto* hot[op];                                                        \
  } while (false)

  // Declared outside the loop because VOR_NEXT loads the next code into it before jumping, and the
  // switch and the shared handlers then read it.
  std::int64_t op = 0;
  for (;;) {
    if (pc_ >= size_) ranPastEnd();
    op = code_[pc_];
  dispatch:
    // The default suits instructions without operands, which simply break. The others must set
    // next past their operands: pc_ + 2 for one, pc_ + 3 for two. Hot handlers arrive with next
    // already set by VOR_NEXT.
    std::size_t next = pc_ + 1;
    switch (op) {
      case NOOP:
        break;
      case OPEN_VAR_FILE:
        // openColumns itself returns the address of the following instruction.
        next = openColumns();
        break;
      case CLOSE_VAR_FILE: {
        auto* v = variable(1);
        auto it = std::find(openedColumns_.rbegin(), openedColumns_.rend(), v);
        // Turns the reverse iterator into a forward one on the same element. For [a, b, c] and v =
        // b, it.base() points at c, while std::next(it).base() points at b. The entry goes before
        // close() is called, so closeEverything will not close this opening again.
        if (it != openedColumns_.rend()) openedColumns_.erase(std::next(it).base());
        v->close();
        next = pc_ + 2;
        break;
      }
      case OPEN_ENTITY_FILE:
        openEntity(entity(1));
        next = pc_ + 2;
        break;
      case CLOSE_ENTITY_FILE:
        closeEntity(entity(1));
        next = pc_ + 2;
        break;
      hot_INIT_ENT_LOOP:
      case INIT_ENT_LOOP:
      case INIT_ENTSEL_LOOP: {
        // Operand 1 is the parent and operand 2 the child. If either is null the child is not
        // repositioned and the run goes on.
        auto* parent = object<TVorEntity>(operand(1));
        auto* child = entityInternal(2);
        if (parent != nullptr && child != nullptr) child->positionOnParent(parent);
        next = pc_ + 3;
        VOR_NEXT;
      }
      hot_READ_NEXT_ENTALL:
      case READ_NEXT_ENTALL: {
        TVorEntity* e = entity(1);
        // Records that report no progress may go through a flat loop; this record comes next.
        batches_.run(pc_, counter_, threshold_);
        // The loop's exit. Ranges that this loop handed out are finished before control leaves for
        // operand 2, so the code after the loop finds their results in place.
        if (!e->next()) {
          batches_.finish(pc_);
          next = target(2);
          VOR_NEXT;
        }
        next = pc_ + 3;
        if (readNext()) {
          // Cancelled: the tables hold every record run, those of ranges still out too.
          batches_.finishAll();
          return true;
        }
        VOR_NEXT;
      }
      case INIT_BIN_LOOP: {
        auto* e = entityInternal(1);
        // Puts the variable at the entity's current record, so that reads in the inner loop start
        // from there; without an internal entity the variable keeps its position.
        if (e != nullptr) variable(2)->seek(e->currentRecord());
        next = pc_ + 3;
        break;
      }
      hot_READ_VAR:
      case READ_VAR:
        variable(1)->next();
        next = pc_ + 2;
        VOR_NEXT;
      hot_TAB_EXTENDED:
      case TAB_EXTENDED:
      case TAB_EXTENDED_STRING:
      case TAB_EXTENDED_DOUBLE: {
        auto* tree = object<TVorDistribution>(operand(1));
        if (tree == nullptr) fault("A cell tree operand was expected");
        // The three codes share one handler, so op picks the call that matches the type of value
        // being tabulated.
        if (op == TAB_EXTENDED) tree->add();
        else if (op == TAB_EXTENDED_STRING) tree->addString();
        else tree->addReal();
        next = pc_ + 2;
        VOR_NEXT;
      }
      case INIT_OUT_AREALIST:
      case OUT_AREALIST: {
        auto* list = object<TVorArealist>(operand(1));
        if (list == nullptr) fault("An area list operand was expected");
        // Ranges still out are brought in before the list is cleared or a row is captured, so that
        // neither step overtakes records that came earlier.
        batches_.finishAll();
        if (op == INIT_OUT_AREALIST) list->clear();
        else list->captureRow();
        next = pc_ + 2;
        break;
      }
      hot_MOVE_CODE:
      case MOVE_CODE:
        // The returned code is dropped: nothing is pushed here, unlike CMPCODE, which pushes it.
        entity(1)->currentCode();
        next = pc_ + 2;
        VOR_NEXT;
      case CHECK_SELECTION: {
        TVorEntity* e = entity(1);
        // Without a selection every record passes. With one, a code it does not contain jumps to
        // operand 2.
        const bool skip = process_.selection && !process_.selection->contains(e, e->currentCode());
        next = skip ? target(2) : pc_ + 3;
        break;
      }
      case RESET_SELECTION:
        // Acts on the variable only; process_.selection, which CHECK_SELECTION consults, is left
        // alone.
        variable(1)->enableSeek();
        next = pc_ + 2;
        break;
      case INIT_DEFINE: {
        TVorDefine* d = define(1);
        d->initDefine();
        // Remembered so that a failed or cancelled run can remove the file this define was
        // writing.
        initDefines_.push_back(d);
        next = pc_ + 2;
        break;
      }
      case DESTROY_DEFINE: {
        TVorDefine* d = define(1);
        // Taken off the list before it is destroyed, so that closeEverything no longer touches
        // this define.
        initDefines_.erase(std::remove(initDefines_.begin(), initDefines_.end(), d), initDefines_.end());
        d->destroyDefine();
        next = pc_ + 2;
        break;
      }
      hot_RESET_DEFINE:
      case RESET_DEFINE:
        define(1)->resetDefine();
        next = pc_ + 2;
        VOR_NEXT;
      hot_COMPUTE_DEFINE:
      case COMPUTE_DEFINE:
        define(1)->computeDefine();
        next = pc_ + 2;
        VOR_NEXT;
      case CHECK_RANGE:
        define(1)->checkRange();
        next = pc_ + 2;
        break;
      case STORE_VARIABLE:
        storeVariable(variable(1));
        next = pc_ + 2;
        break;
      case SAVE_VARIABLE:
        define(1)->saveVariable();
        next = pc_ + 2;
        break;
      case LOAD_VARIABLE:
        loadVariable(variable(1));
        next = pc_ + 2;
        break;
      hot_FINALIZE_DEFINE:
      case FINALIZE_DEFINE:
        define(1)->finalizeDefine();
        next = pc_ + 2;
        VOR_NEXT;
      case ADD: binary([](double a, double b) { return a + b; }); break;
      case SUBS: binary([](double a, double b) { return a - b; }); break;
      case SUBS1: unary([](double a) { return -a; }); break;
      case MULT: binary([](double a, double b) { return a * b; }); break;
      // Division by zero is not trapped: it gives an infinity or NaN, which storeVariable turns
      // into a missing value.
      case DIV: binary([](double a, double b) { return a / b; }); break;
      case LDXCL: {
        // The operand is an index into the constants given to run(), not an address. It is checked
        // against the vector because it comes straight from the code.
        const std::int64_t index = operand(1);
        if (symbols_ == nullptr || index < 0 || static_cast<std::size_t>(index) >= symbols_->size()) {
          fault("invalid vector subscript");
        }
        const auto& value = (*symbols_)[static_cast<std::size_t>(index)].value;
        if (const auto* i = std::get_if<std::int64_t>(&value)) pushNumber(static_cast<double>(*i));
        else if (const auto* d = std::get_if<double>(&value)) pushNumber(*d);
        else if (const auto* s = std::get_if<std::string>(&value)) pushText(*s);
        next = pc_ + 2;
        break;
      }
      // A power, not the exponential: 2 and 10 give 1024. A domain error, such as a negative base
      // with a fractional exponent, gives NaN and is stored as missing.
      case EXP: binary([](double a, double b) { return std::pow(a, b); }); break;
      case MOD:
        // Works on 64-bit integers. An operand with no integer form, or a zero divisor, gives NaN
        // and so a missing value. The sign follows the dividend: -7 and 3 give -1.
        binary([](double a, double b) {
          const std::optional<std::int64_t> l = integerOf(a);
          const std::optional<std::int64_t> r = integerOf(b);
          if (!l || !r || *r == 0) return std::numeric_limits<double>::quiet_NaN();
          // The one quotient beyond 64 bits divides by -1, whose remainder is always 0.
          return *r == -1 ? 0.0 : static_cast<double>(*l % *r);
        });
        break;
      // Comparisons leave 1.0 or 0.0 for the jumps and logic to read. When an operand is NaN all
      // of them give 0.0 except NE, which gives 1.0.
      case LT: binary([](double a, double b) { return a < b ? 1.0 : 0.0; }); break;
      case GT: binary([](double a, double b) { return a > b ? 1.0 : 0.0; }); break;
      case LE: binary([](double a, double b) { return a <= b ? 1.0 : 0.0; }); break;
      case GE: binary([](double a, double b) { return a >= b ? 1.0 : 0.0; }); break;
      case EQ: binary([](double a, double b) { return a == b ? 1.0 : 0.0; }); break;
      case NE: binary([](double a, double b) { return a != b ? 1.0 : 0.0; }); break;
      case EQ_STR:
      case NE_STR: {
        const bool equal = vor::stricmp(text(1), text(0));
        // top_ is the index of the top cell, so after the decrement cells_[top_] is the left
        // operand's cell, and the result replaces it. Both texts have been read by then.
        --top_;
        TStackCell& c = cells_[static_cast<std::size_t>(top_)];
        c.tag = CELL_NUMBER;
        c.number = (equal == (op == EQ_STR)) ? 1.0 : 0.0;
        break;
      }
      // Both operands were computed before this instruction, so there is no short circuit here;
      // the code must jump to skip one.
      case AND: binary([](double a, double b) { return truthOf(a) && truthOf(b) ? 1.0 : 0.0; }); break;
      case OR: binary([](double a, double b) { return truthOf(a) || truthOf(b) ? 1.0 : 0.0; }); break;
      case NOT: unary([](double a) { return a == 0.0 ? 1.0 : 0.0; }); break;
      case ABS: unary([](double a) { return std::fabs(a); }); break;
      case CMPCODE:
        pushText(entity(1)->currentCode(), entity(1)->name());
        next = pc_ + 2;
        break;
      case LENGTH: {
        // Counts bytes, not characters, so a letter encoded in two bytes counts twice. It is taken
        // before the cell is turned into a number.
        const double n = static_cast<double>(std::strlen(text(0)));
        TStackCell& c = at(0);
        c.tag = CELL_NUMBER;
        c.number = n;
        break;
      }
      case LN: unary([](double a) { return std::log(a); }); break;
      case LOG: unary([](double a) { return std::log10(a); }); break;
      case LOWER:
        unaryText([](std::string& s) {
          // Goes byte by byte. The cast to unsigned char is required: std::tolower is undefined
          // for the negative values that a plain char can hold.
          for (char& ch : s) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        });
        break;
      case LTRIM: unaryText([](std::string& s) { vor::trimLeft(s); }); break;
      case MISSING:
        // Pushes the test of the variable's state, not of its value.
        pushNumber(variable(1)->state() == VAR_STATE_MISSING ? 1.0 : 0.0);
        next = pc_ + 2;
        break;
      case NOTAPP:
        pushNumber(variable(1)->state() == VAR_STATE_NOTAPPL ? 1.0 : 0.0);
        next = pc_ + 2;
        break;
      case POS: {
        const std::int64_t index = operand(1);
        if (symbols_ == nullptr || index < 0 || static_cast<std::size_t>(index) >= symbols_->size()) {
          fault("invalid vector subscript");
        }
        const auto* pattern = std::get_if<std::string>(&(*symbols_)[static_cast<std::size_t>(index)].value);
        if (pattern == nullptr) fault("POS needs a text constant");
        // Copied, because the cell that holds the text is overwritten with the result.
        const std::string haystack = text(0);
        const auto found = haystack.find(*pattern);
        TStackCell& c = at(0);
        c.tag = CELL_NUMBER;
        // Positions count from 1, which leaves 0 for "not found": "bc" in "abcd" is found at
        // offset 1 and gives 2.
        c.number = found == std::string::npos ? 0.0 : static_cast<double>(found + 1);
        next = pc_ + 2;
        break;
      }
      case RTRIM: unaryText([](std::string& s) { vor::trimRight(s); }); break;
      case SQRT: unary([](double a) { return std::sqrt(a); }); break;
      case STRI:
      case STRD: {
        const double value = number(0);
        std::string s;
        if (op == STRI) {
          // Rounds to a whole number rather than cutting: 2.7 gives "3". The other form always
          // writes six decimals, so 2.5 gives "2.500000".
          s = fmt::format("{:.0f}", value);
        } else {
          char buffer[kTextBytes];
          std::snprintf(buffer, sizeof buffer, "%f", value);
          s = buffer;
        }
        setText(at(0), s);
        break;
      }
      case SUBSTR: {
        const std::int64_t start = operand(1);
        const std::int64_t length = operand(2);
        std::string s = text(0);
        // The start counts from 1 and may lie just past the end, which gives an empty text. For
        // "hello", 6 is accepted and 7 is refused with a coded error.
        if (start < 1 || static_cast<std::size_t>(start) > s.size() + 1) {
          throw vor::errorException(kSubstrStartPastEnd, start, s, s.size());
        }
        // A negative length means up to the end; one that is too long stops there by itself. For
        // "hello", start 2 and length 3 give "ell".
        s = length < 0 ? s.substr(static_cast<std::size_t>(start - 1))
                       : s.substr(static_cast<std::size_t>(start - 1), static_cast<std::size_t>(length));
        setText(at(0), s);
        next = pc_ + 3;
        break;
      }
      case TRIM: unaryText([](std::string& s) { vor::trim(s); }); break;
      case UPPER:
        unaryText([](std::string& s) {
          for (char& ch : s) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        });
        break;
      case VAL: {
        const double value = parseReal(text(0));
        TStackCell& c = at(0);
        c.tag = CELL_NUMBER;
        c.number = value;
        break;
      }
      case VALBOOL: {
        TStackCell& c = at(0);
        // Only a check: a number already on the stack serves as a boolean as it stands, since the
        // logic tests it against zero.
        if (c.tag != CELL_NUMBER) fault("A number was expected on the stack");
        break;
      }
      case CONCAT: {
        const std::int64_t n = operand(1);
        // The count decides how many operands are read and where the next instruction lies, so it
        // is bounded by the code size before use.
        if (n < 0 || static_cast<std::size_t>(n) > size_) fault("Invalid operand count");
        std::string joined;
        for (std::int64_t k = 0; k < n; ++k) {
          joined += vor::variant_to_string(variable(static_cast<std::size_t>(2 + k))->value());
        }
        pushText(joined);
        // Skips the code, the count and the n variables: with three variables the next instruction
        // is at pc_ + 5. A count of 0 pushes an empty text.
        next = pc_ + 2 + static_cast<std::size_t>(n);
        break;
      }
      hot_JMP:
      case JMP:
        next = target(1);
        VOR_NEXT;
      hot_CALL_SUBROUTINE:
      case CALL_SUBROUTINE:
        if (returnCount_ >= kReturnCells) fault("Return stack overflow");
        // Saves the address after the call's single operand, where RETURN resumes. The limit is
        // tested first because returns_ holds a fixed number of cells, which also bounds how deep
        // calls may nest.
        returns_[returnCount_++] = pc_ + 2;
        next = target(1);
        VOR_NEXT;
      hot_RETURN:
      case RETURN:
        if (returnCount_ == 0) fault("Return stack underflow");
        next = returns_[--returnCount_];
        VOR_NEXT;
      hot_JMP_ON_FALSE:
      case JMP_ON_FALSE: {
        const double value = number(0);
        // The condition is popped whichever way the jump goes, so both paths carry on with the
        // same stack depth.
        --top_;
        // Only an exact zero jumps; a NaN condition falls through as true.
        next = value == 0.0 ? target(1) : pc_ + 2;
        VOR_NEXT;
      }
      hot_JMP_ON_STATE:
      case JMP_ON_INVALID:
      case JMP_ON_MISSING:
      case JMP_ON_NOTAPP: {
        const eVarState s = variable(1)->state();
        // The invalid form jumps on any state but regular, so it covers both missing and not
        // applicable; the other two each test for one state.
        const bool jump = op == JMP_ON_INVALID   ? s != VAR_STATE_REGULAR
                          : op == JMP_ON_MISSING ? s == VAR_STATE_MISSING
                                                 : s == VAR_STATE_NOTAPPL;
        next = jump ? target(2) : pc_ + 3;
        VOR_NEXT;
      }
      case RESET:
        initMainLoop();
        break;
      case POST_PROCESS:
        spdlog::debug("STATP postProcess");
        // postProcess finishes the tables, so the cells of every range must be in them first.
        batches_.finishAll();
        process_.postProcess();
        break;
      case STOPRUN:
        batches_.finishAll();
        // The main entity was opened by execute() itself, not by an instruction, so the normal end
        // has to close it here.
        if (process_.mainEntity != nullptr) closeEntity(process_.mainEntity);
        return false;
      case OUTPUT_LOAD: {
        // Tables are read from here on: every range's cells are in them first.
        batches_.finishAll();
        auto* output = dynamic_cast<TVorOutputInternal*>(object<TVorOutput>(operand(1)));
        if (output == nullptr) fault("An output operand was expected");
        TStackCell& c = push();
        c.tag = CELL_OUTPUT;
        // The pointer is the operand's own table. Results that the output operations create go
        // through keep() instead, which takes them over and hands back a plain pointer for the
        // cell.
        c.output = output;
        next = pc_ + 2;
        break;
      }
      case OUTPUT_ADD: outputBinary([](double a, double b) { return a + b; }); break;
      case OUTPUT_SUBS: outputBinary([](double a, double b) { return a - b; }); break;
      case OUTPUT_MULT: outputBinary([](double a, double b) { return a * b; }); break;
      case OUTPUT_DIV: outputBinary([](double a, double b) { return a / b; }); break;
      case OUTPUT_SUNB1: {
        TStackCell& c = at(0);
        // The operand may be a plain number rather than a table, and is then negated in place
        // without making an output.
        if (c.tag == CELL_NUMBER) {
          c.number = -c.number;
        } else {
          c.output = keep(outputUnary(outputOf(c), [](double a) { return -a; }));
        }
        break;
      }
      case OUTPUT_ABS: {
        TStackCell& c = at(0);
        c.output = keep(outputUnary(outputOf(c), [](double a) { return std::fabs(a); }));
        break;
      }
      case OUTPUT_0D: {
        TStackCell& c = at(0);
        // Read while the cell is still tagged as a number; the tag changes on the next line.
        const double value = number(0);
        c.tag = CELL_OUTPUT;
        // Wraps the number in a scalar output, so that it can take part in operations between
        // tables.
        c.output = keep(std::unique_ptr<TVorOutputInternal>(TVorOutputInternal::makeScalarOutput(process_.dictionary, value)));
        break;
      }
      case OUTPUT_SUM:
      case OUTPUT_TOTAL: {
        batches_.finishAll();
        auto* output = dynamic_cast<TVorOutputInternal*>(object<TVorOutput>(operand(1)));
        if (output == nullptr) fault("An output operand was expected");
        // Either figure goes on the stack as an ordinary number, so scalar instructions can use it
        // from here.
        pushNumber(op == OUTPUT_SUM ? output->outputSum() : output->outputTotal());
        next = pc_ + 2;
        break;
      }
      case TABOP: {
        auto* output = dynamic_cast<TVorOutputInternal*>(object<TVorOutput>(operand(1)));
        if (output == nullptr) fault("An output operand was expected");
        // The pop below only moves the index, so the result stays usable through this pointer.
        TVorOutputInternal* result = outputOf(at(0));
        --top_;
        output->setType(OUTPUT_TYPE_TABOP);
        output->setMethod(TABLE_METHOD_TABOP);
        // The cells are moved, not copied: the computed result gives up its tree, which is bound
        // to the declared output before being attached there. The result must not be expected to
        // hold cells after this.
        TVorDistribution* tree = result->releaseDistribution();
        if (tree != nullptr) tree->rebind(output);
        output->setDistribution(tree);
        output->setDimension(result->dimension());
        // The declared output takes its dimensions from the result, in the same order.
        for (TVorVariableInternal* variable : result->dimensions) output->addVariable(variable);
        next = pc_ + 2;
        break;
      }
      case TABLIST:
      case TABGINI:
      case TABQUANTILE:
      case TABSTATS: {
        // These methods work from the tabulated cells, so ranges still out are brought in first.
        batches_.finishAll();
        auto* output = dynamic_cast<TVorOutputInternal*>(object<TVorOutput>(operand(1)));
        if (output == nullptr) fault("An output operand was expected");
        if (op == TABLIST) vor::tabList(output);
        else if (op == TABGINI) vor::tabGini(output);
        else if (op == TABQUANTILE) vor::tabQuantile(output);
        else vor::tabStats(output);
        next = pc_ + 2;
        break;
      }
      case TABSDC: {
        batches_.finishAll();
        auto* output = dynamic_cast<TVorOutputInternal*>(object<TVorOutput>(operand(1)));
        if (output == nullptr) fault("An output operand was expected");
        output->applySdc();
        next = pc_ + 2;
        break;
      }
      default:
        throw vor::exception(fmt::format("Invalid instruction code={} at address {}", op, pc_));
    }
    // An instruction that leads to itself would never end. The hot handlers make the same check in
    // VOR_NEXT; only a jump to the same address is caught, not a longer cycle.
    if (next == pc_) infiniteLoop(op);
    pc_ = next;
  }
#undef VOR_NEXT
}
#pragma GCC diagnostic pop

// Cleans up after a failed or cancelled run. Each step has its own try, so one failure does not
// keep the rest from closing, and nothing escapes to replace the exception that run() is
// rethrowing. Each list is walked from the latest opened to the first, then emptied, so a second
// call finds nothing to do.
void TMachine::closeEverything() noexcept {
  // Defines first: their writers must drop their temporary files before entities go.
  for (auto it = initDefines_.rbegin(); it != initDefines_.rend(); ++it) {
    try {
      // A half-written file must not join the database.
      if (auto* raw = dynamic_cast<TVorDefineWriterRaw*>((*it)->writer.get())) raw->removeFile();
    } catch (...) {
    }
  }
  initDefines_.clear();
  for (auto it = openedColumns_.rbegin(); it != openedColumns_.rend(); ++it) {
    try {
      (*it)->close();
    } catch (...) {
    }
  }
  openedColumns_.clear();
  for (auto it = openedEntities_.rbegin(); it != openedEntities_.rend(); ++it) {
    try {
      (*it)->close();
    } catch (...) {
    }
  }
  openedEntities_.clear();
}

}  // namespace

TVorStatProcess::TVorStatProcess(TVorDictionary* dictionary_, TVorSession* session_)
    : dictionary(dictionary_), session(session_) {}

TVorStatProcess::~TVorStatProcess() = default;

// Runs one program to its end. The code and symbols are used in place by the machine, so they must
// stay alive for the whole call. A cancel is not an error: the call returns normally with
// cancelled_ set, whereas a failure is cleaned up and rethrown.
void TVorStatProcess::run(const std::int64_t* code, std::size_t size, std::vector<TSymbolData>* symbols) {
  spdlog::debug("STATP initializing");
  cancelled_ = false;
  TMachine machine(*this, code, size, symbols);
  try {
    cancelled_ = machine.execute();
  } catch (...) {
    machine.closeEverything();
    // Done only on failure: a cancelled run keeps the cells it has tabulated.
    releaseCellsPastLimit();
    throw;
  }
  // A cancel leaves execute() before STOPRUN, so the main entity and whatever the instructions
  // opened are still open.
  if (cancelled_) machine.closeEverything();
  spdlog::debug("STATP end run");
}

// Asks each internal output to let go of its cells past the limit; without a list of outputs there
// is nothing to do. It must not throw, as run() calls it while handling an exception.
void TVorStatProcess::releaseCellsPastLimit() noexcept {
  if (outputs == nullptr) return;
  for (TVorOutput* output : *outputs) {
    if (auto* internal = dynamic_cast<TVorOutputInternal*>(output)) internal->releaseCellsPastLimit();
  }
}

// Called by the POST_PROCESS instruction once every range is in. Declared outputs are finished;
// intermediate ones, which only served a computation, are dropped from the list and deleted.
void TVorStatProcess::postProcess() {
  if (outputs == nullptr) return;
  std::vector<TVorOutput*> removed;
  for (TVorOutput* output : *outputs) {
    auto* internal = dynamic_cast<TVorOutputInternal*>(output);
    if (internal == nullptr) continue;
    if (internal->intermediate) {
      spdlog::debug("[{}] removing internal output", output->name());
      // Only noted here, because erasing from the list would invalidate the loop that walks it. If
      // a finish() throws, no output has been removed yet.
      removed.push_back(output);
    } else {
      spdlog::debug("[{}] post process", output->name());
      internal->finish(runDefinition);
    }
  }
  for (TVorOutput* output : removed) {
    auto it = std::find(outputs->begin(), outputs->end(), output);
    // Leaves the list before it is deleted, so that outputs does not keep a dangling pointer.
    if (it != outputs->end()) outputs->erase(it);
    delete output;
  }
}
