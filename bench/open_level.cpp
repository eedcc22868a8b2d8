// open_level PAYLOAD.json [--frames=K]: the real editor opened on a payload as a game answered by
// the service would be (its text read and parsed, set up, shown in BUILD), then K canvas frames at
// each zoom. Prints how long each step took and the process's memory after it. A large level's
// payload comes from render_level --bench-payload=N.
#include "common/json_read.h"
#include "common/settings.h"
#include "launcher/launcher.h"
#include "zevador_edit/workspace/editor.h"
#include "zevador_edit/workspace/map_view.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {
// Resident and peak resident memory of this process, in MB.
std::pair<double, double> memory_mb() {
  QFile f(QStringLiteral("/proc/self/status"));
  double rss = 0, hwm = 0;
  if (f.open(QIODevice::ReadOnly))
    for (const QByteArray& line : f.readAll().split('\n')) {
      const auto kb = [&] { return line.simplified().split(' ').value(1).toDouble() / 1024; };
      if (line.startsWith("VmRSS:")) rss = kb();
      if (line.startsWith("VmHWM:")) hwm = kb();
    }
  return {rss, hwm};
}

void report(const char* step, double ms) {
  const auto [rss, hwm] = memory_mb();
  std::printf("%-34s %9.1f ms   resident %7.1f MB   peak %7.1f MB\n", step, ms, rss, hwm);
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}
}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const QStringList args = app.arguments().mid(1);
  const int asked = switch_value(args, QStringLiteral("frames")).toInt();
  const int frames = asked > 0 ? std::min(asked, 1000) : 20;
  QFile file(args.value(0));
  if (args.value(0).startsWith(u"--") || !file.open(QIODevice::ReadOnly)) {
    std::fputs("usage: open_level PAYLOAD.json [--frames=K]\n", stderr);
    return 2;
  }
  report("start", 0);
  Launcher launcher(QStringList{QStringLiteral("--smoke-mode=build")});
  launcher.resize(1280, 800);
  launcher.start();
  launcher.show();
  QCoreApplication::processEvents();
  report("launcher shown", 0);

  QElapsedTimer t;
  t.start();
  Json payload = jr::parse_object(file.readAll().toStdString());  // the answer's bytes, as the service client reads them
  report("payload read and parsed", t.nsecsElapsed() / 1e6);
  t.start();
  launcher._open_editor_data(QStringLiteral("bench"), std::move(payload));
  Editor* ed = launcher._editor;
  if (!ed || !ed->map_view) return 1;
  report("editor set up and built", t.nsecsElapsed() / 1e6);
  t.start();
  ed->map_view->repaint();
  report("first canvas frame", t.nsecsElapsed() / 1e6);

  for (double zoom : {0.25, 0.8, 1.8}) {
    ed->model().canvas.zoom = zoom;
    std::vector<double> ms;
    for (int k = 0; k < frames; ++k) {
      t.start();
      ed->map_view->repaint();
      ms.push_back(t.nsecsElapsed() / 1e6);
    }
    char step[64];
    std::snprintf(step, sizeof step, "canvas frame at zoom %.2f (median)", zoom);
    report(step, median(ms));
  }
  return 0;
}
