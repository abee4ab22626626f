#include <cstdlib>
#include <new>
#include <vector>

#include "tests/headless/bare_world.h"

// The sanitizers bring their own global `operator new`, which cannot be replaced beside them.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define KELDRA_SANITIZED_HEAP 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define KELDRA_SANITIZED_HEAP 1
#endif
#endif

namespace {

/// Allocations made on this thread, counted by the replaced global `operator new`.
thread_local long allocations = 0;

}  // namespace

#ifndef KELDRA_SANITIZED_HEAP
void* operator new(std::size_t size) {
  ++allocations;
  if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
  throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
#endif

namespace keldra {
namespace {

// Rules read nodes, definitions and groups in their innermost loops, so these reads must not
// reach the heap.
TEST(Reads, OfANodeItsDefinitionAndAGroupRatingAllocateNothing) {
#ifdef KELDRA_SANITIZED_HEAP
  GTEST_SKIP() << "the sanitizer owns the heap";
#endif
  Scenario game(bare_world([](Core& core) { core.register_alias("test:rock", "test:stone"); }));
  Core& core = game.core();
  ASSERT_TRUE(core.map.set_node({1, 2, 3}, {"test:stone"}));
  (void)core.map.get_node({1, 2, 3});

  const long before = allocations;
  const Node node = core.map.get_node({1, 2, 3});
  const NodeDef* def = core.registered_nodes[node.name];
  const NodeDef* by_alias = core.registered_nodes["test:rock"];
  const int rating = def ? def->group("stone") : -1;
  const int by_name = core.get_item_group(node.name, "dig_immediate");
  const Node unloaded = core.map.get_node({5000, 0, 0});
  const long made = allocations - before;

  EXPECT_EQ(made, 0);
  const std::vector<int> counted(8);
  EXPECT_GT(allocations - before, made) << "the counter must see the heap";
  EXPECT_EQ(node.name, "test:stone");
  EXPECT_EQ(by_alias, def);
  EXPECT_EQ(rating, 1);
  EXPECT_EQ(by_name, 3);
  EXPECT_EQ(unloaded.name, "ignore");
}

}  // namespace
}  // namespace keldra
