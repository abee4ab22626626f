#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/pinned.h"
#include "runtime/record.h"
#include "runtime/text.h"

struct sqlite3;
struct sqlite3_stmt;

namespace keldra::headless {

/// The kinds of records. Their names are stored.
KELDRA_ENUM(Shelf, world, mapgen, lbms, blocks, entities, players, accounts, bans, mod_storage)

/// The world's SQLite file: records of bytes, by shelf and key. A transaction is always open, so
/// what is written can be read back at once, and lasts only from the next `commit` on.
class WorldFile : Pinned {
 public:
  static constexpr std::string_view file_name = "world.sqlite";

  /// Makes the file when it is missing. Fails, and leaves it untouched, when it is damaged, no world
  /// at all, or open elsewhere.
  explicit WorldFile(const std::filesystem::path& folder);

  /// Whether the world in `folder` is being played, by this program or another.
  static bool is_open_elsewhere(const std::filesystem::path& folder);

  std::optional<std::string> read(Shelf shelf, std::string_view key);
  TextMap<std::string> read_all(Shelf shelf);
  void write(Shelf shelf, std::string_view key, std::string_view bytes);
  /// False when there was no such record.
  bool erase(Shelf shelf, std::string_view key);
  void erase_all(Shelf shelf);
  void commit();

 private:
  struct Closer {
    void operator()(sqlite3* database) const;
    void operator()(sqlite3_stmt* statement) const;
  };
  using Rows = std::vector<Strings>;

  /// Runs one statement, which stays prepared.
  Rows run(std::string_view sql, std::initializer_list<std::string_view> parameters = {});
  sqlite3_stmt* prepared(std::string_view sql);
  void check_or_create();
  [[noreturn]] void fail_with_cause() const;

  std::filesystem::path path_;
  std::unique_ptr<sqlite3, Closer> database_;
  TextMap<std::unique_ptr<sqlite3_stmt, Closer>> statements_;
};

}  // namespace keldra::headless
