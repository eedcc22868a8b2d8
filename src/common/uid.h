#pragma once
#include <QString>

namespace ids {
/// A short identifier: milliseconds since start then a random 32-bit number, both lower-case hex.
QString _uid();
}  // namespace ids
/// The same identifier form from given parts (for tests).
QString uid_from(qint64 ms_since_start, quint32 random);
/// Milliseconds since the application started (the clock of ids and animations).
qint64 ms_since_start();
