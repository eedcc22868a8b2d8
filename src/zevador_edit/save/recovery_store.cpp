#include "zevador_edit/save/recovery_store.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace {
// A recovery file is a save body; anything far larger is not one of ours.
constexpr qint64 MAX_FILE_BYTES = qint64(256) << 20;

constexpr QFileDevice::Permissions FOLDER_MODE = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
constexpr QFileDevice::Permissions FILE_MODE = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// Modes only mean something where the file system keeps them.
bool modes_kept(bool set) {
#ifdef Q_OS_UNIX
  return set;
#else
  Q_UNUSED(set);
  return true;
#endif
}

// Puts text in place of the file at path: written aside and renamed, so a kill mid-write leaves the
// previous file whole. Empty on success, else why not. The rename happens under lock, and only
// while still_wanted() says so.
QString write_file(const QString& folder, const QString& path, const QByteArray& text, std::mutex& lock,
                   const std::function<bool()>& still_wanted) {
  if (!QDir().mkpath(folder) || !modes_kept(QFile::setPermissions(folder, FOLDER_MODE)))
    return QStringLiteral("Could not make the recovery folder.");
  QSaveFile f(path);
  if (!(f.open(QIODevice::WriteOnly) && modes_kept(f.setPermissions(FILE_MODE)) && f.write(text) == text.size())) {
    // A short write (full disk) must not replace the previous file with part of this one.
    const QString why = QStringLiteral("Could not write the recovery file: ") + f.errorString();
    f.cancelWriting();
    return why;
  }
  std::lock_guard<std::mutex> hold(lock);
  if (!still_wanted()) {
    f.cancelWriting();
    return {};
  }
  return f.commit() ? QString() : QStringLiteral("Could not write the recovery file: ") + f.errorString();
}

QByteArray read_bounded(const QString& path, bool& too_large) {
  QFile f(path);
  too_large = false;
  if (!f.open(QIODevice::ReadOnly)) return {};
  too_large = f.size() > MAX_FILE_BYTES;
  return too_large ? QByteArray() : f.readAll();
}
}  // namespace

struct RecoveryStore::Outcome {
  QString error;       // empty: written, or dropped because the store was cleared meanwhile
  bool handled = false;
  uint64_t epoch = 0;  // the store's when the write was taken
};

QString RecoveryStore::default_folder() {
  return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/recovery");
}

RecoveryStore::RecoveryStore(recovery::Key key, QString folder, QObject* parent)
    : QObject(parent), key_(std::move(key)), folder_(std::move(folder)) {
  window_.setSingleShot(true);
  window_.setInterval(INTERVAL_MS);
  connect(&window_, &QTimer::timeout, this, [this] { start_write(); });
  writer_.setMaxThreadCount(1);
  writer_.setExpiryTimeout(-1);
}

RecoveryStore::~RecoveryStore() { flush(); }

void RecoveryStore::set_interval_ms(int ms) { window_.setInterval(ms); }

void RecoveryStore::note_change(Json body) {
  auto kept = std::make_shared<Json>(recovery::save_keys(body));
  note_change(BodySource([kept] { return TextJob([kept] { return jr::dump(*kept); }); }));
}

void RecoveryStore::note_change(BodySource source) {
  pending_ = std::move(source);
  // The window is not restarted by later changes, so steady editing still writes every interval.
  if (!window_.isActive()) window_.start();
}

bool RecoveryStore::start_write() {
  window_.stop();
  if (!pending_) return false;
  last_ = std::exchange(pending_, nullptr);
  TextJob job = last_();
  auto outcome = std::make_shared<Outcome>();
  in_flight_ = outcome;
  const uint64_t epoch = epoch_.load();
  outcome->epoch = epoch;
  const QString folder = folder_, file = path();
  const recovery::Key key = key_;
  const std::optional<int64_t> base = base_;
  const qint64 now = QDateTime::currentMSecsSinceEpoch();
  writer_.start([this, job = std::move(job), outcome, epoch, folder, file, key, base, now] {
    const QByteArray text = recovery::encode(key, job(), base, now);
    outcome->error = write_file(folder, file, text, commit_, [this, epoch] { return epoch_.load() == epoch; });
    QMetaObject::invokeMethod(this, [this, outcome] { finish(outcome); }, Qt::QueuedConnection);
  });
  return true;
}

void RecoveryStore::finish(const std::shared_ptr<Outcome>& o) {
  if (std::exchange(o->handled, true)) return;
  if (in_flight_ == o) in_flight_.reset();
  error_ = o->error;
  if (error_.isEmpty()) {
    // A cleared store wants nothing written; otherwise the file must not stay behind the work.
    if (o->epoch == epoch_.load() && behind_ && behind_()) {
      if (!pending_) pending_ = last_;
      start_write();
      return;
    }
    emit written();
    return;
  }
  if (!pending_) pending_ = last_;
  emit write_failed(error_);
}

bool RecoveryStore::flush() {
  const bool started = start_write();
  // finish() takes the body again when the one written was behind; that write copies what the
  // writer lacked, so it is not behind in turn (a few rounds at most, whatever happens).
  for (int round = 0; round < 4; ++round) {
    std::shared_ptr<Outcome> o = in_flight_;
    if (!o) break;
    writer_.waitForDone();
    finish(o);
  }
  return !started || error_.isEmpty();
}

bool RecoveryStore::clear() {
  window_.stop();
  pending_ = nullptr;
  std::lock_guard<std::mutex> hold(commit_);
  ++epoch_;
  QFile::remove(path());
  if (!legacy_account_.isEmpty()) QFile::remove(folder_ + QLatin1Char('/') + recovery::legacy_file_name(legacy_account_, key_.game));
  return !QFile::exists(path());
}

QString RecoveryStore::set_aside(const QString& file) {
  // Kept beside, never deleted: what it holds may still be someone's work.
  const QString aside = file + QStringLiteral(".unreadable-") +
                        QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz"));
  return QFile::rename(file, aside) ? aside : file;
}

void RecoveryStore::migrate(const QString& legacy, const recovery::Recovered& rec) {
  std::mutex unused;
  const QByteArray text = recovery::encode(key_, rec.body, std::nullopt, rec.written.toMSecsSinceEpoch());
  if (write_file(folder_, path(), text, unused, [] { return true; }).isEmpty()) QFile::remove(legacy);
}

RecoveryStore::Loaded RecoveryStore::load() {
  Loaded out;
  bool too_large = false;
  if (QFile::exists(path())) {
    const QByteArray bytes = read_bounded(path(), too_large);
    std::optional<recovery::Recovered> rec = too_large ? std::nullopt : recovery::decode(bytes, key_);
    if (!rec) {
      out.kind = Loaded::Kind::set_aside;
      out.aside = set_aside(path());
      return out;
    }
    out.kind = Loaded::Kind::found;
    out.rec = std::move(*rec);
    return out;
  }
  if (legacy_account_.isEmpty()) return out;
  const QString legacy = folder_ + QLatin1Char('/') + recovery::legacy_file_name(legacy_account_, key_.game);
  if (!QFile::exists(legacy)) return out;
  const QByteArray bytes = read_bounded(legacy, too_large);
  std::optional<recovery::Recovered> rec =
      too_large ? std::nullopt : recovery::decode_legacy(bytes, legacy_account_, key_.game);
  if (!rec) {
    out.kind = Loaded::Kind::set_aside;
    out.aside = set_aside(legacy);
    return out;
  }
  migrate(legacy, *rec);
  out.kind = Loaded::Kind::found;
  out.rec = std::move(*rec);
  return out;
}

QString RecoveryStore::path() const { return folder_ + QLatin1Char('/') + recovery::file_name(key_); }
