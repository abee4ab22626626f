#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "runtime/record.h"
#include "runtime/value.h"

// The records that say how nodes and objects look and sound.
namespace keldra {

/// Minimum x, y, z, then maximum x, y, z, in nodes from the centre.
struct Box {
  double x1 = 0;
  double y1 = 0;
  double z1 = 0;
  double x2 = 0;
  double y2 = 0;
  double z2 = 0;

  /// Six numbers.
  Value describe(Arena& arena, FieldScope scope) const;
  friend bool operator==(const Box&, const Box&) = default;
};

/// One box, `Box{...}`, or a list of them, `Boxes{{...}, {...}}`.
class Boxes {
 public:
  Boxes() = default;
  Boxes(const Box& box) : boxes_{box}, single_(true) {}
  Boxes(std::initializer_list<Box> boxes) : boxes_(boxes) {}

  std::size_t size() const { return boxes_.size(); }
  bool empty() const { return boxes_.empty(); }
  auto begin() const { return boxes_.begin(); }
  auto end() const { return boxes_.end(); }

  Value describe(Arena& arena, FieldScope scope) const;

 private:
  std::vector<Box> boxes_;
  bool single_ = false;
};

KELDRA_ENUM(NodeBoxType, regular, fixed, wallmounted, leveled, connected)

struct NodeBox {
  NodeBoxType type = NodeBoxType::regular;
  Boxes fixed{};
  Boxes wall_top{};
  Boxes wall_bottom{};
  Boxes wall_side{};
  Boxes connect_top{};
  Boxes connect_bottom{};
  Boxes connect_front{};
  Boxes connect_left{};
  Boxes connect_back{};
  Boxes connect_right{};

  KELDRA_RECORD(type, fixed, wall_top, wall_bottom, wall_side, connect_top, connect_bottom, connect_front, connect_left,
                connect_back, connect_right)
};

inline NodeBox fixed_box(const Box& box) { return {.type = NodeBoxType::fixed, .fixed = box}; }
inline NodeBox fixed_boxes(std::initializer_list<Box> boxes) { return {.type = NodeBoxType::fixed, .fixed = boxes}; }

struct TileAnimation {
  std::string type = "vertical_frames";
  int aspect_w = 16;
  int aspect_h = 16;
  double length = 1;

  KELDRA_RECORD(type, aspect_w, aspect_h, length)
};

/// A texture with options. `image` is the older field for `name`.
struct TileDef {
  Field<std::string> name{};
  Field<std::string> image{};
  Field<bool> backface_culling{};
  Field<bool> tileable_vertical{};
  Field<std::string> align_style{};
  Field<TileAnimation> animation{};

  KELDRA_RECORD(name, image, backface_culling, tileable_vertical, align_style, animation)
};

/// One face of a node: a plain texture name, or a `TileDef`.
struct Tile : TileDef {
  Tile(const char* texture) : Tile(std::string(texture)) {}
  Tile(std::string texture) : TileDef{.name = std::move(texture)} {}
  Tile(TileDef def) : TileDef(std::move(def)), is_record_(true) {}

  const std::string& texture() const { return name.has_value() ? *name : *image; }
  /// Whether it was given as a texture name, and holds nothing else.
  bool is_plain() const;

  Value describe(Arena& arena, FieldScope scope) const;

 private:
  bool is_record_ = false;
};

using Tiles = std::vector<Tile>;

struct Color {
  int a = 255;
  int r = 0;
  int g = 0;
  int b = 0;

  KELDRA_RECORD(a, r, g, b)

  friend bool operator==(const Color&, const Color&) = default;
};

/// A sound file's name without its extension; the empty name plays nothing.
struct SoundEntry {
  SoundEntry() = default;
  SoundEntry(const char* name) : name(name) {}
  SoundEntry(std::string name, std::optional<double> gain = {}) : name(std::move(name)), gain(gain) {}

  std::string name;
  std::optional<double> gain;

  KELDRA_RECORD(name, gain)

  /// The bare name when no gain is given.
  Value describe(Arena& arena, FieldScope scope) const;
};

struct NodeSounds {
  Field<SoundEntry> footstep{};
  Field<SoundEntry> dig{};
  Field<SoundEntry> dug{};
  Field<SoundEntry> place{};
  Field<SoundEntry> fall{};

  KELDRA_RECORD(footstep, dig, dug, place, fall)
};

struct ItemSounds {
  Field<SoundEntry> breaks{};
  Field<SoundEntry> eat{};

  KELDRA_RECORD(breaks, eat)
};

}  // namespace keldra
