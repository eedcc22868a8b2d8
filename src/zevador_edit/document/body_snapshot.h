#pragma once
// The save body taken apart for a writer on another thread. The UI thread copies only the parts
// that changed since the writer last saw them (a level painted, the title typed); the writer keeps
// the text of every part and puts the body's text together from them, the same text save_body_text
// writes. So keeping unsaved work costs the UI thread what changed, not the whole game.
#include "zevador_edit/document/document.h"

#include <chrono>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

/// An edit the writer makes again on its own copy of a level, so a small edit of a large level is
/// handed over as itself instead of as a copy of the level.
class LevelStep {
 public:
  virtual ~LevelStep() = default;
  /// False when copy is not the level the step was made on.
  virtual bool apply(Json& copy) const = 0;
};
using LevelSteps = std::vector<std::shared_ptr<const LevelStep>>;

/// Levels the writer could not step, told back to the UI thread, which copies them whole in the
/// next snapshot; until then the writer's text is behind the work.
class LostLevels {
 public:
  void add(uint64_t key);
  std::vector<uint64_t> take();
  bool any() const;

 private:
  mutable std::mutex m_;
  std::vector<uint64_t> keys_;
};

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
    LevelSteps steps;          ///< instead of a copy: every edit since the writer last saw it, in order
  };
  std::vector<Level> levels;  ///< every level, in order
};

/// The UI thread's side: what the writer has seen, so the next snapshot copies only what changed.
class BodySnapshotter {
 public:
  /// Steps of one level holding more cells than this cost about what copying a 64 x 64 level
  /// costs: past it the level is copied whole.
  static constexpr size_t kStepWeightMax = 4096;

  BodySnapshot take(const Document& doc);
  /// Copies levels the writer has not seen, until budget has passed (one at least), so the first
  /// write after opening copies only what changed since. done: every level is now seen. The
  /// snapshot holds only those copies and goes to BodyTexts::learn.
  BodySnapshot prime(const Document& doc, std::chrono::microseconds budget, bool& done);
  /// The edit that took the level with this key from stamp before to stamp after (weight: about
  /// the cells it holds). A level whose stamp moved through such steps alone since the writer saw
  /// it is handed over as them; any other change, or steps heavier than a bound, copy it whole.
  void note_step(uint64_t key, uint64_t before, uint64_t after, std::shared_ptr<const LevelStep> step, size_t weight);
  /// The writer's list of levels it could not step (BodyTexts::lost); take() copies them whole.
  void pair(std::shared_ptr<LostLevels> lost) { lost_ = std::move(lost); }

 private:
  struct Noted {
    uint64_t before, after;
    std::shared_ptr<const LevelStep> step;
  };
  struct Trail {
    std::vector<Noted> steps;
    size_t weight = 0;
  };
  LevelSteps steps_from(uint64_t key, uint64_t seen, uint64_t now);
  void forget_lost();

  uint64_t rest_seen_ = 0;
  std::unordered_map<uint64_t, uint64_t> levels_seen_;
  std::unordered_map<uint64_t, Trail> trails_;
  std::shared_ptr<LostLevels> lost_;
};

/// The writer's side: the text of every part it was handed, and the body's text from them. Each
/// snapshot must be given in the order it was taken.
class BodyTexts {
 public:
  std::string text(BodySnapshot&& s);
  /// Keeps the texts of the levels a prime() snapshot copied.
  void learn(BodySnapshot&& s);
  /// The levels it could not step: a text it gave while any are listed is behind the work.
  std::shared_ptr<LostLevels> lost() const { return lost_; }

 private:
  std::string level_text(BodySnapshot::Level& l);

  std::string def_head_, def_tail_;  // the definition's text before and after its levels
  std::string studio_;
  std::unordered_map<uint64_t, std::string> levels_;
  std::unordered_map<uint64_t, Json> copies_;  // the levels themselves, for the steps
  std::shared_ptr<LostLevels> lost_ = std::make_shared<LostLevels>();
};
