#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "runtime/callback.h"

namespace keldra {

template <class Signature>
class Hook;

/// A function that later code may replace. It is read at each call, so a replacement applies to
/// every caller, also to definitions that were registered before it.
///
///     core.is_protected.replace([](const auto& previous, Vector pos, std::string_view name) {
///       return pos.y > 100 || previous(pos, name);
///     });
template <class R, class... Args>
class Hook<R(Args...)> {
 public:
  using Function = Callback<R(Args...)>;

  Hook() = default;
  explicit Hook(Function function) { set(std::move(function)); }

  R operator()(Args... args) const { return get()(std::forward<Args>(args)...); }

  /// The function as it stands; the reference outlives later replacements.
  const Function& get() const { return *static_cast<const Function*>(versions_.back().get()); }

  /// Puts in a function that has no use for the one before it.
  void set(Function function) { versions_.push_back(std::make_shared<const Function>(std::move(function))); }

  /// Puts in a function whose first argument is the one that it replaces.
  template <class F>
  void replace(F replacement) {
    set([replacement = std::move(replacement), &previous = get()](Args... args) -> R {
      return replacement(previous, std::forward<Args>(args)...);
    });
  }

 private:
  // Every version is kept, so that a hook may be replaced while it runs. They are untyped,
  // which is quicker to compile.
  std::vector<std::shared_ptr<const void>> versions_;
};

}  // namespace keldra
