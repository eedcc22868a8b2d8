#pragma once
// How many sign-in attempts are checked. Counted per email and client address together, so a
// stranger's wrong guesses from elsewhere never lock the owner out; one address gets 30 a minute
// over all emails; and past 100 attempts at one email in a minute only addresses that have not
// tried that email in the minute are still checked, so a flood from many addresses slows to one
// guess per new address while the owner, signing in from an address of their own, still gets in.
// An attempt is counted before its password is checked (parallel guesses cannot slip past the
// count); one that succeeds is given back.
#include "server/store.h"

constexpr int64_t kSignInWindowMs = 60000;
constexpr int64_t kSignInsPerPair = 10;
constexpr int64_t kSignInsPerAddress = 30;
constexpr int64_t kSignInsPerEmail = 100;

/// Whether an attempt is checked, given those of the last minute.
bool admit_sign_in(const Attempts& a);
