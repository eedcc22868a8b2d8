/*
 * Runs a program from the build folder to its end and hands back its exit code with the text of
 * both output streams.
 */
#include "bench/tool_run.h"

ToolRun run_tool(const QString& tool, const QStringList& args, const std::function<void()>& child) {
  QProcess p;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.remove(QStringLiteral("QT_QPA_PLATFORM"));  // the tools must pick a platform that works here
  p.setProcessEnvironment(env);
  if (child) p.setChildProcessModifier(child);
  p.start(QStringLiteral(GL_BUILD_DIR "/") + tool, args);
  ToolRun r;
  if (!p.waitForFinished(60000)) {
    p.kill();
    p.waitForFinished();
    r.err = QStringLiteral("timed out");
    return r;
  }
  // exitCode() has a meaning only after a normal exit, so the exit status is asked first.
  r.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -2;
  r.out = QString::fromLocal8Bit(p.readAllStandardOutput());
  r.err = QString::fromLocal8Bit(p.readAllStandardError());
  return r;
}
