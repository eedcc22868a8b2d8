#pragma once
// Passwords, tokens and ids, all from libsodium.
#include <string>

/// Initialises libsodium and picks the Argon2id limits; false when libsodium cannot start.
bool crypto_start(bool cheap_hash);
/// An Argon2id hash string of password (empty on failure, e.g. out of memory).
std::string hash_password(const std::string& password);
/// Whether password matches an Argon2id hash string.
bool verify_password(const std::string& hash, const std::string& password);
/// Checks password against a fixed hash so an unknown account costs what a known one costs.
void burn_password_check(const std::string& password);
/// 32 random bytes in URL-safe base64 without padding: a token or device secret.
std::string random_token();
/// The stored form of a token: its BLAKE2b digest in hex.
std::string token_digest(const std::string& token);
/// A random 128-bit id in lower-case hex: games, assets, listings.
std::string random_id();
/// A random password of 16 URL-safe characters.
std::string random_password();
/// 8 characters from an alphabet without look-alikes (no 0/O, 1/I/L).
std::string random_user_code();
/// The user-code alphabet.
const std::string& user_code_alphabet();
