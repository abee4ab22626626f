#pragma once

#include <memory>
#include <vector>

#include "headless/map/block_loader.h"
#include "headless/objects/entity_object.h"
#include "headless/objects/object_table.h"

namespace keldra::headless {

/// The entities: those in the world, and those that the world file keeps with their blocks.
///
/// A save writes all that are in the world as one record, which the next run deals out to the blocks.
class Entities final : public BlockResidents {
 public:
  struct Parts {
    ObjectTable& table;
    const BlockGrid& grid;
    WorldFile& file;
    const ItemTable& items;
    const Calendar& calendar;
    const GameLink& game;
    Log& log;
  };

  explicit Entities(const Parts& parts);

  WorldObject add(Vector pos, Name name, std::string_view staticdata);
  /// The oldest first.
  WorldObjects in_world() const;
  /// Removes them all, the stored ones too.
  void clear();

  void wake_in(Point block) override;
  void store_unloaded() override;
  void discard_in(Point block) override;

  void step(double dtime);

  // Between events only
  /// Frees those that have been removed.
  void settle();
  void save();
  /// Frees them all, and runs no callback.
  void release();

 private:
  WorldObject activate(const EntityPrototype& prototype, const EntityRecord& record, double dtime_s);
  /// Visits those that are in the world now and still are when their turn comes.
  template <class Visit>
  void for_each(Visit visit);
  bool is_in_loaded_block(const EntityObject& entity) const { return parts_.grid.is_loaded(node_at(entity.get_pos())); }
  void store(const std::vector<EntityRecord>& records);

  Parts parts_;
  Motion motion_;
  std::vector<std::unique_ptr<EntityObject>> entities_;
};

}  // namespace keldra::headless
