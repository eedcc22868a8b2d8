/*
 * Compares the given counts with the caps and changes none of them.
 */
#include "server/login_rules.h"

bool admit_sign_in(const Attempts& a) {
  if (a.pair >= kSignInsPerPair || a.address >= kSignInsPerAddress) return false;
  return a.email < kSignInsPerEmail || a.pair == 0;
}
