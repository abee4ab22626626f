#pragma once

#include <exception>
#include <functional>
#include <mutex>

#include "engine/mod_context.h"
#include "headless/observer.h"

namespace keldra::app {

/// Everything that the program prints, as whole lines without markup. Any thread may write.
class Output final : public headless::Observer {
 public:
  using LineSink = std::function<void(std::string_view line)>;

  Output(LineSink out, LineSink err) : out_(std::move(out)), err_(std::move(err)) {}

  void print(std::string_view text) { write(out_, "", text); }
  /// "[WHO] TEXT", for every line of the text.
  void tell(std::string_view who, std::string_view text);
  void log(std::string_view prefix, std::string_view text) { write(err_, prefix, text); }

  /// "error: WHAT", on one line.
  void error(std::string_view what);
  bool has_errors() const { return has_errors_; }

  /// Runs `work`, and reports its error after `context`, if it has one.
  template <class F>
  void attempt(F work, std::string_view context = "") {
    try {
      work();
    } catch (const std::exception& failure) {
      error(std::string(context) + failure.what());
    }
  }

  /// Runs an event of an environment, and reports its error under the last-run mod.
  template <class F>
  void attempt_event(const ModContext& mods, F event) {
    try {
      event();
    } catch (const std::exception& failure) {
      on_mod_error(mods.get_last_run_mod(), failure.what());
    }
  }

  void on_chat(std::string_view player, std::string_view text) override { tell(player, text); }
  void on_form(std::string_view player, std::string_view formname) override;
  void on_refusal(std::string_view player, std::string_view reason) override;
  void on_disconnect(std::string_view player, std::string_view reason) override;
  void on_mod_error(Name mod, std::string_view what) override;

 private:
  void write(const LineSink& sink, std::string_view prefix, std::string_view text);

  LineSink out_;
  LineSink err_;
  std::mutex mutex_;
  bool has_errors_ = false;
};

}  // namespace keldra::app
