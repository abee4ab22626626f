/*
 * Calls the actions of mods on matching nodes of loaded blocks. LBMs run once a block is restored,
 * chosen by comparing run numbers; ABMs run from `step`, each on its own clock. Both first ask the
 * palette whether a block holds a match, and then share one walk over its cells. Actions may
 * change or unload anything, so blocks are looked up again by position.
 */
#include "headless/map/block_modifiers.h"

namespace keldra::headless {

/// Each cell is read when its turn comes, since `visit` may change the map in any way.
template <class Visit>
void BlockModifiers::for_each_match(Point block, const NodeFilter& accepts, Visit visit) {
  const Block* nodes = grid_.find(block);
  for (int cell = 0; nodes && cell < block_volume; ++cell) {
    const Node node = nodes->get(cell);
    if (!accepts(node.name)) continue;
    visit(node_in(block, cell), node);
    // The action may have unloaded or replaced the block, which would leave the old pointer
    // dangling.
    nodes = grid_.find(block);
  }
}

void BlockModifiers::introduce_lbms(WorldFile& file, int run_number) {
  for (const LbmSpec& spec : game_->lbms()) {
    const auto known = file.read(Shelf::lbms, spec.name);
    if (!known) file.write(Shelf::lbms, spec.name, std::to_string(run_number));
    // An LBM first known in run 5 runs on blocks saved in run 4 or before, and not on those saved
    // in run 5.
    const int first_run = known ? clamp_to(to_number(*known).value_or(0)) : run_number;
    lbms_.push_back({.spec = &spec, .nodes = {spec.nodenames, items_}, .first_run = first_run});
  }
}

void BlockModifiers::run_lbms(Point block, int saved_in_run) {
  for (const Lbm& lbm : lbms_) {
    Block* nodes = grid_.find(block);
    if (!nodes || lbm.first_run <= saved_in_run) continue;
    // Saving it again records that it has had its turn.
    nodes->changed = true;
    if (!nodes->holds(lbm.nodes)) continue;
    for_each_match(block, lbm.nodes, [&](Point pos, Node node) {
      game_.guard([&] { game_.call(lbm.spec->mod_origin, lbm.spec->action, pos.vector(), node); });
    });
  }
}

void BlockModifiers::step(double dtime) {
  // `abms_` follows the order of the specs, so its size tells where the newly registered ones
  // begin.
  for (const auto& specs = game_->abms(); abms_.size() < specs.size();) {
    const AbmSpec& spec = specs[abms_.size()];
    abms_.push_back({.spec = &spec, .nodes = {spec.nodenames, items_}, .neighbors = {spec.neighbors, items_}});
  }
  for (Abm& abm : abms_) {
    const double interval = abm.spec->interval;
    abm.waited += dtime;
    if (abm.waited + time_tolerance < interval) continue;
    // With an interval of 1, a wait of 1.3 carries 0.3 over, while 2.5 starts again from 0: missed
    // turns are not made up for.
    abm.waited = abm.waited + time_tolerance < 2 * interval ? abm.waited - interval : 0;
    run(abm);
  }
}

void BlockModifiers::run(const Abm& abm) {
  // Positions are gathered before any action runs, since an action that loads a block would
  // disturb the walk over the map. Sorting makes the order independent of hashing.
  matching_blocks_.clear();
  for (const auto& [pos, block] : grid_.blocks()) {
    if (block->holds(abm.nodes)) matching_blocks_.push_back(pos);
  }
  std::ranges::sort(matching_blocks_);

  const AbmSpec& spec = *abm.spec;
  for (const Point block : matching_blocks_) {
    for_each_match(block, abm.nodes, [&](Point pos, Node node) {
      if (!random_.one_in(spec.chance) || (!spec.neighbors.empty() && !has_neighbor(pos, abm.neighbors))) return;
      game_.guard([&] { game_.call(spec.mod_origin, spec.action, pos.vector(), node); });
    });
  }
}

bool BlockModifiers::has_neighbor(Point node, const NodeFilter& accepts) const {
  bool found = false;
  Cuboid::around(node, 1).for_each([&](Point pos) { found = found || (pos != node && accepts(grid_.get(pos).name)); });
  return found;
}

}  // namespace keldra::headless
