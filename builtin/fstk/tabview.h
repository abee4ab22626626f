#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "builtin/fstk/ui.h"
#include "engine/vector.h"

namespace keldra {

class TabView;

enum class TabChange { enter, leave };

struct TabPage {
  std::string body{};
  /// The page's own size and the like; empty to take the view's size.
  std::string header{};
};

/// One tab of a view. Its members are the state that it keeps between calls.
class Tab : public Interface {
 public:
  /// The caption is translated and escaped.
  Tab(std::string tab_name, std::string tab_caption) : name(std::move(tab_name)), caption(std::move(tab_caption)) {}

  const std::string name;
  const std::string caption;

  virtual TabPage cbf_formspec(TabView& view) = 0;
  /// True when handled.
  virtual bool cbf_button_handler(TabView& view, const FormFields& fields) = 0;
  /// `old_tab` is empty when the view is first shown.
  virtual void on_change(TabChange type, std::string_view old_tab, std::string_view new_tab) = 0;
};

/// A screen with a header of tabs and the current tab's page. No tab is entered before it is first shown.
class TabView final : public UiElement {
 public:
  using EventHandler = Callback<bool(TabView& view, std::string_view event)>;

  TabView(Ui& stack, std::string view_name, Vector2 size, Vector2 tabheader_pos)
      : UiElement(stack, std::move(view_name)), size_(size), tabheader_pos_(tabheader_pos) {}

  /// Empty without tabs.
  std::string_view current_tab() const;

  /// The first tab becomes the current one.
  void add(std::unique_ptr<Tab> tab) { tabs_.push_back(std::move(tab)); }
  /// A name that no tab has changes nothing.
  void set_tab(std::string_view tab_name);

  /// Keeps the name of each tab that is entered in the setting NAME_LAST.
  void set_autosave_tab(bool autosave) { autosave_ = autosave; }
  void set_global_event_handler(EventHandler handler) { event_handler_ = std::move(handler); }
  /// A fixed size also holds for the pages that bring their own.
  void set_fixed_size(bool fixed) { fixed_size_ = fixed; }

  void show() override;

 private:
  std::string build_form() override;
  bool on_buttons(const FormFields& fields) override;
  bool on_event(std::string_view event) override { return event_handler_ && event_handler_(*this, event); }

  void switch_to(std::size_t index);
  void enter_current(std::string_view old_tab);

  Vector2 size_;
  Vector2 tabheader_pos_;
  std::vector<std::unique_ptr<Tab>> tabs_;
  std::size_t current_ = 0;
  EventHandler event_handler_;
  bool entered_ = false;
  bool autosave_ = false;
  bool fixed_size_ = true;
};

/// A hidden view, which belongs to the stack.
TabView& tabview_create(Ui& ui, std::string name, Vector2 size, Vector2 tabheader_pos);

}  // namespace keldra
