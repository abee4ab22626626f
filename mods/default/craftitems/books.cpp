/*
 * Opens a book when it is used and answers what the player then does in its form. `handle_books`
 * creates one `OpenBooks`, shared by the `on_use` callback, the form handler and the leave
 * handler. Opening records the player's wield slot; each answer takes the stack from that slot,
 * lets `answer` change it, and stores it back. The chosen tab is shared by all players, while the
 * slot is kept for each player.
 */
#include "mods/default/craftitems/books.h"

#include "builtin/game/item/using.h"
#include "mods/default/craftitems/book.h"
#include "mods/default/texts.h"

namespace keldra::default_ {
namespace {

const Name blank_book = "default:book";
const Name written_book = "default:book_written";

// Forms are shown under this name, and the handler knows its own answers by it. It is separate
// from the item name, although the two read alike.
constexpr std::string_view form_name = "default:book";

// The numbers are the values of `BookTab` as text. Any other value, or none, counts as no tab
// chosen, so that `answer` goes on to the buttons.
std::optional<BookTab> chosen_tab(const FormFields& fields) {
  const auto header = fields.get("book_header");
  if (header == "1") return BookTab::write;
  if (header == "2") return BookTab::read;
  return std::nullopt;
}

/// The books that players have open.
class OpenBooks {
 public:
  explicit OpenBooks(Core& core) : core_(core) {}

  void open(ItemStack& stack, WorldObject user) {
    // Has to come before `Book` is built, which would otherwise find no owner in an unconverted
    // book and show it as blank.
    convert_older_book(stack.get_meta(), stack.get_metadata());
    show(Book(stack.get_meta()), user);
    // Replaces any earlier entry, so a player has one open book at a time.
    book_writers_[user->get_player_name()] = {.wield_index = user->get_wield_index()};
  }

  void forget(WorldObject player) { book_writers_.erase(player->get_player_name()); }

  /// Acts on the slot that the book was opened from, whichever is selected by now.
  void submit(WorldObject player, const FormFields& fields) {
    const Writer* writer = find_in(book_writers_, player->get_player_name());
    // An answer from a player who has no book on record is ignored.
    if (!writer) return;
    const int slot = writer->wield_index;
    ItemStack stack = player->get_inventory().get_stack(player->get_wield_list(), slot);
    // The inventory may have changed while the form was open. Without this check the answer would
    // be written onto whatever item now lies in the slot.
    if (stack.get_name() != blank_book && stack.get_name() != written_book) {
      return core_.server.chat_send_player(player->get_player_name(),
                                           S("The book you were writing to mysteriously disappeared."));
    }
    answer(stack, player, fields);
    player->get_inventory().set_stack(player->get_wield_list(), slot, std::move(stack));
  }

 private:
  struct Writer {
    int wield_index = 0;
  };

  void answer(ItemStack& stack, WorldObject player, const FormFields& fields) {
    const Book book(stack.get_meta());
    const std::string& name = player->get_player_name();
    const auto title = fields.get("title");
    const auto text = fields.get("text");
    // Checked before `save`, so an answer that carries a tab choice does not store the fields. The
    // new tab shows the book as it was read from the metadata.
    if (const auto tab = chosen_tab(fields); tab && book.owner == name) {
      tab_number_ = *tab;
      core_.server.show_formspec(name, form_name, tabbed_book_formspec(book, *tab));
    } else if (fields.contains("save") && title && text) {
      // A written book can be overwritten by its owner alone, a blank one by anyone. A refused
      // save changes nothing.
      if (book.owner == name || book.is_blank()) save(stack, player, *title, *text);
    } else if (book.has_pages && (fields.contains("book_next") || fields.contains("book_prev"))) {
      // `book` keeps the page it was read with, so a new `Book` is read from the metadata after
      // the turn.
      turn_page(stack.get_meta(), book, fields.contains("book_next"));
      // The slot is not recorded again: the book goes back where it was opened from, never over what is held now.
      show(Book(stack.get_meta()), player);
    }
  }

  // A blank book shows the writing form alone, the owner's written book both tabs, and somebody
  // else's book the reading view alone.
  void show(const Book& book, WorldObject reader) const {
    const std::string& name = reader->get_player_name();
    const bool has_tabs = !book.is_blank() && book.owner == name;
    const BookTab only_view = book.is_blank() ? BookTab::write : BookTab::read;
    core_.server.show_formspec(name, form_name,
                               has_tabs ? tabbed_book_formspec(book, tab_number_) : book_formspec(book, only_view));
  }

  /// Of several blank books, only one is written on.
  void save(ItemStack& stack, WorldObject author, std::string_view title, std::string_view text) const {
    // From five blank books one is taken and four stay, so the written one goes to the author
    // separately. From a single blank book, or from a written one, nothing stays, and the result
    // takes its place in the slot.
    ItemStack written = stack.take_item(stack.get_name() == blank_book ? 1 : stack.get_count());
    written.set_name(written_book);
    write_book(written.get_meta(), author->get_player_name(), title, text);
    if (stack.is_empty()) {
      stack = std::move(written);
    } else {
      give_or_drop(core_, author, written, author->get_pos());
    }
  }

  // Turning wraps around at both ends. With three pages, forwards from 3 gives 3 % 3 + 1 = 1, and
  // backwards from 1 gives 3. `Book` keeps `page_max` at 1 or more, so the remainder is defined.
  static void turn_page(Metadata& meta, const Book& book, bool forwards) {
    const int previous = book.page > 1 ? book.page - 1 : book.page_max;
    meta.set_int("page", forwards ? book.page % book.page_max + 1 : previous);
  }

  Core& core_;
  TextMap<Writer> book_writers_;
  /// The tab that anybody chose last.
  BookTab tab_number_ = BookTab::write;
};

}  // namespace

Callback<StackResult(ItemStack&, WorldObject, const PointedThing&)> handle_books(Core& core) {
  // Each callback holds a share, so the state lives as long as the last of them.
  const auto books = std::make_shared<OpenBooks>(core);
  core.register_on_player_receive_fields(
      [books](WorldObject player, std::string_view formname, const FormFields& fields) {
        // The handler is called for other forms as well, so the name has to be compared first.
        if (formname == form_name) books->submit(player, fields);
      });
  core.register_on_leaveplayer([books](WorldObject player) { books->forget(player); });
  return [books](ItemStack& stack, WorldObject user) {
    books->open(stack, user);
    // Hands back the stack with its metadata already converted, so that the player keeps the
    // converted book.
    return stack;
  };
}

}  // namespace keldra::default_
