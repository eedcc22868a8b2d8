/*
 * Picks three figures out of /proc/<pid>/status, turning kB into MB, and resets the kernel's peak
 * counter through clear_refs.
 */
#include "support/process_memory.h"

#include <fstream>
#include <sstream>
#include <string>

namespace {
std::string proc_file(int64_t pid, const char* name) { return "/proc/" + std::to_string(pid) + "/" + name; }
}  // namespace

ProcessMemory memory_of(int64_t pid) {
  ProcessMemory m;
  std::ifstream in(proc_file(pid, "status"));
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    std::string key;
    double kib = -1;
    fields >> key >> kib;
    if (key == "VmRSS:") m.rss_mb = kib / 1024;
    if (key == "VmHWM:") m.peak_mb = kib / 1024;
    if (key == "VmData:") m.data_mb = kib / 1024;
  }
  return m;
}

bool reset_peak(int64_t pid) {
  std::ofstream out(proc_file(pid, "clear_refs"));
  out << "5";
  // The text sits in the stream's buffer until close, so a refusal by the kernel shows only in the
  // state tested afterwards.
  out.close();
  return bool(out);
}
