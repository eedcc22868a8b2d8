#pragma once
// Runs an offscreen renderer as its own process, as a person would from a shell.
#include <QProcess>
#include <QString>
#include <QStringList>
#include <functional>

struct ToolRun {
  int code = -1;  // -1 timed out, -2 crashed
  QString out, err;
};

/// The tool named (a program in the build folder) with args, QT_QPA_PLATFORM unset so the
/// tool picks its own; child runs in the child process before the tool starts.
ToolRun run_tool(const QString& tool, const QStringList& args, const std::function<void()>& child = {});
