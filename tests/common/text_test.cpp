/*
 * Checks the text helpers, mostly as tables of input and expected output: pattern search,
 * splitting and wrapping, form events, positions and areas, privileges, translation and colour
 * markup. Parsers are also fed malformed input, and the expected refusal differs by helper: an
 * exception, an empty result or a neutral event.
 */
#include <gmock/gmock.h>

#include "builtin/common/misc_helpers.h"
#include "builtin/common/misc_helpers/fgettext.h"
#include "runtime/pattern.h"
#include "tests/support/error_of.h"

namespace keldra {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

TEST(Pattern, FindsTheFirstMatch) {
  // An empty match means that nothing is found, unlike the last case, where an empty text is
  // found. A bracket right after the opening one is an ordinary character, and $ is an anchor only
  // at the end.
  const struct {
    std::string_view text, pattern;
    std::optional<std::string_view> match;
  } cases[] = {
      {"default:pick_wood", "pick_%a+$", "pick_wood"},
      {"ab12", "^%d", {}},
      {"<a><b>", "<.*>", "<a><b>"},
      {"<a><b>", "<.->", "<a>"},
      {"color", "colou?r", "color"},
      {"x-y]z", "[]%-a-c y]+", "-y]"},
      {"12ab ", "[^%d]%S*", "ab"},
      {"a.b$c", "%.b$c", ".b$c"},
      {"aaa", "a+ab", {}},
      {"", "x*", ""},
  };
  for (const auto& [text, pattern, match] : cases) {
    const auto found = find_pattern(text, pattern);
    EXPECT_EQ(found ? std::optional(text.substr(found->begin, found->end - found->begin)) : std::nullopt, match)
        << pattern;
  }
  // Positions count from 1, so starting at 2 skips "a=1". Captures are numbered by their opening
  // bracket, which puts the outer one first.
  EXPECT_THAT(find_pattern("a=1 key=22", "((%w+)=(%d+))", 2)->captures, ElementsAre("key=22", "key", "22"));
  // One level of recursion per character would go 300000 deep here.
  EXPECT_TRUE(find_pattern(std::string(300000, 'a'), "^a-a*$"));
  for (const char* malformed : {"a%", "[a", "[a%]", "(a", "a)"}) EXPECT_THROW(find_pattern("", malformed), Error);
}

TEST(Split, CutsAtSeparators) {
  const struct {
    std::string_view text, separator;
    SplitOptions options;
    Strings pieces;
  } cases[] = {
      {",,,hello,world,,", ",", {}, {"hello", "world"}},
      {"hello :| world | :", ":|", {}, {"hello ", " world | :"}},
      {"", ",", {}, {}},
      {"", ",", {.keep_empty = true}, {""}},
      {",a,,b,", ",", {.keep_empty = true}, {"", "a", "", "b", ""}},
      {"a,b", ",", {.max_splits = 0}, {"a,b"}},
      {"a,,b,c", ",", {.keep_empty = true, .max_splits = 2}, {"a", "", "b,c"}},
      {"a,,,,b,,c,d", ",", {.max_splits = 2}, {"a", "b", ",c,d"}},
      {",a,b", ",", {.max_splits = -2}, {"a", "b"}},
      {"one2two3three", "%d", {.is_pattern = true}, {"one", "two", "three"}},
  };
  for (const auto& [text, separator, options, pieces] : cases) EXPECT_EQ(split(text, separator, options), pieces);
  EXPECT_THROW(split("a", ""), Error);
  EXPECT_EQ(trim("\n \t\tfoo bar\t "), "foo bar");
}

TEST(WrapText, BreaksBetweenWords) {
  EXPECT_EQ(wrap_text("aaaa bbbb\n cccc dddd", 10), "aaaa bbbb\ncccc dddd");
  // "aaaa bbbb" has 9 characters and is broken at limit 9 but not at 10, so a joined line must
  // stay below the limit. A word that is too long gets a line to itself.
  EXPECT_EQ(wrap_text("aaaa bbbb cccccccccccc d", 9), "aaaa\nbbbb\ncccccccccccc\nd");
  // Five characters do not exceed the limit of 5, so the text comes back untouched, line break
  // included.
  EXPECT_THAT(wrap_text_lines("a \n b", 5), ElementsAre("a \n b"));
}

TEST(FormTexts, AreEscapedAndEventsRead) {
  EXPECT_EQ(formspec_escape(R"([a\];,)"), R"(\[a\\\]\;\,)");
  EXPECT_THAT(explode_table_event("DCL: 4 : 1"), FieldsAre("DCL", 4, 1));
  EXPECT_THAT(explode_scrollbar_event("CHG:40"), FieldsAre("CHG", 40));
  EXPECT_THAT(explode_textlist_event({}), FieldsAre("INV", 0));
  // Wrong field counts, words, NaN and infinity all fall back to the neutral event with zeros.
  for (const char* bad : {"INV:1:1", "CHG::2", "CHG:a:2", "CHG:1:2:3", "CHG:nan:1", "CHG:1:inf"}) {
    EXPECT_THAT(explode_table_event(bad), FieldsAre("INV", 0, 0)) << bad;
  }
}

TEST(Positions, AreWrittenAndRead) {
  EXPECT_EQ(pos_to_string({10.1, 5.2, -2.3}), "(10.1,5.2,-2.3)");
  EXPECT_EQ(pos_to_string({1, 2, 3}, 1), "(1.0,2.0,3.0)");
  // Brackets are optional but must come in pairs, and commas or blanks may separate the numbers.
  for (const char* text : {"10.0, 5.1, -2", "( 10.0 5.1,\t-2)"}) EXPECT_EQ(string_to_pos(text), (Vector{10, 5.1, -2}));
  for (const char* bad : {"asd, 5, -2)", "1-2, 3, 4", "1 ,2,3", "1,2", "1,2,3,4", "(1,2,3", "~,1,1", "1,.,1", "("}) {
    EXPECT_FALSE(string_to_pos(bad)) << bad;
  }
  // Four hundred digits overflow to infinity, which is refused.
  EXPECT_FALSE(string_to_pos("1,1," + std::string(400, '9')));
}

TEST(Positions, MayBeRelativeButNeverInfinite) {
  const Vector here = Vector::all(10);
  EXPECT_EQ(string_to_area("(10.0, 5, -2) (  30.2 4 -12.53)"), (Area{{10, 5, -2}, {30.2, 4, -12.53}}));
  // A tilde adds to the base, here 10 on each axis: ~5 gives 15, ~-5 gives 5 and a bare tilde 10.
  EXPECT_EQ(string_to_area("(1,2,3)(~5 ~-5 ~)", here), (Area{{1, 2, 3}, {15, 5, 10}}));
  for (const char* bad : {"(1,1) (1,1,1,1)", "(1,1,1) (1,1,~nan)", "(1,1,1)", "(1,1,1) (1,1,1) ", "(1,1,1)x(1,1,1)"}) {
    EXPECT_FALSE(string_to_area(bad, here)) << bad;
  }
  EXPECT_EQ(parse_coordinates("1", "2", "3"), (Vector{1, 2, 3}));
  for (const char* bad : {"~", "nan", "inf", ""}) EXPECT_FALSE(parse_coordinates("1", bad, "3")) << bad;
  // In the last case both numbers are finite, but their sum of 2e308 exceeds a double.
  for (const char* bad : {"~x", "nan", "~inf", "~1e308"}) EXPECT_FALSE(parse_relative_number(bad, 1e308)) << bad;
}

TEST(Privileges, AreReadTrimmedAndWrittenJoined) {
  // Blank pieces are kept as one empty name, and the set sorts it first.
  EXPECT_THAT(string_to_privs(" b ,,a, ,"), ElementsAre("", "a", "b"));
  EXPECT_EQ(privs_to_string({"b", "a"}, ", "), "a, b");
}

TEST(Markup, TranslatesWithArgumentsInOrder) {
  EXPECT_EQ(get_translator()("@@ @n@=@0 @"), "\033T@ \n=0 @\033E");
  const Translator S = get_translator("mod");
  // The first argument looks like a placeholder itself and must go in unchanged, so inserted text
  // is not searched again.
  EXPECT_EQ(S("@1 of @2", "@2", 2.5), "\033(T@mod)\033F@2\033E of \033F2.5\033E\033E");
  EXPECT_EQ(error_of([&] { S("@1 @1", 1, 2); }),
            "Escape sequences in string given to core.translate are not in the correct order: got @1but expected @2");
  EXPECT_EQ(error_of([&] { S("@1"); }), "Not enough arguments provided to core.translate");
  EXPECT_EQ(error_of([&] { S("none", 1); }), "Too many arguments provided to core.translate");
}

TEST(Markup, ColoursEachLineAndStripsOnlyColours) {
  EXPECT_EQ(rgba(255, 0, 16) + rgba(1, 2, 3, 128), "#FF0010#01020380");
  // The colour is repeated after the line break, and the end switches back to white.
  EXPECT_EQ(colorize("red", "a\n"), "\033(c@red)a\n\033(c@red)\033(c@#ffffff)");
  // The last two sequences, one with no colour and one never closed, are not valid colour codes
  // and must survive all three functions.
  const std::string text = "\033(c@red)a" + get_background_escape_sequence("blue") + "\033(T@m)\033(c@)\033(c@open";
  EXPECT_EQ(strip_colors(text), "a\033(T@m)\033(c@)\033(c@open");
  EXPECT_EQ(strip_foreground_colors(text), "a\033(b@blue)\033(T@m)\033(c@)\033(c@open");
  EXPECT_EQ(strip_background_colors(text), "\033(c@red)a\033(T@m)\033(c@)\033(c@open");
}

TEST(Localizer, FillsInTheTranslatedText) {
  struct : Gettext {
    std::string gettext(std::string_view text) const override { return replace_all(text, "and", "und"); }
  } german;
  const Localizer localizer(german);
  // Translation comes before insertion, so the word "and" passed as an argument stays as it is. A
  // missing argument, an unknown mark and a lone dollar sign each become nil.
  EXPECT_EQ(localizer.fgettext_ne("$2 and $1 $3 $x $", 37, "and"), "and und 37 nil nil nil");
  // With no arguments $1 stays; the comma is escaped for use in a form.
  EXPECT_EQ(localizer.fgettext("$1, and"), "$1\\, und");
}

}  // namespace
}  // namespace keldra
