// The event texts of a form's table, text list and scroll bar, which a client may send as it likes.
#include <cmath>

#include "builtin/common/misc_helpers/formspec.h"
#include "fuzz/support.h"

namespace keldra::fuzz {

void read_input(std::string_view text) {
  const TableEvent table = explode_table_event(text);
  const TextlistEvent list = explode_textlist_event(text);
  const ScrollbarEvent bar = explode_scrollbar_event(text);
  if (!std::isfinite(table.row) || !std::isfinite(table.column) || !std::isfinite(list.index)) {
    fault("an event's number is not finite");
  }
  if (table.type == "INV" && (table.row != 0 || table.column != 0)) fault("an invalid table event has numbers");
  if (list.type == "INV" && list.index != 0) fault("an invalid text-list event has an index");
  // A scroll bar reports as a text list does, with its value in the place of the index.
  if (bar.type != list.type || bar.value != list.index) fault("the scroll-bar event differs from the text-list one");
}

}  // namespace keldra::fuzz
