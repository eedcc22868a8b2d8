// The scheme registration's PowerShell run, compared whole with the exact script and arguments
// it must be: three keys, four values, every string single-quoted, no double quote anywhere.
#include "launcher/link_scheme.h"

#include <gtest/gtest.h>

#include <QSysInfo>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {
// The script for a path already written as inside a single-quoted string (quotes doubled).
QString expected_script(const QString& quoted_path) {
  const QString open = QStringLiteral("$k=[Microsoft.Win32.Registry]::CurrentUser.CreateSubKey('Software\\Classes\\rozodaro");
  QString s = QStringLiteral("$q=[char]34;") +
              open + QStringLiteral("');$k.SetValue('','URL:RO Zodaro Launcher');$k.SetValue('URL Protocol','');$k.Close();") +
              open + QStringLiteral("\\DefaultIcon');$k.SetValue('','PATH,0');$k.Close();") +
              open + QStringLiteral("\\shell\\open\\command');$k.SetValue('',$q+'PATH'+$q+' '+$q+'%1'+$q);$k.Close()");
  return s.replace(QStringLiteral("PATH"), quoted_path);
}

struct PathCase {
  const char* name;
  const char* exe;
  const char* in_script;  // the registered path as the script spells it
};
class SchemeTest : public ::testing::TestWithParam<PathCase> {};

TEST_P(SchemeTest, RunsPowerShellWithTheExactScript) {
  const SchemeCommand cmd = scheme_command(QStringLiteral("windows"), QString::fromUtf8(GetParam().exe));
  EXPECT_EQ(cmd.program, u"powershell.exe");
  const QStringList expected{"-NoProfile", "-NonInteractive", "-WindowStyle", "Hidden", "-Command",
                             expected_script(QString::fromUtf8(GetParam().in_script))};
  EXPECT_EQ(cmd.args, expected);
  EXPECT_FALSE(cmd.args.value(5).contains(u'"'));
}

INSTANTIATE_TEST_SUITE_P(Table, SchemeTest, ::testing::Values(
    PathCase{"backslashes", "C:\\Games\\Launcher\\game-launcher.exe", "C:\\Games\\Launcher\\game-launcher.exe"},
    PathCase{"forward_slashes", "C:/Program Files/RO Zodaro/game-launcher.exe",
             "C:\\Program Files\\RO Zodaro\\game-launcher.exe"},
    PathCase{"apostrophe", "C:/Users/O'Neil/apps/game-launcher.exe", "C:\\Users\\O''Neil\\apps\\game-launcher.exe"},
    PathCase{"two_apostrophes", "C:/Users/it''s/a'b.exe", "C:\\Users\\it''''s\\a''b.exe"},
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
