#pragma once

#include <functional>
#include <map>

#include "engine/client.h"
#include "headless/host/source_language.h"

namespace keldra::headless {

struct ShownForm {
  std::string name{};
  std::string text{};

  KELDRA_RECORD(name, text)
};

/// The engine of a client whose server only listens. The host makes the environment on
/// `client_engine()` and attaches it. An error that the environment raises passes through to the host.
class ClientHost final : public Client, private ModStorages {
 public:
  /// Hears what the "client" shows and what the "server" is sent. Texts hold markup.
  using Listener = std::function<void(std::string_view side, std::string_view text)>;

  ClientHost(const Host& host, Listener listener) : host_(host), listener_(std::move(listener)) {}

  /// Nothing when the server withholds the list.
  std::optional<Strings> player_names = Strings{"singleplayer"};
  /// The one shown last.
  std::optional<ShownForm> form;

  ClientEngine client_engine() {
    return {.host = host_, .language = language_, .client = *this, .mod_storages = *this};
  }
  void attach(ClientEntryPoints& entry_points) { scripts_ = &entry_points; }

  /// A line that the scripts do not take goes to the server.
  void type_chat(std::string_view line);
  /// Sends the chat messages that are waiting; they wait no longer than to the end of an event.
  void flush();

  void display_chat_message(std::string_view text) override { listener_("client", text); }
  void show_formspec(std::string_view formname, std::string_view text) override;
  void send_chat_message(std::string_view text) override { out_chat_queue_.emplace_back(text); }
  void clear_out_chat_queue() override { out_chat_queue_.clear(); }
  void send_respawn() override { send("respawn"); }
  void disconnect() override { send("disconnect"); }
  std::optional<Strings> get_player_names() const override { return player_names; }

 private:
  Metadata& get_mod_storage(Name mod) override { return storages_[mod]; }
  void send(std::string_view request);

  const Host host_;
  Listener listener_;
  SourceLanguage language_;
  /// They last as long as the connection.
  std::map<Name, Metadata> storages_;
  Strings out_chat_queue_;
  ClientEntryPoints* scripts_ = nullptr;
};

}  // namespace keldra::headless
