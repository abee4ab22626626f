#pragma once

#include <string>
#include <string_view>

#include "engine/metadata.h"

// What a book holds in its item metadata, and the forms that show it.
namespace keldra::default_ {

struct Book {
  /// Metadata without an owner is a blank book; a page that cannot exist reads as the nearest one.
  explicit Book(const Metadata& meta);

  bool is_blank() const { return title.empty() && text.empty(); }

  std::string owner;
  std::string title;
  std::string text;
  /// False for a book that keeps no page: it shows its whole text at once.
  bool has_pages = false;
  int page = 1;
  int page_max = 1;
};

/// Stores a title and a text, cut to their limits, as the work of `author`. Other keys stay.
void write_book(Metadata& meta, std::string_view author, std::string_view title, std::string_view text);

/// Turns a book that an older world stored as one serialized table into metadata fields.
void convert_older_book(Metadata& meta, std::string_view serialized);

enum class BookTab { write = 1, read = 2 };

/// One view alone.
std::string book_formspec(const Book& book, BookTab view);
/// The owner's form, with a tab for each view.
std::string tabbed_book_formspec(const Book& book, BookTab tab);

}  // namespace keldra::default_
