// The limits the service keeps: sign-in attempts per email and address, and waiting link codes.
#include "server/client_address.h"
#include "server/link_rules.h"
#include "server/login_rules.h"

#include <gtest/gtest.h>

namespace {
struct SignInRow {
  // Used as the test's name suffix, so it must be unique in the table and hold only letters,
  // digits and underscores.
  const char* what;
  // In order: tries at this email from this address, tries at this email from everywhere, and
  // tries from this address at all emails.
  Attempts counted;
  bool checked;
};

class SignIns : public ::testing::TestWithParam<SignInRow> {};

TEST_P(SignIns, AreCheckedWithinTheirLimits) { EXPECT_EQ(admit_sign_in(GetParam().counted), GetParam().checked); }

// Nine tries by one address at one email pass and the tenth count refuses. A count of 100 for the
// email refuses only addresses that have already tried it: {1, 100, 1} fails while {0, 5000, 3}
// passes, so tries made elsewhere cannot shut out a newcomer. Thirty tries across emails refuse
// the address either way.
INSTANTIATE_TEST_SUITE_P(Table, SignIns, ::testing::Values(
    SignInRow{"first", {0, 0, 0}, true},
    SignInRow{"ninth_from_one_address", {9, 9, 9}, true},
    SignInRow{"tenth_from_one_address", {10, 10, 10}, false},
    SignInRow{"another_address_after_ten_elsewhere", {0, 10, 0}, true},
    SignInRow{"one_address_at_many_emails", {0, 0, 30}, false},
    SignInRow{"below_the_email_ceiling", {5, 99, 5}, true},
    SignInRow{"at_the_ceiling_from_an_address_that_tried", {1, 100, 1}, false},
    SignInRow{"at_the_ceiling_from_a_new_address", {0, 100, 0}, true},
    SignInRow{"far_past_the_ceiling_from_a_new_address", {0, 5000, 3}, true},
    SignInRow{"a_new_address_that_is_busy_elsewhere", {0, 5000, 30}, false}),
    [](const auto& p) { return std::string(p.param.what); });

struct WaitRow {
  const char* what;
  // In order: codes waiting in all, codes waiting for this address, when the first of all runs
  // out, and when the first of this address runs out.
  WaitingDevices waiting;
  // Empty when a new code may be given.
  std::optional<int64_t> refused_until;
};

class LinkCodeCaps : public ::testing::TestWithParam<WaitRow> {};

TEST_P(LinkCodeCaps, RefuseUntilTheFirstCountedCodeRunsOut) {
  EXPECT_EQ(link_code_refusal(GetParam().waiting), GetParam().refused_until);
}

// The time returned belongs to the limit that was hit. With 20 codes of its own the address waits
// for its own first one, at 20. With 800 in all, an address that already has one waits for the
// first of all, at 10, while a new address is still served until the total reaches 1000.
INSTANTIATE_TEST_SUITE_P(Table, LinkCodeCaps, ::testing::Values(
    WaitRow{"none", {0, 0, 0, 0}, std::nullopt},
    WaitRow{"address_below_its_cap", {500, 19, 10, 20}, std::nullopt},
    WaitRow{"address_at_its_cap", {500, 20, 10, 20}, 20},
    WaitRow{"crowded_and_the_address_has_one", {800, 1, 10, 30}, 10},
    WaitRow{"crowded_and_a_new_address", {800, 0, 10, 0}, std::nullopt},
    WaitRow{"nearly_full_and_a_new_address", {999, 0, 10, 0}, std::nullopt},
    WaitRow{"all_at_the_cap", {1000, 0, 10, 0}, 10}),
    [](const auto& p) { return std::string(p.param.what); });

struct ClientRow {
  const char* what;
  std::string peer, forwarded;
  std::string client;
};

class ClientAddresses : public ::testing::TestWithParam<ClientRow> {};

TEST_P(ClientAddresses, BelieveOnlyWhatATrustedProxyWrote) {
  EXPECT_EQ(client_address(GetParam().peer, GetParam().forwarded, {"10.0.0.1", "10.0.0.2"}), GetParam().client);
}

INSTANTIATE_TEST_SUITE_P(Table, ClientAddresses, ::testing::Values(
    ClientRow{"direct", "198.51.100.7", "", "198.51.100.7"},
    ClientRow{"direct_with_a_made_up_header", "198.51.100.7", "203.0.113.9", "198.51.100.7"},
    ClientRow{"through_the_proxy", "10.0.0.1", "203.0.113.9", "203.0.113.9"},
    ClientRow{"a_made_up_entry_left_of_it", "10.0.0.1", "6.6.6.6, 203.0.113.9", "203.0.113.9"},
    ClientRow{"two_proxies", "10.0.0.1", "203.0.113.9, 10.0.0.2", "203.0.113.9"},
    ClientRow{"ipv6", "10.0.0.1", "2001:db8::5", "2001:db8::5"},
    ClientRow{"no_header", "10.0.0.1", "", "10.0.0.1"},
    ClientRow{"garbage", "10.0.0.1", "203.0.113.9, not-an-address", "10.0.0.1"},
    ClientRow{"empty_entry", "10.0.0.1", "203.0.113.9,", "10.0.0.1"}),
    [](const auto& p) { return std::string(p.param.what); });
}  // namespace
