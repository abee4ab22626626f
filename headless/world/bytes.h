#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/inventory.h"
#include "engine/vector.h"

// The binary form of the records in the world file.
namespace keldra::headless {

class ByteWriter {
 public:
  void count(std::uint64_t value);
  void number(double value);
  void text(std::string_view value);
  void vector(Vector value);
  void fields(const Metadata::Fields& value);
  void lists(const InventoryLists& value);

  const std::string& bytes() const { return bytes_; }

 private:
  std::string bytes_;
};

/// Every read fails for bytes that no `ByteWriter` can have written.
class ByteReader {
 public:
  explicit ByteReader(std::string_view bytes) : rest_(bytes) {}

  bool at_end() const { return rest_.empty(); }

  /// A whole number from 0 to `max`.
  int count(int max = std::numeric_limits<int>::max());
  /// A finite number.
  double number();
  std::string_view text();
  Vector vector();
  Metadata::Fields fields();
  InventoryLists lists();

 private:
  std::string_view take(std::size_t size);

  std::string_view rest_;
};

[[noreturn]] void fail_damaged_record();

}  // namespace keldra::headless
