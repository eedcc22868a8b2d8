/*
 * Takes the sample project's payload and replaces its levels with a single one, filling ground and
 * objects in the same loop so that both lists hold n x n entries.
 */
#include "bench_level.h"

#include "sample/sample_project.h"

Json bench_level_payload(int n) {
  Json payload = sample::_smoke_data(false);
  Json ground = Json::array(), objects = Json::array();
  for (int i = 0; i < n * n; ++i) {
    ground.push_back("grass");
    // Houses alternate: cells 0 and 16 get rot 0, cells 8 and 24 rot 1.
    objects.push_back(i % 8 == 0 ? Json{{"obj", "house"}, {"rot", (i / 8) % 2}} : Json(nullptr));
  }
  payload["def"]["maps"] = Json::array({{{"id", "bench"},
                                         {"name", "Bench"},
                                         {"w", n},
                                         {"h", n},
                                         {"ground", std::move(ground)},
                                         {"objects", std::move(objects)},
                                         {"entities", Json::array()}}});
  return payload;
}
