#pragma once

#include "engine/menu.h"
#include "headless/host/library_codecs.h"
#include "runtime/files.h"

namespace keldra::headless {

/// Opens no socket: the online service's answers are files in one folder, such as "server_list.json".
class OfflineNetwork final : public MenuNetwork {
 public:
  explicit OfflineNetwork(std::filesystem::path folder) : folder_(std::move(folder)) {}

  int get_min_supp_proto() const override { return 37; }
  int get_max_supp_proto() const override { return 42; }

  Document fetch(OnlineResource resource) const override {
    const auto text = read_file(folder_ / concat(to_string(resource), ".json"));
    return LibraryCodecs().parse_json(text.value_or("")).value_or(Document());
  }

 private:
  const std::filesystem::path folder_;
};

}  // namespace keldra::headless
