/*
 * Implements screens that stand in for another one and bring it back when they are deleted.
 * dialog_create hands the dialog to the stack, open_from hides the opener and remembers it, and
 * delete_ shows it again. The message box and the confirm handler are built from these parts and
 * close through the same delete_.
 */
#include "builtin/fstk/dialog.h"

namespace keldra {

Dialog::Dialog(Ui& stack, std::string dialog_name, FormFunction formspec, ButtonHandler buttonhandler,
               EventHandler user_eventhandler)
    : UiElement(stack, std::move(dialog_name)),
      formspec_(std::move(formspec)),
      buttonhandler_(std::move(buttonhandler)),
      user_eventhandler_(std::move(user_eventhandler)) {}

void Dialog::open_from(UiElement& opener) {
  set_parent(opener);
  opener.hide();
  show();
}

void Dialog::delete_() {
  // The parent is held weakly, so it may be gone, and then nothing is shown. This comes before the
  // base call, which takes the dialog off the stack and may drop its last owner.
  if (const auto opener = parent()) opener->show();
  UiElement::delete_();
}

bool Dialog::on_event(std::string_view event) {
  // A dialog without an event handler counts as declining, so Escape closes it.
  const bool declined = !user_eventhandler_ || user_eventhandler_(event) == Verdict(false);
  if (!declined || event != menu_quit) return false;
  delete_();
  return true;
}

Dialog& dialog_create(Ui& ui, std::string name, Dialog::FormFunction formspec, Dialog::ButtonHandler buttonhandler,
                      Dialog::EventHandler eventhandler) {
  const auto dialog = std::make_shared<Dialog>(ui, std::move(name), std::move(formspec), std::move(buttonhandler),
                                               std::move(eventhandler));
  // The stack now shares ownership, which keeps the returned reference valid after the local
  // pointer goes.
  ui.add(dialog);
  return *dialog;
}

Dialog& messagebox(Ui& ui, std::string name, std::string message) {
  // The form is built anew on each call. It captures `ui` by reference, so the stack must outlive
  // the dialog.
  const auto form = [&ui, message = std::move(message)] {
    return concat("formspec_version[3]size[8,3]textarea[0.4,0.4;7.2,1.3;;;", message, "]",  //
                  "button[3,1.9;2,0.8;ok;", ui.core.fgettext("OK"), "]");
  };
  return dialog_create(ui, std::move(name), form, [](Dialog& dialog, const FormFields& fields) {
    if (fields.contains("ok")) dialog.delete_();
    return fields.contains("ok");
  });
}

Dialog::ButtonHandler confirm_or_cancel(std::string confirm_id, std::string cancel_id,
                                        Callback<void(const FormFields& fields)> action) {
  return [confirm_id = std::move(confirm_id), cancel_id = std::move(cancel_id), action = std::move(action)](
             Dialog& dialog, const FormFields& fields) {
    const bool confirmed = fields.contains(confirm_id);
    // Fields with neither button are left unhandled, so other elements can still take them.
    if (!confirmed && !fields.contains(cancel_id)) return false;
    // Runs while the dialog still exists and its opener is still hidden. If both buttons are
    // present, confirming wins.
    if (confirmed) action(fields);
    dialog.delete_();
    return true;
  };
}

}  // namespace keldra
