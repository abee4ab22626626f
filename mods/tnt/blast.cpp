#include "mods/tnt/blast.h"

#include "builtin/game/falling/falling.h"
#include "builtin/game/voxelarea.h"
#include "mods/fire/flames.h"

namespace keldra::tnt {
namespace {

const Name resting_tnt = "tnt:tnt";
const Name burning_tnt = "tnt:tnt_burning";

constexpr int merge_reach = 2;

/// Calls `visit(offset)` for every whole offset of a cube: z outermost, then y, then x.
template <class Visit>
void for_each_offset(int reach, Visit visit) {
  const auto whole = [](int number) { return static_cast<double>(number); };
  for (int z = -reach; z <= reach; ++z) {
    for (int y = -reach; y <= reach; ++y) {
      for (int x = -reach; x <= reach; ++x) visit(Vector{whole(x), whole(y), whole(z)});
    }
  }
}

}  // namespace

Blast::Blast(Core& core, const BlastTraitsByNode& traits, const TntDef& def, Vector pos, std::string owner)
    : core_(core), traits_(traits), def_(def), centre_(pos.round()), owner_(std::move(owner)) {}

int Blast::merge_charges() {
  VoxelManip buffer = core_.map.read_from_map(Area::around(centre_, merge_reach));
  const VoxelArea area(buffer.area);
  int charges = def_.explode_center ? 1 : 0;
  for_each_offset(merge_reach, [&](Vector offset) {
    Node& node = buffer[area.indexp(centre_ + offset)];
    // While TNT is switched off, its block is an unknown node like any other.
    const bool is_charge = (node.name == resting_tnt && traits_.contains(resting_tnt)) || node.name == burning_tnt ||
                           node.name == boom_node;
    // A kind that sets no blast node still uses up its block here, or that would go off again; the
    // charge of `explode_center` is that block's.
    if (!is_charge && offset == Vector::zero() && is_own_block(node.name)) {
      node = {CONTENT_AIR};
      charges += def_.explode_center ? 0 : 1;
      return;
    }
    // Protected TNT stays whole: a stranger's blast neither merges nor sets it off. The centre is the blast's own.
    if (!is_charge || (offset != Vector::zero() && is_spared(centre_ + offset))) return;
    node = {CONTENT_AIR};
    ++charges;
  });
  core_.map.write_to_map(buffer);
  return charges;
}

void Blast::destroy(int radius, Drops& drops) {
  if (radius > 0) {
    carve(radius, drops);
    let_nodes_fall(radius);
  }

  for (const auto& [pos, traits] : survivors_) {
    const double distance = std::max(1.0, pos.distance(centre_));
    drops.add(traits->on_blast(pos, radius * radius / (distance * distance)));
  }
  if (const NodeDef* flame = core_.registered_nodes[fire::basic_flame]) {
    for (const Vector pos : new_flames_) flame->on_construct(pos);
  }
  core_.log.action("TNT owned by {} detonated at {} with radius {}", owner_, pos_to_string(centre_), radius);
}

void Blast::carve(int radius, Drops& drops) {
  VoxelManip buffer = core_.map.read_from_map(Area::around(centre_, radius));
  const VoxelArea area(buffer.area);
  Random raggedness(static_cast<std::uint64_t>(core_.clock.time()));
  for_each_offset(radius, [&](Vector offset) {
    const int percent = raggedness.next(80, 125);
    if (100.0 * radius * radius < percent * offset.dot(offset)) return;
    Node& node = buffer[area.indexp(centre_ + offset)];
    if (node.name != CONTENT_AIR && node.name != CONTENT_IGNORE) destroy_cell(centre_ + offset, node, drops);
  });
  core_.map.write_to_map(buffer);
}

void Blast::destroy_cell(Vector pos, Node& node, Drops& drops) {
  if (is_spared(pos)) return;
  const BlastTraits* traits = find_in(traits_, node.name);
  if (!traits) {
    node = {CONTENT_AIR};
  } else if (traits->on_blast && !def_.ignore_on_blast) {
    survivors_.push_back({pos, traits});
  } else if (traits->flammable) {
    node = {fire::basic_flame};
    new_flames_.push_back(pos);
  } else {
    drops.add(core_.get_node_drops({node.name}, Name()));
    node = {CONTENT_AIR};
  }
}

void Blast::let_nodes_fall(int radius) {
  const double reach = 1.4 * radius;
  for_each_offset(clamp_to(reach), [&](Vector offset) {
    // Layer by layer from the bottom, so that what stood on a fallen node follows it.
    std::swap(offset.y, offset.z);
    if (offset.dot(offset) < reach * reach) check_single_for_falling(core_, centre_ + offset);
  });
}

}  // namespace keldra::tnt
