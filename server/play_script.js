(function () {
  "use strict";
  var data = JSON.parse(document.getElementById("level-data").textContent);
  var cv = document.getElementById("level"), note = document.getElementById("note");
  var map = data.map, p = data.palette || {};
  var w = map ? Math.floor(+map.w || 0) : 0, h = map ? Math.floor(+map.h || 0) : 0;
  document.getElementById("start").onclick = function () { cv.scrollIntoView({ behavior: "smooth" }); };
  if (!(w > 0 && h > 0) || w * h > 4194304) {
    note.textContent = map ? "This level is empty." : "No level yet: build one in the Game Launcher.";
    cv.style.display = "none";
    return;
  }
  var iso = (p.projection || "iso") === "iso";
  var tw = +p.tileW || 128, th = +p.tileH || 64, oh = +p.objectH || 160;
  var ground = Array.isArray(map.ground) ? map.ground : [], objects = Array.isArray(map.objects) ? map.objects : [];
  var entities = Array.isArray(map.entities) ? map.entities : [];
  var table = function (t) { return t && typeof t === "object" && !Array.isArray(t) ? t : {}; };
  var gtab = table(p.ground), otab = table(p.objects);
  function source(s) {
    if (typeof s !== "string" || !s) return "";
    if (s.indexOf("t4:") === 0) return "/api/asset/" + encodeURIComponent(s.slice(3)) + "/0";
    if (s.indexOf("data:image/") === 0) return s;
    return "data:image/svg+xml;charset=utf-8," + encodeURIComponent(s);
  }
  var cache = {}, pending = false;
  function image(key, src) {
    if (!(key in cache)) {
      var url = source(src), im = null;
      if (url) { im = new Image(); im.onload = redraw; im.src = url; }
      cache[key] = im;
    }
    var i = cache[key];
    return i && i.complete && i.naturalWidth ? i : null;
  }
  function redraw() { if (!pending) { pending = true; requestAnimationFrame(function () { pending = false; draw(); }); } }
  function at(x, y) { return iso ? [(x - y) * tw / 2, (x + y) * th / 2] : [x * tw, y * th]; }
  var minX = iso ? -h * tw / 2 : 0, maxX = iso ? w * tw / 2 : w * tw;
  var minY = Math.min(0, th - oh + (iso ? 12 : 0)), maxY = iso ? (w + h) * th / 2 + 12 : h * th;
  var scale = Math.min(1, 1100 / (maxX - minX), 2400 / (maxY - minY));
  cv.width = Math.ceil((maxX - minX) * scale);
  cv.height = Math.ceil((maxY - minY) * scale);
  var ctx = cv.getContext("2d");
  function text(v, d) { return typeof v === "string" ? v : d; }
  function diamond(a) {
    ctx.beginPath();
    ctx.moveTo(a[0], a[1]); ctx.lineTo(a[0] + tw / 2, a[1] + th / 2);
    ctx.lineTo(a[0], a[1] + th); ctx.lineTo(a[0] - tw / 2, a[1] + th / 2); ctx.closePath();
  }
  function drawGround(x, y) {
    var id = text(ground[y * w + x], text(p.defaultTile, "grass")), a = at(x, y);
    var im = image("g:" + id, table(gtab[id]).svg);
    if (im) return iso ? ctx.drawImage(im, a[0] - tw / 2, a[1], tw, th + 12) : ctx.drawImage(im, a[0], a[1], tw, th);
    ctx.fillStyle = "#3f6b35";
    if (iso) { diamond(a); ctx.fill(); } else ctx.fillRect(a[0], a[1], tw, th);
  }
  function things() {
    var list = [];
    for (var i = 0; i < w * h; i++) {
      var o = objects[i];
      if (!o || typeof o !== "object" || typeof o.obj !== "string") continue;
      var a = at(i % w, Math.floor(i / w));
      list.push({ depth: a[1], a: a, im: image("o:" + o.obj, table(otab[o.obj]).svg), flip: (+o.rot || 0) % 2 === 1 });
    }
    entities.forEach(function (e) {
      if (!e || typeof e !== "object") return;
      var a = at(+e.x || 0, +e.y || 0), s = text(e.sprite, "");
      var src = s.indexOf("img:") === 0 ? "t4:" + s.slice(4) : "";
      list.push({ depth: a[1], a: a, im: image("s:" + s, src), flip: false, marker: text(e.kind, "npc") });
    });
    return list.sort(function (l, r) { return l.depth - r.depth; });
  }
  function drawThing(t) {
    var x = t.a[0] - (iso ? tw / 2 : 0), y = t.a[1] + th - oh + (iso ? 12 : 0);
    if (t.im) {
      ctx.save();
      if (t.flip) { ctx.translate(2 * x + tw, 0); ctx.scale(-1, 1); }
      ctx.drawImage(t.im, x, y, tw, oh);
      ctx.restore();
    } else if (t.marker) {
      ctx.fillStyle = t.marker === "player" ? "#00ff85" : "#f0c24b";
      ctx.beginPath(); ctx.arc(x + tw / 2, y + oh - th / 2 - 18, th / 3, 0, 2 * Math.PI); ctx.fill();
    }
  }
  function draw() {
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.fillStyle = "#12141f";
    ctx.fillRect(0, 0, cv.width, cv.height);
    ctx.setTransform(scale, 0, 0, scale, -minX * scale, -minY * scale);
    for (var y = 0; y < h; y++) for (var x = 0; x < w; x++) drawGround(x, y);
    things().forEach(drawThing);
  }
  draw();
})();
