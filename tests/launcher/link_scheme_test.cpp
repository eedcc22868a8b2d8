// The scheme registration's PowerShell run, read back by a small evaluator of the script's
// single-quoted strings, so the registry values it would write are checked exactly.
#include "launcher/link_scheme.h"

#include <gtest/gtest.h>

#include <QSysInfo>

#include <map>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {
// key -> value name -> data, as the script's statements would leave them.
using Registry = std::map<QString, std::map<QString, QString>>;

// Reads one single-quoted string at s[i] (i on the opening quote); advances i past it.
QString quoted(const QString& s, qsizetype& i) {
  QString out;
  for (++i; i < s.size(); ++i) {
    if (s[i] != u'\'') { out += s[i]; continue; }
    if (i + 1 < s.size() && s[i + 1] == u'\'') { out += u'\''; ++i; continue; }
    ++i;
    return out;
  }
  ADD_FAILURE() << "unterminated string";
  return out;
}

// An expression of '...' pieces and $q joined by +.
QString expression(const QString& e) {
  QString out;
  for (qsizetype i = 0; i < e.size();) {
    if (e[i] == u'\'') out += quoted(e, i);
    else if (e.mid(i, 2) == u"$q") { out += u'"'; i += 2; }
    else if (e[i] == u'+' || e[i] == u',') ++i;
    else { ADD_FAILURE() << "unexpected " << e.mid(i).toStdString(); break; }
  }
  return out;
}

// Statements end at ';' outside single-quoted strings.
QStringList statements(const QString& script) {
  QStringList out{QString()};
  bool in_string = false;
  for (QChar c : script) {
    if (c == u'\'') in_string = !in_string;
    if (c == u';' && !in_string) out.append(QString());
    else out.last() += c;
  }
  EXPECT_FALSE(in_string);
  return out;
}

Registry run_script(const QString& script) {
  Registry reg;
  QString key;
  const QString create = QStringLiteral("$k=[Microsoft.Win32.Registry]::CurrentUser.CreateSubKey(");
  const QString set = QStringLiteral("$k.SetValue(");
  for (const QString& st : statements(script)) {
    if (st == u"$q=[char]34" || st == u"$k.Close()") continue;
    if (st.startsWith(create) && st.endsWith(u')')) {
      qsizetype i = create.size();
      key = quoted(st, i);
    } else if (st.startsWith(set) && st.endsWith(u')')) {
      const QString inner = st.mid(set.size(), st.size() - set.size() - 1);
      qsizetype i = 0;
      const QString name = quoted(inner, i);
      EXPECT_EQ(inner[i], u',');
      reg[key][name] = expression(inner.mid(i + 1));
    } else {
      ADD_FAILURE() << "unknown statement: " << st.toStdString();
    }
  }
  return reg;
}

struct PathCase {
  const char* name;
  const char* exe;
  const char* registered;
};
class SchemeTest : public ::testing::TestWithParam<PathCase> {};

TEST_P(SchemeTest, WritesTheThreeKeysWithThePathAsIs) {
  const SchemeCommand cmd = scheme_command(QStringLiteral("windows"), QString::fromUtf8(GetParam().exe));
  ASSERT_EQ(cmd.program, u"powershell.exe");
  ASSERT_EQ(cmd.args.size(), 6);
  EXPECT_EQ(cmd.args.mid(0, 5), (QStringList{"-NoProfile", "-NonInteractive", "-WindowStyle", "Hidden", "-Command"}));
  const QString script = cmd.args[5];
  EXPECT_FALSE(script.contains(u'"'));
  const QString path = QString::fromUtf8(GetParam().registered);
  const Registry expected = {
      {"Software\\Classes\\rozodaro", {{"", "URL:RO Zodaro Launcher"}, {"URL Protocol", ""}}},
      {"Software\\Classes\\rozodaro\\DefaultIcon", {{"", path + ",0"}}},
      {"Software\\Classes\\rozodaro\\shell\\open\\command", {{"", u'"' + path + "\" \"%1\""}}}};
  EXPECT_EQ(run_script(script), expected);
}

INSTANTIATE_TEST_SUITE_P(Table, SchemeTest, ::testing::Values(
    PathCase{"backslashes", "C:\\Games\\Launcher\\game-launcher.exe", "C:\\Games\\Launcher\\game-launcher.exe"},
    PathCase{"forward_slashes", "C:/Program Files/RO Zodaro/game-launcher.exe",
             "C:\\Program Files\\RO Zodaro\\game-launcher.exe"},
    PathCase{"apostrophe", "C:/Users/O'Neil/apps/game-launcher.exe", "C:\\Users\\O'Neil\\apps\\game-launcher.exe"},
    PathCase{"two_apostrophes", "C:/Users/it''s/a'b.exe", "C:\\Users\\it''s\\a'b.exe"},
    PathCase{"semicolon_and_dollar", "D:/a;b/$env/x.exe", "D:\\a;b\\$env\\x.exe"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Scheme, ApostropheIsDoubledInsideTheScript) {
  const QString script = scheme_command(QStringLiteral("windows"), QStringLiteral("C:/Users/O'Neil/g.exe")).args.value(5);
  EXPECT_TRUE(script.contains(QStringLiteral("'C:\\Users\\O''Neil\\g.exe,0'")));
  EXPECT_TRUE(script.contains(QStringLiteral("$q+'C:\\Users\\O''Neil\\g.exe'+$q+' '+$q+'%1'+$q")));
}

TEST(Scheme, NothingRunsOffWindowsOrWithoutAPath) {
  EXPECT_TRUE(scheme_command(QStringLiteral("debian"), QStringLiteral("/usr/bin/game-launcher")).program.isEmpty());
  EXPECT_TRUE(scheme_command(QStringLiteral("macos"), QStringLiteral("/Applications/x")).program.isEmpty());
  EXPECT_TRUE(scheme_command(QStringLiteral("windows"), QString()).program.isEmpty());
  // This machine is not Windows: what _register_protocol would run is nothing.
  EXPECT_TRUE(scheme_command(QSysInfo::productType(), QStringLiteral("/x")).program.isEmpty());
}

}  // namespace
