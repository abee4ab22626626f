#pragma once

#include <map>

#include "engine/menu.h"

namespace keldra::headless {

/// What the menu has asked the engine to do next.
enum class MenuRequest { stay, start, close };

/// Keeps what a real engine would draw.
class PageScreen final : public MenuScreen {
 public:
  std::string page;
  std::string topleft_text;
  std::map<ThemeLayer, std::filesystem::path> backgrounds;
  MenuRequest request = MenuRequest::stay;

  /// A submitted event of a list or table has moved its selection.
  void note_selections(const FormFields& fields);

  void update_formspec(std::string new_page) override;
  void set_topleft_text(std::string_view text) override { topleft_text = text; }
  void set_background(ThemeLayer layer, const std::filesystem::path& image) override { backgrounds[layer] = image; }
  std::optional<int> get_textlist_index(std::string_view name) const override { return selected_row("textlist", name); }
  std::optional<int> get_table_index(std::string_view name) const override { return selected_row("table", name); }
  void start() override { request = MenuRequest::start; }
  void close() override { request = MenuRequest::close; }

 private:
  std::optional<int> selected_row(std::string_view kind, std::string_view name) const;

  /// By element, since the page was set.
  TextMap<int> clicked_rows_;
};

}  // namespace keldra::headless
