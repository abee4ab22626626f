#include "app/menu/menu_mode.h"

#include "app/console/json.h"
#include "app/play/play.h"
#include "builtin/init.h"
#include "headless/menu/menu_host.h"

namespace keldra::app {
namespace {

using headless::MenuRequest;

/// One stay in the main menu, and the console that works it.
class MenuVisit : Pinned {
 public:
  /// With `problem`, the menu opens on its error screen.
  MenuVisit(Program& program, std::optional<std::string> problem)
      : output_(program.output),
        engine_(program.options.user, {program.log, program.settings, program.clock, mods_}),
        console_(program.output, program.settings) {
    engine_.gamedata.errormessage = std::move(problem);
    menu_ = start_environment_as<MenuEnvironment>("mainmenu", engine_.menu_engine());
    engine_.attach(*menu_);

    console_.add_verbs({
        {"submit", "[KEY=VALUE...]", "submits the page's fields", [this](Words words) { submit(read_fields(words)); }},
        {"event", "NAME", "sends an event: MenuQuit (Escape) or Refresh", [this](Words words) { send(words[0]); }},
    });
    console_.add_queries({
        {"form", "", "the page's text", [this] { return Json(engine_.screen.page); }},
        {"gamedata", "", "what menu and engine share", [this] { return record_to_json(engine_.gamedata); }},
        {"worlds", "", "the installed worlds", [this] { return worlds(); }},
    });
  }

  /// True when the menu has asked for a start; false when it or the input has ended.
  bool run(LineReader& lines) {
    console_.run(lines, [this] { return engine_.screen.request != MenuRequest::stay; });
    return engine_.screen.request == MenuRequest::start;
  }

  /// Nothing when the menu has asked for a server.
  std::optional<WorldSpec> chosen_world() const {
    const WorldSpec* world = engine_.content.find_world(engine_.gamedata.selected_world.value_or(0));
    return world && !engine_.gamedata.do_reconnect.value_or(false) ? std::optional(*world) : std::nullopt;
  }

 private:
  void submit(const FormFields& fields) {
    output_.attempt_event(mods_, [&] { engine_.submit(fields); });
  }
  void send(std::string_view event) {
    output_.attempt_event(mods_, [&] { engine_.send_event(event); });
  }

  Json worlds() const {
    Json list = Json::array();
    for (const WorldSpec& world : engine_.content.read_worlds()) list.push_back(record_to_json(world));
    return list;
  }

  Output& output_;
  ModContext mods_;
  headless::MenuHost engine_;
  std::unique_ptr<MenuEnvironment> menu_;
  Console console_;
};

/// Plays to the end; or says why the world cannot be opened.
std::optional<std::string> play_world(Program& program, const WorldSpec& world, LineReader& lines) {
  program.output.tell("menu", "start " + world.name);
  program.settings.set_defaults(headless::default_settings());
  // The menu copies modes into the settings, but in a world the overrides of this run win.
  program.settings.set_overrides(program.options.settings);

  std::optional<Play> play;
  try {
    play.emplace(program, PlayOptions{.world = world.path});
  } catch (const std::exception& error) {
    return error.what();
  }
  play->run(lines);
  return std::nullopt;
}

}  // namespace

void run_menu(Program& program, LineReader& lines) {
  std::optional<std::string> problem;
  do {
    program.settings.set_defaults(headless::default_menu_settings());
    std::optional<MenuVisit> visit(std::in_place, program, problem);
    if (!visit->run(lines)) return;
    const std::optional<WorldSpec> world = visit->chosen_world();
    visit.reset();

    problem = world ? play_world(program, *world, lines) : "The headless engine cannot connect to a server";
    if (problem) program.log.error("{}", *problem);
  } while (problem);
}

}  // namespace keldra::app
