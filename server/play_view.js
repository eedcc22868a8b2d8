// Drawing a level as the editor projects and orders it, only the cells that reach the window.
var BACKDROP = "#121421";
var MARKERS = { player: "#00ff85", enemy: "#ff5f6d", item: "#f0c24b", npc: "#45e3ff", thing: "#a9a393" };

function Projection(p) {
  this.iso = p.iso !== false;
  this.tw = p.tileW; this.th = p.tileH; this.oh = p.objectH;
}
// The anchor of map position (x, y): the top corner of its diamond, or the top left of its square.
Projection.prototype.at = function (x, y) {
  return this.iso ? [(x - y) * this.tw / 2, (x + y) * this.th / 2] : [x * this.tw, y * this.th];
};
// The middle of the cell whose anchor is a.
Projection.prototype.middle = function (a) {
  return this.iso ? [a[0], a[1] + this.th / 2] : [a[0] + this.tw / 2, a[1] + this.th / 2];
};
Projection.prototype.mapMiddle = function (w, h) {
  return this.iso ? [(w - h) * this.tw / 4, (w + h) * this.th / 4] : [w * this.tw / 2, h * this.th / 2];
};
// Ground art fills the diamond and 12 units of side faces below it in the isometric view.
Projection.prototype.groundRect = function (a) {
  return this.iso ? [a[0] - this.tw / 2, a[1], this.tw, this.th + 12] : [a[0], a[1], this.tw, this.th];
};
// Standing art rests on the bottom edge of the cell's ground.
Projection.prototype.standRect = function (a) {
  return this.iso ? [a[0] - this.tw / 2, a[1] + this.th - this.oh + 12, this.tw, this.oh]
    : [a[0], a[1] + this.th - this.oh, this.tw, this.oh];
};

// The cells whose ground or standing art may meet the rectangle v ([left, top, right, bottom] in
// anchor units), row by row: {y0, y1, row(y) -> [x0, x1)}.
Projection.prototype.window = function (v, w, h) {
  var g = this.groundRect([0, 0]), s = this.standRect([0, 0]);
  var ex0 = Math.min(g[0], s[0]), ex1 = Math.max(g[0] + g[2], s[0] + s[2]);
  var ey0 = Math.min(g[1], s[1]), ey1 = Math.max(g[1] + g[3], s[1] + s[3]);
  if (!this.iso) {
    var xa = Math.max(0, Math.ceil((v[0] - ex1) / this.tw)), xb = Math.min(w, Math.floor((v[2] - ex0) / this.tw) + 1);
    return { y0: Math.max(0, Math.ceil((v[1] - ey1) / this.th)), y1: Math.min(h, Math.floor((v[3] - ey0) / this.th) + 1),
             row: function () { return [xa, xb]; } };
  }
  var ulo = Math.ceil((v[0] - ex1) / (this.tw / 2)), uhi = Math.floor((v[2] - ex0) / (this.tw / 2));
  var vlo = Math.ceil((v[1] - ey1) / (this.th / 2)), vhi = Math.floor((v[3] - ey0) / (this.th / 2));
  return { y0: Math.max(0, Math.ceil((vlo - uhi) / 2)), y1: Math.min(h, Math.floor((vhi - ulo) / 2) + 1),
           row: function (y) { return [Math.max(0, ulo + y, vlo - y), Math.min(w, uhi + y + 1, vhi - y + 1)]; } };
};

// Whole device pixels at both edges, so neighbouring tiles meet without seams.
function deviceRect(r, t) {
  var l = Math.round(t.x + r[0] * t.s), tp = Math.round(t.y + r[1] * t.s);
  return [l, tp, Math.round(t.x + (r[0] + r[2]) * t.s) - l, Math.round(t.y + (r[1] + r[3]) * t.s) - tp];
}

// One frame: ground, then objects and characters by depth (objects in row order first, then the
// characters in list order, equal depths keeping that order), as the editor's canvas does.
function drawLevel(ctx, world, pics, size, focus) {
  var pr = world.proj, pal = world.palette, cells = world.cells;
  ctx.setTransform(1, 0, 0, 1, 0, 0);
  ctx.fillStyle = BACKDROP;
  ctx.fillRect(0, 0, size.w, size.h);
  var s = size.scale, t = { s: s, x: size.w / 2 - focus[0] * s, y: size.h / 2 - focus[1] * s };
  var view = [focus[0] - size.w / 2 / s, focus[1] - size.h / 2 / s, focus[0] + size.w / 2 / s, focus[1] + size.h / 2 / s];
  var win = pr.window(view, world.w, world.h), list = [];
  for (var y = win.y0; y < win.y1; y++) {
    var span = win.row(y);
    for (var x = span[0]; x < span[1]; x++) {
      var i = y * world.w + x, a = pr.at(x, y), gi = cells.ground(i);
      if (gi >= 0) pics.get("g" + gi, pal.ground[gi].art).draw(ctx, deviceRect(pr.groundRect(a), t), false);
      var o = cells.object[i];
      if (o !== -2) list.push({ depth: a[1], a: a, pic: o >= 0 ? pics.get("o" + o, pal.objects[o].art) : null, flip: cells.flip[i] === 1 });
    }
  }
  world.actors.forEach(function (e) {
    if (!e.alive) return;
    var a = pr.at(e.px, e.py);
    list.push({ depth: a[1], a: a, pic: pics.get(e.spriteKey, e.sprite), kind: e.kind });
  });
  list.sort(function (l, r) { return l.depth - r.depth; });
  for (var k = 0; k < list.length; k++) drawStanding(ctx, pr, t, view, list[k]);
}

function drawStanding(ctx, pr, t, view, e) {
  var r = pr.standRect(e.a);
  if (r[0] > view[2] || r[1] > view[3] || r[0] + r[2] < view[0] || r[1] + r[3] < view[1] || !e.pic) return;
  var d = deviceRect(r, t);
  if (e.pic.state !== "none" || !e.kind) return e.pic.draw(ctx, d, e.flip);
  // A character without any picture still shows where it stands.
  ctx.fillStyle = MARKERS[e.kind] || MARKERS.thing;
  ctx.beginPath();
  ctx.arc(d[0] + d[2] / 2, d[1] + d[3] - (pr.th / 2 + (pr.iso ? 12 : 0)) * t.s, Math.max(2, pr.th / 3 * t.s), 0, 2 * Math.PI);
  ctx.fill();
}
