/*
 * Checks books, bookshelves and signs by filling in their forms as a player would and reading back
 * item metadata, node metadata, inventory and log. A book passes from blank item through its form
 * to a written item whose metadata holds title, text, owner and page. The later steps of a case
 * build on the player's form and inventory as the earlier ones left them, so their order matters.
 */
#include "tests/mods/default/default_game.h"

namespace keldra::default_ {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

std::string repeated(std::string_view text, std::size_t times) { return join(Strings(times, std::string(text)), ""); }

// Leaves the written book in the player's hand, where callers read its metadata. Title and text go
// into a quoted script value, so a backslash followed by n becomes a line break there, and a bare
// quote would end the value early.
void write_book(Scenario& game, std::string_view title, std::string_view text) {
  game.play(concat("hold default:book\nuse\nsubmit default:book save= title=\"", title, "\" text=\"", text, "\""));
}

TEST(Book, CutsTitleAndTextBetweenCharacters) {
  DefaultGame game;
  write_book(game, "x" + repeated("é", 50), "a\r\\nb\rc" + repeated("€", 4000));
  // 1 + 39 * 2 = 79 bytes; another two-byte character would make 81 and pass 80, so the cut falls
  // before it.
  EXPECT_EQ(game.ask("player wielded_meta title"), "x" + repeated("é", 39));
  // Both kinds of carriage return become one line break, leaving 5 bytes. 5 + 3331 * 3 = 9998, and
  // one more three-byte character would pass 10000.
  EXPECT_EQ(game.ask("player wielded_meta text"), "a\nb\nc" + repeated("€", 3331));

  // The shown title has room for 38 bytes, dots included: 35 + 3 = 38. Twenty two-byte characters
  // take 40 bytes, so 17 remain, 34 + 3 = 37, as 18 would give 39.
  const TextMap<std::string> short_titles = {{repeated("x", 38), repeated("x", 38)},
                                             {repeated("x", 39), repeated("x", 35) + "..."},
                                             {repeated("é", 20), repeated("é", 17) + "..."}};
  for (const auto& [title, shown] : short_titles) {
    write_book(game, title, "");
    EXPECT_EQ(game.ask("player wielded_meta description"), concat("\"", shown, "\" by singleplayer"));
  }
}

TEST(Book, OneOfAStackIsWrittenOnAndDroppedWhenThereIsNoRoom) {
  DefaultGame game;
  game.play(R"(
    hold default:book 5
    use
    submit default:book save= title=One text=
    inv 1
    = "default:book 4"
  )");
  EXPECT_THAT(game.ask("inv 2"), StartsWith("default:book_written"));

  Inventory& pockets = game.core().objects.get_player_by_name("singleplayer")->get_inventory();
  // Slot 1 still holds four blank books and slot 2 the first written one, so this fills the
  // inventory and the next written book must land on the ground.
  for (int slot = 3; slot <= 32; ++slot) pockets.set_stack("main", slot, "default:dirt");
  game.play("submit default:book save= title=Two text=");
  EXPECT_THAT(game.ask("objects 1 item"), HasSubstr("Two"));
}

// Fifteen lines make two pages of at most 14. Going back from page 1 shows page 2, and going on
// from there shows page 1. Slot 2 is selected meanwhile, yet its diamond stays untouched, and once
// slot 1 holds dirt, saving only brings a message.
TEST(Book, PagesTurnInACircleAndStayInTheirOwnSlot) {
  DefaultGame game;
  write_book(game, "Long", repeated("line\\n", 14) + "last;");
  game.play(R"(
    submit default:book book_header=2
    put main:2 default:diamond
    select 2
    submit default:book book_prev=<
  )");
  EXPECT_THAT(game.ask("player form text"), HasSubstr("textarea[0.5,1.5;7.5,7;;last\\;\n;]"));
  game.play("submit default:book book_next=>");
  EXPECT_THAT(game.ask("player form text"), HasSubstr("label[3.2,7.7;Page 1 of 2]"));
  game.play(R"(
    inv 2
    = "default:diamond"
    put main:1 default:dirt
    submit default:book save= title=a text=b
    [singleplayer] The book you were writing to mysteriously disappeared.
    inv 1
    = "default:dirt"
  )");
}

// Tab 7 does not exist, and the form falls back on the first. Bob's form has no tabs, but he
// submits a tab and a save all the same, so ownership has to be checked when the fields arrive.
TEST(Book, OnlyItsOwnerGetsTabsAndMayRewriteIt) {
  DefaultGame game({.server = true});
  game.play("join ann");
  write_book(game, "Mine", "Text");
  game.play("submit default:book book_header=7\nuse");
  EXPECT_THAT(game.ask("player form text"), StartsWith("size[8,8]tabheader[0,0;book_header;Write,Read;1;false;false]"
                                                       "field[0.5,1;7.5,0;title;Title:;Mine]"));

  const std::string book = game.ask("player wielded");
  game.play(concat("join bob\nhold ", book, "\nuse\nsubmit default:book book_header=1 save= title=Bob text=Bob"));
  EXPECT_THAT(game.ask("player form text"), StartsWith("size[8,8]label[0.5,0.5;by ann]"));
  EXPECT_EQ(game.ask("player wielded_meta title"), "Mine");
}

TEST(Book, OfAnOlderWorldKeepsItsTextsAndNumbers) {
  DefaultGame game;
  // The old metadata is a serialized table. Its function and inner table are dropped, the page far
  // past the end turns to 1, and metadata that is no table still opens the form.
  game.play(R"(
    hold default:book_written 1 0 return {title = "Old", text = "Tale", owner = "eve", page = 1e300, f = loadstring("x"), t = {}}
    use
    submit default:book book_next=>
    player wielded_meta
    = {"title": "Old", "text": "Tale", "owner": "eve", "page": "1"}
    hold default:book_written 1 0 return 5
    use
    [singleplayer] form default:book
  )");
}

TEST(Book, IsCopiedOntoABlankOne) {
  DefaultGame game;
  write_book(game, "Original", "Text");
  const std::string book = game.ask("player wielded");
  // The original in grid slot 7 must remain after crafting, while the blank book in slot 2 is used
  // up.
  game.play("transfer main:1 craft:7\nput craft:2 default:book\ncraft");
  EXPECT_EQ(game.ask("inv 1"), book);
  EXPECT_EQ(game.ask("player lists craft 7"), book);
  EXPECT_EQ(game.ask("player lists craft 2"), "");
}

TEST(Bookshelf, TakesOnlyBooksAndCountsThem) {
  DefaultGame game;
  write_book(game, "Title", "Text");
  // The raw string needs a delimiter of its own because the expected infotext contains a closing
  // bracket followed by a quote, which would end a plain one.
  game.play(R"script(
    set 0,0,0 default:bookshelf
    node 0,0,0 meta infotext
    = "Empty Bookshelf"
    put main:2 default:book 3
    put main:3 default:paper
    transfer main:1 0,0,0:books:1
    transfer main:2 0,0,0:books:10
    transfer main:3 0,0,0:books:3
    dig 0,0,0
    node 0,0,0 meta infotext
    = "Bookshelf (1 written, 3 empty books)"
  )script");
  const std::string form = game.ask("node 0,0,0 meta formspec");
  // Empty slots get a picture. Slot 10, second in the second row, is filled, so the pictures go
  // straight from column 0 to column 2; slot 1 is filled and has none.
  EXPECT_THAT(form, HasSubstr("image[0,1.3;1,1;default_bookshelf_slot.png]image[2,1.3;"));
  EXPECT_THAT(form, Not(HasSubstr("image[0,0.3;")));
  EXPECT_THAT(game.take_log(), Contains("ACTION: singleplayer moves default:book to bookshelf at (0,0,0)"));
}

TEST(Sign, KeepsAShortTextAndLogsItOnOneLine) {
  DefaultGame game;
  const std::string longest(512, 'x');
  // 512 characters are accepted; 513 are refused and leave the earlier text in place.
  game.play(concat("set 0,0,0 default:sign_wall_steel\nsubmit 0,0,0 text=", longest, "\nsubmit 0,0,0 text=y", longest,
                   "\n[singleplayer] Text too long"));
  EXPECT_EQ(game.ask("node 0,0,0 meta infotext"), '"' + longest + '"');

  game.play("submit 0,0,0 text=\"a\\nb\a\"");
  EXPECT_THAT(game.take_log(), Contains(R"(ACTION: singleplayer wrote "a\nb\007" to the sign at (0,0,0))"));
  // Closing the form without a text keeps the old one, whereas an empty text clears it. The last
  // answer also shows that nothing was written once the node was ann's.
  game.play(R"(
    submit 0,0,0 quit=true
    node 0,0,0 meta text
    = "a\nb\u0007"
    submit 0,0,0 text=
    protect 0,0,0 0,0,0 ann
    submit 0,0,0 text=graffiti
    node 0,0,0 meta
    = {"formspec": "field[text;;${text}]"}
  )");
}

}  // namespace
}  // namespace keldra::default_
