#pragma once
// Whose request it is, for the limits per client address: the peer, or behind a proxy the service
// trusts, the address that proxy saw (the last X-Forwarded-For entry no trusted proxy wrote;
// entries further left came from the client and prove nothing).
#include <string>
#include <vector>

/// The client's address of a request from peer carrying forwarded_for (the X-Forwarded-For lines
/// joined by commas); the peer itself unless it is one of trusted.
std::string client_address(const std::string& peer, const std::string& forwarded_for,
                           const std::vector<std::string>& trusted);
