/*
 * Parses a client's address to bytes and prints an IPv6 one back from them, so that different
 * spellings of it give one key.
 */
#include "server/http/address_key.h"

#include <arpa/inet.h>

#include <algorithm>
#include <cstring>

namespace http {

std::string address_key(std::string_view address) {
  // A scope (fe80::1%eth0) names the interface, not the client.
  const std::string text(address.substr(0, address.find('%')));
  in_addr v4{};
  if (inet_pton(AF_INET, text.c_str(), &v4) == 1) return text;
  unsigned char v6[16];
  if (inet_pton(AF_INET6, text.c_str(), v6) != 1) return std::string(address);
  char out[INET6_ADDRSTRLEN];
  static constexpr unsigned char kMapped[12] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xff, 0xff};
  if (std::memcmp(v6, kMapped, sizeof kMapped) == 0) {
    std::memcpy(&v4, v6 + 12, 4);
    return inet_ntop(AF_INET, &v4, out, sizeof out);
  }
  // Clearing the low eight bytes leaves the network half: 2001:db8:1:2:3:4:5:6 and 2001:db8:1:2::9
  // both give 2001:db8:1:2::/64.
  std::fill(v6 + 8, v6 + 16, 0);
  return std::string(inet_ntop(AF_INET6, v6, out, sizeof out)) + "/64";
}

}  // namespace http
