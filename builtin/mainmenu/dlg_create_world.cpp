#include "builtin/mainmenu/dlg_create_world.h"

#include "builtin/mainmenu/dlg_contentstore.h"

namespace keldra {
namespace {

constexpr std::string_view flag_settings[] = {"mg_flags",          "mgv5_spflags",      "mgv6_spflags",
                                              "mgv7_spflags",      "mgfractal_spflags", "mgcarpathian_spflags",
                                              "mgvalleys_spflags", "mgflat_spflags"};
constexpr std::string_view generated_prefix = "world";
constexpr std::string_view strong_purple = "#A020F0";
constexpr std::string_view pale_purple = "#C576F6";

using Flags = TextMap<bool>;

/// "caves, nodungeons" has caves true and dungeons false.
Flags get_flags(const Settings& settings, std::string_view key) {
  Flags flags;
  for (const std::string& word : split(settings.get(key).value_or(""), "[,%s]", {.is_pattern = true})) {
    const bool negated = word.starts_with("no");
    flags[word.substr(negated ? 2 : 0)] = !negated;
  }
  return flags;
}

std::string table_to_flags(const Flags& flags) {
  Strings words;
  for (const auto& [name, set] : flags) words.push_back(set ? name : "no" + name);
  return join(words, ",");
}

/// Digits stay text here, since a name may have more of them than any number holds.
std::string plus_one(std::string digits) {
  for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
    if (*digit != '9') {
      ++*digit;
      return digits;
    }
    *digit = '0';
  }
  return "1" + digits;
}

std::string generate_name(const WorldList& worlds) {
  std::string_view highest;
  for (const WorldSpec& world : worlds.get_list()) {
    if (!world.name.starts_with(generated_prefix)) continue;
    std::string_view digits = std::string_view(world.name).substr(generated_prefix.size());
    if (!std::ranges::all_of(digits, is_digit)) continue;
    while (digits.starts_with('0')) digits.remove_prefix(1);
    if (std::pair(digits.size(), digits) > std::pair(highest.size(), highest)) highest = digits;
  }
  return concat(generated_prefix, plus_one(std::string(highest)));
}

class WorldCreation {
 public:
  explicit WorldCreation(Menu& menu) : menu_(menu), core_(menu.core) {
    for (const std::string_view key : flag_settings) flags_.emplace(key, get_flags(core_.settings, key));
  }

  std::string create_world_formspec() {
    if (menu_.pkgmgr.games.empty()) return no_games_form();
    if (!menu_.current_game()) core_.settings.set(last_game_setting, menu_.pkgmgr.get_game(1)->id);

    return concat("size[12.25,7,true]container[0,0]",                                        //
                  "style_type[label;font=mono;font_size=22]label[0.2,0.2;Name]",             //
                  "style[te_world_name;font_size=22;font=mono;bgcolor=#3B3B3B]",             //
                  "field[0.5,1.3;11.8,1;te_world_name;;", formspec_escape(worldname_), "]",  //
                  "set_focus[te_world_name;false]style_type[image_button;font_size=22;font=mono]",
                  mode_button(0.2, "enable_damage", "Survival"), mode_button(6.2, "creative_mode", "Creative"),
                  developer_game_warning(),                                               //
                  "container_end[]style_type[image_button;bgcolor=", strong_purple, "]",  //
                  "image_button[9.2,5.8;1.3,1.3;", menu_.image("wlt_add.png"), ";world_create_confirm;]",
                  "image_button[10.7,5.8;1.3,1.3;", menu_.image("clear.png"), ";world_create_cancel;]");
  }

  bool create_world_buttonhandler(Dialog& dialog, const FormFields& fields) {
    if (const auto typed = fields.get("te_world_name")) worldname_ = *typed;

    if (fields.contains("world_create_open_wlt")) {
      open_store_in_place_of(dialog);
    } else if (fields.contains("world_create_confirm") || fields.contains("key_enter")) {
      core_.gamedata.errormessage = create_world();
      dialog.delete_();
    } else if (fields.contains("cb_creative_mode") || fields.contains("cb_enable_damage")) {
      const bool creative = fields.contains("cb_creative_mode");
      core_.settings.set_bool("creative_mode", creative);
      core_.settings.set_bool("enable_damage", !creative);
    } else if (fields.contains("world_create_cancel")) {
      dialog.delete_();
    } else {
      return false;
    }
    return true;
  }

 private:
  std::string no_games_form() const {
    return concat("size[8,2.5,true]style[label_button;border=false]",                                         //
                  "button[0.5,0.4;7,0.6;label_button;", core_.fgettext("You have no games installed."), "]",  //
                  "button[0.5,1.6;3,0.6;world_create_open_wlt;", core_.fgettext("Install a game"), "]",       //
                  "button[4.5,1.6;3,0.6;world_create_cancel;", core_.fgettext("Cancel"), "]");
  }

  std::string mode_button(double x, std::string_view setting, std::string_view label) const {
    return concat("style[cb_", setting,
                  ";bgcolor=", core_.settings.get_bool(setting, false) ? strong_purple : pale_purple, "]image_button[",
                  x, ",2.3;5.8,1.2;blank.png;cb_", setting, ";", label, "]");
  }

  std::string developer_game_warning() const {
    if (menu_.pkgmgr.games.size() != 1 || menu_.pkgmgr.games.front().id != "rigbench") return {};
    return concat("box[0.2,3.8;11.6,1.7;#ff8800]",                                                         //
                  "textarea[0.7,4;7.5,1.6;;;", core_.fgettext("Rig Bench is meant for developers."), "]",  //
                  "button[8,4.3;3.7,0.7;world_create_open_wlt;", core_.fgettext("Install another game"), "]");
  }

  void open_store_in_place_of(Dialog& dialog) {
    Dialog& store = create_store_dlg(menu_, PackageType::game);
    const auto parent = dialog.parent();
    dialog.delete_();
    parent ? store.open_from(*parent) : store.show();
  }

  /// What went wrong, if anything.
  std::optional<std::string> create_world() {
    const auto [game, game_index] = menu_.pkgmgr.find_by_gameid(core_.settings.get(last_game_setting).value_or(""));
    if (!game) return core_.fgettext_ne("No game selected");

    WorldList& worlds = menu_.menudata.worldlist;
    const std::string name = worldname_.empty() ? generate_name(worlds) : worldname_;
    if (worlds.uid_exists_raw(name)) return core_.fgettext_ne("A world named \"$1\" already exists", name);
    if (auto problem = core_.content.create_world(name, game_index, world_settings())) return problem;

    core_.settings.set(last_game_setting, game->id);
    worlds.set_filtercriteria(game->id);
    worlds.refresh();
    core_.settings.set(last_world_setting, number_text(worlds.raw_index_by_uid(name)));
    return std::nullopt;
  }

  TextMap<std::string> world_settings() const {
    TextMap<std::string> settings{{"fixed_map_seed", ""}};
    for (const auto& [key, flags] : flags_) settings[key] = table_to_flags(flags);
    return settings;
  }

  Menu& menu_;
  MenuCore& core_;
  /// As last submitted, so that it survives the mode buttons.
  std::string worldname_;
  /// By the key of their setting.
  TextMap<Flags> flags_;
};

}  // namespace

Dialog& create_create_world_dlg(Menu& menu) {
  const auto data = std::make_shared<WorldCreation>(menu);
  return dialog_create(
      menu.ui, "sp_create_world", [data] { return data->create_world_formspec(); },
      [data](Dialog& dialog, const FormFields& fields) { return data->create_world_buttonhandler(dialog, fields); });
}

}  // namespace keldra
