#pragma once

#include <cstdint>
#include <initializer_list>
#include <type_traits>
#include <utility>

#include "runtime/callback.h"

namespace keldra {

/// One field of a definition: a value, and whether the definition holds it itself, has it from its
/// defaults, or lacks it. A field that is lacking reads as `T{}`.
///
/// A field converts to its value, so `if (def.walkable)` asks for the value and `if (def.on_dig)`
/// for a callback; ask `has_value()` where 0 or "" differs from nothing.
template <class T>
class Field {
 public:
  Field() = default;

  template <class U = T>
    requires(!std::is_same_v<std::remove_cvref_t<U>, Field> && std::is_convertible_v<U, T>)
  Field(U&& value) : value_(static_cast<T>(std::forward<U>(value))), state_(State::held) {}

  template <class List = T>
    requires(std::is_same_v<List, T> && !std::is_same_v<typename List::value_type, char>)
  Field(std::initializer_list<typename List::value_type> items) : value_(items), state_(State::held) {}

  bool held() const { return state_ == State::held; }
  bool has_value() const { return state_ != State::absent; }
  T value_or(T fallback) const { return has_value() ? value_ : std::move(fallback); }

  const T& operator*() const { return value_; }
  const T* operator->() const { return &value_; }
  operator const T&() const { return value_; }

  explicit operator bool() const
    requires(std::is_class_v<T> && std::is_constructible_v<bool, const T&>)
  {
    return static_cast<bool>(value_);
  }

  template <class... Args>
    requires std::is_invocable_v<const T&, Args...>
  decltype(auto) operator()(Args&&... args) const {
    return value_(std::forward<Args>(args)...);
  }

  /// The value, to be changed in place; the definition holds it from now on.
  T& edit() {
    state_ = State::held;
    return value_;
  }

  /// Falls back on `fallback` unless this field is held.
  void inherit(const Field& fallback) {
    if (held() || !fallback.has_value()) return;
    value_ = fallback.value_;
    state_ = State::inherited;
  }

 private:
  enum class State : std::uint8_t { absent, inherited, held };

  T value_{};
  State state_ = State::absent;
};

template <class Signature>
using CallbackField = Field<Callback<Signature>>;

}  // namespace keldra
