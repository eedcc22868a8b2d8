/*
 * Registers a link scheme by building one PowerShell script that creates three registry keys under
 * the current user, then running it. scheme_command only computes the program and arguments from
 * the system name and the executable path, so the Launcher method is left with starting the result
 * and waiting for it.
 */
#include "launcher/link_scheme.h"

#include "launcher/launcher.h"

#include <QCoreApplication>
#include <QProcess>
#include <QSysInfo>

namespace {
// A hung PowerShell must not hold start-up forever.
constexpr int kPowerShellWaitMs = 15000;

// Each entry of sets is pasted in as the argument text of SetValue, so it must already be a quoted
// name and value pair. An empty name writes the key's default value.
QString key_statements(const QString& key, const QStringList& sets) {
  QString s = QStringLiteral("$k=[Microsoft.Win32.Registry]::CurrentUser.CreateSubKey('") + key + QStringLiteral("');");
  for (const QString& set : sets) s += QStringLiteral("$k.SetValue(") + set + QStringLiteral(");");
  return s + QStringLiteral("$k.Close()");
}

// No double quote may appear in the script: $q is made from character 34 and joined on.
QString script(const QString& path) {
  const QString base = QStringLiteral("Software\\Classes\\rozodaro");
  const QString exe = ps_quoted(path);
  // For C:\My Apps\z.exe the open command becomes "C:\My Apps\z.exe" "%1": the quotes keep a path
  // with spaces whole and the link a single argument.
  return QStringLiteral("$q=[char]34;") +
         key_statements(base, {QStringLiteral("'','URL:RO Zodaro Launcher'"), QStringLiteral("'URL Protocol',''")}) + u';' +
         key_statements(base + QStringLiteral("\\DefaultIcon"), {QStringLiteral("'','") + ps_quoted(path + QStringLiteral(",0")) + u'\''}) +
         u';' +
         key_statements(base + QStringLiteral("\\shell\\open\\command"),
                        {QStringLiteral("'',$q+'") + exe + QStringLiteral("'+$q+' '+$q+'%1'+$q")});
}
}  // namespace

QString ps_quoted(const QString& s) {
  QString out = s;
  return out.replace(u'\'', QStringLiteral("''"));
}

SchemeCommand scheme_command(const QString& os, const QString& exe_path) {
  QString path = exe_path;
  // applicationFilePath() uses forward slashes, also on Windows.
  path.replace(u'/', u'\\');
  if (os != u"windows" || path.isEmpty()) return {};
  return {QStringLiteral("powershell.exe"),
          {QStringLiteral("-NoProfile"), QStringLiteral("-NonInteractive"), QStringLiteral("-WindowStyle"),
           QStringLiteral("Hidden"), QStringLiteral("-Command"), script(path)}};
}

void Launcher::_register_protocol() {
  const SchemeCommand cmd = scheme_command(QSysInfo::productType(), QCoreApplication::applicationFilePath());
  if (cmd.program.isEmpty()) return;
  QProcess ps;
  ps.start(cmd.program, cmd.args);
  // This blocks the caller. After a kill, the second wait lets the process end before ps is
  // destroyed.
  if (!ps.waitForFinished(kPowerShellWaitMs)) ps.kill();
  ps.waitForFinished(1000);
}
