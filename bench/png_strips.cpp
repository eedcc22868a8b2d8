#include "png_strips.h"

#include <isa-l/igzip_lib.h>
#include <zlib.h>

#include <immintrin.h>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace {
using Bytes = std::vector<unsigned char>;

constexpr int kRows = 8;  // rows drawn, filtered and compressed at a time: a megabyte stays in cache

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

// The Sub-filtered RGB bytes of w opaque pixels, 4 at a time with SSSE3 where the processor has it
// (one shuffle packs them, one subtraction filters them); the scalar loop gives the same bytes.
// Writes up to 4 bytes past the row's end.
__attribute__((target("ssse3"))) int rgb_sub_filter_ssse3(const QRgb* row, int w, unsigned char* rgb) {
  const __m128i pack = _mm_setr_epi8(2, 1, 0, 6, 5, 4, 10, 9, 8, 14, 13, 12, -1, -1, -1, -1);
  __m128i prev = _mm_setzero_si128();
  int x = 0;
  for (; x + 4 <= w; x += 4) {
    const __m128i cur = _mm_shuffle_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x)), pack);
    const __m128i left = _mm_or_si128(_mm_slli_si128(cur, 3), _mm_srli_si128(prev, 9));  // each pixel's left one
    _mm_storeu_si128(reinterpret_cast<__m128i*>(rgb + 3 * x), _mm_sub_epi8(cur, left));
    prev = cur;
  }
  return x;
}

void rgb_sub_filter(const QRgb* row, int w, unsigned char* rgb) {
  static const bool ssse3 = __builtin_cpu_supports("ssse3");
  const int done = ssse3 ? rgb_sub_filter_ssse3(row, w, rgb) : 0;
  QRgb left = done > 0 ? row[done - 1] : 0;
  for (int x = done; x < w; ++x) {
    const QRgb px = row[x];
    rgb[3 * x] = uint8_t(qRed(px) - qRed(left));
    rgb[3 * x + 1] = uint8_t(qGreen(px) - qGreen(left));
    rgb[3 * x + 2] = uint8_t(qBlue(px) - qBlue(left));
    left = px;
  }
}

// Filters and compresses one strip, band by band as its rows are drawn.
class StripEncoder {
 public:
  explicit StripEncoder(int width) : width_(width), filtered_(size_t(kRows) * (1 + 3 * size_t(width)) + 16) {}
  /// Starts a strip; the image's first strip carries the zlib header.
  void begin(bool first) {
    e_ = Encoded{};
    chunk_.emplace("IDAT");
    if (first) chunk_->append("\x78\x01", 2);  // zlib header: deflate, 32 K window, fastest
    deflater_.begin(&chunk_->bytes());
  }
  /// Adds the first rows of band; end: they are the strip's last, last: of the image's last strip.
  bool add(const QImage& band, int rows, bool end, bool last) {
    const size_t row_bytes = 1 + 3 * size_t(width_);
    for (int y0 = 0; y0 < rows; y0 += kRows) {
      const int n = std::min(kRows, rows - y0);
      for (int y = 0; y < n; ++y)
        sub_filter(reinterpret_cast<const QRgb*>(band.constScanLine(y0 + y)), filtered_.data() + y * row_bytes);
      const size_t len = size_t(n) * row_bytes;
      e_.adler = isal_adler32(uint32_t(e_.adler), filtered_.data(), len);  // vectorised, unlike zlib's
      e_.raw += z_off64_t(len);
      const bool flush = end && y0 + n >= rows;
      if (!deflater_.feed(filtered_.data(), len, flush, flush && last)) return false;
    }
    return true;
  }
  Encoded finish() {
    e_.idat = chunk_->finish();
    return std::move(e_);
  }

 private:
  // One row as RGB bytes under PNG filter type 1: each byte less the same channel of the pixel to
  // its left. The level is drawn over an opaque fill, so its pixels are their own colour; a row
  // with any other is unpremultiplied first, as a conversion to RGB would.
  void sub_filter(const QRgb* row, unsigned char* out) {
    QRgb all = 0xffffffff;
    for (int x = 0; x < width_; ++x) all &= row[x];
    if (qAlpha(all) != 255) {
      straight_.resize(size_t(width_));
      for (int x = 0; x < width_; ++x) straight_[size_t(x)] = qUnpremultiply(row[x]);
      row = straight_.data();
    }
    out[0] = 1;
    rgb_sub_filter(row, width_, out + 1);
  }

  int width_;
  Bytes filtered_;
  std::vector<QRgb> straight_;
  StripDeflater deflater_;
  std::optional<Chunk> chunk_;
  Encoded e_;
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
  // A strip is drawn a few rows at a time, each band filtered while its pixels are in the cache: a
  // whole strip of a wide image is megabytes, and filtering it afterwards read it back from memory.
  const int band_rows = std::min(kRows, job.strip_rows);
  QImage band(job.width, band_rows, QImage::Format_ARGB32_Premultiplied);
  if (band.isNull()) return q.fail("cannot allocate a strip of the image");
  StripEncoder enc(job.width);
  for (int i; (i = q.take()) >= 0;) {
    const int top = i * job.strip_rows, rows = std::min(job.strip_rows, job.height - top);
    enc.begin(i == 0);
    for (int b = 0; b < rows; b += band_rows) {
      const int n = std::min(band_rows, rows - b);
      if (!painter->draw(band, top + b)) return q.fail("cannot draw the image (its art is too large)");
      if (!enc.add(band, n, b + n >= rows, i == strips - 1)) return q.fail("cannot compress the image");
    }
    q.put(i, enc.finish());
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
