#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <tuple>
#include <type_traits>
#include <utility>

namespace keldra {

/// The answer of a callback that may say yes, no or nothing.
using Verdict = std::optional<bool>;

namespace detail {

template <class F, class Arguments, std::size_t... I>
constexpr bool takes(std::index_sequence<I...>) {
  return std::is_invocable_v<F&, std::tuple_element_t<I, Arguments>...>;
}

/// How many leading arguments `F` takes; -1 when it fits no such run.
template <class F, class Arguments, int Count = std::tuple_size_v<Arguments>>
constexpr int arity() {
  if constexpr (Count < 0) {
    return -1;
  } else if constexpr (takes<F, Arguments>(std::make_index_sequence<Count>{})) {
    return Count;
  } else {
    return arity<F, Arguments, Count - 1>();
  }
}

template <class R, class F, class Arguments, std::size_t... I>
R call_leading(F& function, [[maybe_unused]] const Arguments& arguments, std::index_sequence<I...>) {
  if constexpr (std::is_void_v<R> || std::is_void_v<decltype(function(std::get<I>(arguments)...))>) {
    function(std::get<I>(arguments)...);
    return R();
  } else {
    return function(std::get<I>(arguments)...);
  }
}

}  // namespace detail

template <class Signature>
class Callback;

/// A stored function that names only the leading arguments that it needs, so `[](Vector pos) {}`
/// serves as an `on_timer`. One that returns nothing answers `R()`: false, nothing or empty.
template <class R, class... Args>
class Callback<R(Args...)> {
  template <class F>
  static constexpr int arity = detail::arity<F, std::tuple<Args&...>>();

 public:
  Callback() = default;

  template <class F>
    requires(!std::is_base_of_v<Callback, F> && arity<F> >= 0)
  Callback(F function)
      : function_([function = std::move(function)](Args... args) mutable -> R {
          return detail::call_leading<R>(function, std::tie(args...), std::make_index_sequence<arity<F>>{});
        }) {}

  R operator()(Args... args) const { return function_(std::forward<Args>(args)...); }
  explicit operator bool() const { return static_cast<bool>(function_); }

 private:
  std::function<R(Args...)> function_;
};

}  // namespace keldra
