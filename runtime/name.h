#pragma once

#include <fmt/format.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace keldra {

/// An interned name of an item, node, group or mod: four bytes that compare as a number.
/// The pool is shared by all threads and never shrinks, so text from a player is looked up with
/// `find`, never interned. The default name is the empty one.
class Name {
 public:
  constexpr Name() = default;
  Name(const char* literal) : Name(std::string_view(literal)) {}
  explicit Name(std::string_view text);

  /// The name with this text, if anybody has made it.
  static std::optional<Name> find(std::string_view text);

  const std::string& str() const;
  operator std::string_view() const { return str(); }
  bool empty() const { return id_ == 0; }

  /// Small and dense, for indexing. It differs from run to run: never store it or sort by it.
  std::uint32_t id() const { return id_; }

  friend bool operator==(Name, Name) = default;
  friend bool operator==(Name name, std::string_view text) { return name.str() == text; }
  friend bool operator==(Name name, const char* text) { return name.str() == std::string_view(text); }
  /// Names sort by their text, so that runs repeat.
  friend bool operator<(Name a, Name b) { return a.str() < b.str(); }

 private:
  std::uint32_t id_ = 0;
};

using Names = std::vector<Name>;

/// A map from names to small values that is read by one array access. A missing name reads as `T{}`.
template <class T>
class NameMap {
 public:
  T get(Name name) const { return name.id() < values_.size() ? values_[name.id()] : T{}; }

  void set(Name name, T value) {
    if (name.id() >= values_.size()) values_.resize(name.id() + 1);
    values_[name.id()] = std::move(value);
  }

  void clear() { values_.clear(); }

 private:
  std::vector<T> values_;
};

}  // namespace keldra

template <>
struct std::hash<keldra::Name> {
  std::size_t operator()(keldra::Name name) const noexcept { return name.id(); }
};

template <>
struct fmt::formatter<keldra::Name> : formatter<string_view> {
  template <class Context>
  auto format(keldra::Name name, Context& context) const {
    return formatter<string_view>::format(name.str(), context);
  }
};
