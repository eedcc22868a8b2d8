#include "output_file.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

OutputFile::~OutputFile() { discard(); }

bool OutputFile::open(const std::string& path) {
  discard();
  path_ = path;
  struct stat st {};
  // A link is written through, as before; renaming over it would replace the link itself.
  const bool exists = ::lstat(path.c_str(), &st) == 0;
  if (exists && !S_ISREG(st.st_mode)) {
    fd_ = ::open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
  } else {
    std::string temp = path + ".XXXXXX";
    fd_ = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd_ >= 0) {
      temp_ = std::move(temp);
      // mkstemp makes the file private; the image gets the mode a plain new file would get.
      const mode_t mask = ::umask(0);
      ::umask(mask);
      ::fchmod(fd_, exists ? (st.st_mode & 07777) : (0666 & ~mask));
    }
  }
  ok_ = fd_ >= 0;
  return ok_;
}

bool OutputFile::write(const void* data, size_t size) {
  const char* p = static_cast<const char*>(data);
  while (ok_ && size > 0) {
    const ssize_t n = ::write(fd_, p, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) ok_ = false;
    else p += n, size -= size_t(n);
  }
  return ok_;
}

bool OutputFile::commit() {
  if (fd_ < 0) return false;
  const bool closed = ::close(fd_) == 0;
  fd_ = -1;
  ok_ = ok_ && closed;
  if (ok_ && !temp_.empty()) ok_ = std::rename(temp_.c_str(), path_.c_str()) == 0;
  if (ok_) temp_.clear();
  discard();
  return ok_;
}

void OutputFile::discard() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  if (!temp_.empty()) ::unlink(temp_.c_str());
  temp_.clear();
}
