#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "builtin/mainmenu/core.h"

namespace keldra {

class Ui;

/// A screen, or an addition to the page of whichever screen is visible.
enum class ElementType { toplevel, addon };

/// Something in the UI stack. It starts hidden; while hidden it has no form and handles nothing.
class UiElement : public Interface, public std::enable_shared_from_this<UiElement> {
 public:
  UiElement(Ui& stack, std::string element_name, ElementType element_type = ElementType::toplevel)
      : ui(stack), name(std::move(element_name)), type(element_type) {}

  Ui& ui;
  const std::string name;
  const ElementType type;

  bool hidden() const { return hidden_; }
  void hide() { hidden_ = true; }
  virtual void show() { hidden_ = false; }
  /// Leaves the stack. An element that is handling something lives until it has finished.
  virtual void delete_();

  std::string get_formspec() { return hidden_ ? std::string() : build_form(); }
  // True when handled.
  bool handle_buttons(const FormFields& fields) { return !hidden_ && on_buttons(fields); }
  bool handle_events(std::string_view event) { return !hidden_ && on_event(event); }

 private:
  virtual std::string build_form() = 0;
  virtual bool on_buttons(const FormFields& fields) = 0;
  virtual bool on_event(std::string_view event) = 0;

  bool hidden_ = true;
};

/// The event of the Escape key.
inline constexpr std::string_view menu_quit = "MenuQuit";

/// The UI stack: builds the page from the visible elements, and routes submissions and events to them.
/// Making it sets the two handlers of the core.
class Ui : Pinned {
 public:
  explicit Ui(MenuCore& menu_core);

  MenuCore& core;

  /// Replaces an element of the same name.
  const std::string& add(std::shared_ptr<UiElement> element);
  /// Removes whatever has the element's name; false when nothing has.
  bool delete_(const UiElement& element);
  UiElement* find_by_name(std::string_view name) const;
  /// Names the element that is shown when no screen is visible.
  void set_default(std::string name) { default_ = std::move(name); }

  /// Whether the error screen or the reconnect screen has replaced the elements.
  bool overridden() const { return overridden_; }

  /// Builds the page and hands it to the engine.
  void update();
  void handle_buttons(const FormFields& fields);
  bool handle_events(std::string_view event);

 private:
  void button_handler(const FormFields& fields);
  void event_handler(std::string_view event);
  void clear_messages();

  std::string reconnect_screen() const;
  std::string error_screen() const;
  std::string page_of_elements();
  Strings forms_of(ElementType type) const;
  /// A copy, since handlers add and delete elements during a walk.
  std::vector<std::shared_ptr<UiElement>> elements() const;

  TextMap<std::shared_ptr<UiElement>> childlist_;
  std::string default_;
  bool overridden_ = false;
};

}  // namespace keldra
