#pragma once

// One engine run at a time in the whole process. A run's progress dialog lets Qt deliver events
// while the engine works, so another window (or the same one through a queued request) could
// otherwise start a second run that replaces the project's session under the first.
class RunGuard {
 public:
  RunGuard();
  ~RunGuard();
  RunGuard(const RunGuard&) = delete;
  RunGuard& operator=(const RunGuard&) = delete;

  // False when another run held the process already: the caller does nothing.
  bool acquired() const { return acquired_; }
  static bool busy();

 private:
  bool acquired_;
};
