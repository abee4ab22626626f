#pragma once

#include <optional>

#include "builtin/mainmenu/menu.h"

namespace keldra {

/// The environment of type "mainmenu": its core, with a custom script or the standard menu loaded into it.
class MenuEnvironment final : public MenuEntryPoints {
 public:
  explicit MenuEnvironment(const MenuEngine& engine);

  MenuCore core;
  /// Nothing under a custom script.
  std::optional<Menu> menu;

  void button_handler(const FormFields& fields) override { core.button_handler(fields); }
  void event_handler(std::string_view event) override { core.event_handler(event); }
  WorkerFactory make_worker_factory() override;
  void async_event_handler(JobId job, const PackedValues* results) override { core.async_event_handler(job, results); }
};

}  // namespace keldra
