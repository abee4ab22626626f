#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "builtin/game/register/item_tables.h"
#include "engine/codecs.h"
#include "engine/log.h"
#include "engine/settings.h"

// Small functions that the game and its workers share.
namespace keldra {

/// A map key for a whole position within 32768 of the origin.
std::int64_t hash_node_position(Vector pos);
Vector get_position_from_hash(std::int64_t hash);

/// The older name of `get_item_group`; every call is logged.
int get_node_group(const ItemTables& items, Log& log, Name name, Name group);

/// Nothing when the setting is unset or is not a position.
std::optional<Vector> setting_get_pos(const Settings& settings, std::string_view name);

/// The pull on things that fall, in nodes per second squared.
inline double movement_gravity(const Settings& settings) { return settings.get_number("movement_gravity", 9.81); }

constexpr int get_artificial_light(int param1) { return param1 / 16; }

inline constexpr int default_png_compression = 6;

/// A PNG file of pixels given as four bytes each, or as colours. Fails when their number is wrong.
std::string encode_png(const Codecs& codecs, int width, int height, std::string_view data,
                       int compression = default_png_compression);
std::string encode_png(const Codecs& codecs, int width, int height, const std::vector<Color>& data,
                       int compression = default_png_compression);

}  // namespace keldra
