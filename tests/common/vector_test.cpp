/*
 * Covers vectors as plain numbers and as script values. The numeric half checks rounding, text
 * forms and rotations, the latter both against exact results and against one another. The value
 * half checks that a vector stored in a table keeps its index aliases and extra fields, and what
 * becomes of it when it is copied, serialized or read back.
 */
#include "builtin/common/vector.h"

#include <gmock/gmock.h>

#include <numbers>

#include "builtin/common/misc_helpers.h"
#include "tests/common/tables.h"
#include "tests/support/error_of.h"

namespace keldra {
namespace {

using std::numbers::pi;

constexpr Vector x_axis{1, 0, 0};
constexpr Vector y_axis{0, 1, 0};
constexpr Vector z_axis{0, 0, 1};

// Random angles leave rounding errors, so results may differ by a distance below 1e-11.
MATCHER_P(IsNear, expected, to_string(expected)) { return arg.distance(expected) < 1e-11; }

TEST(Vector, RoundsMeasuresAndSorts) {
  // Halves go away from zero: 2.5 becomes 3 and -0.5 becomes -1. The -0.1 must come out as 0
  // without a minus sign.
  EXPECT_EQ(pos_to_string(Vector{-0.1, 2.5, -0.5}.round()), "(0,3,-1)");
  EXPECT_EQ(Vector::zero().normalize(), Vector::zero());
  EXPECT_EQ(x_axis.direction({1, 42, 0}), y_axis);
  // Rounding can push a cosine slightly past -1, where acos gives NaN; the result here must be pi
  // exactly.
  EXPECT_EQ((Vector{-1, -2, -3}.angle({1, 2, 3})), pi);
  EXPECT_EQ((Vector{-1, -2, 0}.cross({1, 2, 3})), (Vector{-6, 3, 0}));
  EXPECT_EQ(sort({1, 2, 3}, {0.5, 232, -2}), (Area{{0.5, 2, -2}, {1, 232, 3}}));
}

TEST(Vector, IsWrittenAndReadAsText) {
  EXPECT_EQ(to_string(Vector{1, 1234567, 3.14}), "(1, 1.23457e+06, 3.14)");
  // The numbers are the position to start at and the one after the closing bracket, both counted
  // from 1. The first text has 12 characters, so reading ends at 13.
  const std::tuple<const char*, std::size_t, std::size_t> cases[] = {
      {"(1, 2, 3.14)", 1, 13},     {"(1,2 ,3.14)x", 1, 12}, {"(1,2,3.14,)", 1, 12},
      {" ( 1, 2, 3.14 ) ", 1, 16}, {"(1 2 3.14)", 1, 11},   {"(0,0,0) ( 1, 2, 3.14) ", 8, 22},
  };
  for (const auto& [text, init, next] : cases) {
    EXPECT_THAT(vector_from_string(text, init), testing::Optional(testing::FieldsAre(Vector{1, 2, 3.14}, next)))
        << text;
  }
  for (const char* bad : {"", "x(1,2,3)", "(1,,2,3)", "(1,2,3))", "(1,2)", "(1,2,3", "(1,2,3,4)", "(1,a,3)"}) {
    EXPECT_FALSE(vector_from_string(bad)) << bad;
  }
}

// In floating point the cosine of pi / 2 is about 6e-17, not 0, yet these comparisons are exact.
// The axis of length 3 shows that its length does not matter.
TEST(Vector, RotatesExactlyByRightAngles) {
  EXPECT_EQ(rotate_around_axis(z_axis, x_axis * 3, pi / 2), y_axis);
  EXPECT_EQ(rotate_around_axis(x_axis, y_axis, -pi / 2), -z_axis);
  EXPECT_EQ(rotate(x_axis, {0, pi, 0}), -x_axis);
  EXPECT_EQ(rotate(x_axis, {0, 0, pi / 2}), -y_axis);
}

TEST(Vector, RotationsAgreeWithEachOther) {
  Random random(5);
  for (int round = 0; round < 50; ++round) {
    // The x angle stays below pi / 2 in size and the others below pi, since beyond that different
    // angles describe the same rotation and could not be recovered.
    const Vector turn{random.between(-1.5, 1.5), random.between(-3, 3), random.between(-3, 3)};
    const Vector v{1, 2, 3};
    const Vector pitched = rotate_around_axis(rotate_around_axis(v, z_axis, turn.z), x_axis, turn.x);
    // One combined rotation equals turning around z first, then x, then y; another order gives
    // another result.
    EXPECT_THAT(rotate(v, turn), IsNear(rotate_around_axis(pitched, y_axis, turn.y)));
    EXPECT_THAT(dir_to_rotation(rotate(z_axis, turn) * 2, rotate(y_axis, turn)), IsNear(turn));
  }
  EXPECT_EQ(error_of([] { dir_to_rotation(x_axis, Vector{1, 1, 0}); }),
            "Invalid vectors passed to vector.dir_to_rotation().");
}

TEST(VectorValue, HasIndexAliasesAndExtraFields) {
  Arena arena;
  const Value v = vector_new(arena, 24, 42, 13);
  // Index 1 is another name for x, so this changes x and adds no list item.
  v.table()->set(1, 100);
  v.table()->set("a", "bla");
  EXPECT_EQ(v[3], Value(13));
  EXPECT_EQ(dump(v, ""), R"({x = 100, y = 42, z = 13, a = "bla"})");
  EXPECT_TRUE(same_shape(v, deserialize(serialize(v)).value));

  // An ordinary copy keeps the fields but is no longer recognised as a vector; passing it to
  // vector_new makes it one again.
  const Value plain = arena.copy(v);
  EXPECT_FALSE(vector_check(plain));
  EXPECT_TRUE(vector_check(vector_new(arena, plain)));
  EXPECT_EQ(to_vector(plain), (Vector{100, 42, 13}));
  EXPECT_EQ(to_vector(vector_new(arena)), Vector::zero());
  // The infinite y makes the table unusable as a vector.
  EXPECT_FALSE(to_vector(literal("{x = 1, y = 1/0, z = 1}").value));
  EXPECT_EQ(error_of([&] { vector_new(arena, 1, 2); }), "Invalid arguments for vector.new()");
  EXPECT_EQ(error_of([&] { vector_new(arena, literal("{x = 1}").value); }), "Invalid vector passed to vector.copy()");
}

}  // namespace
}  // namespace keldra
