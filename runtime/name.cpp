/*
 * Interns texts in one process-wide pool that gives each distinct text a dense number. Hash
 * buckets of linked entries lead from text to number, and a table of pages leads from number back
 * to text. Lookups take no lock; adding takes one and links the finished entry in last.
 */
#include "runtime/name.h"

#include <array>
#include <atomic>
#include <memory>
#include <mutex>

#include "runtime/error.h"

namespace keldra {
namespace {

/// Reads take no lock: an entry is complete before it is linked into its bucket, and is never
/// moved or changed afterwards.
class Pool {
 public:
  // The empty text takes number 0, the one a default-made `Name` holds and `empty()` tests for.
  Pool() { add(""); }

  std::optional<std::uint32_t> find(std::string_view text) const {
    const Entry* entry = buckets_[bucket_of(text)].load(std::memory_order_acquire);
    while (entry && entry->text != text) entry = entry->next;
    return entry ? std::optional(entry->id) : std::nullopt;
  }

  std::uint32_t add(std::string_view text) {
    const std::scoped_lock lock(mutex_);
    // Another thread may have added the text since the caller looked without the lock; a second
    // entry would give equal texts different numbers.
    if (const auto id = find(text)) return *id;
    if (size_ == page_size * page_count) fail("Too many distinct names");

    // Pages are made on demand and stay put, so pointers to entries hold. Number 2500 lives in
    // page 2, slot 452.
    auto& page = pages_[size_ / page_size];
    if (!page) page = std::make_unique<Page>();
    auto& bucket = buckets_[bucket_of(text)];
    Entry& entry = (*page)[size_ % page_size];
    entry = {.text = std::string(text), .id = size_, .next = bucket.load(std::memory_order_relaxed)};
    // The release pairs with the acquire in `find`, so a reader that sees the entry also sees its
    // text and number.
    bucket.store(&entry, std::memory_order_release);
    return size_++;
  }

  const std::string& text_of(std::uint32_t id) const { return (*pages_[id / page_size])[id % page_size].text; }

 private:
  struct Entry {
    std::string text;
    std::uint32_t id = 0;
    const Entry* next = nullptr;
  };
  static constexpr std::uint32_t page_size = 1024;
  static constexpr std::uint32_t page_count = 4096;
  static constexpr std::size_t bucket_count = 16384;
  using Page = std::array<Entry, page_size>;

  static std::size_t bucket_of(std::string_view text) { return std::hash<std::string_view>{}(text) % bucket_count; }

  std::array<std::atomic<const Entry*>, bucket_count> buckets_{};
  std::array<std::unique_ptr<Page>, page_count> pages_;
  std::uint32_t size_ = 0;
  std::mutex mutex_;
};

Pool& pool() {
  static Pool instance;
  return instance;
}

}  // namespace

Name::Name(std::string_view text) {
  const auto known = pool().find(text);
  id_ = known ? *known : pool().add(text);
}

std::optional<Name> Name::find(std::string_view text) {
  const auto id = pool().find(text);
  if (!id) return std::nullopt;
  Name name;
  name.id_ = *id;
  return name;
}

const std::string& Name::str() const { return pool().text_of(id_); }

}  // namespace keldra
