#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace keldra {

/// `text` with a backslash before each character that means something in a form.
std::string formspec_escape(std::string_view text);

/// `type` is "CHG" for a changed selection, "DCL" for a double click and "INV" for no valid event.
struct TableEvent {
  std::string type = "INV";
  double row = 0;
  double column = 0;
};

struct TextlistEvent {
  std::string type = "INV";
  double index = 0;
};

struct ScrollbarEvent {
  std::string type = "INV";
  double value = 0;
};

// The numbers of an event are finite, but may be anything else.
TableEvent explode_table_event(std::optional<std::string_view> event);
TextlistEvent explode_textlist_event(std::optional<std::string_view> event);
ScrollbarEvent explode_scrollbar_event(std::optional<std::string_view> event);

}  // namespace keldra
