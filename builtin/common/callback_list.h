#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/mod_context.h"
#include "runtime/callback.h"

namespace keldra {

/// Who registered a callback, and through which function.
struct CallbackOrigin {
  Name mod{};
  std::string_view name = "??";
};

/// How the answers of a list make one result. An answer is true when it is neither false nor nothing.
enum class RunMode {
  first,         ///< All run; the first answer.
  last,          ///< All run; the last answer.
  all_and,       ///< All run; the last answer that is not true, else the first. True for no callbacks.
  stop_at_true,  ///< The first true answer, at once; else the last answer. True for no callbacks.
  all_or,        ///< All run; the first true answer, else the first. False for no callbacks.
  first_true,    ///< The first true answer, at once; else nothing. False for no callbacks.
};

enum class ListOrder { oldest_first, newest_first };

/// The callbacks of one kind of event. A walk visits those that were there when it began, so a
/// callback may register further ones.
template <class Signature>
class CallbackList {
 public:
  using Function = Callback<Signature>;

  struct Entry : Function {
    CallbackOrigin origin;
  };

  class Iterator {
   public:
    Iterator(const CallbackList& list, std::ptrdiff_t index) : list_(&list), index_(index) {}
    const Entry& operator*() const {
      return *static_cast<const Entry*>(list_->entries_[static_cast<std::size_t>(index_)].get());
    }
    void operator++() { index_ += list_->order_ == ListOrder::oldest_first ? 1 : -1; }
    bool operator==(const Iterator&) const = default;

   private:
    const CallbackList* list_;
    std::ptrdiff_t index_;
  };

  explicit CallbackList(ListOrder order = ListOrder::oldest_first) : order_(order) {}

  void add(Function function, CallbackOrigin origin) {
    entries_.push_back(std::make_shared<const Entry>(Entry{std::move(function), origin}));
  }

  bool empty() const { return entries_.empty(); }
  std::size_t size() const { return entries_.size(); }
  Iterator begin() const { return {*this, order_ == ListOrder::oldest_first ? 0 : std::ssize(entries_) - 1}; }
  Iterator end() const { return {*this, order_ == ListOrder::oldest_first ? std::ssize(entries_) : -1}; }

 private:
  ListOrder order_;
  // Untyped, because a container type for each of the many signatures doubles every file's build time.
  std::vector<std::shared_ptr<const void>> entries_;
};

/// The registration function of a list; it records the origin of each callback.
template <class Signature>
struct Registrar {
  CallbackList<Signature>& list;
  const ModContext& mods;
  std::string_view name;

  void operator()(Callback<Signature> function) const { list.add(std::move(function), {mods.current_origin(), name}); }
};

/// Declares a list and its registration function, in a class that has the member `origins_`.
#define KELDRA_CALLBACK_LIST(list, registration, ...) \
  CallbackList<__VA_ARGS__> list;                     \
  const Registrar<__VA_ARGS__> registration { list, origins_, #registration }

namespace detail {

inline bool is_true(const Verdict& answer) { return answer.value_or(false); }
template <class T>
bool is_true(const std::optional<T>& answer) {
  return answer.has_value();
}

template <class Answer>
Answer answer_of_nobody(RunMode mode) {
  if constexpr (std::is_same_v<Answer, Verdict>) {
    if (mode == RunMode::all_and || mode == RunMode::stop_at_true) return true;
    if (mode == RunMode::all_or || mode == RunMode::first_true) return false;
  }
  return std::nullopt;
}

}  // namespace detail

/// Runs a list of callbacks that give no answer. Before each, its mod becomes the last-run mod of
/// `mods`, unless that is null.
template <class... Params, class... Args>
void run_callbacks(ModContext* mods, const CallbackList<void(Params...)>& list, Args&&... args) {
  for (const auto& callback : list) {
    if (mods) mods->set_last_run_mod(callback.origin.mod);
    callback(args...);
  }
}

/// The same for callbacks that answer with an optional value.
template <class T, class... Params, class... Args>
std::optional<T> run_callbacks(ModContext* mods, const CallbackList<std::optional<T>(Params...)>& list, RunMode mode,
                               Args&&... args) {
  if (list.empty()) return detail::answer_of_nobody<std::optional<T>>(mode);

  std::optional<T> result;
  bool is_first = true;
  for (const auto& callback : list) {
    if (mods) mods->set_last_run_mod(callback.origin.mod);
    std::optional<T> answer = callback(args...);
    const bool is_true = detail::is_true(answer);
    if (is_true && (mode == RunMode::stop_at_true || mode == RunMode::first_true)) return answer;

    bool counts = false;
    switch (mode) {
      case RunMode::first: counts = is_first; break;
      case RunMode::last:
      case RunMode::stop_at_true: counts = true; break;
      case RunMode::all_and: counts = is_first || !is_true; break;
      case RunMode::all_or: counts = is_first || (is_true && !detail::is_true(result)); break;
      case RunMode::first_true: break;
    }
    if (counts) result = std::move(answer);
    is_first = false;
  }
  return result;
}

}  // namespace keldra
