#pragma once

#include <string>
#include <string_view>

#include "runtime/text.h"

namespace keldra {

/// Texts by key, kept with a node, an item stack, a player or a mod. A missing key reads as the
/// empty text or 0, and writing the empty text removes the key.
class Metadata {
 public:
  using Fields = TextMap<std::string>;

  bool contains(std::string_view key) const { return fields_.contains(key); }

  /// The reference is good until that key is written.
  const std::string& get_string(std::string_view key) const;
  int get_int(std::string_view key) const;
  double get_float(std::string_view key) const;

  void set_string(std::string_view key, std::string_view value);
  void set_int(std::string_view key, int value);
  /// Reads back as the very same number.
  void set_float(std::string_view key, double value);

  const Fields& fields() const { return fields_; }
  void set_fields(Fields fields);

  friend bool operator==(const Metadata&, const Metadata&) = default;

 private:
  Fields fields_;
};

}  // namespace keldra
