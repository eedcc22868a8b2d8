#include "png_strips.h"

#include <isa-l/igzip_lib.h>
#include <zlib.h>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace {
using Bytes = std::vector<unsigned char>;

constexpr int kConvertRows = 8;  // rows converted and filtered at a time: a small buffer stays in cache

void put_be32(unsigned char* p, uint32_t v) {
  p[0] = uint8_t(v >> 24), p[1] = uint8_t(v >> 16), p[2] = uint8_t(v >> 8), p[3] = uint8_t(v);
}

// A chunk built in place: its length and type in front, the data, then the CRC of type and data.
class Chunk {
 public:
  explicit Chunk(const char type[4]) : b_(8) { std::copy(type, type + 4, b_.begin() + 4); }
  Bytes& bytes() { return b_; }
  void append(const void* p, size_t n) {
    auto* c = static_cast<const unsigned char*>(p);
    b_.insert(b_.end(), c, c + n);
  }
  Bytes finish() {
    put_be32(b_.data(), uint32_t(b_.size() - 8));
    unsigned char crc[4];
    put_be32(crc, uint32_t(crc32_z(0, b_.data() + 4, b_.size() - 4)));
    append(crc, 4);
    return std::move(b_);
  }

 private:
  Bytes b_;
};

struct Encoded {
  Bytes idat;        // a whole IDAT chunk
  uLong adler = 1;   // of this strip's filtered rows
  z_off64_t raw = 0; // their length
};

// One strip's filtered rows as raw deflate blocks that end on a byte boundary with no history
// kept, so strips compressed apart join into one zlib stream.
class StripDeflater {
 public:
  StripDeflater() : level_buf_(ISAL_DEF_LVL1_DEFAULT) {}
  void begin(Bytes* out) {
    isal_deflate_init(&z_);
    z_.level = 1;
    z_.level_buf = level_buf_.data();
    z_.level_buf_size = uint32_t(level_buf_.size());
    out_ = out;
  }
  bool feed(const unsigned char* p, size_t n, bool last_of_strip, bool last_of_image) {
    z_.next_in = const_cast<unsigned char*>(p);
    z_.avail_in = uint32_t(n);
    z_.flush = last_of_strip ? FULL_FLUSH : NO_FLUSH;
    z_.end_of_stream = last_of_image ? 1 : 0;
    for (;;) {
      const size_t used = out_->size();
      out_->resize(used + std::max<size_t>(n / 2, 1 << 16));
      z_.next_out = out_->data() + used;
      z_.avail_out = uint32_t(out_->size() - used);
      const uint32_t in_before = z_.avail_in, room = z_.avail_out;
      if (isal_deflate(&z_) != COMP_OK) return false;
      out_->resize(out_->size() - z_.avail_out);
      if (z_.avail_in > 0 || z_.avail_out == 0) continue;
      // Room left over with all input taken: a flush is complete; the stream's end has its own state.
      if (!last_of_image || z_.internal_state.state == ZSTATE_END) return true;
      if (z_.avail_in == in_before && z_.avail_out == room) return false;  // no progress
    }
  }

 private:
  isal_zstream z_{};
  Bytes level_buf_;
  Bytes* out_ = nullptr;
};

// Converts, filters and compresses one drawn strip.
class StripEncoder {
 public:
  explicit StripEncoder(int width) : width_(width), filtered_(size_t(kConvertRows) * (1 + 3 * size_t(width))) {}
  std::optional<Encoded> encode(const QImage& strip, int rows, bool first, bool last) {
    Encoded e;
    Chunk c("IDAT");
    if (first) c.append("\x78\x01", 2);  // zlib header: deflate, 32 K window, fastest
    deflater_.begin(&c.bytes());
    const size_t row_bytes = 1 + 3 * size_t(width_);
    for (int y0 = 0; y0 < rows; y0 += kConvertRows) {
      const int n = std::min(kConvertRows, rows - y0);
      const QImage part(strip.constScanLine(y0), width_, n, strip.bytesPerLine(), strip.format());
      const QImage rgb = part.convertToFormat(QImage::Format_RGB888);
      if (rgb.isNull()) return std::nullopt;
      for (int y = 0; y < n; ++y) sub_filter(rgb.constScanLine(y), filtered_.data() + y * row_bytes);
      const size_t len = size_t(n) * row_bytes;
      e.adler = adler32_z(e.adler, filtered_.data(), len);
      e.raw += z_off64_t(len);
      const bool end = y0 + n >= rows;
      if (!deflater_.feed(filtered_.data(), len, end, end && last)) return std::nullopt;
    }
    e.idat = c.finish();
    return e;
  }

 private:
  // PNG filter type 1: each byte less the same channel of the pixel to its left.
  void sub_filter(const unsigned char* row, unsigned char* out) const {
    out[0] = 1;
    const size_t n = 3 * size_t(width_);
    for (size_t i = 0; i < std::min<size_t>(3, n); ++i) out[1 + i] = row[i];
    for (size_t i = 3; i < n; ++i) out[1 + i] = uint8_t(row[i] - row[i - 3]);
  }

  int width_;
  Bytes filtered_;
  StripDeflater deflater_;
};

// The strips between the workers and the writer, with at most `window` of them ahead of the writer.
class StripQueue {
 public:
  StripQueue(int count, int window) : done_(size_t(count)), window_(window) {}
  // The next strip to work on, or -1 when there is none or the job failed.
  int take() {
    std::unique_lock lock(m_);
    cv_.wait(lock, [&] { return failed() || next_ < written_ + window_; });
    return failed() || next_ >= int(done_.size()) ? -1 : next_++;
  }
  void put(int i, Encoded e) {
    std::lock_guard lock(m_);
    done_[size_t(i)] = std::move(e);
    cv_.notify_all();
  }
  void fail(const std::string& why) {
    std::lock_guard lock(m_);
    if (error_.empty()) error_ = why;
    cv_.notify_all();
  }
  // Strip i once encoded (nullopt when the job failed), handed to the writer.
  std::optional<Encoded> wait(int i) {
    std::unique_lock lock(m_);
    cv_.wait(lock, [&] { return failed() || done_[size_t(i)].has_value(); });
    if (failed()) return std::nullopt;
    std::optional<Encoded> e = std::move(done_[size_t(i)]);
    done_[size_t(i)].reset();
    return e;
  }
  void written(int i) {
    std::lock_guard lock(m_);
    written_ = i + 1;
    cv_.notify_all();
  }
  std::string error() {
    std::lock_guard lock(m_);
    return error_;
  }

 private:
  bool failed() const { return !error_.empty(); }
  std::mutex m_;
  std::condition_variable cv_;
  std::vector<std::optional<Encoded>> done_;
  int next_ = 0, written_ = 0, window_;
  std::string error_;
};

void work(const PngStrips& job, StripQueue& q, int strips) {
  std::unique_ptr<StripPainter> painter = job.painter();
  QImage strip(job.width, job.strip_rows, QImage::Format_ARGB32_Premultiplied);
  if (strip.isNull()) return q.fail("cannot allocate a strip of the image");
  StripEncoder enc(job.width);
  for (int i; (i = q.take()) >= 0;) {
    const int top = i * job.strip_rows;
    if (!painter->draw(strip, top)) return q.fail("cannot draw the image (its art is too large)");
    auto e = enc.encode(strip, std::min(job.strip_rows, job.height - top), i == 0, i == strips - 1);
    if (!e) return q.fail("cannot compress the image");
    q.put(i, std::move(*e));
  }
}

Bytes header(int w, int h) {
  Chunk ihdr("IHDR");
  unsigned char f[13] = {};
  put_be32(f, uint32_t(w));
  put_be32(f + 4, uint32_t(h));
  f[8] = 8;  // bits per channel
  f[9] = 2;  // RGB
  ihdr.append(f, sizeof f);
  Bytes b = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  const Bytes c = ihdr.finish();
  b.insert(b.end(), c.begin(), c.end());
  return b;
}
}  // namespace

std::string write_png_strips(const PngStrips& job, OutputFile& out) {
  const int strips = (job.height + job.strip_rows - 1) / job.strip_rows;
  const int threads = std::clamp(job.threads, 1, std::max(1, strips));
  StripQueue q(strips, 2 * threads);
  std::vector<std::thread> pool;
  for (int t = 0; t < threads; ++t) pool.emplace_back([&] { work(job, q, strips); });

  const Bytes head = header(job.width, job.height);
  bool wrote = out.write(head.data(), head.size());
  uLong adler = 1;
  for (int i = 0; i < strips && wrote; ++i) {
    std::optional<Encoded> e = q.wait(i);
    if (!e) break;
    wrote = out.write(e->idat.data(), e->idat.size());
    adler = adler32_combine64(adler, e->adler, e->raw);
    q.written(i);
  }
  if (!wrote) q.fail("cannot write the image");
  for (std::thread& t : pool) t.join();
  if (std::string why = q.error(); !why.empty()) return why;

  Chunk tail("IDAT");
  unsigned char sum[4];
  put_be32(sum, uint32_t(adler));
  tail.append(sum, 4);
  const Bytes sum_chunk = tail.finish(), end = Chunk("IEND").finish();
  if (!out.write(sum_chunk.data(), sum_chunk.size()) || !out.write(end.data(), end.size()) || !out.commit())
    return "cannot write the image";
  return {};
}
