// Art of the level: images by source, each drawn once at the size it is shown and then copied.
var SKINS = ["#f3d0b5", "#d9aa83", "#aa7657", "#744936", "#4b3028"];
var HAIRS = ["#2f211f", "#70452d", "#d8af4a", "#b84e46", "#72509b", "#e8e1d5"];
var OUTFITS = ["#4d78c8", "#57a06c", "#b45688", "#d58a3a", "#7355a8", "#3f8794"];
var FRONT_HAIR = [
  "M42 49Q43 16 65 16Q88 18 87 48Q78 35 67 36Q54 28 42 49Z",
  "M39 52Q38 16 64 14Q91 17 90 58L83 73L78 43Q58 32 43 49L44 73Z",
  "M40 48Q38 23 51 20Q54 10 65 18Q74 9 79 21Q92 22 88 52Q80 37 66 39Q52 31 40 48Z",
  "M41 49Q42 16 66 16Q88 20 87 51Q76 33 63 37Q52 31 41 49Z",
  "M38 55Q37 14 65 12Q93 17 91 61L82 78L78 42Q59 31 43 49L45 79Z",
  "M41 49Q44 22 56 21Q57 8 68 18Q79 8 85 24L86 52Q74 34 62 38Q52 31 41 49Z"
];

function clampIndex(n, last) { return Math.max(0, Math.min(last, n)); }

// The character of a "char:" reference as the editor draws it; "" for any other text.
function characterSvg(ref) {
  var m = /^char:(-?\d+):(-?\d+):(-?\d+):(-?\d+)$/.exec(typeof ref === "string" ? ref : "");
  if (!m) return "";
  var skin = SKINS[clampIndex(+m[1], 4)], hair = HAIRS[clampIndex(+m[2], 5)];
  var outfit = OUTFITS[clampIndex(+m[3], 5)], style = clampIndex(+m[4], 5);
  var back = style === 3 ? '<ellipse cx="89" cy="55" rx="13" ry="22" fill="' + hair + '"/>'
    : style === 4 ? '<path d="M39 54Q38 15 64 12Q92 16 90 67L82 91L45 86Z" fill="' + hair + '"/>' : "";
  return '<svg xmlns="http://www.w3.org/2000/svg" width="128" height="160" viewBox="0 0 128 160">' +
    '<ellipse cx="64" cy="133" rx="27" ry="9" fill="#000000" fill-opacity="0.145"/>' + back +
    '<path d="M45 125L49 92Q64 82 79 92L84 125Z" fill="' + outfit + '"/>' +
    '<path d="M50 94L39 120M78 94L89 120" fill="none" stroke="' + skin + '" stroke-width="10" stroke-linecap="round"/>' +
    '<path d="M55 126L53 137M73 126L75 137" fill="none" stroke="#283044" stroke-width="11" stroke-linecap="round"/>' +
    '<circle cx="64" cy="55" r="25" fill="' + skin + '"/>' +
    '<path d="' + FRONT_HAIR[style] + '" fill="' + hair + '"/>' +
    '<circle cx="55" cy="57" r="2.8" fill="#30272a"/><circle cx="73" cy="57" r="2.8" fill="#30272a"/>' +
    '<path d="M57 68Q64 73 71 68" fill="none" stroke="#9b5f62" stroke-width="2.5" stroke-linecap="round"/>' +
    '<path d="M47 94Q64 85 81 94L76 112L52 112Z" fill="' + outfit + '" fill-opacity="0.88"/></svg>';
}

function svgUrl(svg) { return "data:image/svg+xml;charset=utf-8," + encodeURIComponent(svg); }

// Where a palette entry's or a sprite's picture comes from: only inline data or our own assets.
function artUrl(art) {
  if (!art || typeof art !== "object") return "";
  if (typeof art.svg === "string" && art.svg) return svgUrl(art.svg);
  if (typeof art.char === "string") { var c = characterSvg(art.char); return c ? svgUrl(c) : ""; }
  var u = typeof art.url === "string" ? art.url : "";
  return u.indexOf("data:image/") === 0 || /^\/api\/asset\/[0-9a-f]{32}\/0$/.test(u) ? u : "";
}

var MAX_SIDE = 4096;

// One picture: loading, failed or ready, with copies at the few sizes it is drawn at.
function Picture(url, onReady) {
  this.state = url ? "loading" : "none";
  this.copies = [];
  if (!url) return;
  var self = this, img = new Image();
  img.onload = function () { self.state = img.naturalWidth || img.width ? "ready" : "none"; self.img = img; onReady(); };
  img.onerror = function () { self.state = "none"; onReady(); };
  img.src = url;
}

// A copy at exactly w by h device pixels, so a frame copies pixels instead of redrawing vectors.
Picture.prototype.copy = function (w, h) {
  for (var i = 0; i < this.copies.length; i++) if (this.copies[i].w === w && this.copies[i].h === h) return this.copies[i].c;
  var c = new OffscreenCanvas(w, h), g = c.getContext("2d");
  g.drawImage(this.img, 0, 0, w, h);
  if (this.copies.length >= 6) this.copies.shift();
  this.copies.push({ w: w, h: h, c: c });
  return c;
};

// Draws the picture stretched into the device rectangle r, mirrored within it when flip.
Picture.prototype.draw = function (ctx, r, flip) {
  if (this.state !== "ready" || r[2] <= 0 || r[3] <= 0 || r[2] > MAX_SIDE || r[3] > MAX_SIDE) return;
  var c = this.copy(r[2], r[3]);
  if (!flip) return ctx.drawImage(c, r[0], r[1]);
  ctx.save();
  ctx.translate(2 * r[0] + r[2], 0);
  ctx.scale(-1, 1);
  ctx.drawImage(c, r[0], r[1]);
  ctx.restore();
};

function Pictures(onReady) { this.byKey = new Map(); this.onReady = onReady; }
Pictures.prototype.get = function (key, art) {
  var p = this.byKey.get(key);
  if (!p) { p = new Picture(artUrl(art), this.onReady); this.byKey.set(key, p); }
  return p;
};
