#include "common/request_limits.h"

#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

void refuse_redirects(QNetworkRequest& req) {
  req.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
}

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
