#pragma once
// Reading untyped service JSON: every read has a default and coerces, nothing throws.
#include "common/json_parse.h"
#include "common/json_write.h"

#include <QString>
#include <cstdint>
#include <string>

namespace jr {

/// The value at key when j is an object holding it, else nullptr.
const Json* at(const Json& j, const std::string& key);

/// Text of a value: strings as they are, numbers and truth values written out; anything else def.
QString as_text(const Json& v, const QString& def = {});
QString text(const Json& j, const std::string& key, const QString& def = {});
std::string str(const Json& j, const std::string& key, const std::string& def = {});

/// Whole number: numbers with the fraction cut off (saturating), numeric texts parsed; else def.
int64_t as_whole(const Json& v, int64_t def = 0);
int64_t whole(const Json& j, const std::string& key, int64_t def = 0);

/// Real number: numbers, numeric texts; non-finite values give def.
double as_real(const Json& v, double def = 0.0);
double real(const Json& j, const std::string& key, double def = 0.0);

/// Truth value: booleans as they are, numbers non-zero; anything else def (false when missing).
bool as_truth(const Json& v, bool def = false);
bool truth(const Json& j, const std::string& key, bool def = false);

/// The object (or list) at key, or a shared empty one.
const Json& object(const Json& j, const std::string& key);
const Json& list(const Json& j, const std::string& key);

}  // namespace jr
