/*
 * Keeps the public server list, fetched in the background, and the user's favourites, stored on
 * disk. The fetched list and the current favourites file both pass through `read_servers`, so they
 * tolerate missing or odd fields alike. Favourites are loaded on first use through `favorites()`,
 * and each change to them is written out as a whole file. The older text file is read only while
 * the current one does not exist, so the first save ends its use.
 */
#include "builtin/mainmenu/serverlistmgr.h"

#include "builtin/common/serialize.h"
#include "runtime/files.h"
#include "runtime/to_value.h"

namespace keldra {
namespace {

constexpr std::string_view favorites_name = "favorite_servers.dat";
constexpr std::string_view legacy_favorites_name = "favorite_servers.txt";
constexpr int highest_port = 65535;

template <class T>
std::optional<T> if_present(const T* value) {
  return value ? std::optional(*value) : std::nullopt;
}

std::optional<std::string> unless_empty(std::string_view text) {
  return text.empty() ? std::nullopt : std::optional<std::string>(text);
}

// A fraction or a number out of range gives nothing: 30000 passes, while 0, 70000 and 30000.5 do
// not. The range is checked before the cast, which therefore always fits an `int`.
std::optional<int> as_port(double number) {
  const bool valid = number >= 1 && number <= highest_port && number == std::trunc(number);
  return valid ? std::optional(static_cast<int>(number)) : std::nullopt;
}

/// A field of the wrong kind counts as missing.
ServerSpec read_server(const Value& record) {
  // A missing port is read as 0, which `as_port` refuses, so it stays missing. The three flags
  // need a real `true`; one that is absent counts as false.
  return {.name = if_present(record["name"].text()),
          .description = if_present(record["description"].text()),
          .address = if_present(record["address"].text()),
          .port = as_port(record["port"].number_or(0)),
          .proto_min = if_present(record["proto_min"].number()),
          .proto_max = if_present(record["proto_max"].number()),
          .lag = if_present(record["lag"].number()),
          .ping = if_present(record["ping"].number()),
          .clients = if_present(record["clients"].number()),
          .clients_max = if_present(record["clients_max"].number()),
          .creative = record["creative"] == Value(true),
          .damage = record["damage"] == Value(true),
          .pvp = record["pvp"] == Value(true)};
}

ServerList read_servers(const Table& list) {
  ServerList servers;
  for (const Value& record : list.list()) {
    // Entries that are not tables are dropped, and the others keep their order.
    if (record.table()) servers.push_back(read_server(record));
  }
  return servers;
}

// Writes just the fields that `add_favorite` keeps. The record belongs to `arena`, which must last
// until the list has been serialized.
Value write_favorite(Arena& arena, const ServerSpec& server) {
  Table& record = arena.new_table();
  record.set("name", to_value(arena, server.name));
  record.set("description", to_value(arena, server.description));
  record.set("address", to_value(arena, server.address));
  record.set("port", to_value(arena, server.port));
  return record;
}

}  // namespace

// Text that is not a number becomes 0 and is refused like port 0.
std::optional<int> parse_port(std::string_view text) { return as_port(to_number(text).value_or(0)); }

void ServerListManager::sync() {
  // Sets the flag and learns its old value in one step, so a call during a running fetch does
  // nothing. The callback clears the flag before it looks at the answer, or a failed fetch would
  // block every later one.
  if (std::exchange(syncing_, true)) return;
  core_.fetch_async(OnlineResource::server_list, [this](const Value& answer) {
    syncing_ = false;
    const Table* list = answer["list"].table();
    // An answer without a list leaves the servers from an earlier fetch in place.
    if (!list) return core_.log.warning("The public server list is not available");
    servers = read_servers(*list);
    core_.event_handler("Refresh");
  });
}

bool ServerListManager::is_favorite(const ServerSpec& server) {
  return std::ranges::any_of(favorites(), [&](const ServerSpec& other) { return other.is_at_same_place(server); });
}

void ServerListManager::add_favorite(const ServerSpec& server) {
  // Copied before the list changes, since `server` may itself be a favourite that the erasing
  // below removes. Passing values such as ping and the number of clients are left out.
  const ServerSpec kept{
      .name = server.name, .description = server.description, .address = server.address, .port = server.port};
  // Removing the old entry first avoids duplicates, and moves a server that is added again to the
  // front.
  std::erase_if(favorites(), [&](const ServerSpec& other) { return other.is_at_same_place(kept); });
  favorites().insert(favorites().begin(), kept);
  save_favorites();
}

void ServerListManager::delete_favorite(const ServerSpec& server) {
  // A copy, since `server` may be one of the favourites.
  const auto is_same = [server](const ServerSpec& other) { return other.is_at_same_place(server); };
  // The file is rewritten only if something was removed.
  if (std::erase_if(favorites(), is_same) > 0) save_favorites();
}

ServerList ServerListManager::read_legacy_favorites(const std::filesystem::path& file) {
  Strings lines = split(read_file(file).value_or(""), "\n", {.keep_empty = true});
  const std::size_t line_count = lines.size();
  // Room for the lines that a last, unfinished entry lacks.
  constexpr std::size_t lines_after_mark = 4;
  lines.resize(line_count + lines_after_mark);

  ServerList servers;
  // Goes line by line rather than five at a time, so an entry that lacks a line does not hide the
  // mark of the next.
  for (std::size_t at = 0; at < line_count; ++at) {
    if (trim(lines[at]) != "[server]") continue;
    ServerSpec server{.name = unless_empty(trim(lines[at + 1])),
                      .description = unless_empty(trim(lines[at + 4])),
                      .address = unless_empty(trim(lines[at + 2])),
                      .port = parse_port(lines[at + 3])};
    // Where the description line is missing, the next entry's mark stands in its place. The loop
    // still comes to that mark itself.
    if (server.description == "[server]") server.description.reset();
    // Address and port identify a server in `is_at_same_place`, so an entry that lacks either is
    // dropped.
    if (server.address && server.port) servers.push_back(std::move(server));
  }
  return servers;
}

// The optional tells "not loaded yet" from "loaded and empty", so an empty list is not read from
// disk again on each call.
ServerList& ServerListManager::favorites() {
  if (!favorites_) favorites_ = load_favorites();
  return *favorites_;
}

ServerList ServerListManager::load_favorites() const {
  const std::filesystem::path file = core_.content.get_user_path() / favorites_name;
  if (!path_exists(file)) return read_legacy_favorites(core_.content.get_user_path() / legacy_favorites_name);

  const Document stored = deserialize(read_file(file).value_or(""), true);
  if (stored.value.table()) return read_servers(*stored.value.table());

  // Moved aside, or the next favourite would be written over it.
  std::error_code error;
  // With an error code given, a failed rename does not throw, and the user goes on with an empty
  // list either way.
  std::filesystem::rename(file, file.string() + ".damaged", error);
  core_.log.error("The favorite servers in {} cannot be read", file.string());
  return {};
}

void ServerListManager::save_favorites() {
  Arena arena;
  Table& list = arena.new_table();
  for (const ServerSpec& server : favorites()) list.append(write_favorite(arena, server));
  const std::filesystem::path file = core_.content.get_user_path() / favorites_name;
  // After a failed write the change still holds in memory for this run.
  if (!write_file_safely(file, serialize(list))) core_.log.error("Failed to write {}", file.string());
}

}  // namespace keldra
