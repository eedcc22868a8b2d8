#pragma once
// Decoding art on worker threads, a few pictures at a time (two to four), each result handed back on the thread
// that owns the jobs. Closing (destroying) the jobs stops what runs and drops what waits.
#include "zevador_edit/shelf/texture_decode.h"

#include <QObject>
#include <QString>

#include <deque>
#include <functional>
#include <memory>

class TextureJobs final : public QObject {
  Q_OBJECT

 public:
  /// One decode: runs on a worker; cancel is set when its result is no longer wanted.
  using Work = std::function<Decoded(const std::atomic<bool>& cancel)>;

  explicit TextureJobs(QObject* parent = nullptr);
  ~TextureJobs() override;

  /// Queues work for key; done(key, …) follows on this object's thread unless dropped first.
  void submit(const QString& key, Work work);
  /// Drops every waiting job and cancels the running ones: none of them reports.
  void drop_all();
  /// Jobs waiting or running.
  int active() const { return int(waiting_.size()) + running_; }

 signals:
  /// A job's result, on this object's thread.
  void done(const QString& key, const Decoded& result);

 private:
  struct Channel;
  struct Job {
    QString key;
    Work work;
  };
  void start_next();
  void finished(const std::shared_ptr<Channel>& channel, const QString& key, const Decoded& result);

  std::shared_ptr<Channel> channel_;  // replaced by drop_all, so older jobs cannot report
  std::deque<Job> waiting_;
  int running_ = 0;
};
