/*
 * Owns the entities and moves them between the live world and the world file. An entity enters
 * through add or wake_in, which both end in activate, and goes back to the file through
 * store_unloaded when its block is no longer loaded. Removal only empties an entity's handle; the
 * object stays in the list until settle or release frees it, so code that is still running inside
 * one of its callbacks keeps a valid object.
 */
#include "headless/objects/entities.h"

#include <map>

namespace keldra::headless {
namespace {

constexpr std::string_view saved_in_world_key = "entities";

// Records lie back to back without a count, so reading goes on to the end of the bytes; empty
// input gives an empty list.
std::vector<EntityRecord> read_records(std::string_view bytes) {
  std::vector<EntityRecord> records;
  for (ByteReader in(bytes); !in.at_end();) records.push_back(EntityRecord::read(in));
  return records;
}

}  // namespace

template <class Visit>
void Entities::for_each(Visit visit) {
  // By index, and only those there at the start: a step may add entities.
  // NOLINTNEXTLINE(modernize-loop-convert)
  for (std::size_t index = 0, count = entities_.size(); index < count; ++index) {
    // An entity removed by an earlier visit has an empty handle and is passed over. It still holds
    // its place in the list, so the indexes do not shift.
    if (entities_[index]->handle()) visit(*entities_[index]);
  }
}

Entities::Entities(const Parts& parts) : parts_(parts), motion_(parts.grid, parts.items) {
  store(read_records(parts_.file.read(Shelf::world, saved_in_world_key).value_or("")));
  // Since store appends to what the blocks hold, a record left here could be dealt out a second
  // time.
  parts_.file.erase(Shelf::world, saved_in_world_key);
}

WorldObject Entities::add(Vector pos, Name name, std::string_view staticdata) {
  // Beyond the world's edge nothing could keep it.
  const Point node = node_at(pos);
  if (!pos.is_finite() || !parts_.grid.world().contains(node) || !parts_.grid.is_loaded(node)) return {};
  const EntityPrototype* prototype = parts_.game->find_entity(name);
  if (!prototype) return {};
  return activate(*prototype, {.name = name, .pos = pos, .staticdata = std::string(staticdata)}, 0);
}

WorldObject Entities::activate(const EntityPrototype& prototype, const EntityRecord& record, double dtime_s) {
  // The list holds pointers, so this reference stays good even when on_activate adds more entities
  // and the list grows. If activation throws, the entity has already lost its handle and waits in
  // the list for settle.
  EntityObject& entity =
      *entities_.emplace_back(std::make_unique<EntityObject>(parts_.table, parts_.game, prototype, record));
  entity.activate(dtime_s);
  return entity.handle();
}

WorldObjects Entities::in_world() const {
  WorldObjects handles;
  for (const auto& entity : entities_) {
    if (entity->handle()) handles.push_back(entity->handle());
  }
  return handles;
}

void Entities::clear() {
  for_each([](EntityObject& entity) { entity.remove(); });
  parts_.file.erase_all(Shelf::entities);
}

void Entities::wake_in(Point block) {
  const auto bytes = parts_.file.read(Shelf::entities, block.text());
  if (!bytes) return;
  std::vector<EntityRecord> records;
  try {
    records = read_records(*bytes);
  } catch (const Error&) {
    parts_.log.error("The entities of the map block {} are damaged, and stay unloaded", block.text());
    return;
  }
  // Erased before anything wakes, because store appends: the sleepers put back below would
  // otherwise be there twice. Damaged bytes returned earlier and so stay in the file.
  parts_.file.erase(Shelf::entities, block.text());

  // One whose mod is missing, or fails, stays in the file.
  std::vector<EntityRecord> sleeping;
  for (const EntityRecord& record : records) {
    const EntityPrototype* prototype = parts_.game->find_entity(record.name);
    const auto wake = [&] { activate(*prototype, record, parts_.calendar.since(record.stored_at)); };
    if (!prototype || !parts_.game.guard(wake)) sleeping.push_back(record);
  }
  store(sleeping);
}

void Entities::store_unloaded() {
  std::vector<EntityRecord> records;
  for_each([&](EntityObject& entity) {
    if (is_in_loaded_block(entity)) return;
    // The record is taken while the entity is still in the world, since making it runs the
    // entity's get_staticdata.
    records.push_back(entity.to_record(parts_.calendar.now()));
    entity.remove();
  });
  store(records);
}

void Entities::store(const std::vector<EntityRecord>& records) {
  std::map<Point, ByteWriter> by_block;
  // Grouped by block first, so that each block's bytes are read and written once however many
  // records it gains.
  for (const EntityRecord& record : records) record.write(by_block[block_of(node_at(record.pos))]);
  for (const auto& [block, added] : by_block) {
    const std::string key = block.text();
    parts_.file.write(Shelf::entities, key, parts_.file.read(Shelf::entities, key).value_or("") + added.bytes());
  }
}

void Entities::discard_in(Point block) {
  parts_.file.erase(Shelf::entities, block.text());
  if (!parts_.grid.find(block)) return;
  const Cuboid nodes = nodes_of(block);
  // The corners of a block lie about 0.87 block sizes from its centre, so this radius covers it
  // whole. It also reaches into neighbouring blocks, hence the exact test by node.
  for (const WorldObject object : parts_.table.inside_radius((nodes.min + nodes.max).vector() / 2, block_size)) {
    if (nodes.contains(node_at(object->get_pos()))) object->remove();
  }
}

void Entities::step(double dtime) {
  bool any_left_the_map = false;
  for_each([&](EntityObject& entity) {
    // Guarded one by one, so that an error in one entity's step does not keep the others from
    // theirs.
    parts_.game.guard([&] {
      const MoveResult* moveresult = entity.advance(dtime, motion_);
      if (!is_in_loaded_block(entity)) {
        any_left_the_map = true;
      } else if (entity.handle()) {
        entity.run_on_step(dtime, moveresult);
      }
    });
  });
  // Storing waits until the round is over and then deals with all the strays in one pass.
  if (any_left_the_map) store_unloaded();
}

void Entities::settle() {
  // The table raises this notice at any removal, so the list is scanned only when something has
  // gone.
  if (!parts_.table.take_removal_notice()) return;
  std::erase_if(entities_, [](const auto& entity) { return !entity->handle(); });
}

void Entities::save() {
  ByteWriter out;
  for_each([&](EntityObject& entity) { entity.to_record(parts_.calendar.now()).write(out); });
  parts_.file.write(Shelf::world, saved_in_world_key, out.bytes());
}

void Entities::release() {
  // Goes to the table directly, because the entity's own remove would cut its links and so run
  // detach callbacks.
  for_each([this](EntityObject& entity) { parts_.table.remove(entity); });
  entities_.clear();
}

}  // namespace keldra::headless
