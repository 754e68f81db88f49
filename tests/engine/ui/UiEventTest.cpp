/*
 * Checks the order, removal and copying of event listeners, above all when a listener changes the
 * list while Invoke() is running. The listeners write to local counters or vectors, so each test
 * sees exactly which ones ran. AddListener() returns the id that RemoveListener() takes.
 */
#include "engine/ui/UiEvent.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

TEST(UiEventTest, CallsListenersInOrderWithArguments) {
  UiEvent<int, const std::string&> event;
  std::vector<std::string> calls;
  event.AddListener(
      [&](int n, const std::string& s) { calls.push_back("a" + std::to_string(n) + s); });
  event.AddListener(
      [&](int n, const std::string& s) { calls.push_back("b" + std::to_string(n) + s); });
  event.Invoke(7, "x");
  EXPECT_EQ(calls, (std::vector<std::string>{"a7x", "b7x"}));
  EXPECT_EQ(event.listenerCount(), 2);
}

TEST(UiEventTest, RemoveByIdAndRemoveAll) {
  UiEvent<> event;
  int a = 0, b = 0;
  const int idA = event.AddListener([&] { ++a; });
  event.AddListener([&] { ++b; });
  EXPECT_TRUE(event.RemoveListener(idA));
  // An id works once; a used or unknown id returns false and leaves the other listeners alone.
  EXPECT_FALSE(event.RemoveListener(idA));
  EXPECT_FALSE(event.RemoveListener(999));
  event.Invoke();
  EXPECT_EQ(a, 0);
  EXPECT_EQ(b, 1);
  event.RemoveAllListeners();
  event.Invoke();
  EXPECT_EQ(b, 1);
  EXPECT_EQ(event.AddListener(nullptr), 0) << "an empty function is not a listener";
}

TEST(UiEventTest, ListenerRemovedDuringInvokeIsNotCalledAfterwards) {
  UiEvent<> event;
  std::vector<char> calls;
  // Declared ahead and captured by reference, because the ids are known only after the lambda that
  // uses them has been added.
  int idB = 0, idSelf = 0;
  idSelf = event.AddListener([&] {
    calls.push_back('a');
    event.RemoveListener(idSelf);  // itself
    // Runs after the listener has removed itself, so its captures must stay alive until it
    // returns.
    event.RemoveListener(idB);     // a later one
  });
  idB = event.AddListener([&] { calls.push_back('b'); });
  event.AddListener([&] { calls.push_back('c'); });
  event.Invoke();
  event.Invoke();
  // The first Invoke() calls a and then c, the second only c.
  EXPECT_EQ(calls, (std::vector<char>{'a', 'c', 'c'}));
}

TEST(UiEventTest, ListenerAddedDuringInvokeWaitsForTheNextInvoke) {
  UiEvent<> event;
  int added = 0;
  event.AddListener([&] { event.AddListener([&] { ++added; }); });
  event.Invoke();
  EXPECT_EQ(added, 0);
  event.Invoke();
  // The second Invoke() calls the listener added by the first and adds another, which has to wait
  // in turn.
  EXPECT_EQ(added, 1);
}

TEST(UiEventTest, RemoveAllDuringInvokeStopsTheRest) {
  UiEvent<> event;
  int later = 0;
  event.AddListener([&] { event.RemoveAllListeners(); });
  event.AddListener([&] { ++later; });
  event.Invoke();
  EXPECT_EQ(later, 0);
  EXPECT_EQ(event.listenerCount(), 0);
}

TEST(UiEventTest, CopiesAreIndependent) {
  UiEvent<> original;
  int calls = 0;
  const int id = original.AddListener([&] { ++calls; });
  UiEvent<> copy = original;
  original.RemoveListener(id);
  // The copy was made before the removal and keeps its listener, so the single call comes from
  // here.
  copy.Invoke();
  original.Invoke();
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace engine
