// Runs the play page's script against recording stand-ins for the page and its canvas: starts the
// game with Enter, lets the pictures arrive, draws one frame and prints what it drew, in order, as
// JSON ({"draws": [picture source...], "calls": {name: count}}).
// Usage: node play_page_check.js page.html
const fs = require("fs");
const html = fs.readFileSync(process.argv[2], "utf8");
const data = html.match(/<script type="application\/json" id="game-data">([\s\S]*?)<\/script>/)[1];
const code = html.match(/<script nonce="[^"]+">([\s\S]*?)<\/script>/)[1];

const svgPrefix = "data:image/svg+xml;charset=utf-8,";
const source = (src) => (src.startsWith(svgPrefix) ? decodeURIComponent(src.slice(svgPrefix.length)) : src);
let draws = [], calls = {};
const ctx = new Proxy({}, {
  get: (t, k) => (k in t ? t[k] : (...a) => {
    calls[k] = (calls[k] || 0) + 1;
    if (k === "drawImage") draws.push(a[0].from || "");
  }),
  set: (t, k, v) => { t[k] = v; return true; },
});
global.OffscreenCanvas = function () { const c = this; this.getContext = () => ({ drawImage: (img) => { c.from = source(img.src); } }); };
global.Image = function () {};
Object.defineProperty(global.Image.prototype, "src", {
  set(v) { this._src = v; this.naturalWidth = 128; Promise.resolve().then(() => this.onload && this.onload()); },
  get() { return this._src; },
});
const els = {};
const element = (id) => els[id] || (els[id] = { id, hidden: false, textContent: "", addEventListener() {}, blur() {} });
element("game-data").textContent = data;
element("level").getContext = () => ctx;
global.document = { getElementById: element };
const handlers = {};
global.window = { addEventListener: (t, f) => { handlers[t] = f; }, devicePixelRatio: 1 };
Object.assign(global, { innerWidth: 1024, innerHeight: 768 });
let frames = [];
global.requestAnimationFrame = (f) => frames.push(f);
const tick = (now) => { const f = frames; frames = []; f.forEach((g) => g(now)); };

new Function(code)();
handlers.keydown({ key: "Enter", preventDefault() {} });
tick(16);
setTimeout(() => {
  draws = []; calls = {};
  tick(32);
  console.log(JSON.stringify({ draws, calls }));
}, 0);
