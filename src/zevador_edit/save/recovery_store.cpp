#include "zevador_edit/save/recovery_store.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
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
}  // namespace

QString RecoveryStore::default_folder() {
  return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/recovery");
}

RecoveryStore::RecoveryStore(QString account, QString game_id, QString folder, QObject* parent)
    : QObject(parent), account_(std::move(account)), game_id_(std::move(game_id)), folder_(std::move(folder)) {
  window_.setSingleShot(true);
  window_.setInterval(INTERVAL_MS);
  connect(&window_, &QTimer::timeout, this, [this] { write_pending(true); });
}

RecoveryStore::~RecoveryStore() { write_pending(false); }

void RecoveryStore::set_interval_ms(int ms) { window_.setInterval(ms); }

void RecoveryStore::note_change(Json body) {
  note_change(BodySource([body = std::move(body)] { return body; }));
}

void RecoveryStore::note_change(BodySource source) {
  pending_ = std::move(source);
  // The window is not restarted by later changes, so steady editing still writes every interval.
  if (!window_.isActive()) window_.start();
}

bool RecoveryStore::flush() { return write_pending(true); }

bool RecoveryStore::clear() {
  window_.stop();
  pending_ = nullptr;
  QFile::remove(path());
  return !QFile::exists(path());
}

std::optional<recovery::Recovered> RecoveryStore::load() const {
  QFile f(path());
  if (!f.open(QIODevice::ReadOnly) || f.size() > MAX_FILE_BYTES) return std::nullopt;
  return recovery::decode(f.readAll(), account_, game_id_);
}

QString RecoveryStore::path() const { return folder_ + QLatin1Char('/') + recovery::file_name(account_, game_id_); }

bool RecoveryStore::write_pending(bool notify) {
  window_.stop();
  if (!pending_) return true;
  const QByteArray text =
      recovery::encode(account_, game_id_, pending_(), QDateTime::currentMSecsSinceEpoch());
  if (!write_file(text)) {
    if (notify) emit write_failed(error_);
    return false;
  }
  pending_ = nullptr;
  if (notify) emit written();
  return true;
}

bool RecoveryStore::write_file(const QByteArray& text) {
  if (!QDir().mkpath(folder_) || !modes_kept(QFile::setPermissions(folder_, FOLDER_MODE))) {
    error_ = QStringLiteral("Could not make the recovery folder.");
    return false;
  }
  // Written aside and renamed into place: a kill mid-write leaves the previous file whole.
  QSaveFile f(path());
  const bool ok = f.open(QIODevice::WriteOnly) && modes_kept(f.setPermissions(FILE_MODE)) &&
                  f.write(text) == text.size();
  if (ok && f.commit()) {
    error_.clear();
    return true;
  }
  error_ = QStringLiteral("Could not write the recovery file: ") + f.errorString();
  // A short write (full disk) must not replace the previous file with part of this one.
  f.cancelWriting();
  return false;
}
