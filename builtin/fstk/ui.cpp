/*
 * Keeps the menu's elements by name, draws them as one form and passes input to them. Input
 * arrives through the two handlers that the constructor registers, goes to the elements until one
 * handles it, and then leads to update, which draws anew. A reconnect request or an error message
 * takes the place of the elements; update records this in overridden_, by which event_handler
 * decides who gets an event.
 */
#include "builtin/fstk/ui.h"

#include <algorithm>

#include "runtime/error.h"

namespace keldra {
namespace {

/// The error screen and the reconnect screen, up to their buttons.
std::string message_screen(std::string_view focus, std::string_view title, std::string_view escaped_message) {
  // Only the message is expected to be escaped by the caller; the title goes in as it is given.
  return concat("size[14,8]real_coordinates[true]set_focus[", focus, ";true]box[0.5,1.2;13,5;#000]",
                "textarea[0.5,1.2;13,5;;", title, ";", escaped_message, "]");
}

}  // namespace

void UiElement::delete_() { ui.delete_(*this); }

Ui::Ui(MenuCore& menu_core) : core(menu_core) {
  // Both handlers capture this object's address, so it must not move or go away while the core can
  // still call them.
  core.button_handler.set([this](const FormFields& fields) { button_handler(fields); });
  core.event_handler.set([this](std::string_view event) { event_handler(event); });
}

// An element with the same name is replaced. The returned name is the element's own string, so it
// lasts only as long as the element.
const std::string& Ui::add(std::shared_ptr<UiElement> element) {
  const std::string& name = element->name;
  childlist_[name] = std::move(element);
  return name;
}

bool Ui::delete_(const UiElement& element) { return erase_from(childlist_, element.name); }

UiElement* Ui::find_by_name(std::string_view name) const {
  const auto* element = find_in(childlist_, name);
  return element ? element->get() : nullptr;
}

void Ui::update() {
  // A reconnect request wins over an error message, which its screen then shows as the reason.
  const bool reconnect = core.gamedata.reconnect_requested.value_or(false);
  overridden_ = reconnect || core.gamedata.errormessage.has_value();
  if (overridden_) {
    core.screen.update_formspec(reconnect ? reconnect_screen() : error_screen());
  } else {
    core.screen.update_formspec(page_of_elements());
  }
}

void Ui::handle_buttons(const FormFields& fields) {
  // Stops at the first element that handles the fields, and draws again only if there was one.
  if (std::ranges::any_of(elements(), [&](const auto& element) { return element->handle_buttons(fields); })) update();
}

bool Ui::handle_events(std::string_view event) {
  return std::ranges::any_of(elements(), [&](const auto& element) { return element->handle_events(event); });
}

// The buttons of the two message screens are tested first, so elements never receive fields with
// these names.
void Ui::button_handler(const FormFields& fields) {
  if (fields.contains("btn_reconnect_yes")) {
    clear_messages();
    // Set before start, so that the request is in place when the screen starts.
    core.gamedata.do_reconnect = true;
    core.screen.start();
  } else if (fields.contains("btn_reconnect_no") || fields.contains("btn_error_confirm")) {
    clear_messages();
    update();
  } else {
    handle_buttons(fields);
  }
}

void Ui::event_handler(std::string_view event) {
  if (!overridden_) {
    // "Refresh" draws anew even when no element handles it.
    if (handle_events(event) || event == "Refresh") update();
  } else if (event == menu_quit) {
    clear_messages();
    update();
  }
}

// Both must go, since either one alone would make the next update show a message screen again.
void Ui::clear_messages() {
  core.gamedata.errormessage.reset();
  core.gamedata.reconnect_requested = false;
}

std::string Ui::reconnect_screen() const {
  const std::string message = core.gamedata.errormessage.value_or(core.gettext("<none available>"));
  return concat(message_screen("btn_reconnect_yes", core.fgettext("The server has requested a reconnect:"),
                               formspec_escape(message)),
                "button[2,6.6;4,1;btn_reconnect_yes;", core.fgettext("Reconnect"), "]",  //
                "button[8,6.6;4,1;btn_reconnect_no;", core.fgettext("Main menu"), "]");
}

std::string Ui::error_screen() const {
  // Needs a message: update comes here only without a reconnect request, and then the message is
  // what caused the override.
  const std::string& message = *core.gamedata.errormessage;
  const bool from_script = message.find("ModError") != std::string::npos;
  const std::string title = core.fgettext(from_script ? "An error occurred in a C++ script:" : "An error occurred:");
  return concat(message_screen("btn_error_confirm", title, formspec_escape(message)),
                "button[5,6.6;4,1;btn_error_confirm;", core.fgettext("OK"), "]");
}

std::string Ui::page_of_elements() {
  const Strings screens = forms_of(ElementType::toplevel);
  if (screens.size() > 1) core.log.warning("more than one active ui element, self most likely isn't intended");
  // Add-ons follow the screens in the joined form, and are drawn only when there is a screen to
  // add to.
  if (!screens.empty()) return join(screens, "") + join(forms_of(ElementType::addon), "");

  core.log.warning("no toplevel ui element active; switching to default");
  UiElement* fallback = find_by_name(default_);
  if (!fallback) fail("The menu has no default element to show");
  // With no screen to draw, the default element is made visible and its form returned alone.
  fallback->show();
  return fallback->get_formspec();
}

Strings Ui::forms_of(ElementType type) const {
  Strings forms;
  for (const auto& element : elements()) {
    if (element->type != type) continue;
    // An element with an empty form is left out, so it does not count as an active screen.
    if (std::string form = element->get_formspec(); !form.empty()) forms.push_back(std::move(form));
  }
  return forms;
}

// A copy that shares ownership: a handler may add or delete elements during the walk without
// disturbing it, and a dialog that deletes itself stays alive until its handler has returned.
std::vector<std::shared_ptr<UiElement>> Ui::elements() const {
  std::vector<std::shared_ptr<UiElement>> all;
  for (const auto& [name, element] : childlist_) all.push_back(element);
  return all;
}

}  // namespace keldra
