#include "common/json_read.h"

#include <cmath>
#include <limits>
#include <unordered_map>
#include <vector>

namespace jr {
namespace {
const Json kEmptyObject = Json::object();
const Json kEmptyList = Json::array();

int64_t saturate(double d) {
  if (!std::isfinite(d)) return 0;
  d = std::trunc(d);
  if (d >= 9.2e18) return std::numeric_limits<int64_t>::max();
  if (d <= -9.2e18) return std::numeric_limits<int64_t>::min();
  return static_cast<int64_t>(d);
}

bool parse_number(const std::string& s, double& out) {
  if (s.empty()) return false;
  bool ok = false;
  out = QString::fromStdString(s).trimmed().toDouble(&ok);
  return ok && std::isfinite(out);
}
}  // namespace

const Json* at(const Json& j, const std::string& key) {
  if (!j.is_object()) return nullptr;
  auto it = j.find(key);
  return it == j.end() ? nullptr : &*it;
}

QString as_text(const Json& v, const QString& def) {
  if (v.is_string()) return QString::fromStdString(v.get_ref<const std::string&>());
  if (v.is_number_integer() || v.is_number_unsigned()) return QString::fromStdString(v.dump());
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

namespace {
// Builds the document from parser events. The library's own builder searches an ordered object's
// keys on every insert (quadratic on big objects) and recurses without bound; this one appends,
// finds repeated keys through a hash index once an object grows, and refuses deep nesting.
class Builder {
 public:
  explicit Builder(Json& root) : root_(root) {}

  bool null() { return put(Json(nullptr)); }
  bool boolean(bool v) { return put(Json(v)); }
  bool number_integer(Json::number_integer_t v) { return put(Json(v)); }
  bool number_unsigned(Json::number_unsigned_t v) { return put(Json(v)); }
  bool number_float(Json::number_float_t v, const std::string&) { return put(Json(v)); }
  bool string(std::string& v) { return put(Json(std::move(v))); }
  bool binary(Json::binary_t&) { return false; }
  bool start_object(std::size_t) { return open(Json::object()); }
  bool start_array(std::size_t) { return open(Json::array()); }
  bool end_object() { return close(); }
  bool end_array() { return close(); }
  bool key(std::string& k) {
    key_ = std::move(k);
    return true;
  }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) { return false; }

 private:
  using Entries = std::vector<Json::object_t::value_type>;
  struct Open {
    Json* node;
    // Key hashes to positions, filled once the object passes kScan keys; holds no key copies.
    std::unordered_multimap<size_t, size_t> index;
  };
  static constexpr size_t kScan = 16;

  // The slot of key in an object: the earlier one for a repeated key, which then takes the later value.
  Json& slot(Open& o) {
    Entries& e = o.node->get_ref<Json::object_t&>();
    if (e.size() < kScan) {
      for (auto& kv : e)
        if (kv.first == key_) return kv.second;
    } else {
      const std::hash<std::string> hash;
      if (o.index.empty())
        for (size_t i = 0; i < e.size(); ++i) o.index.emplace(hash(e[i].first), i);
      const size_t h = hash(key_);
      for (auto [it, end] = o.index.equal_range(h); it != end; ++it)
        if (e[it->second].first == key_) return e[it->second].second;
      o.index.emplace(h, e.size());
    }
    e.emplace_back(std::move(key_), Json());
    return e.back().second;
  }

  Json* place(Json&& v) {
    if (stack_.empty()) {
      root_ = std::move(v);
      return &root_;
    }
    Open& o = stack_.back();
    if (o.node->is_array()) {
      auto& a = o.node->get_ref<Json::array_t&>();
      a.push_back(std::move(v));
      return &a.back();
    }
    Json& s = slot(o);
    s = std::move(v);
    return &s;
  }
  bool put(Json&& v) {
    place(std::move(v));
    return true;
  }
  bool open(Json&& v) {
    if (stack_.size() >= size_t(kMaxDepth)) return false;
    stack_.push_back({place(std::move(v)), {}});
    return true;
  }
  bool close() {
    stack_.pop_back();
    return true;
  }

  Json& root_;
  std::vector<Open> stack_;
  std::string key_;
};
}  // namespace

Json parse(const std::string& bytes) {
  Json out;
  Builder b(out);
  if (!Json::sax_parse(bytes, &b)) return Json(Json::value_t::discarded);
  return out;
}
Json parse_object(const std::string& bytes) {
  Json j = parse(bytes);
  return j.is_object() ? j : Json::object();
}

namespace {
// A compact writer several times faster than the library's on large documents (saves of big levels).
bool plain_ascii(const std::string& s) {
  for (unsigned char c : s)
    if (c < 0x20 || c >= 0x80 || c == '"' || c == '\\') return false;
  return true;
}

void write(const Json& j, std::string& out) {
  switch (j.type()) {
    case Json::value_t::object: {
      out += '{';
      bool first = true;
      for (auto it = j.begin(); it != j.end(); ++it) {
        if (!first) out += ',';
        first = false;
        if (plain_ascii(it.key())) {
          out += '"';
          out += it.key();
          out += '"';
        } else {
          out += Json(it.key()).dump(-1, ' ', false, Json::error_handler_t::replace);
        }
        out += ':';
        write(it.value(), out);
      }
      out += '}';
      return;
    }
    case Json::value_t::array: {
      out += '[';
      for (size_t i = 0; i < j.size(); ++i) {
        if (i) out += ',';
        write(j[i], out);
      }
      out += ']';
      return;
    }
    case Json::value_t::string: {
      const std::string& s = j.get_ref<const std::string&>();
      if (plain_ascii(s)) {
        out += '"';
        out += s;
        out += '"';
      } else {
        out += j.dump(-1, ' ', false, Json::error_handler_t::replace);
      }
      return;
    }
    case Json::value_t::null:
      out += "null";
      return;
    case Json::value_t::boolean:
      out += j.get<bool>() ? "true" : "false";
      return;
    case Json::value_t::number_integer:
      out += std::to_string(j.get<int64_t>());
      return;
    case Json::value_t::number_unsigned:
      out += std::to_string(j.get<uint64_t>());
      return;
    default:
      out += j.dump(-1, ' ', false, Json::error_handler_t::replace);
  }
}
}  // namespace

std::string dump(const Json& j) {
  std::string out;
  out.reserve(4096);
  write(j, out);
  return out;
}

}  // namespace jr
