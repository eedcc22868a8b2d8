/*
 * Reads a process's CPU time from /proc/<pid>/stat and its resident sizes from /proc/<pid>/status;
 * an unreadable stat file returns the zeroed struct before status is tried.
 */
#include "support/proc_usage.h"

#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {
// Returns bytes, or 0 when the field is absent: "VmRSS: 2048 kB" gives 2048 * 1024 = 2097152, as
// stoul skips the blanks and stops at the unit.
size_t status_kib(const std::string& status, const std::string& field) {
  const auto at = status.find(field + ":");
  return at == std::string::npos ? 0 : std::stoul(status.substr(at + field.size() + 1)) * 1024;
}
}  // namespace

ProcUsage proc_usage(int64_t pid) {
  ProcUsage u;
  const std::string dir = "/proc/" + std::to_string(pid) + "/";
  std::ifstream stat(dir + "stat");
  std::string line;
  if (!std::getline(stat, line)) return u;
  // Fields after the command's closing parenthesis; utime and stime are the 12th and 13th of them.
  std::istringstream rest(line.substr(line.rfind(')') + 2));
  std::string field;
  double ticks = 0;
  for (int i = 1; i <= 13 && rest >> field; ++i)
    if (i >= 12) ticks += std::stod(field);
  u.cpu_s = ticks / double(sysconf(_SC_CLK_TCK));
  std::ifstream status_file(dir + "status");
  const std::string status((std::istreambuf_iterator<char>(status_file)), std::istreambuf_iterator<char>());
  u.rss = status_kib(status, "VmRSS");
  u.peak_rss = status_kib(status, "VmHWM");
  return u;
}
