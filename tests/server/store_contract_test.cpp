// The Store contract, on every engine: what the service may rely on, without HTTP in between.
#include "server/crypto.h"
#include "server/store_engines.h"

#include <gtest/gtest.h>

#include <functional>

namespace {
// Times are handed to the store as arguments built on this fixed value, so an edge such as kNow +
// 999 against kNow + 1000 is exact and does not depend on the clock.
constexpr int64_t kNow = 1'700'000'000'000;

// Both tokens come from the tag: session("a") gives "id-a" and "refresh-a". By default the
// identity token ends 4000 before the refresh token, so a test can let the first run out and still
// use the second.
Session session(const std::string& tag, int64_t id_expires = kNow + 1000, int64_t refresh_expires = kNow + 5000) {
  return {"id-" + tag, "refresh-" + tag, id_expires, refresh_expires};
}

// The name goes into the JSON title without escaping, so a name with a double quote or backslash
// would make a broken definition. Each call draws a new id.
Game game(const std::string& name, int64_t updated_at) {
  return {random_id(), name, "iso", R"({"title":")" + name + "\"}", R"({"cast":[]})", R"({"ground":{}})", false,
          updated_at};
}

// An empty list of bases means the save lands whatever the stored revision is. Pruning and the
// account quota keep their defaults unless a test sets them on the result.
SaveContext at(int64_t now, std::vector<int64_t> bases = {}, std::string client = "test") {
  SaveContext c;
  c.base_revisions = std::move(bases);
  c.now = now;
  c.client = std::move(client);
  return c;
}

bool saved(const SaveResult& r) { return r.outcome == SaveResult::Outcome::Ok; }

// Frames with the bytes a text column would mangle: NUL, high bytes, a lone CR.
Asset asset(const std::string& name) {
  // The length is spelled out because building from the bare literal would stop at the first NUL,
  // after 8 bytes. 20 covers the 19 bytes written and the literal's closing NUL.
  const std::string png("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\xff\x00\r", 20);
  // The frames differ in their last byte, so mixed-up frame numbers show. The third is empty on
  // purpose: it has to come back as an empty frame, not as a missing one.
  return {random_id(), name, "a " + name, {png + "0", png + "1", std::string(), png + "3"}};
}

// Runs each test once per engine name, with two accounts ready: ann with 100 coins and bob with
// 50. The sums in the tests below start from these balances.
class StoreContract : public ::testing::TestWithParam<std::string> {
 protected:
  // Done once for the suite, before the first fixture is built and before a test draws a random
  // id.
  static void SetUpTestSuite() { ASSERT_TRUE(crypto_start(true)); }
  void SetUp() override {
    // The store is a member and so already constructed here. A failed assertion in SetUp keeps the
    // test body from running against an engine that did not start.
    ASSERT_TRUE(s.ok()) << GetParam();
    // An account that could not be added becomes 0, which the checks below turn into a failure.
    ann = s->add_user("ann@example.com", "hash-a", 100).value_or(0);
    bob = s->add_user("bob@example.com", "hash-b", 50).value_or(0);
    ASSERT_NE(ann, 0);
    ASSERT_NE(bob, 0);
  }
  int64_t coins(int64_t user) const { return s->user(user).value_or(User{}).coins; }
  // ann generates an asset and lists it at price; the listing id.
  std::string ann_lists(int64_t price, bool adult = false) {
    Asset a = asset("lamp");
    s->add_asset(ann, a);
    // The listing and its asset have different ids. The listing's is returned, and the asset's is
    // kept here for tests that compare what was sold.
    listed_asset = a.id;
    return s->put_listing(ann, {random_id(), a.id, "Lamp", "items", "A lamp.", price, adult}).value_or("");
  }

  // Built anew for each test. SetUp relies on that, since the same two emails could not be added
  // twice to one store.
  StoreUnderTest s{GetParam()};
  int64_t ann = 0, bob = 0;
  std::string listed_asset;
};

TEST_P(StoreContract, AccountsAreUniqueByEmailAndKeepTheirFields) {
  EXPECT_FALSE(s->add_user("ann@example.com", "other", 5)) << "an email is taken once";
  EXPECT_EQ(s->credentials("ann@example.com")->pw_hash, "hash-a");
  EXPECT_FALSE(s->credentials("ANN@example.com")) << "emails arrive normalised; the store compares exactly";
  // Quotes in the text are compared as plain characters, so this matches no account.
  EXPECT_FALSE(s->credentials("' OR 1=1 --"));
  s->set_password(ann, "hash-a2");
  EXPECT_EQ(s->credentials("ann@example.com")->pw_hash, "hash-a2");
  User u = s->user(ann).value();
  EXPECT_EQ(u.email, "ann@example.com");
  EXPECT_EQ(u.coins, 100);
  EXPECT_FALSE(u.adult_ok);
  s->set_adult(ann);
  EXPECT_TRUE(s->user(ann)->adult_ok);
  EXPECT_FALSE(s->user(bob)->adult_ok);
  // The sum is larger than either id, so it belongs to neither account.
  EXPECT_FALSE(s->user(ann + bob + 100));
}

TEST_P(StoreContract, IdentityTokensWorkUntilTheyExpire) {
  s->add_session(ann, session("a"), kNow);
  EXPECT_EQ(s->user_of_id_token("id-a", kNow), ann);
  EXPECT_EQ(s->user_of_id_token("id-a", kNow + 999), ann);
  // The expiry moment itself is already too late: a token ending at kNow + 1000 works at kNow +
  // 999 and no longer at kNow + 1000.
  EXPECT_FALSE(s->user_of_id_token("id-a", kNow + 1000));
  EXPECT_FALSE(s->user_of_id_token("refresh-a", kNow)) << "a refresh token is no identity token";
  s->add_session(ann, session("b", kNow + 3000), kNow + 2000);
  EXPECT_EQ(s->user_of_id_token("id-b", kNow + 2000), ann);
}

TEST_P(StoreContract, ARefreshTokenRotatesOnceAndNotWhenExpired) {
  s->add_session(ann, session("a"), kNow);
  // Rotation spends the old refresh token and stores the new session in one call, and returns the
  // owner.
  EXPECT_EQ(s->rotate_refresh("refresh-a", kNow, session("b")), ann);
  EXPECT_FALSE(s->rotate_refresh("refresh-a", kNow, session("c"))) << "the old one is spent";
  EXPECT_EQ(s->user_of_id_token("id-b", kNow), ann);
  // Session b was made with the default refresh expiry of kNow + 5000, so this asks at exactly the
  // moment it ends.
  EXPECT_FALSE(s->rotate_refresh("refresh-b", kNow + 5000, session("d"))) << "expired";
  EXPECT_FALSE(s->rotate_refresh("nothing", kNow, session("e")));
  // A refused rotation must not leave its new session behind, or an unknown refresh token would
  // still yield a working identity token.
  EXPECT_FALSE(s->user_of_id_token("id-e", kNow));
}

TEST_P(StoreContract, TheAttemptGateSeesTheWindowsCountsAndARefusalRecordsNothing) {
  auto admit = [](const Attempts&) { return true; };
  // Recorded at kNow - 100, while the later calls count from kNow - 10 or after, so this attempt
  // must not appear in their numbers.
  s->take_attempt("e@x", "10.0.0.1", kNow - 100, kNow - 50, admit);  // leaves the window below
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(s->take_attempt("e@x", "10.0.0.1", kNow - 10, kNow + i, admit));
  ASSERT_TRUE(s->take_attempt("e@x", "10.0.0.2", kNow - 10, kNow, admit));
  // Two equal attempts for f@x follow, and one is handed back by the value the store returned for
  // it. Exactly one must go, not both that share the email and address.
  const auto given_back = s->take_attempt("f@x", "10.0.0.1", kNow - 10, kNow, admit);
  ASSERT_TRUE(given_back);
  ASSERT_TRUE(s->take_attempt("f@x", "10.0.0.1", kNow - 10, kNow, admit));
  s->give_back_attempt(*given_back);
  Attempts seen;
  // The comma copies the counts out first and then yields false, which refuses the attempt.
  auto refuse = [&seen](const Attempts& a) { return seen = a, false; };
  EXPECT_FALSE(s->take_attempt("e@x", "10.0.0.1", kNow - 10, kNow + 5, refuse));
  EXPECT_EQ(seen.pair, 3);
  EXPECT_EQ(seen.email, 4);
  EXPECT_EQ(seen.address, 4) << "three of e@x and one of f@x; the one given back is gone";
  EXPECT_FALSE(s->take_attempt("e@x", "10.0.0.1", kNow - 10, kNow + 6, refuse));
  EXPECT_EQ(seen.pair, 3) << "a refused attempt is not counted";
  // The window now starts at kNow + 2. The loop recorded at kNow, kNow + 1 and kNow + 2, so only
  // the last counts, which also shows that the start belongs to the window.
  s->take_attempt("e@x", "10.0.0.1", kNow + 2, kNow + 7, refuse);
  EXPECT_EQ(seen.pair, 1) << "only those since the start of the window";
  EXPECT_EQ(seen.address, 1);
  s->take_attempt("' OR 1=1 --", "10.0.0.1", kNow - 10, kNow + 7, refuse);
  EXPECT_EQ(seen.email, 0);
}

TEST_P(StoreContract, TheDeviceGateSeesWhatWaitsAndRefusalsStoreNothing) {
  std::vector<WaitingDevices> seen;
  // The gate is given what waits before the new code is stored. No value admits the code; a time
  // refuses it and is passed on as the moment to try again.
  auto admit = [&seen](const WaitingDevices& w) -> std::optional<int64_t> {
    seen.push_back(w);
    return std::nullopt;
  };
  ASSERT_TRUE(s->add_device({"s1", "AAAA1111", "10.0.0.1", kNow, kNow + 500}, admit).added);
  ASSERT_TRUE(s->add_device({"s2", "AAAA2222", "10.0.0.2", kNow, kNow + 300}, admit).added);
  ASSERT_TRUE(s->add_device({"s3", "AAAA3333", "10.0.0.1", kNow + 1, kNow + 900}, admit).added);
  ASSERT_EQ(seen.size(), 3u);
  // The third call sees s1 and s2. Only s1 shares its address, so the first expiry is s2's kNow +
  // 300 overall but s1's kNow + 500 for that address.
  EXPECT_EQ(seen[2].total, 2);
  EXPECT_EQ(seen[2].from_address, 1);
  EXPECT_EQ(seen[2].first_expiry, kNow + 300);
  EXPECT_EQ(seen[2].first_expiry_from_address, kNow + 500);
  EXPECT_EQ(seen[0].first_expiry, 0) << "nothing waits yet";
  // A clash of codes is reported as neither added nor full, so a caller can tell it from a refusal
  // by the gate.
  DeviceStart taken = s->add_device({"s4", "AAAA1111", "10.0.0.3", kNow + 1, kNow + 900}, admit);
  EXPECT_FALSE(taken.added || taken.full) << "a code in use is not stored twice";
  DeviceStart refused = s->add_device({"s5", "AAAA5555", "10.0.0.1", kNow + 2, kNow + 900},
                                      [](const WaitingDevices&) { return std::optional<int64_t>(kNow + 77); });
  EXPECT_TRUE(refused.full);
  EXPECT_EQ(refused.next_free, kNow + 77);
  // The refused code was not stored, so approving it finds nothing.
  EXPECT_EQ(s->approve_device("AAAA5555", ann, kNow + 2), DeviceState::Unknown);
  // Once a code has run out it is forgotten and no longer counted.
  s->add_device({"s6", "AAAA6666", "10.0.0.9", kNow + 400, kNow + 900}, admit);
  // At kNow + 400 the code of s2 has run out. That leaves s1, ending at kNow + 500, and s3, ending
  // at kNow + 900; the refused s5 and the clashing s4 never counted.
  EXPECT_EQ(seen.back().total, 2);
  EXPECT_EQ(seen.back().first_expiry, kNow + 500);
}

TEST_P(StoreContract, ALinkCodeIsApprovedOnceAndClaimedOnce) {
  ASSERT_TRUE(s->add_device({"secret", "BBBB1111", "10.0.0.1", kNow, kNow + 1000}, [](const WaitingDevices&) {
                return std::optional<int64_t>();
              }).added);
  // Asking before approval does not use up the secret: the same secret is claimed successfully
  // further down.
  EXPECT_EQ(s->claim_device("secret", kNow, session("x")).state, DeviceState::Pending);
  // The call returns the state it found. Pending therefore means that this call did the approving,
  // and Approved on the next line means that bob's changed nothing.
  EXPECT_EQ(s->approve_device("BBBB1111", ann, kNow), DeviceState::Pending) << "the state before";
  EXPECT_EQ(s->approve_device("BBBB1111", bob, kNow), DeviceState::Approved) << "bob cannot take it over";
  EXPECT_EQ(s->claim_device("other", kNow, session("y")).state, DeviceState::Unknown);
  // A successful claim stores the given session for the account that approved the code, so the
  // token of "z" belongs to ann. The sessions offered with the failed claims must not become
  // valid.
  DeviceClaim c = s->claim_device("secret", kNow + 1, session("z"));
  EXPECT_EQ(c.state, DeviceState::Approved);
  EXPECT_EQ(c.user_id, ann);
  EXPECT_EQ(s->user_of_id_token("id-z", kNow + 1), ann);
  EXPECT_FALSE(s->user_of_id_token("id-y", kNow + 1));
  EXPECT_EQ(s->claim_device("secret", kNow + 2, session("w")).state, DeviceState::Claimed);
  EXPECT_FALSE(s->user_of_id_token("id-w", kNow + 2));
}

TEST_P(StoreContract, AnExpiredLinkCodeIsNeitherApprovedNorClaimed) {
  s->add_device({"secret", "CCCC1111", "", kNow, kNow + 10}, [](const WaitingDevices&) {
    return std::optional<int64_t>();
  });
  // The code ends at kNow + 10 and both calls ask at that very moment, so the end is exclusive
  // here as it is for tokens.
  EXPECT_EQ(s->approve_device("CCCC1111", ann, kNow + 10), DeviceState::Expired);
  EXPECT_EQ(s->claim_device("secret", kNow + 10, session("x")).state, DeviceState::Expired);
}

TEST_P(StoreContract, GamesBelongToTheirOwner) {
  // Bob's game has the latest time, so if it leaked into ann's list it would come first.
  Game old = game("Old", kNow - 10), fresh = game("Fresh", kNow), bobs = game("Bob's", kNow + 5);
  s->add_game(ann, old);
  s->add_game(ann, fresh);
  s->add_game(bob, bobs);
  std::vector<GameSummary> list = s->games(ann);
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].id, fresh.id) << "newest first";
  EXPECT_EQ(list[1].name, "Old");
  EXPECT_EQ(list[1].updated_at, kNow - 10);
  Game g = s->game(ann, old.id).value();
  EXPECT_EQ(g.def, old.def);
  EXPECT_EQ(g.studio, old.studio);
  EXPECT_EQ(g.palette, old.palette);
  EXPECT_EQ(g.template_id, "iso");
  EXPECT_FALSE(s->game(ann, bobs.id)) << "another account's game";
  EXPECT_FALSE(s->game(bob, old.id));
  EXPECT_EQ(s->public_game(bobs.id)->name, "Bob's");
  EXPECT_FALSE(s->public_game("0123456789abcdef0123456789abcdef"));
  EXPECT_EQ(s->game_revision(ann, old.id), 1);
  EXPECT_FALSE(s->game_revision(ann, bobs.id)) << "another account's game";
  // Account 0 lifts the owner check in game_revision. A game that does not exist still gives no
  // value.
  EXPECT_EQ(s->game_revision(0, bobs.id), 1) << "any account's";
  EXPECT_FALSE(s->game_revision(0, "0123456789abcdef0123456789abcdef"));
}

TEST_P(StoreContract, ASaveChangesOnlyTheGivenFieldsOfAnOwnGame) {
  Game g = game("First", kNow);
  s->add_game(ann, g);
  // Several megabytes of text with every kind of character survive as they are.
  std::string big = R"({"title":"ünï \u0000 \\ ' \" )" + std::string(3u << 20, 'x') + "\"}";
  // The fields are name, definition, studio and template, in that order. One without a value keeps
  // what is stored, so this save replaces only the definition and the template.
  ASSERT_TRUE(saved(s->save_game(ann, g.id, {std::nullopt, big, std::nullopt, "top"}, at(kNow + 7))));
  Game after = s->game(ann, g.id).value();
  EXPECT_EQ(after.def, big);
  EXPECT_EQ(after.name, "First");
  EXPECT_EQ(after.studio, g.studio);
  EXPECT_EQ(after.template_id, "top");
  EXPECT_EQ(after.updated_at, kNow + 7);
  // A game of another account and one that does not exist give the same answer, so a caller cannot
  // learn from it whether the id is in use.
  EXPECT_EQ(s->save_game(bob, g.id, {std::string("Mine")}, at(kNow + 8)).outcome, SaveResult::Outcome::NotFound);
  EXPECT_EQ(s->save_game(ann, "0123456789abcdef0123456789abcdef", {std::string("None")}, at(kNow + 8)).outcome,
            SaveResult::Outcome::NotFound);
  // Neither refused save may have touched the name.
  EXPECT_EQ(s->game(ann, g.id)->name, "First");
}

TEST_P(StoreContract, EachSaveAdvancesTheRevisionByOneFromOne) {
  Game g = game("G", kNow);
  s->add_game(ann, g);
  EXPECT_EQ(s->game(ann, g.id)->revision, 1);
  // add_game stores revision 1, so the three saves must yield 2, 3 and 4. The save's answer, the
  // full game and the separate revision lookup have to agree each time.
  for (int64_t n = 2; n <= 4; ++n) {
    SaveResult r = s->save_game(ann, g.id, {std::string("G") + std::to_string(n)}, at(kNow + n));
    EXPECT_TRUE(saved(r));
    EXPECT_EQ(r.revision, n);
    EXPECT_EQ(s->game(ann, g.id)->revision, n);
    EXPECT_EQ(s->game_revision(ann, g.id), n);
  }
  EXPECT_EQ(s->games(ann).at(0).updated_at, kNow + 4);
}

// One set of base revisions, tried against a game whose stored revision is 2, and whether the save
// should land.
struct BaseRow {
  const char* what;
  std::vector<int64_t> bases;
  bool lands;
};

// The engine comes first in the parameter, the row second.
class SaveBasesOnEngines : public ::testing::TestWithParam<std::tuple<std::string, BaseRow>> {};

TEST_P(SaveBasesOnEngines, LandOnlyOnTheStoredRevision) {
  // This class does not derive from StoreContract, so its suite setup does not run here and each
  // case has to start crypto itself.
  ASSERT_TRUE(crypto_start(true));
  StoreUnderTest s(std::get<0>(GetParam()));
  const BaseRow& row = std::get<1>(GetParam());
  const int64_t ann = s->add_user("ann@example.com", "h", 0).value();
  Game g = game("G", kNow);
  s->add_game(ann, g);
  s->save_game(ann, g.id, {std::string("Second")}, at(kNow + 1));  // now at revision 2
  // One equal base is enough: {1, 2} lands because 2 is stored. A higher number does not help, as
  // {3} is refused just like {1}.
  SaveResult r = s->save_game(ann, g.id, {std::string("Third")}, at(kNow + 2, row.bases));
  if (row.lands) {
    EXPECT_TRUE(saved(r));
    EXPECT_EQ(r.revision, 3);
    EXPECT_EQ(s->game(ann, g.id)->name, "Third");
  } else {
    EXPECT_EQ(r.outcome, SaveResult::Outcome::Changed);
    EXPECT_EQ(r.revision, 2) << "the refusal names the stored revision";
    EXPECT_EQ(s->game(ann, g.id)->name, "Second") << "nothing written";
    EXPECT_EQ(s->game(ann, g.id)->updated_at, kNow + 1);
    EXPECT_EQ(s->versions(ann, g.id)->size(), 2u) << "no version kept";
  }
}

// Crosses each engine with each row. Test names may hold only letters, digits and underscores,
// hence the underscore that joins the two parts.
INSTANTIATE_TEST_SUITE_P(Engines, SaveBasesOnEngines, ::testing::Combine(::testing::ValuesIn(store_engines()),
    ::testing::Values(BaseRow{"any", {}, true}, BaseRow{"current", {2}, true}, BaseRow{"stale", {1}, false},
                      BaseRow{"future", {3}, false}, BaseRow{"one_of_several", {1, 2}, true},
                      BaseRow{"none_of_several", {1, 7}, false})),
    [](const auto& p) { return std::get<0>(p.param) + "_" + std::get<1>(p.param).what; });

TEST_P(StoreContract, EverySaveIsKeptWithItsTextsAndItsClient) {
  Game g = game("G", kNow);
  s->add_game(ann, g);
  const std::string def = R"({"title":"Two","maps":[1,2,3]})", studio = R"({"cast":[{"id":"c"}]})";
  s->save_game(ann, g.id, {std::string("Two"), def, studio, "top"}, at(kNow + 5, {}, "Game Launcher/1.5.2 (desk)"));
  std::vector<VersionInfo> all = s->versions(ann, g.id).value();
  ASSERT_EQ(all.size(), 2u) << "the first state and the save";
  EXPECT_EQ(all[0].revision, 2) << "newest first";
  EXPECT_EQ(all[0].saved_at, kNow + 5);
  EXPECT_EQ(all[0].client, "Game Launcher/1.5.2 (desk)");
  // The size is the bytes of the definition and the studio together; the name and template are not
  // counted.
  EXPECT_EQ(all[0].size, int64_t(def.size() + studio.size()));
  EXPECT_EQ(all[1].revision, 1);
  EXPECT_EQ(all[1].size, int64_t(g.def.size() + g.studio.size()));
  EXPECT_EQ(all[0].id.size(), 32u);
  EXPECT_NE(all[0].id, all[1].id);
  // Reads the older version after the save has replaced the game's texts, so the original ones
  // must come from the history.
  Version v = s->version(ann, g.id, all[1].id).value();
  EXPECT_EQ(v.def, g.def);
  EXPECT_EQ(v.studio, g.studio);
  EXPECT_EQ(v.name, "G");
  EXPECT_EQ(s->version(ann, g.id, all[0].id)->template_id, "top");
  EXPECT_FALSE(s->versions(bob, g.id)) << "another account's game";
  EXPECT_FALSE(s->version(bob, g.id, all[0].id));
  Game other = game("Other", kNow);
  s->add_game(ann, other);
  EXPECT_FALSE(s->version(ann, other.id, all[0].id)) << "a version belongs to its game";
}

TEST_P(StoreContract, PruningForgetsWhatItNamesButNeverTheCurrentVersion) {
  Game g = game("G", kNow);
  s->add_game(ann, g);
  // The added game is revision 1 and these saves make 2 to 4, so the save under pruning below
  // becomes revision 5.
  for (int n = 1; n <= 3; ++n) s->save_game(ann, g.id, {std::to_string(n)}, at(kNow + n));
  std::vector<int64_t> offered;
  SaveContext c = at(kNow + 10);
  // Names each version it is offered, including the one just saved. The store has to drop the
  // older four and keep revision 5 regardless.
  c.prune = [&offered](const std::vector<VersionInfo>& all) {
    std::vector<std::string> ids;
    for (const VersionInfo& v : all) offered.push_back(v.revision), ids.push_back(v.id);
    return ids;
  };
  ASSERT_TRUE(saved(s->save_game(ann, g.id, {std::string("5")}, c)));
  EXPECT_EQ(offered, (std::vector<int64_t>{5, 4, 3, 2, 1})) << "all of them, newest first";
  std::vector<VersionInfo> left = s->versions(ann, g.id).value();
  ASSERT_EQ(left.size(), 1u);
  EXPECT_EQ(left[0].revision, 5);
}

TEST_P(StoreContract, OverItsQuotaAnAccountLosesItsOldestVersionsButNoCurrentOne) {
  Game a = game("A", kNow), b = game("B", kNow);
  s->add_game(ann, a);
  s->add_game(ann, b);
  const std::string kb(1000, 'k');
  // Writes about a thousand bytes per save so that the versions are of equal size. A quota of 0
  // trims nothing.
  auto save = [&](const Game& g, int64_t t, int64_t quota) {
    SaveContext c = at(t);
    c.account_quota = quota;
    return s->save_game(ann, g.id, {std::nullopt, R"({"t":")" + kb + "\"}"}, c);
  };
  save(a, kNow + 1, 0);
  save(b, kNow + 2, 0);
  save(a, kNow + 3, 0);
  // a: revisions 1, 2, 3 (current); b: 1, 2 (current). A quota of four versions' worth.
  const int64_t one = s->versions(ann, a.id)->at(0).size;
  save(b, kNow + 4, 4 * one);  // b at 3: six versions, and the two oldest (the small first ones) go
  std::vector<VersionInfo> va = s->versions(ann, a.id).value(), vb = s->versions(ann, b.id).value();
  auto revisions = [](const std::vector<VersionInfo>& v) {
    std::vector<int64_t> r;
    for (const VersionInfo& i : v) r.push_back(i.revision);
    return r;
  };
  EXPECT_EQ(revisions(va), (std::vector<int64_t>{3, 2}));
  EXPECT_EQ(revisions(vb), (std::vector<int64_t>{3, 2}));
  // One byte cannot hold even the current versions, so trimming has to stop at one version for
  // each game and the save still lands.
  save(b, kNow + 5, 1);  // a quota below the current versions themselves
  EXPECT_EQ(revisions(s->versions(ann, a.id).value()), (std::vector<int64_t>{3}));
  EXPECT_EQ(revisions(s->versions(ann, b.id).value()), (std::vector<int64_t>{4}));
  // Another account gets no value at all, which differs from an empty list.
  EXPECT_EQ(s->versions(bob, a.id), std::nullopt);
}

TEST_P(StoreContract, AQuotaFarBelowTheHistoryForgetsAllButTheCurrentAtOnce) {
  Game g = game("G", kNow);
  s->add_game(ann, g);
  // With the added game this makes 41 versions, and the save below is the 42nd. Trimming has to go
  // on until only the current one is left, not stop after a fixed number per save.
  for (int n = 1; n <= 40; ++n) s->save_game(ann, g.id, {std::to_string(n)}, at(kNow + n));
  SaveContext c = at(kNow + 100);
  c.account_quota = 1;
  ASSERT_TRUE(saved(s->save_game(ann, g.id, {std::string("last")}, c)));
  const std::vector<VersionInfo> left = s->versions(ann, g.id).value();
  ASSERT_EQ(left.size(), 1u) << "forty-one older versions went in one save";
  EXPECT_EQ(left[0].revision, 42);
}

// Keeps the order the store returned, so comparing the result checks both which versions are left
// and that they come newest first.
std::vector<int64_t> revisions_of(const std::vector<VersionInfo>& all) {
  std::vector<int64_t> r;
  for (const VersionInfo& v : all) r.push_back(v.revision);
  return r;
}

TEST_P(StoreContract, AKeptCopyJoinsTheHistoryAndTheGameStaysAsItIs) {
  Game g = game("G", kNow);
  s->add_game(ann, g);
  const std::string theirs = R"({"title":"theirs"})", mine = R"({"title":"mine","maps":[1]})";
  ASSERT_TRUE(saved(s->save_game(ann, g.id, {std::string("Theirs"), theirs}, at(kNow + 1))));
  // The added game is revision 1 and the save 2, so the copy becomes 3 and the game moves on to 4.
  // Fields left out, here studio and template, are filled from the stored game.
  const KeepResult k = s->keep_copy(ann, g.id, {std::string("Mine"), mine}, at(kNow + 5, {}, "Game Launcher/1.5.2 (desk)"));
  ASSERT_EQ(k.outcome, SaveResult::Outcome::Ok);
  EXPECT_EQ(k.copy.revision, 3) << "the copy takes the next revision";
  EXPECT_EQ(k.revision, 4) << "and the game the one after it";
  EXPECT_EQ(k.copy.saved_at, kNow + 5);
  EXPECT_EQ(k.copy.client, "Game Launcher/1.5.2 (desk)");
  EXPECT_EQ(k.copy.size, int64_t(mine.size() + g.studio.size())) << "the studio it left out is the stored one";
  EXPECT_EQ(k.copy.id.size(), 32u);

  const Game now = s->game(ann, g.id).value();
  // The game's texts stay as they were while its revision and time advance. A client still holding
  // revision 2 as its base is therefore refused on its next save.
  EXPECT_EQ(now.name, "Theirs");
  EXPECT_EQ(now.def, theirs);
  EXPECT_EQ(now.studio, g.studio);
  EXPECT_EQ(now.template_id, "iso");
  EXPECT_EQ(now.revision, 4);
  EXPECT_EQ(s->game_revision(ann, g.id), 4);
  EXPECT_EQ(now.updated_at, kNow + 5);

  const std::vector<VersionInfo> all = s->versions(ann, g.id).value();
  // Revision 4 holds the same texts as 2. It is stored again so that the newest version matches
  // the game and the copy lies beneath it.
  EXPECT_EQ(revisions_of(all), (std::vector<int64_t>{4, 3, 2, 1}));
  ASSERT_EQ(all.size(), 4u);
  EXPECT_EQ(all[1].id, k.copy.id);
  const Version copy = s->version(ann, g.id, k.copy.id).value();
  EXPECT_EQ(copy.name, "Mine");
  EXPECT_EQ(copy.def, mine);
  EXPECT_EQ(copy.studio, g.studio);
  EXPECT_EQ(copy.template_id, "iso");
  const Version current = s->version(ann, g.id, all[0].id).value();
  EXPECT_EQ(current.name, "Theirs") << "the newest version is the game as it is";
  EXPECT_EQ(current.def, theirs);
  EXPECT_EQ(all[0].client, "Game Launcher/1.5.2 (desk)");
  EXPECT_EQ(all[0].saved_at, kNow + 5);

  ASSERT_TRUE(saved(s->save_game(ann, g.id, {std::string("Next")}, at(kNow + 6, {4}))))
      << "a save on the answered revision lands";
  EXPECT_EQ(s->game(ann, g.id)->revision, 5);
}

// One attempt to keep a copy: the bases it names, whether bob makes it instead of ann, whether the
// game id is one nobody has, and the expected answer.
struct KeepRow {
  const char* what;
  std::vector<int64_t> bases;  // the stored revision is 2
  bool other_account, missing;
  SaveResult::Outcome outcome;
};

class KeepsOnEngines : public ::testing::TestWithParam<std::tuple<std::string, KeepRow>> {};

// A keep that does not land writes nothing: no copy, no revision, no version.
TEST_P(KeepsOnEngines, LandOnlyOnAnOwnGameAtItsBases) {
  ASSERT_TRUE(crypto_start(true));
  StoreUnderTest s(std::get<0>(GetParam()));
  const KeepRow& row = std::get<1>(GetParam());
  const int64_t ann = s->add_user("ann@example.com", "h", 0).value(), bob = s->add_user("bob@example.com", "h", 0).value();
  Game g = game("G", kNow);
  s->add_game(ann, g);
  s->save_game(ann, g.id, {std::string("Second")}, at(kNow + 1));
  const std::string id = row.missing ? "0123456789abcdef0123456789abcdef" : g.id;
  const KeepResult k = s->keep_copy(row.other_account ? bob : ann, id, {std::string("Copy")}, at(kNow + 2, row.bases));
  EXPECT_EQ(k.outcome, row.outcome);
  const std::vector<VersionInfo> all = s->versions(ann, g.id).value();
  if (row.outcome == SaveResult::Outcome::Ok) {
    EXPECT_EQ(revisions_of(all), (std::vector<int64_t>{4, 3, 2, 1}));
    EXPECT_EQ(s->version(ann, g.id, k.copy.id)->name, "Copy");
  } else {
    // Changed tells the caller the stored revision, while NotFound leaves it at 0.
    EXPECT_EQ(k.revision, row.outcome == SaveResult::Outcome::Changed ? 2 : 0);
    EXPECT_EQ(revisions_of(all), (std::vector<int64_t>{2, 1})) << "no version kept";
    EXPECT_EQ(s->game(ann, g.id)->updated_at, kNow + 1);
  }
  // Holds whether the keep landed or not, because a copy never replaces the game's own name.
  EXPECT_EQ(s->game(ann, g.id)->name, "Second");
  EXPECT_EQ(s->game(ann, g.id)->revision, row.outcome == SaveResult::Outcome::Ok ? 4 : 2);
  // A keep tried by bob must not create a game for him either.
  EXPECT_TRUE(s->games(bob).empty());
}

INSTANTIATE_TEST_SUITE_P(Engines, KeepsOnEngines, ::testing::Combine(::testing::ValuesIn(store_engines()),
    ::testing::Values(KeepRow{"any", {}, false, false, SaveResult::Outcome::Ok},
                      KeepRow{"current", {2}, false, false, SaveResult::Outcome::Ok},
                      KeepRow{"stale", {1}, false, false, SaveResult::Outcome::Changed},
                      KeepRow{"another_accounts", {}, true, false, SaveResult::Outcome::NotFound},
                      KeepRow{"missing", {}, false, true, SaveResult::Outcome::NotFound})),
    [](const auto& p) { return std::get<0>(p.param) + "_" + std::get<1>(p.param).what; });

TEST_P(StoreContract, AKeepPrunesAndTrimsAsASaveDoesButNeverForgetsItsCopy) {
  Game g = game("G", kNow), other = game("Other", kNow);
  s->add_game(ann, g);
  s->add_game(ann, other);
  // Leaves g at revision 4, so the keep below makes the copy 5 and the game 6. The other game
  // stands at revision 2.
  for (int n = 1; n <= 3; ++n) s->save_game(ann, g.id, {std::to_string(n)}, at(kNow + n));
  s->save_game(ann, other.id, {std::string("o")}, at(kNow + 4));
  SaveContext c = at(kNow + 10);
  std::vector<int64_t> offered;
  c.prune = [&offered](const std::vector<VersionInfo>& all) {
    std::vector<std::string> ids;
    for (const VersionInfo& v : all) offered.push_back(v.revision), ids.push_back(v.id);
    return ids;
  };
  // Pruning names each version and the quota has room for none, so what survives is only what the
  // store itself protects: the current version of each game, and the copy made in this same call.
  c.account_quota = 1;
  const KeepResult k = s->keep_copy(ann, g.id, {std::string("copy")}, c);
  ASSERT_EQ(k.outcome, SaveResult::Outcome::Ok);
  EXPECT_EQ(offered, (std::vector<int64_t>{6, 5, 4, 3, 2, 1})) << "pruning sees the copy and the game, newest first";
  const std::vector<VersionInfo> left = s->versions(ann, g.id).value();
  EXPECT_EQ(revisions_of(left), (std::vector<int64_t>{6, 5}));
  EXPECT_EQ(s->version(ann, g.id, k.copy.id)->name, "copy");
  EXPECT_EQ(revisions_of(s->versions(ann, other.id).value()), (std::vector<int64_t>{2}))
      << "the quota counts the account's other games too";
  EXPECT_EQ(s->game(ann, g.id)->name, "3");
  // Kept once, the copy is one more old version: the next save under the quota may forget it.
  SaveContext next = at(kNow + 11);
  // The protection lasted for that one call. This save makes revision 7, and the quota now removes
  // both 6 and the copy at 5.
  next.account_quota = 1;
  ASSERT_TRUE(saved(s->save_game(ann, g.id, {std::string("4")}, next)));
  EXPECT_EQ(revisions_of(s->versions(ann, g.id).value()), (std::vector<int64_t>{7}));
}

// A keep that fails part way (here its pruning, the last thing it does) leaves no trace: the
// copy, the revision and the time are the game's as before.
TEST_P(StoreContract, AKeepThatFailsPartWayLeavesTheGameAndItsHistoryAsTheyWere) {
  Game g = game("G", kNow);
  s->add_game(ann, g);
  s->save_game(ann, g.id, {std::string("Theirs")}, at(kNow + 1));
  SaveContext c = at(kNow + 5);
  // Thrown from inside the store's own call, after the copy and the new revision are made. The
  // whole keep must be one transaction for them to disappear again.
  c.prune = [](const std::vector<VersionInfo>&) -> std::vector<std::string> { throw std::runtime_error("cut off"); };
  EXPECT_THROW(s->keep_copy(ann, g.id, {std::string("Mine")}, c), std::runtime_error);
  const Game after = s->game(ann, g.id).value();
  EXPECT_EQ(after.name, "Theirs");
  EXPECT_EQ(after.revision, 2);
  EXPECT_EQ(after.updated_at, kNow + 1);
  EXPECT_EQ(revisions_of(s->versions(ann, g.id).value()), (std::vector<int64_t>{2, 1}));
  // Also shows that the failed call left no open transaction or lock that would block later
  // writes.
  EXPECT_EQ(s->keep_copy(ann, g.id, {std::string("Mine")}, at(kNow + 6)).outcome, SaveResult::Outcome::Ok)
      << "the next keep goes through";
}

TEST_P(StoreContract, AssetsKeepTheirBytesAndTheirOwners) {
  Asset a = asset("bear");
  s->add_asset(ann, a);
  // Includes the empty third frame, which must compare equal to an empty string and not be
  // reported as missing.
  for (int n = 0; n < 4; ++n) EXPECT_EQ(s->asset_frame(a.id, n), a.frames[size_t(n)]) << n;
  // Frames are numbered from 0 to 3, so 4 is the first number past the end.
  EXPECT_FALSE(s->asset_frame(a.id, 4));
  EXPECT_FALSE(s->asset_frame("0123456789abcdef0123456789abcdef", 0));
  std::vector<OwnedAsset> owned = s->owned_assets(ann);
  ASSERT_EQ(owned.size(), 1u);
  EXPECT_EQ(owned[0].prompt, "a bear");
  EXPECT_FALSE(owned[0].from_store);
  EXPECT_TRUE(s->owned_assets(bob).empty());
}

TEST_P(StoreContract, GenerationChargesAndStoresInOneStep) {
  Game g = game("G", kNow);
  s->add_game(ann, g);
  Asset a = asset("owl");
  Charge c = s->generate(ann, g.id, 40, a);
  EXPECT_EQ(c.outcome, Outcome::Ok);
  EXPECT_EQ(coins(ann), 60);
  EXPECT_EQ(s->asset_frame(a.id, 1), a.frames[1]);
  // Bob's 50 coins would cover the price of 40, so it is the ownership of the game that refuses
  // him and not his balance.
  EXPECT_EQ(s->generate(bob, g.id, 40, asset("x")).outcome, Outcome::NotFound) << "another account's game";
  EXPECT_EQ(coins(bob), 50);
  Asset dear = asset("dear");
  // Ann has 60 coins left, so 61 is short by a single coin.
  EXPECT_EQ(s->generate(ann, g.id, 61, dear).outcome, Outcome::Short);
  EXPECT_EQ(coins(ann), 60);
  EXPECT_FALSE(s->asset_frame(dear.id, 0)) << "a refused generation stores nothing";
  EXPECT_EQ(s->owned_assets(ann).size(), 1u);
}

TEST_P(StoreContract, ListingsAreTheMakersToSetAndShowWhoOwnsWhat) {
  const std::string id = ann_lists(30);
  ASSERT_FALSE(id.empty());
  Asset bobs = asset("bob");
  s->add_asset(bob, bobs);
  EXPECT_FALSE(s->put_listing(ann, {random_id(), bobs.id, "Stolen", "items", "", 5, false})) << "not ann's make";
  // Listing the same asset again replaces the fields of the first listing. The new random id is
  // dropped and the first id comes back, so links to the listing go on working.
  EXPECT_EQ(s->put_listing(ann, {random_id(), listed_asset, "Lamp II", "other", "New.", 0, false}), id)
      << "one listing per asset";
  std::vector<ListingRow> seen = s->listings(bob, "", false);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].name, "Lamp II");
  EXPECT_EQ(seen[0].tag, "other");
  EXPECT_EQ(seen[0].desc, "New.");
  EXPECT_EQ(seen[0].price, 0);
  EXPECT_FALSE(seen[0].mine || seen[0].owned);
  EXPECT_TRUE(s->listings(ann, "", false)[0].mine);
  // The second put moved the listing from "items" to "other", so it is no longer found under its
  // first tag.
  EXPECT_TRUE(s->listings(bob, "items", false).empty());
  EXPECT_EQ(s->listings(bob, "other", false).size(), 1u);
  s->put_listing(bob, {random_id(), bobs.id, "Grown-up", "other", "", 5, true});
  EXPECT_EQ(s->listings(ann, "", false).size(), 1u) << "adult listings only when allowed";
  EXPECT_EQ(s->listings(ann, "", true).size(), 2u);
  EXPECT_FALSE(s->remove_listing(bob, id)) << "not bob's";
  EXPECT_TRUE(s->remove_listing(ann, id));
  // Removing it a second time finds nothing and says so without raising an error.
  EXPECT_FALSE(s->remove_listing(ann, id));
  EXPECT_EQ(s->listings(ann, "", true).size(), 1u);
}

TEST_P(StoreContract, APurchaseShowsTheTermsWhatItReadAndMovesWhatTheyDecide) {
  const std::string id = ann_lists(30, true);
  s->set_adult(bob);
  Sale seen;
  // The store reads the sale, hands it to the terms and carries out the answer: the outcome, what
  // the buyer pays and what the seller gets. 21 and 4 match neither the price nor each other, so a
  // store that worked out its own amounts would fail.
  Charge c = s->buy(bob, id, [&seen](const Sale& sale) {
    seen = sale;
    return Transfer{Outcome::Ok, 21, 4};
  });
  EXPECT_TRUE(seen.found);
  EXPECT_EQ(seen.seller, ann);
  EXPECT_EQ(seen.price, 30);
  EXPECT_TRUE(seen.adult && seen.buyer_adult_ok);
  EXPECT_FALSE(seen.buyer_owns);
  EXPECT_EQ(seen.buyer_coins, 50);
  EXPECT_EQ(c.outcome, Outcome::Ok);
  // The charge reports the listing's price of 30, although the terms took only 21: bob goes from
  // 50 to 29 and ann from 100 to 104.
  EXPECT_EQ(c.price, 30);
  EXPECT_EQ(c.asset_id, listed_asset);
  EXPECT_EQ(c.name, "Lamp");
  EXPECT_EQ(coins(bob), 29);
  EXPECT_EQ(coins(ann), 104);
  EXPECT_TRUE(s->owned_assets(bob).at(0).from_store);
  // The terms are asked even when the buyer already owns the asset, and the sale tells them so.
  // The second purchase adds no second entry.
  s->buy(bob, id, [&seen](const Sale& sale) { return seen = sale, Transfer{Outcome::Ok}; });
  EXPECT_TRUE(seen.buyer_owns);
  EXPECT_EQ(s->owned_assets(bob).size(), 1u);
}

TEST_P(StoreContract, AFreeListingIsGrantedAndAnOwnedOneStaysOwnedWithoutACharge) {
  const std::string id = ann_lists(0);
  auto terms = [](const Sale&) { return Transfer{Outcome::Ok, 0, 0}; };
  ASSERT_EQ(s->buy(bob, id, terms).outcome, Outcome::Ok);
  ASSERT_EQ(s->owned_assets(bob).size(), 1u) << "nothing paid, but granted";
  EXPECT_TRUE(s->owned_assets(bob)[0].from_store);
  // An owned asset still answers with its id and name, so a repeated request gets the same useful
  // reply as the first.
  Charge again = s->buy(bob, id, terms);
  EXPECT_EQ(again.outcome, Outcome::Ok);
  EXPECT_EQ(again.asset_id, listed_asset);
  EXPECT_EQ(again.name, "Lamp");
  EXPECT_EQ(s->owned_assets(bob).size(), 1u);
  EXPECT_EQ(coins(bob), 50);
}

TEST_P(StoreContract, ARefusedPurchaseChangesNothing) {
  const std::string id = ann_lists(30);
  for (Outcome o : {Outcome::NotFound, Outcome::Short, Outcome::Changed}) {
    // The amounts are filled in on purpose: with an outcome other than Ok, neither the 30 nor the
    // 15 may move.
    Charge c = s->buy(bob, id, [o](const Sale&) { return Transfer{o, 30, 15}; });
    EXPECT_EQ(c.outcome, o);
    EXPECT_EQ(c.price, 30) << "the refusal carries the listing's price";
  }
  EXPECT_EQ(coins(bob), 50);
  EXPECT_EQ(coins(ann), 100);
  EXPECT_TRUE(s->owned_assets(bob).empty());
  Sale seen;
  // Set beforehand so that the check below proves the terms were really called and were shown a
  // sale that was not found.
  seen.found = true;
  EXPECT_EQ(s->buy(bob, "0123456789abcdef0123456789abcdef", [&seen](const Sale& sale) {
              return seen = sale, Transfer{Outcome::NotFound};
            }).outcome, Outcome::NotFound);
  EXPECT_FALSE(seen.found);
}

TEST_P(StoreContract, ACoinMoveBeyondTheBalanceIsRefusedWhole) {
  const std::string id = ann_lists(30);
  // The terms agree to 51 coins from an account holding 50. The store checks the balance itself
  // and has to undo the seller's 25 together with the charge.
  EXPECT_ANY_THROW(s->buy(bob, id, [](const Sale&) { return Transfer{Outcome::Ok, 51, 25}; }));
  EXPECT_EQ(coins(bob), 50);
  EXPECT_EQ(coins(ann), 100) << "the seller's credit went with the refused charge";
  EXPECT_TRUE(s->owned_assets(bob).empty());
}

// Each write of the store, as it would run when its database is out of reach.
const std::vector<std::pair<const char*, std::function<void(Store&, int64_t, const std::string&)>>> kWrites = {
    {"add_user", [](Store& s, int64_t, const std::string&) { s.add_user("cleo@example.com", "h", 0); }},
    {"take_attempt", [](Store& s, int64_t, const std::string&) {
       // The gate admits the attempt, as the one of add_device below does, so only the unreachable
       // database can stop the write.
       s.take_attempt("cleo@example.com", "", kNow, kNow, [](const Attempts&) { return true; });
     }},
    {"add_session", [](Store& s, int64_t u, const std::string&) { s.add_session(u, session("q"), kNow); }},
    {"save_game", [](Store& s, int64_t u, const std::string& g) { s.save_game(u, g, {std::string("Lost")}, at(kNow)); }},
    {"keep_copy", [](Store& s, int64_t u, const std::string& g) { s.keep_copy(u, g, {std::string("Lost")}, at(kNow)); }},
    {"add_game", [](Store& s, int64_t u, const std::string&) { s.add_game(u, game("Lost", kNow)); }},
    {"generate", [](Store& s, int64_t u, const std::string& g) { s.generate(u, g, 1, asset("lost")); }},
    {"add_device", [](Store& s, int64_t, const std::string&) {
       s.add_device({"lost", "LOST1111", "", kNow, kNow + 9}, [](const WaitingDevices&) {
         return std::optional<int64_t>();
       });
     }},
};

TEST_P(StoreContract, WritesOutOfReachRaiseTheNeutralErrorAndStoreNothing) {
  Game g = game("Kept", kNow);
  s->add_game(ann, g);
  // The game is stored before this call, so the writes that need one have a real target and cannot
  // end early as not found.
  s.take_away();
  for (const auto& [name, write] : kWrites) {
    try {
      write(*s, ann, g.id);
      // Records the failure without leaving the test, so the other writes are still tried and the
      // database is brought back.
      ADD_FAILURE() << name << " went through";
    } catch (const StoreUnavailable& e) {
      EXPECT_EQ(e.why, StoreUnavailable::Why::Gone) << name;
    } catch (const std::exception& e) {
      // Lands here when an engine lets its own kind of error through instead of translating it to
      // StoreUnavailable.
      ADD_FAILURE() << name << ": not the neutral error: " << e.what();
    }
  }
  s.bring_back();
  EXPECT_EQ(s->game(ann, g.id)->name, "Kept");
  // Revision 1 with a single version shows that neither the save nor the keep landed in part, and
  // the untouched 100 coins below show the same for the generation.
  EXPECT_EQ(s->game(ann, g.id)->revision, 1);
  EXPECT_EQ(s->versions(ann, g.id)->size(), 1u);
  EXPECT_EQ(s->games(ann).size(), 1u);
  EXPECT_EQ(coins(ann), 100);
  EXPECT_FALSE(s->credentials("cleo@example.com"));
  EXPECT_TRUE(saved(s->save_game(ann, g.id, {std::string("Back")}, at(kNow)))) << "writes go on once it is back";
}

// The engine's name becomes the end of the test name as it is, so it has to be unique and made of
// letters, digits and underscores.
std::string engine_name(const ::testing::TestParamInfo<std::string>& p) { return p.param; }
INSTANTIATE_TEST_SUITE_P(Engines, StoreContract, ::testing::ValuesIn(store_engines()), engine_name);
}  // namespace
