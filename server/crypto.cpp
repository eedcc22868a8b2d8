#include "server/crypto.h"

#include <sodium.h>

#include <vector>

namespace {
unsigned long long g_ops = crypto_pwhash_OPSLIMIT_INTERACTIVE;
size_t g_mem = crypto_pwhash_MEMLIMIT_INTERACTIVE;

std::string to_hex(const unsigned char* p, size_t n) {
  std::vector<char> out(n * 2 + 1);
  sodium_bin2hex(out.data(), out.size(), p, n);
  return std::string(out.data(), n * 2);
}

const std::string& decoy_hash() {
  static const std::string h = hash_password(random_token());
  return h;
}
}  // namespace

bool crypto_start(bool cheap_hash) {
  if (sodium_init() < 0) return false;
  if (cheap_hash) {
    g_ops = crypto_pwhash_OPSLIMIT_MIN;
    g_mem = crypto_pwhash_MEMLIMIT_MIN;
  }
  return true;
}

std::string hash_password(const std::string& password) {
  char out[crypto_pwhash_STRBYTES];
  if (crypto_pwhash_str(out, password.data(), password.size(), g_ops, g_mem) != 0) return {};
  return out;
}

bool verify_password(const std::string& hash, const std::string& password) {
  return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

void burn_password_check(const std::string& password) { verify_password(decoy_hash(), password); }

std::string random_token() {
  unsigned char raw[32];
  randombytes_buf(raw, sizeof raw);
  const int variant = sodium_base64_VARIANT_URLSAFE_NO_PADDING;
  char out[sodium_base64_ENCODED_LEN(32, sodium_base64_VARIANT_URLSAFE_NO_PADDING)];
  sodium_bin2base64(out, sizeof out, raw, sizeof raw, variant);
  return out;
}

std::string token_digest(const std::string& token) {
  unsigned char d[32];
  crypto_generichash(d, sizeof d, reinterpret_cast<const unsigned char*>(token.data()), token.size(),
                     nullptr, 0);
  return to_hex(d, sizeof d);
}

std::string random_id() {
  unsigned char raw[16];
  randombytes_buf(raw, sizeof raw);
  return to_hex(raw, sizeof raw);
}

std::string random_password() { return random_token().substr(0, 16); }

const std::string& user_code_alphabet() {
  static const std::string a = "ABCDEFGHJKMNPQRSTUVWXYZ23456789";
  return a;
}

std::string random_user_code() {
  const std::string& a = user_code_alphabet();
  std::string code;
  for (int i = 0; i < 8; ++i) code += a[randombytes_uniform(uint32_t(a.size()))];
  return code;
}
