// Runs the play-test page's script against a recording canvas; prints what it drew as JSON.
// Usage: node play_page_check.js page.html
const fs = require("fs");
const html = fs.readFileSync(process.argv[2], "utf8");
const data = html.match(/<script type="application\/json" id="level-data">([\s\S]*?)<\/script>/)[1];
const code = html.match(/<script nonce="[^"]+">([\s\S]*?)<\/script>/)[1];
const calls = {};
const ctx = new Proxy({}, {
  get: (t, k) => (k in t ? t[k] : (...a) => { calls[k] = (calls[k] || 0) + 1; }),
  set: (t, k, v) => { t[k] = v; return true; },
});
const canvas = { style: {}, getContext: () => ctx, scrollIntoView() {} };
const els = { "level-data": { textContent: data }, level: canvas, note: {}, start: {} };
global.document = { getElementById: (id) => els[id] };
global.requestAnimationFrame = (f) => f();
global.Image = function () { this.complete = true; this.naturalWidth = 8; };
new Function(code)();
console.log(JSON.stringify({ width: canvas.width, height: canvas.height, note: els.note.textContent || "", calls }));
