#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/pinned.h"
#include "runtime/text.h"

namespace keldra {

/// Texts by key, from a settings file. Each reader brings its own default.
class Settings : public Interface {
 public:
  virtual std::optional<std::string> get(std::string_view key) const = 0;
  /// Fails for a key that a settings file cannot hold.
  virtual void set(std::string_view key, std::string_view value) = 0;
  virtual bool remove(std::string_view key) = 0;
  virtual Strings get_names() const = 0;
  /// Writes the file; false when that failed.
  virtual bool write() = 0;

  /// True for "true", "yes", "y", "on" and any number but 0; an unset key is neither true nor false.
  std::optional<bool> get_bool(std::string_view key) const;
  bool get_bool(std::string_view key, bool fallback) const { return get_bool(key).value_or(fallback); }
  void set_bool(std::string_view key, bool value) { set(key, value ? "true" : "false"); }

  /// Nothing when the key is unset or its text is not a finite number.
  std::optional<double> get_number(std::string_view key) const;
  double get_number(std::string_view key, double fallback) const { return get_number(key).value_or(fallback); }

  /// Grows with every change, so that a reader may keep what it read while the count stays.
  std::uint64_t changes() const { return changes_.load(std::memory_order_acquire); }

 protected:
  /// Called after each change is made.
  void changed() { changes_.fetch_add(1, std::memory_order_release); }

 private:
  std::atomic<std::uint64_t> changes_ = 0;
};

/// Whether a text reads as a true setting.
bool is_yes(std::string_view text);

/// Whether a settings file can hold this key: it is not empty and has no white space and none of `="{}#`.
bool is_valid_setting_key(std::string_view key);

}  // namespace keldra
