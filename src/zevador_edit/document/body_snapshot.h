#pragma once
// The save body taken apart for a writer on another thread. The UI thread copies only the parts
// that changed since the writer last saw them (a level painted, the title typed); the writer keeps
// the text of every part and puts the body's text together from them, the same text save_body_text
// writes. So keeping unsaved work costs the UI thread what changed, not the whole game.
#include "zevador_edit/document/document.h"

#include <chrono>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

/// What one snapshot hands the writer; it owns its copies and shares nothing with the document.
struct BodySnapshot {
  std::string name;       ///< the definition's title, "My game" without one
  std::string template_;  ///< the definition's template; empty: the body has no "template"
  /// The definition without its levels (null where "maps" stands), when it changed.
  std::optional<Json> def_rest;
  std::optional<Json> studio;  ///< when it changed
  struct Level {
    uint64_t key = 0;
    std::optional<Json> copy;  ///< when it changed
  };
  std::vector<Level> levels;  ///< every level, in order
};

/// The UI thread's side: what the writer has seen, so the next snapshot copies only what changed.
class BodySnapshotter {
 public:
  BodySnapshot take(const Document& doc);
  /// Copies levels the writer has not seen, until budget has passed (one at least), so the first
  /// write after opening copies only what changed since. done: every level is now seen. The
  /// snapshot holds only those copies and goes to BodyTexts::learn.
  BodySnapshot prime(const Document& doc, std::chrono::microseconds budget, bool& done);

 private:
  uint64_t rest_seen_ = 0;
  std::unordered_map<uint64_t, uint64_t> levels_seen_;
};

/// The writer's side: the text of every part it was handed, and the body's text from them. Each
/// snapshot must be given in the order it was taken.
class BodyTexts {
 public:
  std::string text(BodySnapshot&& s);
  /// Keeps the texts of the levels a prime() snapshot copied.
  void learn(BodySnapshot&& s);

 private:
  std::string def_head_, def_tail_;  // the definition's text before and after its levels
  std::string studio_;
  std::unordered_map<uint64_t, std::string> levels_;
};
