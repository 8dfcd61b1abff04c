#include "parquet/thrift_io.h"

#include <thrift/TConfiguration.h>
#include <thrift/protocol/TCompactProtocol.h>
#include <thrift/transport/TBufferTransports.h>

#include <fmt/format.h>

#include <algorithm>
#include <climits>
#include <limits>

#include "columnar/parquet/exception.h"

namespace vor::pq {

using apache::thrift::protocol::TCompactProtocolT;
using apache::thrift::transport::TMemoryBuffer;

void SerializeThriftTo(const apache::thrift::TBase& value, std::string& out) {
  auto config = std::make_shared<apache::thrift::TConfiguration>(std::numeric_limits<int>::max());
  auto buffer = std::make_shared<TMemoryBuffer>(config);
  TCompactProtocolT<TMemoryBuffer> protocol(buffer);
  value.write(&protocol);
  uint8_t* p = nullptr;
  uint32_t n = 0;
  buffer->getBuffer(&p, &n);
  out.append(reinterpret_cast<const char*>(p), n);
}

uint32_t DeserializeThrift(const uint8_t* data, uint32_t size, apache::thrift::TBase& value,
                           const ThriftLimits& limits, const std::string& file, const char* what) {
  try {
    // The transport's own message limit would cut footers at 100 MB; the string and container
    // limits below are the ones that matter.
    auto config = std::make_shared<apache::thrift::TConfiguration>(std::numeric_limits<int>::max());
    auto buffer = std::make_shared<TMemoryBuffer>(const_cast<uint8_t*>(data), size,
                                                  TMemoryBuffer::OBSERVE, config);
    // No string or list can be longer than the bytes that hold it: bounding the limits by the
    // input keeps a lying length from allocating more than the input's size.
    const auto bound = static_cast<int32_t>(std::min<uint32_t>(size, INT32_MAX));
    TCompactProtocolT<TMemoryBuffer> protocol(buffer, std::max(1, std::min(limits.string_size, bound)),
                                              std::max(1, std::min(limits.container_size, bound)));
    value.read(&protocol);
    return size - buffer->available_read();
  } catch (const apache::thrift::TException& e) {
    throw ParquetException(fmt::format("{}: damaged {}: {}", file, what, e.what()));
  }
}

}  // namespace vor::pq
