#include "zevador_edit/shelf/texture_jobs.h"

#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <mutex>

#ifdef Q_OS_LINUX
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace {
// Two to four pictures at a time, half the cores: a decode may briefly hold a whole source image
// (64 MB at the largest side), so this bounds the memory in flight as well as the cores taken.
int running_limit() {
  static const int n = std::clamp(QThread::idealThreadCount() / 2, 2, 4);
  return n;
}

// Threads of their own, so that lowering their priority touches no one else's work.
QThreadPool& art_pool() {
  static QThreadPool pool;
  static const bool sized = (pool.setMaxThreadCount(running_limit()), true);
  (void)sized;
  return pool;
}

// A decode must never hold up the window: its thread yields to the user-interface thread. Linux
// keeps one nice value per thread, which QThread's priorities leave alone.
void yield_to_the_window() {
  thread_local bool lowered = false;
  if (lowered) return;
  lowered = true;
#ifdef Q_OS_LINUX
  setpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)), 10);
#else
  QThread::currentThread()->setPriority(QThread::LowPriority);
#endif
}
}  // namespace

// What a worker shares with the jobs' owner: a way back that the owner closes when it goes.
struct TextureJobs::Channel {
  std::mutex mu;
  TextureJobs* owner = nullptr;
  std::atomic<bool> cancel{false};
};

TextureJobs::TextureJobs(QObject* parent) : QObject(parent), channel_(std::make_shared<Channel>()) {
  channel_->owner = this;
}

TextureJobs::~TextureJobs() { drop_all(); }

void TextureJobs::submit(const QString& key, Work work) {
  waiting_.push_back({key, std::move(work)});
  start_next();
}

void TextureJobs::drop_all() {
  waiting_.clear();
  {
    std::lock_guard lock(channel_->mu);
    channel_->owner = nullptr;
    channel_->cancel = true;
  }
  channel_ = std::make_shared<Channel>();
  channel_->owner = this;
  running_ = 0;
}

void TextureJobs::start_next() {
  while (running_ < running_limit() && !waiting_.empty()) {
    Job job = std::move(waiting_.front());
    waiting_.pop_front();
    ++running_;
    std::shared_ptr<Channel> channel = channel_;
    art_pool().start([channel, job = std::move(job)] {
      yield_to_the_window();
      Decoded result = channel->cancel ? Decoded{} : job.work(channel->cancel);
      // Posted under the lock: the owner either sees the result or has already closed the channel.
      std::lock_guard lock(channel->mu);
      if (TextureJobs* owner = channel->owner)
        QMetaObject::invokeMethod(
            owner, [owner, channel, key = job.key, result = std::move(result)] { owner->finished(channel, key, result); },
            Qt::QueuedConnection);
    });
  }
}

void TextureJobs::finished(const std::shared_ptr<Channel>& channel, const QString& key, const Decoded& result) {
  if (channel != channel_) return;  // dropped while it ran
  --running_;
  start_next();
  emit done(key, result);
}
