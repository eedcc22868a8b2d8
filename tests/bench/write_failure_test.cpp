// Both offscreen renderers when their image cannot be written: a nonzero exit with one line, and
// the target as it was (no cut or empty image, no temporary file left).
#include "bench/tool_run.h"
#include "bench_level.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <csignal>
#include <sys/resource.h>

namespace {
struct Tool {
  const char* name;
  QStringList args;  // before the output path
};

// The payload render_level reads, written into dir.
QString level_payload(const QTemporaryDir& dir) {
  const QString path = dir.filePath(QStringLiteral("p.json"));
  QFile f(path);
  if (f.open(QIODevice::WriteOnly)) f.write(QByteArray::fromStdString(jr::dump(bench_level_payload(4))));
  return path;
}

QStringList args_for(const Tool& t, const QTemporaryDir& dir, const QString& out) {
  QStringList a = t.args;
  if (QString::fromLatin1(t.name) == u"render_level") a.prepend(level_payload(dir));
  return a << out;
}

// A target that holds an earlier image ("" when it cannot be made).
QString old_image(const QTemporaryDir& dir) {
  const QString out = dir.filePath(QStringLiteral("x.png"));
  QFile f(out);
  return f.open(QIODevice::WriteOnly) && f.write("old image") == 9 ? out : QString();
}

// Files beyond 4 KiB cannot be written (EFBIG instead of the signal), as on a full disk.
void small_file_limit() {
  std::signal(SIGXFSZ, SIG_IGN);
  const rlimit lim{4096, 4096};
  setrlimit(RLIMIT_FSIZE, &lim);
}

class WriteFailure : public ::testing::TestWithParam<Tool> {};

TEST_P(WriteFailure, KeepsTheOldFileAndSaysSo) {
  QTemporaryDir dir;
  const QString out = old_image(dir);
  ASSERT_FALSE(out.isEmpty());
  const ToolRun r = run_tool(QString::fromLatin1(GetParam().name), args_for(GetParam(), dir, out), small_file_limit);
  EXPECT_NE(r.code, 0);
  EXPECT_EQ(r.err.trimmed().count(u'\n'), 0) << r.err.toStdString();
  QFile f(out);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), QByteArray("old image"));
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).filter(QStringLiteral("x.png")).size(), 1) << "no temporary file is left";
}

TEST_P(WriteFailure, OnAFullDeviceExitsNonzero) {
  QTemporaryDir dir;
  const ToolRun r = run_tool(QString::fromLatin1(GetParam().name), args_for(GetParam(), dir, QStringLiteral("/dev/full")));
  EXPECT_NE(r.code, 0);
  EXPECT_EQ(r.err.trimmed().count(u'\n'), 0) << r.err.toStdString();
}

TEST_P(WriteFailure, AWholeImageReplacesTheOldOne) {
  QTemporaryDir dir;
  const QString out = old_image(dir);
  ASSERT_FALSE(out.isEmpty());
  const ToolRun r = run_tool(QString::fromLatin1(GetParam().name), args_for(GetParam(), dir, out));
  ASSERT_EQ(r.code, 0) << r.err.toStdString();
  EXPECT_FALSE(QImage(out, "PNG").isNull());
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).filter(QStringLiteral("x.png")).size(), 1);
}

INSTANTIATE_TEST_SUITE_P(Table, WriteFailure,
                         ::testing::Values(Tool{"render_level", {}},
                                           Tool{"render_title", {QStringLiteral("emberfall"), QStringLiteral("640x360"), QStringLiteral("1.5")}}),
                         [](const auto& info) { return std::string(info.param.name); });
}  // namespace
