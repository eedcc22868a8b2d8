#include "server/service_world.h"

World::World(const ServiceOptions& options, int64_t coins) : svc(options) {
  if (!svc.ok()) return;
  svc.add_user("ann@example.com", "ann-password", coins);
  svc.add_user("bob@example.com", "bob-password", coins);
  ann = svc.login("ann@example.com", "ann-password");
  bob = svc.login("bob@example.com", "bob-password");
  ann_game = first_game(ann);
  bob_game = first_game(bob);
}

ServiceReply World::as(const std::string& token, const std::string& method, const std::string& path,
                       const Json& body) const {
  return svc.call(method, path, body, token);
}

int64_t World::coins(const std::string& token) const {
  ServiceReply r = as(token, "GET", "/api/me");
  return r.status == 200 ? jr::whole(r.body, "coins", -1) : -1;
}

std::string World::generate(const std::string& token, const std::string& game, const std::string& prompt) const {
  ServiceReply r = as(token, "POST", "/api/projects/" + game + "/assets", {{"kind", "generate"}, {"prompt", prompt}});
  return r.status == 200 ? jr::str(r.body, "assetId") : std::string();
}

std::string World::first_game(const std::string& token) const {
  ServiceReply r = as(token, "GET", "/api/projects");
  const Json& list = jr::list(r.body, "projects");
  return list.empty() ? std::string() : jr::str(list[0], "id");
}
