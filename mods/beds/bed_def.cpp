/*
 * Supplies the looks, shapes and recipes of two beds as plain values, which Beds turns into nodes.
 * Boxes are measured from the centre of their own node, whose edges lie at -0.5 and 0.5. Neither
 * bed gives sounds, so both get the wooden ones.
 */
#include "mods/beds/bed_def.h"

#include "mods/beds/texts.h"

namespace keldra::beds {

// In each half the last box is the mattress, with its top at -0.0625. Side boards and mattress run
// up to the border at which the halves meet, z 0.5 of the foot end and z -0.5 of the head end, so
// no gap shows. The selection box reaches z 1.5, one node further, to take in the head end.
BedDef fancy_bed() {
  return {
      .description = S("Fancy Bed"),
      .inventory_image = "beds_bed_fancy.png",
      .wield_image = "beds_bed_fancy.png",
      .tiles = {.bottom = {"beds_bed_top1.png", "beds_bed_under.png", "beds_bed_side1.png",
                           "beds_bed_side1.png^[transformFX", "beds_bed_foot.png", "beds_bed_foot.png"},
                .top = {"beds_bed_top2.png", "beds_bed_under.png", "beds_bed_side2.png",
                        "beds_bed_side2.png^[transformFX", "beds_bed_head.png", "beds_bed_head.png"}},
      .nodebox = {.bottom = {{-0.5, -0.5, -0.5, -0.375, -0.065, -0.4375},
                             {0.375, -0.5, -0.5, 0.5, -0.065, -0.4375},
                             {-0.5, -0.375, -0.5, 0.5, -0.125, -0.4375},
                             {-0.5, -0.375, -0.5, -0.4375, -0.125, 0.5},
                             {0.4375, -0.375, -0.5, 0.5, -0.125, 0.5},
                             {-0.4375, -0.3125, -0.4375, 0.4375, -0.0625, 0.5}},
                  .top = {{-0.5, -0.5, 0.4375, -0.375, 0.1875, 0.5},
                          {0.375, -0.5, 0.4375, 0.5, 0.1875, 0.5},
                          {-0.5, 0, 0.4375, 0.5, 0.125, 0.5},
                          {-0.5, -0.375, 0.4375, 0.5, -0.125, 0.5},
                          {-0.5, -0.375, -0.5, -0.4375, -0.125, 0.5},
                          {0.4375, -0.375, -0.5, 0.5, -0.125, 0.5},
                          {-0.4375, -0.3125, -0.5, 0.4375, -0.0625, 0.4375}}},
      .selectionbox = {-0.5, -0.5, -0.5, 0.5, 0.06, 1.5},
      .recipe = {{"", "", "group:stick"},
                 {"wool:white", "wool:white", "wool:white"},
                 {"group:wood", "group:wood", "group:wood"}},
  };
}

BedDef simple_bed() {
  // Both halves share this slab, which fills the border between them. Its top at 0.0625 lies just
  // under the lying_height of 0.07 in sleeping.cpp; a thicker slab would need that raised.
  constexpr Box mattress{-0.5, -0.5, -0.5, 0.5, 0.0625, 0.5};
  return {
      .description = S("Simple Bed"),
      .inventory_image = "beds_bed.png",
      .wield_image = "beds_bed.png",
      .tiles = {.bottom = {"beds_bed_top_bottom.png^[transformR90", "beds_bed_under.png", "beds_bed_side_bottom_r.png",
                           "beds_bed_side_bottom_r.png^[transformfx", "beds_transparent.png",
                           "beds_bed_side_bottom.png"},
                .top = {"beds_bed_top_top.png^[transformR90", "beds_bed_under.png", "beds_bed_side_top_r.png",
                        "beds_bed_side_top_r.png^[transformfx", "beds_bed_side_top.png", "beds_transparent.png"}},
      .nodebox = {.bottom = mattress, .top = mattress},
      .selectionbox = {-0.5, -0.5, -0.5, 0.5, 0.0625, 1.5},
      .recipe = {{"wool:white", "wool:white", "wool:white"}, {"group:wood", "group:wood", "group:wood"}},
  };
}

}  // namespace keldra::beds
