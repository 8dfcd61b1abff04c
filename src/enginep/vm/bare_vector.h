#pragma once

// A vector whose growth leaves the new elements unset: for buffers written right after they grow,
// such as a range's copies of its operands, the zeros a plain resize writes first are work thrown
// away, and on the program's thread.

#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace vor {

template <typename T>
struct TBareAllocator : std::allocator<T> {
  TBareAllocator() = default;
  template <typename U>
  TBareAllocator(const TBareAllocator<U>&) noexcept {}
  template <typename U>
  struct rebind {
    using other = TBareAllocator<U>;
  };

  // An element made without a value is left as its default initialization leaves it.
  template <typename U>
  void construct(U* p) noexcept(std::is_nothrow_default_constructible_v<U>) {
    ::new (static_cast<void*>(p)) U;
  }
  template <typename U, typename... Args>
  void construct(U* p, Args&&... args) {
    ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
  }
};

template <typename T>
using BareVector = std::vector<T, TBareAllocator<T>>;

}  // namespace vor
