#pragma once

namespace engine {

/// The resets of the game's process-wide statics (`instance` pointers, flags kept for the
/// process). A class with such statics adds one function that puts them back to their start
/// values, next to their declaration, so that every file using them registers it:
///
///   static inline const bool staticsReset_ = engine::StaticResets::Add(&Foo::ResetForTests);
///
/// The test world runs them all before and after each case, so no static leaks from one case
/// into the next, whatever the case touched.
class StaticResets {
 public:
  using Reset = void (*)();

  /// Adds `reset` (once, however often it is added); returns true, for the member above.
  static bool Add(Reset reset);
  /// Runs every reset added, in the order added.
  static void RunAll();
};

}  // namespace engine
