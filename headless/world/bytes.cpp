/*
 * Writes and reads stored records as plain bytes. Texts carry their length in front, and maps and
 * lists their number of entries. Nothing marks the type of a value, so a reader must ask for the
 * same values in the same order as they were written. Whatever doesn't fit ends in
 * `fail_damaged_record`.
 */
#include "headless/world/bytes.h"

#include <bit>

#include "runtime/error.h"

namespace keldra::headless {
namespace {

// A count takes seven bits to a byte, lowest first; the eighth says that more follow.
constexpr unsigned bits_per_digit = 7;
constexpr unsigned more_digits = 0x80;
// Five digits of seven bits, enough for any non-negative `int`.
constexpr unsigned max_count_bits = 35;

}  // namespace

void fail_damaged_record() { fail("a stored record is damaged"); }

void ByteWriter::count(std::uint64_t value) {
  // 300 becomes the bytes 0xAC and 0x02: its low seven bits, 44, with the mark added, then 300 >>
  // 7 = 2.
  for (; value >= more_digits; value >>= bits_per_digit) bytes_ += static_cast<char>(value | more_digits);
  bytes_ += static_cast<char>(value);
}

void ByteWriter::number(double value) {
  const auto bits = std::bit_cast<std::uint64_t>(value);
  // Lowest byte first by shifting, so the record doesn't depend on the machine's byte order.
  for (unsigned shift = 0; shift < 64; shift += 8) bytes_ += static_cast<char>(bits >> shift);
}

void ByteWriter::text(std::string_view value) {
  count(value.size());
  bytes_ += value;
}

void ByteWriter::vector(Vector value) {
  for (const double component : {value.x, value.y, value.z}) number(component);
}

void ByteWriter::fields(const Metadata::Fields& value) {
  count(value.size());
  for (const auto& [key, content] : value) {
    text(key);
    text(content);
  }
}

void ByteWriter::lists(const InventoryLists& value) {
  count(value.size());
  for (const auto& [name, stacks] : value) {
    text(name);
    count(stacks.size());
    for (const ItemStack& stack : stacks) text(stack.to_string());
  }
}

std::string_view ByteReader::take(std::size_t size) {
  if (size > rest_.size()) fail_damaged_record();
  const std::string_view taken = rest_.substr(0, size);
  rest_.remove_prefix(size);
  return taken;
}

int ByteReader::count(int max) {
  std::int64_t value = 0;
  for (unsigned shift = 0; shift < max_count_bits; shift += bits_per_digit) {
    const auto digit = static_cast<unsigned char>(take(1).front());
    value |= std::int64_t{digit % more_digits} << shift;
    // Checked at each digit, before the cast to `int` could lose bits. A count whose fifth digit
    // still promises more fails below as well.
    if (value > max) break;
    if (digit < more_digits) return static_cast<int>(value);
  }
  fail_damaged_record();
}

double ByteReader::number() {
  std::uint64_t bits = 0;
  for (unsigned shift = 0; shift < 64; shift += 8) {
    bits |= std::uint64_t{static_cast<unsigned char>(take(1).front())} << shift;
  }
  const auto value = std::bit_cast<double>(bits);
  // Infinities and NaN count as damage.
  if (!std::isfinite(value)) fail_damaged_record();
  return value;
}

std::string_view ByteReader::text() { return take(static_cast<std::size_t>(count())); }

// Braces evaluate from left to right, which keeps x, y and z in the written order.
Vector ByteReader::vector() { return {number(), number(), number()}; }

Metadata::Fields ByteReader::fields() {
  Metadata::Fields fields;
  for (int left = count(); left > 0; --left) {
    // Read in a statement of its own, because the order in which function arguments are evaluated
    // is not fixed.
    const std::string_view key = text();
    fields.emplace(key, text());
  }
  return fields;
}

InventoryLists ByteReader::lists() {
  InventoryLists lists;
  for (int left = count(); left > 0; --left) {
    ItemList& stacks = lists[std::string(text())];
    for (int slots = count(); slots > 0; --slots) stacks.emplace_back(text());
  }
  return lists;
}

}  // namespace keldra::headless
