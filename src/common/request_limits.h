#pragma once
// The rules every request the app makes follows: no redirects, a limit on the whole request, and
// an answer no larger than its call needs, read as it arrives.
#include <QObject>
#include <QtGlobal>

class QNetworkReply;
class QNetworkRequest;
class QString;

/// An editor payload with its levels, presets and art.
constexpr qint64 GAME_ANSWER_MAX = qint64(32) << 20;
/// The game list, a store shelf.
constexpr qint64 LIST_ANSWER_MAX = qint64(4) << 20;
/// One image from the site.
constexpr qint64 IMAGE_ANSWER_MAX = qint64(16) << 20;
/// Every other call: tokens, coins, a purchase, a save or generation outcome.
constexpr qint64 SMALL_ANSWER_MAX = qint64(1) << 20;

/// Makes a redirect an answer of its own (its 3xx status) instead of a second request elsewhere.
void refuse_redirects(QNetworkRequest& req);
/// Asks for the answer as it is, not compressed: Qt 6.4 cuts some gzip answers (4 to 8 MiB
/// unpacked) to 4 MiB without an error, and a packed answer is counted against its cap only
/// after it has been unpacked.
void ask_plain_answer(QNetworkRequest& req);
/// The app as it names itself to the service: "Game Launcher/1.5.2 (<host name>)", so a game's
/// version history can say which device saved each version.
QString client_name();
/// Sends client_name() as the request's User-Agent.
void name_client(QNetworkRequest& req);
/// Aborts reply once ms have passed since now, however steadily its bytes still arrive; an aborted
/// reply finishes with OperationCanceledError, as one that never got an answer.
void limit_request(QNetworkReply* reply, int ms);
/// The largest answer a service call may get: method and path below GAPI (a query allowed).
qint64 answer_cap(const QString& method, const QString& path);

/// Reads a reply's body while it arrives, up to a cap: an announced length past the cap, or a body
/// growing past it, aborts the reply at once (OperationCanceledError), so it is never held whole.
/// A child of the reply.
class AnswerCap final : public QObject {
 public:
  /// Watches reply from now on; call before the event loop runs again.
  AnswerCap(QNetworkReply* reply, qint64 max_bytes);
  /// Whether the answer was refused for its size.
  bool over() const { return over_; }
  /// The whole body once the reply has finished (what is still buffered is read first); empty when over.
  QByteArray take();

 private:
  void pull();

  QNetworkReply* reply_;
  qint64 max_;
  QByteArray body_;
  bool over_ = false;
};
