// JSON bodies meant to exhaust the service: floods of large bodies, and keys that would all fall
// on one slot of a fixed hash. Each is bounded in the service's memory or CPU time, read from /proc.
#include "server/raw_client.h"
#include "server/service_world.h"
#include "support/colliding_keys.h"
#include "support/process_cpu.h"
#include "support/process_memory.h"

#include <gtest/gtest.h>

#include <thread>

namespace {
constexpr size_t kMiB = size_t(1) << 20;

std::string empty_lists() {
  std::string body = "[";
  while (body.size() < 8 * kMiB - 4) body += "[],";
  return body + "[]]";
}

// 25 bodies of 8 MiB at once whose trees would take 25 times their size: before the budget,
// 4.4 GB at the peak and 3.5 GB kept afterwards.
std::vector<RawAnswer> flood(int port, const std::string& request) {
  std::vector<RawAnswer> answers(25);
  std::vector<std::thread> senders;
  for (RawAnswer& a : answers)
    senders.emplace_back([&] { a = raw_exchange(port, {{request}, {}, ""}, std::chrono::seconds(30)); });
  for (std::thread& t : senders) t.join();
  return answers;
}

TEST(HostileJson, AFloodOfLargeBodiesCostsLittleMemory) {
  ServiceFixture svc({.request_deadline_ms = 20000});
  ASSERT_TRUE(svc.ok());
  PeakGrowth peak(svc.pid());
  ASSERT_TRUE(peak.ok());
  const double before = memory_of(svc.pid()).rss_mb;
  const std::string request = raw_request("POST", "/api/editor/auth/login", {"Content-Type: application/json"}, empty_lists());
  for (const RawAnswer& a : flood(svc.port(), request)) {
    EXPECT_EQ(a.status, 400) << a.head;
    EXPECT_NE(a.body.find("\"error\""), std::string::npos) << a.body;
  }
  // The bodies themselves (200 MiB, and the HTTP layer's buffers around them) are held while they
  // arrive; the trees add little to that.
  EXPECT_LT(peak.mb(), 800) << "peak growth in MB";
  EXPECT_LT(memory_of(svc.pid()).rss_mb, before + 800) << "kept, in MB";
  EXPECT_EQ(svc.call("GET", "/link").status, 200) << "still serving";
}

struct Flood {
  const char* name;
  int status;
};

class CollidingKeys : public ::testing::TestWithParam<Flood> {
 protected:
  static void SetUpTestSuite() {
    world = new World;
    keys_text = new std::string(object_of_keys(std_hash_colliding_keys(15)));
  }
  static void TearDownTestSuite() {
    delete world;
    delete keys_text;
  }
  // Sends the route's request; a GET of the play page first stores the keys as the game's def.
  static ServiceReply send(const std::string& route) {
    const ServiceFixture& svc = world->svc;
    const std::string game = "/api/projects/" + world->ann_game;
    if (route == "login") return svc.call_raw("POST", "/api/editor/auth/login", *keys_text, "application/json");
    const std::string save = "{\"def\":" + *keys_text + "}";
    if (route == "save") return svc.call_raw("PUT", game, save, "application/json", world->ann);
    if (svc.call_raw("PUT", game, save, "application/json", world->ann).status != 200) return {};
    return svc.call("GET", "/play/" + world->ann_game);
  }
  static World* world;
  static std::string* keys_text;
};
World* CollidingKeys::world = nullptr;
std::string* CollidingKeys::keys_text = nullptr;

// 32,768 keys of one std::hash value in 8 MiB: 31.6 s of CPU at the sign-in, 34.5 s per save and
// 30 s per play page while the index was keyed by that hash.
TEST_P(CollidingKeys, CostLittleCpu) {
  ASSERT_TRUE(world->svc.ok());
  const Flood& f = GetParam();
  const double before = cpu_seconds(world->svc.pid());
  const ServiceReply r = send(f.name);
  const double cpu = cpu_seconds(world->svc.pid()) - before;
  EXPECT_EQ(r.status, f.status) << r.raw.substr(0, 200);
  // The play case pays for the save too.
  EXPECT_LT(cpu, 1.0);
}

INSTANTIATE_TEST_SUITE_P(Routes, CollidingKeys,
                         ::testing::Values(Flood{"login", 400}, Flood{"save", 200}, Flood{"play", 200}),
                         [](const auto& info) { return std::string(info.param.name); });
}  // namespace

namespace {
// A save is within its budget as a whole; its parts are served again whatever their own density.
TEST(StoredJson, ADenseStudioBesideALargeDefIsServedWhole) {
  World w;
  ASSERT_TRUE(w.svc.ok());
  std::string lists = "[[]";
  while (lists.size() < 1u << 20) lists += ",[]";
  lists += "]";
  const std::string body = R"({"def":{"title":"Dense","art":")" + std::string(6u << 20, 'a') + R"("},"studio":{"cast":[],"zz":)" +
                           lists + "}}";
  ASSERT_EQ(w.svc.call_raw("PUT", "/api/projects/" + w.ann_game, body, "application/json", w.ann).status, 200);
  const ServiceReply r = w.as(w.ann, "GET", "/api/editor/" + w.ann_game);
  ASSERT_EQ(r.status, 200);
  EXPECT_EQ(jr::list(jr::object(r.body, "studio"), "zz").size(), (lists.size() - 1) / 3) << "the studio came back whole";
}
}  // namespace
