#pragma once
// A file the offscreen tools write: either whole at its name or not at all.
#include <cstddef>
#include <string>

/// A regular (or new) target is written to a temporary file beside it and renamed over it on
/// commit, so a failed write never leaves a cut or empty image behind. Other targets (/dev/full,
/// a pipe, a link) are written directly, every write checked.
class OutputFile {
 public:
  OutputFile() = default;
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;
  /// Drops the temporary file unless committed.
  ~OutputFile();

  /// False when neither the target nor a temporary beside it can be opened.
  bool open(const std::string& path);
  /// False once any write failed (later writes then do nothing).
  bool write(const void* data, size_t size);
  bool write(const std::string& bytes) { return write(bytes.data(), bytes.size()); }
  /// Closes the file and gives it its name; false when anything on the way failed.
  bool commit();

 private:
  void discard();
  std::string path_, temp_;  // temp_ empty: writing straight to path_
  int fd_ = -1;
  bool ok_ = false;
};
