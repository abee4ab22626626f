/*
 * Carries events from the host to the menu and brings back what its background jobs have produced.
 * Results are handed over after attaching and after each event, on the caller's thread. attach
 * must come first, since the other calls use the menu pointer unchecked.
 */
#include "headless/menu/menu_host.h"

namespace keldra::headless {

SettingValues default_menu_settings() {
  SettingValues values = default_settings();
  values.insert({{"name", ""}, {"address", ""}, {"remote_port", "30000"}});
  return values;
}

MenuEngine MenuHost::menu_engine() {
  return {.host = host_,
          .language = language_,
          .gamedata = gamedata,
          .screen = screen,
          .content = content,
          .network = network_,
          .workers = workers_};
}

void MenuHost::attach(MenuEntryPoints& menu) {
  menu_ = &menu;
  workers_.start([&menu] { return menu.make_worker_factory(); });
  deliver_job_results();
}

void MenuHost::submit(const FormFields& fields) {
  // Must precede the handler, which may ask for the row just clicked.
  screen.note_selections(fields);
  menu_->button_handler(fields);
  deliver_job_results();
}

void MenuHost::send_event(std::string_view event) {
  menu_->event_handler(event);
  deliver_job_results();
}

void MenuHost::deliver_job_results() {
  for (const JobOutcome& job : workers_.collect()) {
    if (!job.results) host_.log.error("A job of the menu has failed: {}", job.error);
    // A failed job is reported too, with null for its results, so the menu learns that it has
    // ended.
    menu_->async_event_handler(job.id, job.results ? &*job.results : nullptr);
  }
}

}  // namespace keldra::headless
