#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "builtin/fstk/ui.h"

namespace keldra {

/// A screen that is opened from another, which comes back when the dialog is deleted. Its own data
/// is what its functions capture.
class Dialog final : public UiElement {
 public:
  using FormFunction = Callback<std::string()>;
  /// True when it has handled the fields. It may delete the dialog.
  using ButtonHandler = Callback<bool(Dialog& dialog, const FormFields& fields)>;
  /// Only the answer false lets Escape close the dialog.
  using EventHandler = Callback<Verdict(std::string_view event)>;

  Dialog(Ui& stack, std::string dialog_name, FormFunction formspec, ButtonHandler buttonhandler,
         EventHandler user_eventhandler);

  std::shared_ptr<UiElement> parent() const { return parent_.lock(); }
  void set_parent(UiElement& element) { parent_ = element.weak_from_this(); }
  /// Shows the dialog in place of `opener`, which becomes its parent.
  void open_from(UiElement& opener);
  void delete_() override;

 private:
  std::string build_form() override { return formspec_(); }
  bool on_buttons(const FormFields& fields) override { return buttonhandler_(*this, fields); }
  bool on_event(std::string_view event) override;

  FormFunction formspec_;
  ButtonHandler buttonhandler_;
  EventHandler user_eventhandler_;
  std::weak_ptr<UiElement> parent_;
};

/// A hidden dialog, which belongs to the stack.
Dialog& dialog_create(Ui& ui, std::string name, Dialog::FormFunction formspec, Dialog::ButtonHandler buttonhandler,
                      Dialog::EventHandler eventhandler = {});

/// A text, already escaped, and an "OK" button.
Dialog& messagebox(Ui& ui, std::string name, std::string message);

/// The handler of a dialog that two buttons close, one of them after doing `action`.
Dialog::ButtonHandler confirm_or_cancel(std::string confirm_id, std::string cancel_id,
                                        Callback<void(const FormFields& fields)> action);

}  // namespace keldra
