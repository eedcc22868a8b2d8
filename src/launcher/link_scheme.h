#pragma once
// Registering the rozodaro link scheme for the current user on Windows, through one PowerShell run.
#include <QString>
#include <QStringList>

/// A program and its arguments; an empty program means nothing is run.
struct SchemeCommand {
  QString program;
  QStringList args;
};

/// Text inside a PowerShell single-quoted string: each single quote doubled.
QString ps_quoted(const QString& s);
/// The PowerShell run that writes the three registry keys for exe_path; nothing to run unless
/// os is "windows" (QSysInfo::productType()) and the path is not empty.
SchemeCommand scheme_command(const QString& os, const QString& exe_path);
