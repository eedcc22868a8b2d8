// Frame rate of the play page on a 64 x 64 level in headless Chromium, while the hero walks and
// enemies patrol. Not a test: prints the figures. Usage: play_page_fps [seconds] [cpu slowdown]
#include "browser/chromium.h"
#include "support/service_fixture.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QTest>

#include <cstdio>

namespace {
// Script and main-thread task seconds the page has used so far.
std::pair<double, double> busy(Chromium& b) {
  // Both figures are running totals, so one reading means little by itself; main takes one before
  // and one after the walk and subtracts. A metric that is absent from the reply stays 0.
  double script = 0, task = 0;
  const Json metrics = b.cdp("Performance.getMetrics", Json::object());
  for (const Json& m : jr::list(metrics, "metrics")) {
    if (jr::str(m, "name") == "ScriptDuration") script = jr::real(m, "value");
    if (jr::str(m, "name") == "TaskDuration") task = jr::real(m, "value");
  }
  return {script, task};
}

// Builds the level as row-major arrays of 64 * 64 cells, so cell (x, y) sits at index y * 64 + x.
// Object ids come from the palette the service returned, so the level uses only ids listed there.
Json level(const Json& palette) {
  const std::string ground = jr::str(palette, "defaultTile", "grass");
  std::vector<std::string> ids;
  for (const auto& [id, o] : jr::object(palette, "objects").items()) ids.push_back(id);
  Json objects(64 * 64, nullptr), entities = Json::array();
  // Every eighth cell gets an object, cycling through the ids: i = 8 takes the second id (if there
  // is more than one) with rot 2.
  for (int i = 0; i < 64 * 64; i += 8) objects[size_t(i)] = {{"obj", ids[size_t(i / 8) % ids.size()]}, {"rot", i % 3}};
  // Must follow the loop above, which has just put objects at 64, 72 and so on in this row.
  for (int x = 0; x < 64; ++x) objects[size_t(64 + x)] = nullptr;  // the hero's way along row 1
  entities.push_back({{"kind", "player"}, {"sprite", "char:1:2:3:4"}, {"x", 2}, {"y", 1}, {"speed", 3}});
  // Even k gives an npc, odd k an enemy. Each has its own row, from 3 to 42, so none starts on the
  // hero's row; x runs from 4 to 53 in steps of 7.
  for (int k = 0; k < 40; ++k)
    entities.push_back({{"kind", k % 2 ? "enemy" : "npc"}, {"behaviour", "patrol"}, {"speed", 2}, {"damage", 0},
                        {"sprite", "char:" + std::to_string(k % 5) + ":1:2:" + std::to_string(k % 6)},
                        {"x", 4 + (k * 7) % 56}, {"y", 3 + k}, {"dialogue", {"Hello!"}}});
  return {{"id", "big"}, {"name", "Sixty-four"}, {"w", 64}, {"h", 64},
          {"ground", Json(std::vector<std::string>(64 * 64, ground))}, {"objects", objects}, {"entities", entities}};
}
}  // namespace

int main(int argc, char** argv) {
  // Has to be set before the application object is built, since Qt picks its platform plugin
  // there.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const int seconds = argc > 1 ? atoi(argv[1]) : 4, slowdown = argc > 2 ? atoi(argv[2]) : 1;
  ServiceFixture svc;
  if (!svc.ok() || !svc.add_user("fps@example.com", "secret")) return std::fprintf(stderr, "no service\n"), 1;
  const std::string token = svc.login("fps@example.com", "secret");
  const std::string game = jr::str(jr::list(svc.call("GET", "/api/projects", {}, token).body, "projects")[0], "id");
  const Json palette = jr::object(svc.call("GET", "/api/editor/" + game, {}, token).body, "palette");
  const Json def = {{"title", "Frames"}, {"maps", {level(palette)}}};
  if (svc.call("PUT", "/api/projects/" + game, {{"name", "Frames"}, {"def", def}}, token).status != 200) return 1;
  Chromium b({1280, 860});
  if (!b.ok()) return std::fprintf(stderr, "%s\n", qPrintable(b.why())), 1;
  b.open(svc.site() + QStringLiteral("/play/") + QString::fromStdString(game));
  b.press(kEnter);
  QTest::qWait(1000);  // pictures arrive
  // Throttled only after the page has had its second to load, so loading runs at full speed.
  if (slowdown > 1) b.cdp("Emulation.setCPUThrottlingRate", {{"rate", slowdown}});
  // Each animation frame appends its timestamp and asks for the next one, so the list keeps
  // growing until it is read back below.
  b.run(QStringLiteral("window.__t = []; (function f(t) { window.__t.push(t); requestAnimationFrame(f); })(performance.now());"));
  b.cdp("Performance.enable", Json::object());
  const auto before = busy(b);
  b.press(kRight, seconds * 1000);
  const auto after = busy(b);
  // n timestamps give n - 1 intervals. The comparator is needed because a plain sort compares
  // numbers as text. With 240 intervals the median is d[120], p99 is d[237] and the maximum
  // d[239].
  const Json r = b.run(QStringLiteral(
      "var t = window.__t, d = []; for (var i = 1; i < t.length; i++) d.push(t[i] - t[i - 1]); d.sort(function (a, b) { return a - b; });"
      "return [t.length - 1, (t[t.length - 1] - t[0]) / 1000, d[d.length >> 1], d[Math.floor(d.length * 0.99)], d[d.length - 1],"
      " innerWidth, innerHeight, document.getElementById('cell').textContent];"));
  const double frames = jr::as_real(r[0], 1);
  // Seconds become milliseconds per frame: 1.2 s of script over 240 frames prints 5.00 ms.
  std::printf("main thread per frame: script %.2f ms, all tasks %.2f ms\n", (after.first - before.first) * 1000 / frames,
              (after.second - before.second) * 1000 / frames);
  std::printf("slowdown %dx, viewport %sx%s: %s frames in %.2f s = %.1f fps; interval median %.1f ms, p99 %.1f ms, max %.1f ms; %s\n",
              slowdown, jr::as_text(r[5]).toUtf8().constData(), jr::as_text(r[6]).toUtf8().constData(),
              jr::as_text(r[0]).toUtf8().constData(), jr::as_real(r[1]), jr::as_real(r[0]) / jr::as_real(r[1], 1),
              jr::as_real(r[2]), jr::as_real(r[3]), jr::as_real(r[4]), jr::as_text(r[7]).toUtf8().constData());
  return 0;
}
