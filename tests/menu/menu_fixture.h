/*
 * Gives the menu tests a common base: a user folder, settings and a headless engine to send form
 * fields to. Fields and events go in through the engine, the resulting form is read from page, and
 * the data for starting a game from gamedata.
 */
#pragma once

#include <gmock/gmock.h>

#include "builtin/init.h"
#include "headless/menu/menu_host.h"
#include "tests/support/error_of.h"
#include "tests/support/test_host.h"

namespace keldra {

using headless::MenuRequest;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

/// The menu on the headless engine. A test lays out the user folder, and then opens the menu.
class MenuFixture : public testing::Test, protected TestHost {
 protected:
  MenuFixture() { settings.set_defaults(headless::default_menu_settings()); }

  void add_world(const std::string& name, std::string_view config = "gameid = keldra") const {
    write("worlds/" + name + "/world.kq", config);
  }

  Menu& open() {
    start();
    return menu();
  }
  // Use this without menu() when a test replaces the menu by a script or expects the start to
  // fail.
  void start() {
    environment = start_environment_as<MenuEnvironment>("mainmenu", engine.menu_engine());
    engine.attach(*environment);
  }

  Menu& menu() { return environment->menu.value(); }
  UiElement& main_tab() { return *menu().ui.find_by_name("maintab"); }
  void press(const std::string& button, FormFields fields = {}) {
    fields[button] = "true";
    engine.submit(fields);
  }
  std::string setting(std::string_view key) const { return settings.get(key).value_or("unset"); }
  /// Dismisses the error screen, and gives its message.
  std::string take_error() {
    // Read before the press, since dismissing the screen may clear it.
    std::string message = gamedata.errormessage.value_or("none");
    press("btn_error_confirm");
    return message;
  }

  // The references below point into the engine, so it comes first; the environment comes last and
  // is destroyed before the engine it is attached to.
  headless::MenuHost engine{folder, host};
  GameData& gamedata = engine.gamedata;
  const std::string& page = engine.screen.page;
  std::unique_ptr<MenuEnvironment> environment;
};

}  // namespace keldra
