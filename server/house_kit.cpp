#include "server/house_kit.h"

extern const char* const kHouseKitJson;
extern const char* const kSampleGameJson;

const Json& house_kit() {
  static const Json kit = jr::parse_object(kHouseKitJson);
  return kit;
}

const Json& sample_game() {
  static const Json game = jr::parse_object(kSampleGameJson);
  return game;
}
