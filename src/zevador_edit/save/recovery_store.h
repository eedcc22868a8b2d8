#pragma once
// Keeps the save body of unsaved work on disk, so that a killed app loses at most a couple of seconds.
#include "zevador_edit/save/recovery_file.h"

#include <QObject>
#include <QTimer>
#include <functional>
#include <optional>

/// The recovery file of one game for one account, in a folder of its own (0700, files 0600).
class RecoveryStore final : public QObject {
  Q_OBJECT

 public:
  /// Builds the save body when it is written, so an edit costs nothing until then.
  using BodySource = std::function<Json()>;

  /// Writes are at most this far apart while edits go on.
  static constexpr int INTERVAL_MS = 2000;

  /// The app's folder for recovery files: "recovery" in the per-user data folder.
  static QString default_folder();

  RecoveryStore(QString account, QString game_id, QString folder = default_folder(), QObject* parent = nullptr);
  /// Writes a change still waiting for its window, as flush() does.
  ~RecoveryStore() override;

  /// Shorter windows for tests.
  void set_interval_ms(int ms);

  /// A change: the body is written when the current window ends (one write per window, the last body wins).
  void note_change(Json body);
  /// As above; source is called at write time and must stay valid until then.
  void note_change(BodySource source);

  /// Writes a waiting change at once (closing, quitting). True when nothing waits or it was written.
  bool flush();

  /// Forgets a waiting change and removes the file (after a save answered 200, or leaving without saving).
  bool clear();

  /// The work in the file, or nothing when it is absent, unreadable, or not this account's file for this game.
  std::optional<recovery::Recovered> load() const;

  /// Where the file lives.
  QString path() const;
  /// Whether a change waits for its window.
  bool pending() const { return static_cast<bool>(pending_); }
  /// Why the last write failed; empty after a write that worked.
  QString error() const { return error_; }

 signals:
  /// The file now holds the latest change.
  void written();
  /// A write failed; the change stays waiting so flush() can try again.
  void write_failed(const QString& why);

 private:
  bool write_pending(bool notify);
  bool write_file(const QByteArray& text);

  QString account_;
  QString game_id_;
  QString folder_;
  BodySource pending_;
  QTimer window_;
  QString error_;
};
