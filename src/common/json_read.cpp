/*
 * Reads values out of a JSON tree whose types can't be relied on. The keyed readers look the value
 * up through at(), then hand it to the matching as_ function, which coerces by type; a missing key
 * and an unusable type both end in the caller's default. Numeric text is accepted by the number
 * readers, but not by the truth readers.
 */
#include "common/json_read.h"

#include <cmath>
#include <limits>

namespace jr {
namespace {
// object() and list() return references to these when nothing fits, so callers can iterate at once
// without a null check.
const Json kEmptyObject = Json::object();
const Json kEmptyList = Json::array();

int64_t saturate(double d) {
  if (!std::isfinite(d)) return 0;
  d = std::trunc(d);
  if (d >= 9.2e18) return std::numeric_limits<int64_t>::max();
  if (d <= -9.2e18) return std::numeric_limits<int64_t>::min();
  return static_cast<int64_t>(d);
}

// The whole trimmed text must be a number: " 12.5 " parses, "12px" does not. out is written even
// on failure, so use it only after true.
bool parse_number(const std::string& s, double& out) {
  if (s.empty()) return false;
  bool ok = false;
  out = QString::fromStdString(s).trimmed().toDouble(&ok);
  return ok && std::isfinite(out);
}
}  // namespace

// The pointer leads into j itself and holds only while j lives unchanged.
const Json* at(const Json& j, const std::string& key) {
  if (!j.is_object()) return nullptr;
  auto it = j.find(key);
  return it == j.end() ? nullptr : &*it;
}

QString as_text(const Json& v, const QString& def) {
  if (v.is_string()) return QString::fromStdString(v.get_ref<const std::string&>());
  if (v.is_number_integer() || v.is_number_unsigned()) return QString::fromStdString(v.dump());
  // Seventeen significant digits bring back the same double, at the price of 0.1 reading
  // 0.10000000000000001.
  if (v.is_number_float()) return QString::number(v.get<double>(), 'g', 17);
  if (v.is_boolean()) return v.get<bool>() ? QStringLiteral("true") : QStringLiteral("false");
  return def;
}
QString text(const Json& j, const std::string& key, const QString& def) {
  const Json* v = at(j, key);
  return v ? as_text(*v, def) : def;
}
std::string str(const Json& j, const std::string& key, const std::string& def) {
  const Json* v = at(j, key);
  if (!v) return def;
  if (v->is_string()) return v->get<std::string>();
  // These must stop here, since as_text would give its own empty default instead of def.
  if (v->is_null() || v->is_object() || v->is_array()) return def;
  return as_text(*v).toStdString();
}

int64_t as_whole(const Json& v, int64_t def) {
  if (v.is_number_integer()) return v.get<int64_t>();
  if (v.is_number_unsigned()) {
    uint64_t u = v.get<uint64_t>();
    return u > uint64_t(std::numeric_limits<int64_t>::max()) ? std::numeric_limits<int64_t>::max() : int64_t(u);
  }
  if (v.is_number_float()) {
    double d = v.get<double>();
    // saturate() would turn a non-finite value into 0, hiding the caller's default.
    return std::isfinite(d) ? saturate(d) : def;
  }
  double d;
  if (v.is_string() && parse_number(v.get_ref<const std::string&>(), d)) return saturate(d);
  return def;
}
int64_t whole(const Json& j, const std::string& key, int64_t def) {
  const Json* v = at(j, key);
  return v ? as_whole(*v, def) : def;
}

double as_real(const Json& v, double def) {
  if (v.is_number()) {
    double d = v.get<double>();
    return std::isfinite(d) ? d : def;
  }
  double d;
  if (v.is_string() && parse_number(v.get_ref<const std::string&>(), d)) return d;
  return def;
}
double real(const Json& j, const std::string& key, double def) {
  const Json* v = at(j, key);
  return v ? as_real(*v, def) : def;
}

bool as_truth(const Json& v, bool def) {
  if (v.is_boolean()) return v.get<bool>();
  if (v.is_number()) return v.get<double>() != 0.0;
  return def;
}
bool truth(const Json& j, const std::string& key, bool def) {
  const Json* v = at(j, key);
  return v ? as_truth(*v, def) : def;
}

const Json& object(const Json& j, const std::string& key) {
  const Json* v = at(j, key);
  return v && v->is_object() ? *v : kEmptyObject;
}
const Json& list(const Json& j, const std::string& key) {
  const Json* v = at(j, key);
  return v && v->is_array() ? *v : kEmptyList;
}

}  // namespace jr
