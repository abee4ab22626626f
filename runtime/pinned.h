#pragma once

namespace keldra {

/// The base of objects that others point at, such as mods, whose callbacks capture `this`: they
/// can be neither copied nor moved.
class Pinned {
 public:
  Pinned(const Pinned&) = delete;
  Pinned& operator=(const Pinned&) = delete;

 protected:
  Pinned() = default;
  ~Pinned() = default;
};

/// The base of abstract interfaces.
class Interface : Pinned {
 public:
  virtual ~Interface() = default;
};

}  // namespace keldra
