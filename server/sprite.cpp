/*
 * Turns a prompt into four PNG frames. The prompt is split into lower-case words that pick the
 * kind and the colour, while a hash of its raw bytes seeds the dice for the rest. Each frame is
 * drawn from scratch with dice at the same seed, so the figure keeps its shape and only the bob
 * and the frame number differ. One drawer per kind paints the figure, which then gets its outline
 * and is laid over a ground shadow.
 */
#include "server/sprite.h"

#include "server/png.h"
#include "server/sprite_kinds.h"

#include <sodium.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <sstream>

namespace {
struct Word {
  const char* word;
  SpriteKind kind;
};

// Table order decides, not prompt order: "a tree by the house" is a Building, because house is
// tried first.
const Word kKindWords[] = {
    {"house", SpriteKind::Building},  {"tower", SpriteKind::Building}, {"castle", SpriteKind::Building},
    {"hut", SpriteKind::Building},    {"shop", SpriteKind::Building},  {"inn", SpriteKind::Building},
    {"barn", SpriteKind::Building},   {"temple", SpriteKind::Building}, {"lighthouse", SpriteKind::Building},
    {"mill", SpriteKind::Building},   {"tree", SpriteKind::Tree},      {"bush", SpriteKind::Tree},
    {"oak", SpriteKind::Tree},        {"pine", SpriteKind::Tree},      {"rock", SpriteKind::Rock},
    {"stone", SpriteKind::Rock},      {"boulder", SpriteKind::Rock},   {"crystal", SpriteKind::Rock},
    {"sword", SpriteKind::Item},      {"potion", SpriteKind::Item},    {"chest", SpriteKind::Item},
    {"gem", SpriteKind::Item},        {"key", SpriteKind::Item},       {"lantern", SpriteKind::Item},
    {"car", SpriteKind::Vehicle},     {"cart", SpriteKind::Vehicle},   {"wagon", SpriteKind::Vehicle},
    {"truck", SpriteKind::Vehicle},   {"bus", SpriteKind::Vehicle},    {"tractor", SpriteKind::Vehicle},
};

struct Named {
  const char* word;
  Rgba colour;
};

const Named kColours[] = {
    {"red", {214, 69, 65}},     {"blue", {66, 120, 214}},   {"green", {84, 170, 88}},  {"yellow", {236, 196, 64}},
    {"orange", {236, 138, 52}}, {"purple", {146, 92, 196}}, {"pink", {236, 128, 176}}, {"brown", {140, 96, 60}},
    {"black", {58, 58, 70}},    {"white", {232, 232, 226}}, {"grey", {140, 144, 152}}, {"gold", {222, 176, 60}},
    {"silver", {200, 204, 212}}, {"brass", {200, 160, 70}},
};

// The house palette for prompts that name no colour.
const Rgba kHouse[] = {{232, 163, 60}, {69, 180, 220}, {201, 95, 56}, {169, 156, 255}, {255, 95, 109},
                       {79, 214, 130}, {180, 90, 139}, {230, 200, 90}};

std::vector<std::string> words_of(const std::string& prompt) {
  std::string lower;
  // Anything but a letter or digit becomes a space, so "red-tree!" yields red and tree. The
  // unsigned char matters: std::isalnum is undefined for negative values other than EOF.
  for (unsigned char c : prompt) lower += std::isalnum(c) ? char(std::tolower(c)) : ' ';
  std::istringstream in(lower);
  std::vector<std::string> out;
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

// Case and punctuation count here though words_of drops them: "Oak" and "oak" share a kind but are
// hashed as different prompts.
uint64_t seed_of(const std::string& prompt) {
  unsigned char d[8];
  crypto_generichash(d, sizeof d, reinterpret_cast<const unsigned char*>(prompt.data()), prompt.size(), nullptr, 0);
  uint64_t s;
  std::memcpy(&s, d, sizeof s);
  return s;
}

Rgba main_colour(const std::vector<std::string>& words, Dice& dice) {
  // A named colour costs no draw, so the drawer's numbers then start one earlier in the sequence
  // than with a house colour.
  for (const Named& n : kColours)
    if (names(words, n.word)) return n.colour;
  return kHouse[dice.pick(0, int(std::size(kHouse)) - 1)];
}
}  // namespace

bool names(const std::vector<std::string>& words, const char* word) {
  const std::string w = word;
  return std::any_of(words.begin(), words.end(), [&](const std::string& x) { return x == w || x == w + "s"; });
}

SpriteKind sprite_kind(const std::string& prompt) {
  const auto words = words_of(prompt);
  for (const Word& w : kKindWords)
    if (names(words, w.word)) return w.kind;
  return SpriteKind::Creature;
}

Raster draw_sprite(const std::string& prompt, int frame) {
  const auto words = words_of(prompt);
  Dice dice(seed_of(prompt));
  Raster figure(kSpriteW, kSpriteH);
  // Upward is negative: frames 0 to 3 rise by 0, 2, 3 and 2 pixels, and the modulo repeats the
  // cycle, frame 5 being drawn as frame 1.
  const double bobs[kSpriteFrames] = {0, -2, -3, -2};
  SpriteBrush b{figure, dice, main_colour(words, dice), bobs[frame % kSpriteFrames], frame % kSpriteFrames,
                words};
  switch (sprite_kind(prompt)) {
    case SpriteKind::Creature: draw_creature(b); break;
    case SpriteKind::Building: draw_building(b); break;
    case SpriteKind::Tree: draw_tree(b); break;
    case SpriteKind::Rock: draw_rock(b); break;
    case SpriteKind::Item: draw_item(b); break;
    case SpriteKind::Vehicle: draw_vehicle(b); break;
  }
  // Outlined before the shadow joins, so the line follows the figure and not the shadow.
  figure.outline({34, 28, 40, 255}, 2);
  Raster out(kSpriteW, kSpriteH);
  out.ellipse(64, 121, 34, 10, {0, 0, 0, 70});
  out.composite(figure);
  return out;
}

std::vector<std::string> sprite_frames(const std::string& prompt) {
  std::vector<std::string> out;
  for (int f = 0; f < kSpriteFrames; ++f) {
    Raster r = draw_sprite(prompt, f);
    out.push_back(encode_png(r.width(), r.height(), r.bytes()));
  }
  return out;
}
