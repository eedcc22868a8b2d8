#pragma once
// The application's one entry in the OS credential store (QtKeychain), with our own time limits:
// a store that never answers must not hold up the window.
#include <QString>

namespace cred {

/// What a read of the entry found.
struct Stored {
  bool answered = false;  ///< the store replied in time (with the token or "no entry")
  QString token;
};

/// Reads the entry, running the event loop for at most timeout_ms.
Stored read_token(int timeout_ms);
/// Puts token into the entry, or removes the entry when token is empty; returns at once.
/// Writes run in order. Without a store the token is simply not kept; there is no file fallback.
void write_token(const QString& token);
/// Runs the event loop until every write has been answered or timeout_ms has passed.
bool wait_for_writes(int timeout_ms);
/// The entry's service name: the application's name.
QString service_name();

}  // namespace cred
