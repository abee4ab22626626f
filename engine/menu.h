#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/form_fields.h"
#include "engine/gettext.h"
#include "engine/host.h"
#include "engine/workers.h"

// Everything that crosses between the engine and the main menu. Indexes count from 1.
namespace keldra {

struct WorldSpec {
  std::string name{};
  std::string path{};
  std::string gameid{};

  KELDRA_RECORD(name, path, gameid)
};

struct GameSpec {
  std::string id{};
  /// The title.
  std::string name{};
  /// The folder that holds its "game.conf".
  std::string path{};
};

/// What the menu asks the engine to start, and what the engine leaves for the menu when it comes back.
struct GameData {
  /// Not escaped for forms.
  std::optional<std::string> errormessage{};
  std::optional<bool> reconnect_requested{};
  std::optional<bool> do_reconnect{};

  std::optional<int> worldindex{};
  /// An index into `get_worlds`; 0 for a server.
  std::optional<int> selected_world{};
  std::optional<bool> singleplayer{};

  std::optional<std::string> playername{};
  std::optional<std::string> password{};
  std::optional<std::string> address{};
  std::optional<int> port{};
  std::optional<std::string> servername{};
  std::optional<std::string> serverdescription{};
  /// "login" or "any".
  std::optional<std::string> allow_login_or_register{};
  /// Whether the selected server is a favourite.
  std::optional<bool> fav{};

  KELDRA_RECORD(errormessage, reconnect_requested, do_reconnect, worldindex, selected_world, singleplayer, playername,
                password, address, port, servername, serverdescription, allow_login_or_register, fav)
};

KELDRA_ENUM(ThemeLayer, background, overlay, header, footer)

/// What the user sees of the menu.
class MenuScreen : public Interface {
 public:
  /// Replaces the page.
  virtual void update_formspec(std::string page) = 0;
  virtual void set_topleft_text(std::string_view text) = 0;
  virtual void set_background(ThemeLayer layer, const std::filesystem::path& image) = 0;

  // The selected row; nothing when the page has no such element, or nothing is selected in it.
  virtual std::optional<int> get_textlist_index(std::string_view name) const = 0;
  virtual std::optional<int> get_table_index(std::string_view name) const = 0;

  // Both take effect when the current event has ended.
  /// Leaves the menu for what the game data describes.
  virtual void start() = 0;
  virtual void close() = 0;
};

/// What is installed. A call that can go wrong gives the reason as a text for the user.
class MenuContent : public Interface {
 public:
  virtual std::vector<GameSpec> get_games() const = 0;
  /// The indexes of worlds refer to the list that this gave last.
  virtual std::vector<WorldSpec> get_worlds() = 0;
  /// The world gets `settings` and the current modes.
  virtual std::optional<std::string> create_world(std::string_view name, int game_index,
                                                  const TextMap<std::string>& settings) = 0;
  virtual std::optional<std::string> delete_world(int index) = 0;

  /// Deletes a package; false for a folder that is not inside one of the three package folders.
  virtual bool delete_dir(const std::filesystem::path& folder) = 0;
  /// A missing file has no settings; null for one that cannot be read.
  virtual std::unique_ptr<Settings> open_settings(const std::filesystem::path& file) const = 0;

  virtual std::filesystem::path get_user_path() const = 0;
  virtual std::filesystem::path get_modpath() const = 0;
  virtual std::filesystem::path get_gamepath() const = 0;
  virtual std::filesystem::path get_texturepath() const = 0;
  virtual std::filesystem::path get_texturepath_share() const = 0;
};

/// `server_list` is a record with the "list" of public servers; `newer_release` one with a "version".
KELDRA_ENUM(OnlineResource, server_list, newer_release)

/// The engine's side of playing online. Any thread may ask.
class MenuNetwork : public Interface {
 public:
  virtual int get_min_supp_proto() const = 0;
  virtual int get_max_supp_proto() const = 0;
  /// Waits for the answer, so it is for workers. The value is nil when there is none.
  virtual Document fetch(OnlineResource resource) const = 0;
};

/// The engine as the main menu gets it.
struct MenuEngine {
  Host host;
  const Gettext& language;
  GameData& gamedata;
  MenuScreen& screen;
  MenuContent& content;
  const MenuNetwork& network;
  Workers& workers;
};

/// The way back. Each call runs to its end, the page's update included; any may raise an `Error`.
class MenuEntryPoints : public Interface {
 public:
  /// Keys come as the fields "key_enter", "key_up", "key_down" and "key_enter_field".
  virtual void button_handler(const FormFields& fields) = 0;
  /// "MenuQuit" for the Escape key, or "Refresh".
  virtual void event_handler(std::string_view event) = 0;

  virtual WorkerFactory make_worker_factory() = 0;
  /// `results` is null for a job that failed.
  virtual void async_event_handler(JobId job, const PackedValues* results) = 0;
};

}  // namespace keldra
