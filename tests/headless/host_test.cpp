/*
 * Checks the command-line host's own parts: the settings file, the settings layered over it, the
 * removal of markup from text and the JSON and PNG codecs. The settings tests share a fixture
 * whose temporary file is written, changed through the class under test and then read back as raw
 * bytes or through a second reader. The other tests need no files and compare return values
 * directly.
 */
#include <gmock/gmock.h>

#include "headless/host/library_codecs.h"
#include "headless/host/line_log.h"
#include "headless/host/main_settings.h"
#include "headless/host/markup.h"
#include "runtime/files.h"
#include "tests/support/error_of.h"
#include "tests/support/temporary_folder.h"

namespace keldra::headless {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class SettingsTest : public testing::Test {
 protected:
  TemporaryFolder folder_;
  std::filesystem::path path_ = folder_ / "keldra.conf";
  Strings logged_;
  // The callback appends to logged_, which is declared earlier and so is constructed before log_
  // and destroyed after it. path_ depends on folder_ in the same way, so the order of these
  // members matters.
  LineLog log_{LogLevel::warning, [this](auto prefix, auto text) { logged_.push_back(concat(prefix, text)); }, {}};
};

TEST_F(SettingsTest, RewritingKeepsCommentsAndLinesThatAreNoSettings) {
  ASSERT_TRUE(write_file_safely(path_, "# mine\n  a =  1 = 2 \r\nnonsense\nb = old\nc = gone"));
  SettingsFile file(path_, log_);
  EXPECT_EQ(file.get("a"), "1 = 2");
  EXPECT_THAT(logged_, ElementsAre(HasSubstr("line 3 is not a setting")));

  file.set("b", "new");
  file.set("d", "added");
  file.remove("c");
  // A line break in a key would split the entry into two lines of the file, so set() has to throw.
  // The later write then shows no trace of the attempt.
  EXPECT_NE(error_of([&] { file.set("two\nlines", "x"); }), "");
  ASSERT_TRUE(file.write());
  // Untouched lines keep their spacing and line ends byte for byte. b is replaced in place, c is
  // dropped, and d is appended with a closing newline, although the input ended without one.
  EXPECT_EQ(read_file(path_), "# mine\n  a =  1 = 2 \r\nnonsense\nb = new\nd = added\n");
}

TEST_F(SettingsTest, AnyValueReadsBackAndSetsNoOtherKey) {
  for (const char* value : {"", " padded ", "a\nname = intruder", "\\n\r", R"("""x""")", R"("""")", "# \"q\""}) {
    // The path stays the same in every round, so each set() also has to replace the quoted or
    // escaped value left by the round before.
    SettingsFile file(path_, log_);
    file.set("key", value);
    ASSERT_TRUE(file.write());
    const SettingsFile reread(path_, log_);
    EXPECT_EQ(reread.get("key"), value);
    EXPECT_THAT(reread.get_names(), ElementsAre("key"));
  }
}

TEST_F(SettingsTest, StrongerLayersWinAndOnlyChangesAreWritten) {
  ASSERT_TRUE(write_file_safely(path_, "a = file\nb = file\nc = file\n"));
  MainSettings settings(path_, {{"c", "run"}, {"d", "run"}}, log_);
  settings.set_world_layer({{"b", "world"}, {"c", "world"}});
  // One key for each source: max_users comes from the built-in defaults, a from the file, b from
  // the world over the file, and c from the run over both.
  EXPECT_THAT((Strings{*settings.get("max_users"), *settings.get("a"), *settings.get("b"), *settings.get("c")}),
              ElementsAre("100", "file", "world", "run"));

  // c gets a value that differs from its current "run" and is written. d is set to what it already
  // was, so it must not appear in the file, and b keeps its file value although the world
  // overrides it.
  settings.set("c", "changed");
  settings.set("d", "run");
  EXPECT_EQ(settings.get("c"), "changed");
  settings.write_changes();
  EXPECT_EQ(read_file(path_), "a = file\nb = file\nc = changed\n");

  settings.set_defaults({});
  EXPECT_EQ(settings.get_bool("enable_damage"), std::nullopt);
}

TEST(Markup, IsResolvedAndBrokenSequencesLoseNoText) {
  // The literals are split after the escape because a hexadecimal escape takes in every hex digit
  // that follows, and both E and F are such digits.
  const std::string marked =
      "\x1b(T@mod)Hi \x1b"
      "F\x1b(c@#f00)Ann\x1b"
      "E!\x1b"
      "E";
  EXPECT_EQ(plain_text(marked), "Hi Ann!");
  EXPECT_EQ(resolve_translations(marked), "Hi \x1b(c@#f00)Ann!");
  EXPECT_EQ(plain_text("a\x1b(never closed\x1b"), "a(never closed");
  // A player's text that ends in an escape leaves the sentence around it whole.
  const std::string sentence =
      "\x1b(T@m)<\x1b"
      "Fann\x1b\x1b"
      "E> hi\x1b"
      "E";
  EXPECT_EQ(plain_text(sentence), "<ann> hi");
}

TEST(Codecs, ReadJsonAndRefuseWhatIsNoneOrTooDeep) {
  const LibraryCodecs codecs;
  const auto document = codecs.parse_json(R"({"list": [1, null, "x"], "yes": true})");
  ASSERT_TRUE(document);
  EXPECT_EQ(document->value["list"][3], Value("x"));
  EXPECT_EQ(document->value["yes"], Value(true));
  EXPECT_FALSE(codecs.parse_json("{"));
  // This document is well-formed, so its refusal can come only from the nesting of 100,000 levels,
  // which could exhaust the stack of a recursive parser.
  EXPECT_FALSE(codecs.parse_json(std::string(100'000, '[') + std::string(100'000, ']')));

  const std::string pixel = codecs.colorspec_to_bytes({.a = 4, .r = 1, .g = 2, .b = 3});
  // The bytes come out in the order red, green, blue, alpha, although the initializer names alpha
  // first.
  EXPECT_EQ(pixel, "\1\2\3\4");
  EXPECT_TRUE(codecs.encode_png_raw(1, 1, pixel, 6).starts_with("\x89PNG"));
}

}  // namespace
}  // namespace keldra::headless
