// The page's game: the title screen, then the levels with the keys, the view and the corner texts.
// Everything shown of the game goes through textContent or the canvas: no markup is made from it.
var ZOOM = 1;  // CSS pixels per map unit
var KEYS = { arrowup: [0, -1], w: [0, -1], arrowdown: [0, 1], s: [0, 1], arrowleft: [-1, 0], a: [-1, 0],
             arrowright: [1, 0], d: [1, 0] };
var QUEUE_MAX = 3;

var el = function (id) { return document.getElementById(id); };
// Writes only a changed text: the corner is refreshed every frame and the page need not be.
function put(id, text) { var e = el(id); if (e.textContent !== text) e.textContent = text; }
var data = JSON.parse(el("game-data").textContent);
var levels = list(data.levels);
var cv = el("level"), ctx = cv.getContext("2d");
var state = { world: null, index: 0, entryCoins: 0, dirty: true, playing: false, held: [], queue: [], toastAt: 0 };
var pics = new Pictures(function () { state.dirty = true; });
var hooks = {
  say: function (t) { el("toast").textContent = t; el("toast").hidden = false; state.toastAt = performance.now(); },
  changed: function () { showCorner(); },
  fell: function () { state.fell = true; }
};

function showCorner() {
  var w = state.world, h = w && w.hero;
  put("hp", h ? "HP " + Math.max(0, h.hp) + " / " + h.maxHp : "HP -");
  put("coins", "Coins " + (w ? w.coins : 0));
  // The cell the hero stands on: a step shows once it has arrived.
  if (!h || !h.moving) put("cell", h ? "Cell " + h.cx + ", " + h.cy : "");
}

function showTalk() {
  var w = state.world, who = w && w.talking;
  el("talk").hidden = !who;
  if (!who) return;
  el("talk-name").textContent = who.name;
  el("talk-line").textContent = who.lines[w.lineAt];
}

function note(w) {
  if (!levels.length) return "No level yet: build one in the Game Launcher.";
  if (!w.playable()) return w.large ? "This level is too large to play here." : "This level is empty.";
  return w.hero ? "" : "This level has no hero yet: place one in the Game Launcher.";
}

function enter(index, coins) {
  state.index = levels.length ? (index % levels.length + levels.length) % levels.length : 0;
  state.entryCoins = coins;
  state.world = new World(data, state.index, coins, hooks);
  state.queue = []; state.fell = false; state.dirty = true;
  el("note").textContent = note(state.world);
  el("level-name").textContent = levels.length ? "Level " + (state.index + 1) + " of " + levels.length + " · " + state.world.name : "";
  el("next").hidden = levels.length < 2;
  showCorner(); showTalk();
}

function resize() {
  var dpr = window.devicePixelRatio || 1;
  cv.width = Math.max(1, Math.round(innerWidth * dpr));
  cv.height = Math.max(1, Math.round(innerHeight * dpr));
  state.size = { w: cv.width, h: cv.height, scale: ZOOM * dpr };
  state.dirty = true;
}

function focus(w) {
  var pr = w.proj;
  return w.hero ? pr.middle(pr.at(w.hero.px, w.hero.py)) : pr.mapMiddle(w.w, w.h);
}

// The next step: a tapped key first, else the key held down last.
function walk(now) {
  var w = state.world;
  if (!w.hero || w.hero.moving) return;
  var d = state.queue.shift() || state.held[state.held.length - 1];
  if (d) w.heroStep(KEYS[d][0], KEYS[d][1], now);
}

function frame(now) {
  var w = state.world;
  if (w.playable()) {
    walk(now);
    if (w.update(now)) state.dirty = true;
    if (w.leaveTalk()) showTalk();
    if (w.hero) showCorner();
    if (state.fell) { enter(state.index, state.entryCoins); hooks.say("Out of hp: the level starts again."); }
    if (state.dirty) { state.dirty = false; drawLevel(ctx, state.world, pics, state.size, focus(state.world)); }
  } else if (state.dirty) {
    state.dirty = false;
    ctx.fillStyle = BACKDROP;
    ctx.fillRect(0, 0, cv.width, cv.height);
  }
  if (state.toastAt && now - state.toastAt > 2500) { el("toast").hidden = true; state.toastAt = 0; }
  requestAnimationFrame(frame);
}

function begin() {
  if (state.playing) return;
  state.playing = true;
  el("title").hidden = true;
  el("play").hidden = false;
  resize();
  enter(data.start, 0);
  requestAnimationFrame(frame);
}

function keyName(e) { return typeof e.key === "string" ? e.key.toLowerCase() : ""; }

function onKey(e) {
  if (e.ctrlKey || e.altKey || e.metaKey) return;
  var k = keyName(e);
  if (!state.playing) {
    if (k === "enter" || k === " ") { e.preventDefault(); begin(); }
    return;
  }
  if (KEYS[k]) {
    e.preventDefault();
    if (e.repeat) return;
    state.held = state.held.filter(function (h) { return h !== k; }).concat([k]);
    if (state.queue.length < QUEUE_MAX) state.queue.push(k);
  } else if (k === "e" || k === " ") {
    e.preventDefault();
    if (!e.repeat && state.world.hero) { state.world.talk(); showTalk(); }
  } else if (k === "n") {
    e.preventDefault();
    enter(state.index + 1, state.world.coins);
  }
}

el("start").addEventListener("click", begin);
el("next").addEventListener("click", function () { enter(state.index + 1, state.world.coins); el("next").blur(); });
window.addEventListener("keydown", onKey);
window.addEventListener("keyup", function (e) {
  var k = keyName(e);
  state.held = state.held.filter(function (h) { return h !== k; });
});
window.addEventListener("blur", function () { state.held = []; });
window.addEventListener("resize", function () { if (state.playing) resize(); });
