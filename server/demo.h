#pragma once
// The demo world: an account with two games and coins, and a store stocked by a second seller.
#include "server/store.h"

#include <string>

/// Creates the demo world once and gives demo@example.com a fresh random password, which it returns.
std::string seed_demo(Store& store);
/// The demo account's email.
constexpr const char* kDemoEmail = "demo@example.com";
/// The seller account that stocks the demo store.
constexpr const char* kDemoSeller = "kq-store@example.com";
