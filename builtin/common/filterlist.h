/*
 * Keeps a raw list, read through a callback, and a filtered and sorted copy of it. Reading the
 * list again, changing the criterion and changing the sort mode each end in the same rebuild,
 * which filters the raw indexes, sorts them and then copies the elements in that order. The copies
 * and their raw indexes stay parallel, so a position in one fits the other.
 */
#pragma once

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "builtin/common/misc_helpers/tables.h"
#include "runtime/text.h"

namespace keldra {

/// A filtered and sorted view of a raw list. A raw index is a place in the raw list, a position one
/// in the view; both count from 1, and 0 stands for none.
template <class T>
class FilterList {
 public:
  using Order = std::function<bool(const T& first, const T& second)>;
  using Match = std::function<bool(const T& element, std::string_view text)>;

  struct Functions {
    std::function<std::vector<T>()> raw{};
    /// The order without a sort mode, and among the elements that the sort mode holds equal.
    Order compare{};
    Match uid_match{};
    Match filter{};
  };

  // `raw` is called before the constructor returns, so it must be set and ready by then. `filter`
  // is needed only once there is a criterion.
  explicit FilterList(Functions functions) : functions_(std::move(functions)) { refresh(); }

  const std::vector<T>& get_list() const { return listed_; }
  const std::vector<T>& get_raw_list() const { return raw_; }
  int size() const { return static_cast<int>(listed_.size()); }

  // The pointer lasts only until the next rebuild, which refills the view.
  const T* get_element(int position) const { return element_at(listed_, position); }
  const T* get_raw_element(int raw_index) const { return element_at(raw_, raw_index); }

  int get_raw_index(int position) const {
    const int* raw_index = element_at(raw_indexes_, position);
    return raw_index ? *raw_index : 0;
  }
  int get_current_index(int raw_index) const { return std::max(indexof(raw_indexes_, raw_index), 0); }

  // Searches the raw list, so it also finds elements that the filter hides; the first match wins.
  int raw_index_by_uid(std::string_view uid) const {
    const auto found = std::ranges::find_if(raw_, [&](const T& element) { return functions_.uid_match(element, uid); });
    return found == raw_.end() ? 0 : static_cast<int>(found - raw_.begin()) + 1;
  }
  bool uid_exists_raw(std::string_view uid) const { return raw_index_by_uid(uid) != 0; }

  /// Without a criterion every element is listed.
  void set_filtercriteria(std::optional<std::string> criterion) {
    criterion_ = std::move(criterion);
    arrange();
  }

  // This does not rebuild the view, so an order added under the name of the current mode takes
  // effect at the next rebuild.
  void add_sort_mechanism(std::string name, Order order) { sort_mechanisms_[std::move(name)] = std::move(order); }
  void set_sortmode(std::string name) {
    sortmode_ = std::move(name);
    arrange();
  }

  /// Reads the raw list again.
  void refresh() {
    raw_ = functions_.raw();
    arrange();
  }

 private:
  template <class Element>
  static const Element* element_at(const std::vector<Element>& list, int index) {
    return index >= 1 && index <= std::ssize(list) ? &list[static_cast<std::size_t>(index - 1)] : nullptr;
  }

  // With raw elements 30, 10, 20, a filter that drops 10 and an ascending order, the indexes go
  // from {1, 3} to {3, 1} and the view becomes {20, 30}.
  void arrange() {
    raw_indexes_.clear();
    for (int index = 1; index <= std::ssize(raw_); ++index) {
      if (!criterion_ || functions_.filter(*get_raw_element(index), *criterion_)) raw_indexes_.push_back(index);
    }
    const Order* mode = find_in(sort_mechanisms_, sortmode_);
    // This sort is not stable, so elements that both orders hold equal may come in any sequence.
    std::ranges::sort(raw_indexes_,
                      [&](int a, int b) { return precedes(*get_raw_element(a), *get_raw_element(b), mode); });

    listed_.clear();
    for (const int index : raw_indexes_) listed_.push_back(*get_raw_element(index));
  }

  bool precedes(const T& a, const T& b, const Order* mode) const {
    // The mode is asked both ways, and only if neither element comes first does `compare` decide.
    if (mode && (*mode)(a, b)) return true;
    return !(mode && (*mode)(b, a)) && functions_.compare(a, b);
  }

  Functions functions_;
  TextMap<Order> sort_mechanisms_;
  std::string sortmode_;
  std::optional<std::string> criterion_;
  std::vector<T> raw_;
  std::vector<int> raw_indexes_;
  std::vector<T> listed_;
};

}  // namespace keldra
