/*
 * Reads the text form of a schematic: a size, then the palette of nodes, then layers from the
 * bottom up, drawn as rows of symbols. The parser holds one current line, already trimmed, and its
 * methods take words off the front or move on to the next. A broken rule ends the parse through
 * check, which names the line. Palette entries must precede the layers, as cells store their index
 * in the palette.
 */
#include "headless/mapgen/schematic.h"

#include "runtime/error.h"
#include "runtime/files.h"
#include "runtime/text.h"

namespace keldra::headless {
namespace {

constexpr char no_node = '.';
constexpr char comment_mark = '#';
constexpr int max_param2 = 255;

class Parser {
 public:
  explicit Parser(std::string_view text) : rest_(text) { next_line(); }

  Schematic parse() && {
    expect("size");
    for (int* extent : {&result_.size.x, &result_.size.y, &result_.size.z}) {
      *extent = whole_number(take_word(line_), 1, Schematic::max_size);
    }
    end_line();
    while (accept("node")) read_entry();
    // Each layer fills at least one height and no more than are left, so y ends exactly at the
    // size.
    for (int y = 0; y < result_.size.y;) y += read_layer(y);
    check(line_.empty(), "the end after the top layer");
    return std::move(result_);
  }

 private:
  // Callers such as number go on as if the rule held, so fail must not return.
  void check(bool holds, std::string_view expected) const {
    if (!holds) fail("line {}: expected {}", line_number_, expected);
  }

  /// The line is empty only at the end of the text.
  void next_line() {
    line_ = {};
    while (line_.empty() && !rest_.empty()) {
      const std::string_view line = rest_.substr(0, rest_.find('\n'));
      rest_.remove_prefix(std::min(line.size() + 1, rest_.size()));
      ++line_number_;
      // Comments and blank lines leave line_ empty and are passed over, but still count in
      // line_number_.
      if (!trim(line).starts_with(comment_mark)) line_ = trim(line);
    }
  }

  void end_line() {
    // Checked before moving on, so that a failure names the line with the surplus words.
    check(line_.empty(), "the end of the line");
    next_line();
  }

  bool accept(std::string_view keyword) {
    // Works on a copy, so a line that does not match stays whole for the next reader.
    std::string_view rest = line_;
    if (take_word(rest) != keyword) return false;
    line_ = rest;
    return true;
  }

  void expect(std::string_view keyword) { check(accept(keyword), concat('"', keyword, '"')); }

  double number(std::string_view word, double min, double max) const {
    const auto value = to_finite_number(word);
    check(value && *value >= min && *value <= max, concat("a number from ", min, " to ", max));
    return *value;
  }

  int whole_number(std::string_view word, int min, int max) const {
    const double value = number(word, min, max);
    check(value == std::floor(value), "a whole number");
    return static_cast<int>(value);
  }

  /// The size of the palette for a symbol that it lacks.
  std::size_t entry_of(char symbol) const {
    return std::ranges::find(result_.palette, symbol, &Schematic::Entry::symbol) - result_.palette.begin();
  }

  void read_entry() {
    const std::string_view symbol = take_word(line_);
    // This also keeps '.' and '#' free for empty cells and comments.
    check(symbol.size() == 1 && is_word_character(symbol[0]), "one letter or digit");
    check(entry_of(symbol[0]) == result_.palette.size(), "a new symbol");
    Schematic::Entry entry{.symbol = symbol[0], .name = std::string(take_word(line_))};
    check(!entry.name.empty(), "a node name");
    while (!line_.empty()) read_option(take_word(line_), entry);
    result_.palette.push_back(std::move(entry));
    end_line();
  }

  void read_option(std::string_view option, Schematic::Entry& entry) const {
    // Without a '=' the find gives npos, and adding 1 wraps to 0, so the value is the whole
    // option.
    const std::string_view value = option.substr(option.find('=') + 1);
    if (option.starts_with("chance=")) {
      entry.chance = number(value, 0, 1);
    } else if (option.starts_with("param2=")) {
      entry.param2 = whole_number(value, 0, max_param2);
    } else {
      check(option == "force", R"("force", "chance=" or "param2=")");
      entry.force = true;
    }
  }

  /// Returns how many heights the layer fills.
  int read_layer(int y) {
    expect("layer");
    // In a schematic 5 high, "layer 3" at height 0 fills 0 to 2 and returns 3; the next may fill 2
    // at most.
    const int count = line_.empty() ? 1 : whole_number(take_word(line_), 1, result_.size.y - y);
    end_line();

    std::vector<Schematic::Cell> layer;
    for (int z = 0; z < result_.size.z; ++z) read_row(z, layer);
    for (int height = y; height < y + count; ++height) {
      for (const auto& [pos, entry] : layer) result_.cells.push_back({{pos.x, height, pos.z}, entry});
    }
    return count;
  }

  void read_row(int z, std::vector<Schematic::Cell>& layer) {
    // At the end of the text the line is empty, so a missing row fails here too.
    check(std::ssize(line_) == result_.size.x, concat("a row of ", result_.size.x, " symbols"));
    for (int x = 0; x < result_.size.x; ++x) {
      if (line_[x] == no_node) continue;
      layer.push_back({{x, 0, z}, entry_of(line_[x])});
      check(layer.back().entry < result_.palette.size(), "symbols of the palette");
    }
    next_line();
  }

  std::string_view rest_;
  std::string_view line_;
  std::size_t line_number_ = 0;
  Schematic result_;
};

}  // namespace

Schematic Schematic::parse(std::string_view text) { return Parser(text).parse(); }

Schematic Schematic::read(const std::filesystem::path& file) {
  const auto text = read_file(file);
  // An unreadable file fails through the same call as a malformed one, but without a line number.
  if (!text) fail("the file cannot be read");
  return parse(*text);
}

}  // namespace keldra::headless
