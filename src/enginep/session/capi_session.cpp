// The C interface's runs and the outputs of their sessions.
#include <climits>
#include <cstdlib>
#include <stdexcept>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "session/capi_internal.h"
#include "session/session_impl.h"
#include "vorengine/dataset.h"
#include "vorengine/output.h"

namespace {

// Compiles and runs a program in a session of its own, which the caller then owns; every failure
// reaches the message callback as kind 0 and gives null.
template <typename Compile>
vorc_session* runProgram(const char* function, vorc_dictionary* dictionary, vorc_message_callback message,
                         vorc_progress_callback progress, Compile&& compile) {
  // Kept outside the try block so that the message callback is called at the end, when the session
  // and the listener are already gone and no exception is being handled.
  std::string failure;
  try {
    // Thrown rather than answered with null at once, so that it reaches the message callback by
    // the same path as the other failures.
    if (dictionary == nullptr) throw std::invalid_argument(std::string(function) + ": no dictionary given");
    // Declared before the session and so destroyed after it: the session never outlives the
    // listener it points at while this function still owns it.
    TVorCapiSpcErrorsListener listener(message);
    auto session = std::make_unique<TVorSessionImpl>(vor::capi::dictionary(dictionary));
    session->setErrorsListener(&listener);
    TVorSession::Callback callback;
    // Without a progress function the std::function stays empty, and the session is given that
    // empty callback.
    if (progress != nullptr) {
      callback = [progress](void* data, int expectedMs, int elapsedMs, int percent, void* reserved) {
        return progress(data, expectedMs, elapsedMs, percent, reserved);
      };
    }
    session->setCallback(std::move(callback));
    try {
      compile(*session);
      session->run(nullptr);
    } catch (...) {
      // The exception is about to destroy the session, so the listener is detached first; the
      // rethrow lets the handlers below turn the failure into text.
      session->setErrorsListener(nullptr);
      throw;
    }
    // The listener ends with this call; the caller's session must not keep pointing at it.
    session->setErrorsListener(nullptr);
    // The handle must hold the address of the TVorSession base, because vor::capi::session casts
    // it straight back to that type. Casting from TVorSessionImpl directly would be wrong if the
    // two addresses differed.
    return reinterpret_cast<vorc_session*>(static_cast<TVorSession*>(session.release()));
  } catch (const std::exception& e) {
    failure = e.what();
  } catch (...) {
    failure = "unknown exception";
  }
  // A caller without a message callback learns of the failure from the null result alone.
  if (message != nullptr) message(VORC_FAILURE, 0, nullptr, failure.c_str(), 0, 0);
  return nullptr;
}

// The output at index, or null for a null handle or an index outside the outputs.
TVorOutput* outputAt(vorc_session* handle, int index) {
  if (handle == nullptr || index < 0) return nullptr;
  auto& outputs = vor::capi::session(handle)->outputs();
  // With three outputs the indices 0 to 2 are valid, and 3 gives null.
  if (static_cast<std::size_t>(index) >= outputs.size()) return nullptr;
  return outputs[static_cast<std::size_t>(index)];
}

// Frees the texts of a list of C buffers when it goes, unless they were handed out.
struct PendingTexts {
  // Owns the buffers listed here. Whoever hands them out must empty the list afterwards, or the
  // caller would be left with freed memory.
  std::vector<char*> texts;
  ~PendingTexts() {
    for (char* text : texts) std::free(text);
  }
};

}  // namespace

extern "C" {

vorc_session* vorc_run_program(vorc_dictionary* dictionary, const char* programText, vorc_message_callback message,
                               vorc_progress_callback progress) {
  return runProgram("vorc_run_program", dictionary, message, progress, [programText](TVorSession& session) {
    // Tested inside the compile step, so that a null text is reported through the message callback
    // like a compile failure.
    if (programText == nullptr) throw std::invalid_argument("vorc_run_program: no program text given");
    session.compileText(programText);
  });
}

vorc_session* vorc_run_program_file(vorc_dictionary* dictionary, const char* path, vorc_message_callback message,
                                    vorc_progress_callback progress) {
  return runProgram("vorc_run_program_file", dictionary, message, progress, [path](TVorSession& session) {
    if (path == nullptr) throw std::invalid_argument("vorc_run_program_file: no path given");
    session.compileFile(path);
  });
}

void vorc_session_close(vorc_session* session) {
  // Deletes through the TVorSession base, the type the handle was made from. A null handle is
  // accepted.
  vor::capi::guarded("vorc_session_close", [session] { delete vor::capi::session(session); });
}

int vorc_session_output_count(vorc_session* session) {
  // A failure also answers 0, so the caller cannot tell it from a null handle or a session without
  // outputs.
  return vor::capi::guarded("vorc_session_output_count", 0, [session]() -> int {
    if (session == nullptr) return 0;
    return static_cast<int>(vor::capi::session(session)->outputs().size());
  });
}

void vorc_session_output(vorc_session* session, int index, char** text, int* length) {
  vor::capi::guarded("vorc_session_output", [&] {
    TVorOutput* output = outputAt(session, index);
    // Nothing is written to text and length on this path or after a failure, so a caller who wants
    // to notice must set them beforehand.
    if (output == nullptr || text == nullptr || length == nullptr) return;
    const std::string json = output->toJson();
    // Tested before the copy, since the narrowing to int below would give a wrong length. The
    // length leaves out the closing zero that copyText adds.
    if (json.size() > static_cast<std::size_t>(INT_MAX))
      throw std::length_error("vorc_session_output: the JSON text of output [" + output->name() +
                              "] is longer than an int can tell");
    char* buffer = vor::capi::copyText(json);
    *text = buffer;
    *length = static_cast<int>(json.size());
  });
}

void vorc_session_output_data(vorc_session* session, int index, int* type, int* fieldCount, int* rowCount,
                              char** name) {
  vor::capi::guarded("vorc_session_output_data", [&] {
    TVorOutput* output = outputAt(session, index);
    if (output == nullptr || type == nullptr || fieldCount == nullptr || rowCount == nullptr || name == nullptr)
      return;
    TVorDataset* dataset = output->dataset();
    const auto fields = dataset->fieldCount();
    const auto rows = dataset->rowCount();
    if (fields > static_cast<std::size_t>(INT_MAX) || rows > INT_MAX)
      throw std::length_error("vorc_session_output_data: output [" + output->name() + "] is larger than an int can tell");
    // The copy is the last step that can throw. All four results are written after it, so the
    // caller gets either all of them or none, and frees the name with vorc_free.
    char* copy = vor::capi::copyText(output->name());
    *type = static_cast<int>(output->type());
    *fieldCount = static_cast<int>(fields);
    *rowCount = static_cast<int>(rows);
    *name = copy;
  });
}

// Both arrays are the caller's and need room for as many entries as the field count that
// vorc_session_output_data gives. Each name is a separate buffer to be released with vorc_free.
void vorc_session_output_fields_type(vorc_session* session, int index, int* types, char** names) {
  vor::capi::guarded("vorc_session_output_fields_type", [&] {
    TVorOutput* output = outputAt(session, index);
    if (output == nullptr || types == nullptr || names == nullptr) return;
    TVorDataset* dataset = output->dataset();
    const int count = static_cast<int>(dataset->fieldCount());
    // Everything is made first, so a failure half-way writes nothing and leaks nothing.
    std::vector<int> madeTypes;
    PendingTexts madeNames;
    for (int i = 0; i < count; ++i) {
      const auto field = dataset->field(i);
      madeTypes.push_back(static_cast<int>(field->type()));
      madeNames.texts.push_back(vor::capi::copyText(field->name()));
    }
    // Only plain assignments from here on, none of which can throw.
    for (int i = 0; i < count; ++i) {
      types[i] = madeTypes[static_cast<std::size_t>(i)];
      names[i] = madeNames.texts[static_cast<std::size_t>(i)];
    }
    // The names now belong to the caller; emptying the list keeps the destructor from freeing
    // them.
    madeNames.texts.clear();
  });
}

void vorc_session_output_iterate(vorc_session* session, int index, vorc_row_callback callback, void* user) {
  vor::capi::guarded("vorc_session_output_iterate", [&] {
    TVorOutput* output = outputAt(session, index);
    if (output == nullptr || callback == nullptr) return;
    TVorDataset* dataset = output->dataset();
    const int count = static_cast<int>(dataset->fieldCount());
    // The field objects are fetched once and asked again after each next(), when they answer for
    // the row then current.
    std::vector<std::shared_ptr<TVorDatasetField>> fields;
    std::vector<int> types;
    for (int j = 0; j < count; ++j) {
      fields.push_back(dataset->field(j));
      types.push_back(static_cast<int>(fields.back()->type()));
    }
    // Cells reused row after row: a value pointer is valid only during the call that gets it.
    std::vector<void*> values(static_cast<std::size_t>(count), nullptr);
    std::vector<std::int64_t> integers(static_cast<std::size_t>(count), 0);
    std::vector<double> reals(static_cast<std::size_t>(count), 0.0);
    std::vector<std::string> texts(static_cast<std::size_t>(count));
    // Starts from the first row even if an earlier call has read the dataset to its end.
    dataset->rewind();
    for (int row = 0; dataset->next(); ++row) {
      for (std::size_t j = 0; j < fields.size(); ++j) {
        TVorDatasetField& field = *fields[j];
        // The cells still hold the row before. Without this reset a null field would show the
        // caller the previous row's value.
        values[j] = nullptr;
        if (field.isNull()) continue;
        switch (types[j]) {
          case VORC_TYPE_INTEGER:
            integers[j] = field.asInteger();
            values[j] = &integers[j];
            break;
          case VORC_TYPE_BOOLEAN:
            // Any value other than zero becomes 1, so a stored 5 is passed as 1. The cell is a
            // 64-bit integer, as for the integer type.
            integers[j] = field.asInteger() != 0 ? 1 : 0;
            values[j] = &integers[j];
            break;
          case VORC_TYPE_REAL:
            reals[j] = field.asReal();
            values[j] = &reals[j];
            break;
          case VORC_TYPE_STRING:
            texts[j] = field.asString();
            // Each column has a string of its own, so filling one does not disturb the pointers
            // already set for this row. The text ends with a zero.
            values[j] = texts[j].data();
            break;
          // A field of another type looks to the callback just like a null value.
          default:
            break;
        }
      }
      // Rows are numbered from 0.
      callback(row, count, types.data(), values.data(), user);
    }
  });
}

}  // extern "C"
