#pragma once
// Keeps the save body of unsaved work on disk, so that a killed app loses at most a couple of
// seconds. The body's text is put together and written on a thread of its own: the UI thread only
// hands over what changed.
#include "zevador_edit/save/recovery_file.h"

#include <QObject>
#include <QThreadPool>
#include <QTimer>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

/// The recovery file of one game for one site and account, in a folder of its own (0700, files 0600).
class RecoveryStore final : public QObject {
  Q_OBJECT

 public:
  /// Builds the save body's JSON text; runs on the writer's thread.
  using TextJob = std::function<std::string()>;
  /// Runs on the UI thread when a write begins: takes (quickly) what the job needs and gives the job.
  using BodySource = std::function<TextJob()>;

  /// Writes are at most this far apart while edits go on.
  static constexpr int INTERVAL_MS = 2000;

  /// The app's folder for recovery files: "recovery" in the per-user data folder.
  static QString default_folder();

  explicit RecoveryStore(recovery::Key key, QString folder = default_folder(), QObject* parent = nullptr);
  /// Writes a change still waiting for its window, as flush() does, and waits for the writer.
  ~RecoveryStore() override;

  /// Shorter windows for tests.
  void set_interval_ms(int ms);
  /// Work of this game kept before files were keyed by site and account (format 1, under the
  /// email as typed) is found too, and moved under the new name when it is read.
  void set_legacy_account(const QString& account_as_typed) { legacy_account_ = account_as_typed; }
  /// The stored revision the work starts from, written with every later write.
  void set_base_revision(std::optional<int64_t> revision) { base_ = revision; }

  /// A change: the body is written when the current window ends (one write per window, the last body wins).
  void note_change(Json body);
  /// As above; source is called on the UI thread when the write begins and must stay valid until then.
  void note_change(BodySource source);

  /// Asked on the UI thread when a write lands: true when the text the job built was behind the
  /// work (a part the writer could not bring up to date), so the body is written again at once.
  void set_behind(std::function<bool()> behind) { behind_ = std::move(behind); }

  /// Runs job on the writer's thread, after the writes already taken and before later ones.
  void on_writer(std::function<void()> job) { writer_.start(std::move(job)); }

  /// Writes a waiting change at once and waits for it, and for a write again of a body that was
  /// behind (closing, quitting). True when nothing waits
  /// or it was written.
  bool flush();

  /// Forgets a waiting change and removes the file, and one of format 1 (the creator chose: a
  /// save landed, or one copy was kept in the version history). A write under way is dropped.
  bool clear();

  /// What opening the game finds.
  struct Loaded {
    enum class Kind { none, found, set_aside } kind = Kind::none;
    recovery::Recovered rec;  ///< found: the work
    QString aside;            ///< set_aside: where the unreadable file now lies
  };
  /// The work in the file. A file that is not whole, or not this key's, is never applied: it is
  /// renamed beside (not deleted) and named in the answer.
  Loaded load();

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
  struct Outcome;
  bool start_write();
  void finish(const std::shared_ptr<Outcome>& o);
  QString set_aside(const QString& file);
  void migrate(const QString& legacy, const recovery::Recovered& rec);

  recovery::Key key_;
  QString folder_;
  QString legacy_account_;
  std::optional<int64_t> base_;
  BodySource pending_;
  BodySource last_;  // the source of the latest write, tried again after a failure
  std::function<bool()> behind_;
  QTimer window_;
  QString error_;
  std::mutex commit_;   // a file is put in place, or removed, one at a time
  std::atomic<uint64_t> epoch_{0};  // advanced by clear(): a write taken before it is not put in place
  std::shared_ptr<Outcome> in_flight_;
  QThreadPool writer_;  // one thread: writes land in the order they were taken; last, so it goes first
};
