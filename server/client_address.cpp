#include "server/client_address.h"

#include <arpa/inet.h>

#include <algorithm>

namespace {
bool is_address(const std::string& s) {
  unsigned char buf[16];
  return inet_pton(AF_INET, s.c_str(), buf) == 1 || inet_pton(AF_INET6, s.c_str(), buf) == 1;
}

std::string trimmed(const std::string& s) {
  const auto b = s.find_first_not_of(" \t");
  return b == std::string::npos ? std::string() : s.substr(b, s.find_last_not_of(" \t") - b + 1);
}
}  // namespace

std::string client_address(const std::string& peer, const std::string& forwarded_for,
                           const std::vector<std::string>& trusted) {
  auto is_trusted = [&trusted](const std::string& a) { return std::find(trusted.begin(), trusted.end(), a) != trusted.end(); };
  std::string client = peer;
  for (size_t end = forwarded_for.size(); is_trusted(client);) {
    if (end == 0) break;
    const size_t comma = forwarded_for.rfind(',', end - 1);
    const size_t from = comma == std::string::npos ? 0 : comma + 1;
    const std::string hop = trimmed(forwarded_for.substr(from, end - from));
    if (!is_address(hop)) break;  // what a trusted proxy wrote is an address; anything else is not believed
    client = hop;
    end = comma == std::string::npos ? 0 : comma;
  }
  return client;
}
