// Every bearer call with no token, a forged one, an expired one and another account's.
#include "server/service_world.h"

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QThread>

#include <cctype>

namespace {
// Crosses a table of calls with four kinds of token and checks both the answer and that the
// owner's account stays as it was. Two worlds are built once and shared by all cases: a live one,
// and one whose tokens run out after three seconds. Things fills each world with a game, an asset
// and a listing, whose ids replace the placeholders in the table. Because the worlds are shared, a
// call that did change the owner's things would also fail the cases after it.
struct Call {
  std::string method, path, body;
  int other_status;  // with another account's token
};

// Placeholders {game}, {asset} and {listing} name the first account's things.
const Call kCalls[] = {
    {"GET", "/api/projects", "", 200},
    {"GET", "/api/editor/{game}", "", 404},
    {"PUT", "/api/projects/{game}", R"({"name":"Taken"})", 404},
    {"GET", "/api/me", "", 200},
    {"POST", "/api/projects/{game}/assets", R"({"kind":"generate","prompt":"spy"})", 404},
    {"GET", "/api/shop", "", 200},
    {"GET", "/api/shop?tag=items", "", 200},
    {"POST", "/api/shop/adult", R"({"birthYear":1980})", 200},
    {"POST", "/api/shop/buy", R"({"listingId":"{listing}","projectId":"{game}"})", 404},
    {"POST", "/api/shop", R"({"assetId":"{asset}","name":"Mine","price":5,"tag":"items"})", 404},
    {"DELETE", "/api/shop?id={listing}", "", 404},
};

// row_name uses these values as indexes into its list of names, so both must keep the same order.
enum class Token { None, Forged, Expired, Other };

// One account's world: its game, a generated asset and that asset's listing.
struct Things {
  std::string game, asset, listing;

  // The asset is generated first because the listing needs its id.
  explicit Things(const World& w) : game(w.ann_game) {
    asset = w.generate(w.ann, game, "private idol");
    listing = jr::str(w.as(w.ann, "POST", "/api/shop",
                           {{"assetId", asset}, {"name", "Idol"}, {"price", 50}, {"tag", "items"}}).body, "id");
  }
  std::string fill(std::string s) const {
    // Each key is searched until none is left, so "/api/shop?id={listing}" becomes the path with
    // the real id. A value must not contain its own key, or the search would not end.
    for (auto [key, value] : {std::pair{"{game}", game}, {"{asset}", asset}, {"{listing}", listing}})
      for (size_t at; (at = s.find(key)) != std::string::npos;) s.replace(at, std::string(key).size(), value);
    return s;
  }
};

class Authorization : public ::testing::TestWithParam<std::tuple<Call, Token>> {
 protected:
  static void SetUpTestSuite() {
    live = new World;
    live_things = new Things(*live);
    // The life must be long enough for Things to make its calls with the token, yet short enough
    // to wait for.
    stale = new World({.token_ttl = 3});
    stale_things = new Things(*stale);
    // Wait for the stale world's token to run out, asking the service rather than the clock.
    QDeadlineTimer deadline(15000);
    while (stale->as(stale->ann, "GET", "/api/me").status == 200 && !deadline.hasExpired()) QThread::msleep(100);
  }
  static void TearDownTestSuite() {
    delete live_things;
    delete live;
    delete stale_things;
    delete stale;
  }
  // Static because gtest makes a new fixture object for each case, while the worlds must last for
  // the whole suite.
  static World *live, *stale;
  static Things *live_things, *stale_things;
};
World* Authorization::live = nullptr;
World* Authorization::stale = nullptr;
Things* Authorization::live_things = nullptr;
Things* Authorization::stale_things = nullptr;

TEST_P(Authorization, IsRefusedOrKeptToTheCallersOwnAccount) {
  const auto& [call, kind] = GetParam();
  // With an empty id the calls would get their 404 for the wrong reason, so a failed setup stops
  // the case here.
  ASSERT_FALSE(live_things->listing.empty());
  ASSERT_FALSE(stale_things->listing.empty());
  // An expired token is sent to the world that issued it, with that world's ids; elsewhere it
  // would be refused as unknown, not as expired.
  const World& w = kind == Token::Expired ? *stale : *live;
  const Things& t = kind == Token::Expired ? *stale_things : *live_things;
  const std::string token = kind == Token::None      ? ""
                            : kind == Token::Forged  ? std::string(43, 'x')
                            : kind == Token::Expired ? stale->ann
                                                     : live->bob;
  ServiceReply r = w.svc.call_raw(call.method, t.fill(call.path), t.fill(call.body), "application/json", token);
  // Without a valid token the answer is 401 even where the row expects 404, so the token is judged
  // before the game is looked up.
  EXPECT_EQ(r.status, kind == Token::Other ? call.other_status : 401) << r.raw;
  if (r.status != 200) {
    EXPECT_FALSE(jr::str(r.body, "error").empty());
  }
  EXPECT_EQ(r.raw.find(t.game), std::string::npos) << "nothing of the owner's is shown";
  // The owner's things are untouched.
  EXPECT_EQ(jr::str(live->as(live->ann, "GET", "/api/editor/" + live_things->game).body, "name"), "My first game");
  // What ann has left after paying for the asset in Things; a charge or a sale caused by the call
  // would move it.
  EXPECT_EQ(live->coins(live->ann), 160);
  ServiceReply shop = live->as(live->ann, "GET", "/api/shop");
  ASSERT_EQ(jr::list(shop.body, "items").size(), 1u);
  EXPECT_EQ(jr::whole(jr::list(shop.body, "items")[0], "price"), 50);
}

std::string row_name(const ::testing::TestParamInfo<std::tuple<Call, Token>>& info) {
  const auto& [call, kind] = info.param;
  std::string name = call.method;
  // substr(5) drops "/api/", and other signs become '_' because gtest names allow only letters,
  // digits and underscores: the DELETE row gives "DELETEshop_id__listing__NoToken". The cast is
  // needed because isalnum is undefined for negative values.
  for (char c : call.path.substr(5)) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  const char* kinds[] = {"NoToken", "Forged", "Expired", "OtherAccount"};
  return name + "_" + kinds[int(kind)];
}

// Eleven calls times four tokens give 44 cases.
INSTANTIATE_TEST_SUITE_P(Table, Authorization,
                         ::testing::Combine(::testing::ValuesIn(kCalls),
                                            ::testing::Values(Token::None, Token::Forged, Token::Expired, Token::Other)),
                         row_name);
}  // namespace
