#pragma once
// What the version history keeps: the last 50 saves of a game, and of those older than a day one
// a day for 30 days; and how a saving client is named in it.
#include "server/store.h"

#include <string>
#include <vector>

constexpr size_t kKeptVersions = 50;
constexpr int64_t kDailyVersionDays = 30;

/// The versions of one game (newest first) that the history no longer keeps at now: past the 50
/// newest, all but the newest of each day between one and 30 days old.
std::vector<std::string> versions_to_drop(const std::vector<VersionInfo>& newest_first, int64_t now);
/// A User-Agent as the history names it: control characters and broken UTF-8 removed, at most 120
/// characters.
std::string client_label(const std::string& user_agent);
