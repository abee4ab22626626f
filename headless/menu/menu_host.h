#pragma once

#include "headless/host/main_settings.h"
#include "headless/host/source_language.h"
#include "headless/host/worker_pool.h"
#include "headless/menu/offline_network.h"
#include "headless/menu/page_screen.h"
#include "headless/menu/user_content.h"

namespace keldra::headless {

/// `default_settings`, and those that only the menu has.
SettingValues default_menu_settings();

/// The engine for one stay in the main menu. The host makes the menu on `menu_engine()` and attaches
/// it. An error that the menu raises passes through to the host.
class MenuHost : Pinned {
  const Host host_;

 public:
  MenuHost(const std::filesystem::path& user_folder, const Host& host)
      : host_(host), content(user_folder, host), network_(user_folder / "online"), workers_(host) {}

  GameData gamedata;
  PageScreen screen;
  UserContent content;

  MenuEngine menu_engine();
  /// The menu must stay as long as anything more is sent to it.
  void attach(MenuEntryPoints& menu);

  // Each also hands the menu the results of the jobs that it has started.
  void submit(const FormFields& fields);
  void send_event(std::string_view event);

 private:
  void deliver_job_results();

  SourceLanguage language_;
  OfflineNetwork network_;
  WorkerPool workers_;
  MenuEntryPoints* menu_ = nullptr;
};

}  // namespace keldra::headless
