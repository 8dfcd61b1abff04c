#pragma once

// A file written under a temporary name beside its target and put in place only when complete, so
// that a failed write never leaves a partial file where the target was (or was expected).

#include <string>

namespace vor {

class TemporaryFileBeside {
 public:
  // Creates an empty, uniquely named file in the target's folder (the umask decides its mode).
  // Fails with vor::exception "Can't open file [{target}] to write" when it cannot.
  explicit TemporaryFileBeside(std::string target);
  // Removes the temporary file unless it was committed.
  ~TemporaryFileBeside();
  TemporaryFileBeside(const TemporaryFileBeside&) = delete;
  TemporaryFileBeside& operator=(const TemporaryFileBeside&) = delete;

  const std::string& path() const { return temporary_; }
  const std::string& target() const { return target_; }
  // Renames the finished file over the target; vor::exception naming the target when it fails.
  void commit();

 private:
  std::string target_;
  std::string temporary_;
  bool committed_ = false;
};

}  // namespace vor
