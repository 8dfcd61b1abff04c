#include "vorengine/encoding.h"

#include <iconv.h>
#include <uchardet/uchardet.h>

#include <cerrno>
#include <fstream>
#include <memory>
#include <new>
#include <system_error>
#include <type_traits>
#include <vector>

#include "foundation/lazy_library.h"
#include "foundation/messages.h"
#include "foundation/text.h"
#include "vorengine/exception.h"

namespace vor {
namespace {

constexpr std::size_t kReadBlock = 65536;

// The encoding detector's functions. Only texts that are not UTF-8 need it, so its library is
// opened on the first detection instead of at every start.
struct Uchardet {
  decltype(&uchardet_new) create;
  decltype(&uchardet_delete) destroy;
  decltype(&uchardet_handle_data) handleData;
  decltype(&uchardet_data_end) dataEnd;
  decltype(&uchardet_get_charset) getCharset;
};

const Uchardet& uchardet() {
  static const Uchardet functions = [] {
    constexpr const char* kSoname = "libuchardet.so.0";
    void* library = openLazyLibrary(kSoname);
    Uchardet f{};
    lazyBind(f.create, library, kSoname, "uchardet_new");
    lazyBind(f.destroy, library, kSoname, "uchardet_delete");
    lazyBind(f.handleData, library, kSoname, "uchardet_handle_data");
    lazyBind(f.dataEnd, library, kSoname, "uchardet_data_end");
    lazyBind(f.getCharset, library, kSoname, "uchardet_get_charset");
    return f;
  }();
  return functions;
}

using Detector = std::unique_ptr<std::remove_pointer_t<uchardet_t>, decltype(&uchardet_delete)>;

Detector newDetector() {
  const Uchardet& u = uchardet();
  Detector detector(u.create(), u.destroy);
  if (!detector) throw std::bad_alloc();
  return detector;
}

std::string detectedName(const Detector& detector) {
  uchardet().dataEnd(detector.get());
  const char* name = uchardet().getCharset(detector.get());
  return name ? std::string(name) : std::string();
}

// Names for which a conversion to UTF-8 would change nothing.
bool needsNoConversion(const std::string& name) {
  const std::string upper = toUpperAscii(name);
  return upper == "UTF-8" || upper == "ASCII";
}

// Thrown by the text variant with the C library's error number; the file variant turns it into
// vor::exception with the system's message.
struct ConversionError {
  int number;
};

// Converts the whole text from `encoding` to UTF-8 in one converter. The output space starts at the
// input's size and doubles whenever it is full, so no encoding's expansion can make it fail. No
// substitution of bad bytes is asked for: an invalid or truncated sequence is an error.
std::string iconvToUtf8(const std::string& text, const std::string& encoding) {
  iconv_t cd = iconv_open("UTF-8", encoding.c_str());
  if (cd == reinterpret_cast<iconv_t>(-1)) throw ConversionError{errno};
  std::unique_ptr<void, int (*)(iconv_t)> closer(cd, &iconv_close);

  std::string out(text.empty() ? 16 : text.size(), '\0');
  char* in = const_cast<char*>(text.data());  // iconv's signature only; the input is not written
  std::size_t inLeft = text.size();
  std::size_t written = 0;
  // The last round (null input) lets a stateful encoding flush what it holds.
  bool flushing = false;
  for (;;) {
    char* dst = out.data() + written;
    std::size_t outLeft = out.size() - written;
    const std::size_t rc = flushing ? iconv(cd, nullptr, nullptr, &dst, &outLeft)
                                    : iconv(cd, &in, &inLeft, &dst, &outLeft);
    written = out.size() - outLeft;
    if (rc != static_cast<std::size_t>(-1)) {
      if (flushing) break;
      flushing = true;
      continue;
    }
    if (errno != E2BIG) throw ConversionError{errno};
    out.resize(out.size() * 2);
  }
  out.resize(written);
  return out;
}

// Hands the file's bytes to `consume` block by block. A file that cannot be opened or read throws
// the "file not found" error: a read error (a directory, a failing device) must end the reading
// and is not an empty file.
template <typename Consume>
void readBlocks(const std::string& path, Consume consume) {
  std::ifstream in(path);
  if (!in) throw errorException(8, path);
  std::vector<char> block(kReadBlock);
  while (in.read(block.data(), static_cast<std::streamsize>(block.size())) || in.gcount() > 0) {
    consume(block.data(), static_cast<std::size_t>(in.gcount()));
  }
  if (in.bad() || !in.eof()) throw errorException(8, path);
}

}  // namespace

bool starts_with_bom(const std::string& text) {
  return text.size() >= 3 && static_cast<unsigned char>(text[0]) == 0xEF &&
         static_cast<unsigned char>(text[1]) == 0xBB && static_cast<unsigned char>(text[2]) == 0xBF;
}

std::string uchardet_textEncoding(const std::string& text) {
  Detector detector = newDetector();
  uchardet().handleData(detector.get(), text.data(), text.size());
  return detectedName(detector);
}

std::string uchardet_fileEncoding(const std::string& path) {
  Detector detector = newDetector();
  readBlocks(path, [&](const char* data, std::size_t size) {
    if (uchardet().handleData(detector.get(), data, size) != 0) {
      throw vor::exception("uchardet-tests: handle data error.\n");
    }
  });
  return toUpperAscii(detectedName(detector));
}

std::string convertTextToUtf8(const std::string& text, bool& converted) {
  if (text.empty()) return text;
  converted = false;
  const std::string encoding = uchardet_textEncoding(text);
  if (needsNoConversion(encoding)) return text;
  std::string out;
  try {
    out = iconvToUtf8(text, encoding);
  } catch (const ConversionError& error) {
    throw std::system_error(error.number, std::system_category());
  }
  converted = true;
  return out;
}

std::string convertTextToUtf8(const std::string& text) {
  bool converted = false;
  return convertTextToUtf8(text, converted);
}

std::string convertFileToUtf8(const std::string& path, bool& converted) {
  std::string text;
  readBlocks(path, [&](const char* data, std::size_t size) { text.append(data, size); });

  converted = false;
  const std::string encoding = uchardet_textEncoding(text);
  if (needsNoConversion(encoding)) return text;
  converted = true;
  try {
    return iconvToUtf8(text, encoding);
  } catch (const ConversionError& error) {
    throw vor::exception(std::system_category().message(error.number));
  }
}

}  // namespace vor
