#pragma once

#include <cstddef>
#include <string>

namespace vor {

// A read-only mapping of a whole file, held for the object's life. A file that cannot be opened,
// measured or mapped (an empty one among them) throws std::ios_base::failure whose text names
// the step and the system's reason ("failed opening file: No such file or directory").
class MappedFile {
 public:
  explicit MappedFile(const std::string& path);
  ~MappedFile();
  MappedFile(const MappedFile&) = delete;
  MappedFile& operator=(const MappedFile&) = delete;

  const char* data() const { return data_; }
  std::size_t size() const { return size_; }

 private:
  const char* data_ = nullptr;
  std::size_t size_ = 0;
};

}  // namespace vor
