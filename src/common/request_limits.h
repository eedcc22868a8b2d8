#pragma once
// The two rules every request the app makes follows: no redirects, and a limit on the whole request.
class QNetworkReply;
class QNetworkRequest;

/// Makes a redirect an answer of its own (its 3xx status) instead of a second request elsewhere.
void refuse_redirects(QNetworkRequest& req);
/// Aborts reply once ms have passed since now, however steadily its bytes still arrive; an aborted
/// reply finishes with OperationCanceledError, as one that never got an answer.
void limit_request(QNetworkReply* reply, int ms);
