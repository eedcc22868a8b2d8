#include "common/request_limits.h"

#include <QNetworkReply>
#include <QNetworkRequest>
#include <QString>
#include <QSysInfo>
#include <QTimer>

#include <algorithm>

namespace {
// The reply's own buffer is kept small: bytes wait in the socket until they are taken and counted.
constexpr qint64 kReadBuffer = qint64(256) << 10;
}  // namespace

void refuse_redirects(QNetworkRequest& req) {
  req.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
}

void ask_plain_answer(QNetworkRequest& req) {
  req.setRawHeader("Accept-Encoding", "identity");
}

QString client_name() {
  // The host name is the machine's own; only plain characters of a bounded length go into a header.
  static const QString name = [] {
    QString host;
    for (const QChar c : QSysInfo::machineHostName().left(64))
      if (c.unicode() > 0x20 && c.unicode() < 0x7f && c != u'(' && c != u')') host += c;
    if (host.isEmpty()) host = QStringLiteral("unknown host");
    return QStringLiteral("Game Launcher/" APP_VERSION " (") + host + QLatin1Char(')');
  }();
  return name;
}

void name_client(QNetworkRequest& req) { req.setHeader(QNetworkRequest::UserAgentHeader, client_name()); }

void limit_request(QNetworkReply* reply, int ms) {
  if (!reply) return;
  // A transfer time-out restarts with every byte, so a trickling answer would never end: this
  // timer does not. As the reply's child it goes with it.
  auto* deadline = new QTimer(reply);
  deadline->setSingleShot(true);
  QObject::connect(deadline, &QTimer::timeout, reply, &QNetworkReply::abort);
  QObject::connect(reply, &QNetworkReply::finished, deadline, &QTimer::stop);
  deadline->start(ms);
}

qint64 answer_cap(const QString& method, const QString& path) {
  if (method != u"GET") return SMALL_ANSWER_MAX;
  const QStringView route = QStringView(path).left(path.indexOf(u'?') < 0 ? path.size() : path.indexOf(u'?'));
  if (route.startsWith(u"/editor/")) return GAME_ANSWER_MAX;
  if (route == u"/projects" || route == u"/shop") return LIST_ANSWER_MAX;
  return SMALL_ANSWER_MAX;
}

AnswerCap::AnswerCap(QNetworkReply* reply, qint64 max_bytes) : QObject(reply), reply_(reply), max_(max_bytes) {
  reply->setReadBufferSize(kReadBuffer);
  connect(reply, &QNetworkReply::metaDataChanged, this, [this] {
    bool known = false;
    const qint64 announced = reply_->header(QNetworkRequest::ContentLengthHeader).toLongLong(&known);
    if (known && announced > max_) {
      over_ = true;
      reply_->abort();
    }
  });
  connect(reply, &QNetworkReply::readyRead, this, &AnswerCap::pull);
}

void AnswerCap::pull() {
  if (over_) return;
  const qint64 room = max_ - body_.size();
  // One byte past the cap is enough to know the answer is too long.
  body_ += reply_->read(std::min(reply_->bytesAvailable(), room + 1));
  if (body_.size() > max_) {
    over_ = true;
    body_.clear();
    body_.squeeze();
    reply_->abort();
  }
}

QByteArray AnswerCap::take() {
  pull();
  if (over_) return {};
  return std::move(body_);
}
