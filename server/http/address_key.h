#pragma once
// What one client is, for every limit kept per address: an IPv4 address as it is, an IPv6 client
// by its /64 (one subscriber is handed a whole /64 and may send from any address in it), and an
// IPv4 address written as IPv6 (::ffff:a.b.c.d) as the IPv4 address it is.
#include <string>
#include <string_view>

namespace http {

/// The key address counts under; text that is no address is its own key.
std::string address_key(std::string_view address);

}  // namespace http
