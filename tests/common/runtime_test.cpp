/*
 * Checks the small building blocks that other code rests on: interned names, number texts, records
 * with inherited fields, callbacks and hooks. The record test turns records into values and dumps
 * them, which makes visible which fields count as set.
 */
#include <gmock/gmock.h>

#include <thread>

#include "builtin/common/misc_helpers/dump.h"
#include "runtime/hook.h"
#include "runtime/text.h"
#include "runtime/to_value.h"
#include "tests/support/error_of.h"

namespace keldra {
namespace {

TEST(Name, IsTheSameOnEveryThreadAndSortsByText) {
  const auto intern_many = [](Names& names) {
    // Counting down makes the order of interning the reverse of the order checked below, so
    // sorting has to go by text.
    for (int number = 3000; number > 0; --number) names.emplace_back(concat("shared:", number));
  };
  Names ours;
  Names theirs;
  std::thread other(intern_many, std::ref(theirs));
  intern_many(ours);
  // The other thread writes theirs until it ends, so the comparison must wait for this.
  other.join();
  EXPECT_EQ(ours, theirs);
  EXPECT_EQ(ours.back(), "shared:1");
  EXPECT_LT(ours.back(), ours.front());
  EXPECT_FALSE(Name::find("shared:0"));
}

TEST(Number, HasOneTextForm) {
  // Fourteen significant digits are kept: 99999999999999 just fits, while 1e14 needs fifteen and
  // switches to an exponent.
  const std::pair<double, const char*> written[] = {
      {-3, "-3"}, {0.1 + 0.2, "0.3"}, {1e14, "1e+14"}, {99999999999999, "99999999999999"}, {1e-5, "1e-05"}};
  for (const auto& [number, text] : written) EXPECT_EQ(number_text(number), text);

  const std::pair<const char*, double> read[] = {{" +1.5\n", 1.5}, {"-0x10", -16}, {".5e1", 5}, {"1e-999", 0}};
  for (const auto& [text, number] : read) EXPECT_EQ(to_finite_number(text), number);
  // Overflow is refused, whereas the underflowing 1e-999 above reads as 0.
  for (const char* bad : {"", "-", "--1", "1 2", "1,5", "0x", "1e999", "nan"})
    EXPECT_FALSE(to_finite_number(bad)) << bad;
}

TEST(Number, RoundsClampsAndMultiplies) {
  EXPECT_EQ(math::round(-2.5), -3);
  EXPECT_EQ(math::sign(0.05, 0.1), 0);
  EXPECT_EQ(floored_mod(-1, 4), 3);
  EXPECT_EQ(clamp_to<short>(-1e30), -32768);
  EXPECT_EQ(clamp_to(std::nan("")), 0);
  EXPECT_EQ(math::factorial(5), 120);
  // The factorial of 170 is the largest that a double can hold.
  EXPECT_TRUE(std::isfinite(math::factorial(170)) && std::isinf(math::factorial(171)));
  for (const double bad : {-1.0, 1.5, std::nan(""), HUGE_VAL}) {
    EXPECT_EQ(error_of([&] { math::factorial(bad); }), "factorial expects a non-negative integer");
  }
}

struct Lamp {
  Field<int> light{};
  Field<bool> default_{};
  CallbackField<void()> on_use{};

  // The listed fields are the ones dumped; default_ appears there as "default".
  KELDRA_RECORD(light, default_, on_use)
};

TEST(Record, TellsOwnFieldsFromInheritedOnes) {
  // Zero is a value like any other: the field counts as set, so the inherited 5 does not replace
  // it.
  Lamp lamp{.light = 0};
  const auto shown = [&](FieldScope scope) {
    Arena arena;
    return dump(to_value(arena, lamp, scope), "");
  };
  inherit_fields(lamp, {.light = 5, .default_ = true});
  EXPECT_EQ(shown(FieldScope::own), "{light = 0}");
  EXPECT_EQ(shown(FieldScope::with_defaults), "{light = 0, default = true}");
  // Fills only fields the lamp does not own: light stays 0, and default becomes its own false in
  // place of the inherited true.
  complete_fields(lamp, {.light = 6, .default_ = false});
  EXPECT_EQ(shown(FieldScope::own), "{light = 0, default = false}");
  override_fields(lamp, {.light = 7, .on_use = [] {}});
  EXPECT_EQ(shown(FieldScope::own), "{light = 7, default = false, on_use = true}");
}

TEST(Callback, MayLeaveOutTrailingArgumentsAndTheAnswer) {
  // The lambda takes one of two arguments and returns nothing, so the 9 is dropped and the verdict
  // is empty.
  const Callback<Verdict(int&, int)> callback = [](int& count) { ++count; };
  int count = 0;
  EXPECT_EQ(callback(count, 9), std::nullopt);
  EXPECT_EQ(count, 1);
}

TEST(Hook, ChainsReplacementsEvenFromInsideACall) {
  Hook<int(int)> hook([](int number) { return number + 1; });
  hook.replace([&](const auto& previous, int number) {
    // Replaces the function that is running at this moment. It and previous must live until the
    // call returns (1 + 1) * 10; the next call gets the new one.
    hook.set([] { return 0; });
    return previous(number) * 10;
  });
  EXPECT_EQ(hook(1), 20);
  EXPECT_EQ(hook(1), 0);
}

}  // namespace
}  // namespace keldra
