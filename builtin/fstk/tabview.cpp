/*
 * Shows one tab's page under a header of captions and tells tabs when they are entered or left.
 * Clicks and set_tab both go through switch_to, which sends no notices until the first show has
 * entered a tab. After that each change is a leave, a new index and an enter, in that order.
 */
#include "builtin/fstk/tabview.h"

namespace keldra {

std::string_view TabView::current_tab() const { return tabs_.empty() ? std::string_view() : tabs_[current_]->name; }

void TabView::set_tab(std::string_view tab_name) {
  for (std::size_t index = 0; index < tabs_.size(); ++index) {
    if (tabs_[index]->name == tab_name) switch_to(index);
  }
}

void TabView::show() {
  UiElement::show();
  // Only the first show with at least one tab enters it; showing the view again later sends no
  // second notice.
  if (!entered_ && !tabs_.empty()) enter_current("");
}

std::string TabView::build_form() {
  if (tabs_.empty()) return {};
  TabPage page = tabs_[current_]->cbf_formspec(*this);
  // A fixed size replaces even a header that the page brought itself.
  if (fixed_size_ || page.header.empty()) {
    page.header = concat("size[", size_.x, ",", size_.y, ",", fixed_size_ ? "true" : "false", "]");
  }
  Strings captions;
  for (const auto& tab : tabs_) captions.push_back(tab->caption);
  return concat(page.header, "tabheader[", tabheader_pos_.x, ",", tabheader_pos_.y, ";", name, ";", join(captions, ","),
                ";", current_ + 1, ";true;false]", page.body);
}

bool TabView::on_buttons(const FormFields& fields) {
  // The header sends the number of the tab that was clicked.
  const auto clicked = clamp_to<std::size_t>(to_number(fields.get(name).value_or("")).value_or(0));
  if (clicked >= 1 && clicked <= tabs_.size() && clicked != current_ + 1) {
    switch_to(clicked - 1);
    return true;
  }
  // A click on the current tab also ends up here, so its page may handle it.
  return !tabs_.empty() && tabs_[current_]->cbf_button_handler(*this, fields);
}

void TabView::switch_to(std::size_t index) {
  if (index == current_) return;
  // Refers to the tab itself and not to its place in the list, so the name is still there for the
  // enter notice after the index has changed.
  Tab& old_tab = *tabs_[current_];
  if (entered_) old_tab.on_change(TabChange::leave, old_tab.name, tabs_[index]->name);
  current_ = index;
  if (entered_) enter_current(old_tab.name);
}

void TabView::enter_current(std::string_view old_tab) {
  // Set before the notice, so that a tab which switches on from inside on_change gets its leave
  // notice too.
  entered_ = true;
  if (autosave_) ui.core.settings.set(name + "_LAST", current_tab());
  tabs_[current_]->on_change(TabChange::enter, old_tab, current_tab());
}

TabView& tabview_create(Ui& ui, std::string name, Vector2 size, Vector2 tabheader_pos) {
  const auto view = std::make_shared<TabView>(ui, std::move(name), size, tabheader_pos);
  ui.add(view);
  return *view;
}

}  // namespace keldra
