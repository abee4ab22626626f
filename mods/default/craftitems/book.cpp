/*
 * Reads a book out of item metadata, writes one back, and builds the forms that show it.
 * `write_book` brings line ends to one form before it counts the pages, so that the count agrees
 * with the cut that `shown_text` makes at the same `lines_per_page`. The `Book` constructor looks
 * only at metadata fields, so `convert_older_book` has to run before it on a stack from an older
 * world.
 */
#include "mods/default/craftitems/book.h"

#include "builtin/common/misc_helpers.h"
#include "builtin/common/serialize.h"
#include "mods/default/texts.h"

namespace keldra::default_ {
namespace {

// Stored books keep the `page_max` counted when they were written, so a new value here changes
// where their pages are cut but not their count.
constexpr int lines_per_page = 14;
constexpr std::size_t max_title_size = 80;
constexpr std::size_t max_text_size = 10000;
constexpr std::size_t short_title_size = 35;

// Rounds up: 14 lines give (14 + 13) / 14 = 1 page, and 15 lines give 2. An empty text counts as
// one line, so the result is at least 1. A line end at the very end begins one more line.
int count_pages(std::string_view text) {
  const auto lines = std::ranges::count(text, '\n') + 1;
  return static_cast<int>((lines + lines_per_page - 1) / lines_per_page);
}

// A title of up to 38 bytes stays whole, because cutting it to 35 and adding three dots would make
// it no shorter.
std::string short_title(std::string_view title) {
  constexpr std::string_view ellipsis = "...";
  if (title.size() <= short_title_size + ellipsis.size()) return std::string(title);
  return concat(utf8_prefix(title, short_title_size), ellipsis);
}

/// The lines of the open page; the whole text when there is no such page.
std::string shown_text(const Book& book) {
  if (!book.has_pages) return book.text;
  std::string page;
  // Blank lines are kept because `count_pages` counts them too.
  for (int index = 0; const std::string& line : split(book.text, "\n", {.keep_empty = true})) {
    if (index++ / lines_per_page + 1 == book.page) page += line + '\n';
  }
  // Even a blank line adds its line end, so an empty page means that the text has no line that far
  // on.
  return page.empty() ? book.text : page;
}

template <class... Args>
std::string label(std::string_view text, const Args&... arguments) {
  // Escaped after the arguments are filled in, so that a name containing a form character such as
  // "]" cannot end the element early.
  return formspec_escape(S(text, arguments...));
}

// The field names `title`, `text` and `save` are the ones that the form's handler looks up.
std::string formspec_write(const Book& book) {
  return fmt::format(
      "field[0.5,1;7.5,0;title;{};{}]"
      "textarea[0.5,1.5;7.5,7;text;{};{}]"
      "button_exit[2.5,7.5;3,1;save;{}]",
      label("Title:"), formspec_escape(book.title), label("Contents:"), formspec_escape(book.text), label("Save"));
}

// The table has a colour column, so its one row takes two cells, the colour and then the title.
// The textarea has no name, which makes it read-only. A book without pages still gets both buttons
// and reads "Page 1 of 1".
std::string formspec_read(const Book& book) {
  return fmt::format(
      "label[0.5,0.5;{}]"
      "tablecolumns[color;text]"
      "tableoptions[background=#00000000;highlight=#00000000;border=false]"
      "table[0.4,0;7,0.5;title;#FFFF00,{}]"
      "textarea[0.5,1.5;7.5,7;;{};]"
      "button[2.4,7.6;0.8,0.8;book_prev;<]"
      "label[3.2,7.7;{}]"
      "button[4.9,7.6;0.8,0.8;book_next;>]",
      label("by @1", book.owner), formspec_escape(book.title), formspec_escape(shown_text(book)),
      label("Page @1 of @2", book.page, book.page_max));
}

std::string formspec(const Book& book, std::string_view header, BookTab view) {
  return concat("size[8,8]", header, view == BookTab::read ? formspec_read(book) : formspec_write(book));
}

}  // namespace

Book::Book(const Metadata& meta) : owner(meta.get_string("owner")) {
  // Without an owner the other keys are not read, so `is_blank()` holds whatever they contain.
  if (owner.empty()) return;
  title = meta.get_string("title");
  text = meta.get_string("text");
  has_pages = meta.contains("page");
  if (!has_pages) return;
  const int stored_pages = meta.get_int("page_max");
  // `page_max` ends up at least 1, which both the clamp below and the page turning need.
  page_max = stored_pages > 0 ? stored_pages : count_pages(text);
  // Clamped, or turning back from a page that the book lacks (odd older data) would never reach its pages.
  page = std::clamp(meta.get_int("page"), 1, page_max);
}

void write_book(Metadata& meta, std::string_view author, std::string_view title, std::string_view text) {
  title = utf8_prefix(title, max_title_size);
  // The pair "\r\n" goes first; replacing the lone "\r" first would turn each such pair into two
  // line ends.
  const std::string lines = replace_all(replace_all(utf8_prefix(text, max_text_size), "\r\n", "\n"), "\r", "\n");
  meta.set_string("title", title);
  meta.set_string("owner", author);
  meta.set_string("description", S("\"@1\" by @2", short_title(title), author));
  meta.set_string("text", lines);
  meta.set_int("page", 1);
  meta.set_int("page_max", count_pages(lines));
}

void convert_older_book(Metadata& meta, std::string_view serialized) {
  const Document older = deserialize(serialized, /*safe=*/true);
  const Table* table = older.value.table();
  // Anything that does not hold a table leaves the metadata untouched, so this can run at every
  // opening of a book.
  if (!table) return;

  Metadata::Fields fields;
  for (const auto& [key, value] : table->entries()) {
    const std::string name(key.text_or(""));
    // Numbers become text because metadata fields hold text. A key that gives no text is dropped,
    // and a value that is neither number nor text becomes empty.
    if (!name.empty()) fields[name] = value.number() ? number_text(*value.number()) : std::string(value.text_or(""));
  }
  meta.set_fields(std::move(fields));
}

std::string book_formspec(const Book& book, BookTab view) { return formspec(book, "", view); }

std::string tabbed_book_formspec(const Book& book, BookTab tab) {
  // The form counts its tabs from 1, so the order of the labels has to match the values of
  // `BookTab`.
  const std::string header = fmt::format("tabheader[0,0;book_header;{},{};{};false;false]", label("Write"),
                                         label("Read"), static_cast<int>(tab));
  return formspec(book, header, tab);
}

}  // namespace keldra::default_
