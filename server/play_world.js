// One level in play: its cells, who stands where, and the rules of walking, fighting, picking up
// and talking. Times are milliseconds of the page's clock.
var STRIKE_PAUSE = 1000;  // an enemy strikes at most once in this time
var CHASE_RANGE = 8;      // cells within which a chasing enemy goes for the hero
var COIN_AMOUNT = 1, HEAL_AMOUNT = 3;

// A whole number of v within [lo, hi], else def; the service bounded it already, this keeps it so.
function whole(v, lo, hi, def) { return typeof v === "number" && isFinite(v) ? Math.max(lo, Math.min(hi, Math.round(v))) : def; }
function real(v, lo, hi, def) { return typeof v === "number" && isFinite(v) ? Math.max(lo, Math.min(hi, v)) : def; }
function text(v, def) { return typeof v === "string" ? v : def; }
function list(v) { return Array.isArray(v) ? v : []; }

function Cells(level, pal) {
  var n = level.w * level.h, g = list(level.ground), grounds = list(pal.ground), objects = list(pal.objects);
  var def = whole(pal.defaultGround, -1, grounds.length - 1, -1);
  this.ground = function (i) {
    var v = i < g.length ? g[i] : def;
    return typeof v === "number" && v >= 0 && v < grounds.length && v % 1 === 0 ? v : -1;
  };
  this.walk = function (i) { var gi = this.ground(i); return gi < 0 || grounds[gi].walk !== false; };
  this.object = new Int32Array(n).fill(-2);  // -2 none, -1 an id the palette lacks, else its index
  this.flip = new Uint8Array(n);
  this.solid = new Uint8Array(n);
  list(level.objects).forEach(function (o) {
    var i = whole(list(o)[0], -1, n - 1, -1), k = whole(list(o)[1], -1, objects.length - 1, -1);
    if (i < 0) return;
    this.object[i] = k;
    this.flip[i] = o[2] === true ? 1 : 0;
    this.solid[i] = k >= 0 && objects[k].block === true ? 1 : 0;
  }, this);
}

function Actor(e, w, h) {
  this.kind = text(e.kind, "thing");
  this.name = text(e.name, "Character");
  this.sprite = e.sprite && typeof e.sprite === "object" ? e.sprite : {};
  this.spriteKey = "s" + text(this.sprite.url, "") + "|" + text(this.sprite.char, "") + "|" + text(this.sprite.svg, "");
  this.px = real(e.x, 0, w - 1, 0); this.py = real(e.y, 0, h - 1, 0);
  this.cx = Math.round(this.px); this.cy = Math.round(this.py);
  this.hp = this.maxHp = whole(e.hp, 1, 99, 10);
  this.damage = whole(e.damage, 0, 99, 1);
  this.speed = whole(e.speed, 0, 12, 3);
  this.behaviour = text(e.behaviour, "still");
  this.effect = e.effect === "heal" ? "heal" : "coin";
  this.itemKind = text(e.itemKind, "coin");
  this.lines = list(e.dialogue).filter(function (l) { return typeof l === "string"; });
  this.alive = true; this.moving = false; this.dir = 1; this.nextAt = 0; this.strikeAt = 0;
}

function World(data, index, coins, hooks) {
  var levels = list(data.levels), level = levels[index] || {}, pal = data.palette || {};
  this.palette = { ground: list(pal.ground), objects: list(pal.objects), defaultGround: pal.defaultGround };
  this.proj = new Projection({ iso: pal.iso, tileW: real(pal.tileW, 8, 512, 128), tileH: real(pal.tileH, 4, 512, 64),
                               objectH: real(pal.objectH, 8, 1024, 160) });
  this.w = whole(level.w, 0, 4194304, 0); this.h = whole(level.h, 0, 4194304, 0);
  if (this.w * this.h > 4194304) this.w = this.h = 0;
  this.name = text(level.name, "Level");
  this.large = level.large === true;
  this.hooks = hooks;
  this.coins = coins;
  this.actors = [];
  this.hero = null;
  this.talking = null; this.lineAt = 0;
  if (!this.playable()) return;
  this.cells = new Cells({ w: this.w, h: this.h, ground: level.ground, objects: level.objects }, this.palette);
  var w = this.w, h = this.h;
  this.actors = list(level.entities).filter(function (e) { return e && typeof e === "object"; })
    .map(function (e) { return new Actor(e, w, h); });
  this.hero = this.actors.filter(function (a) { return a.kind === "player"; })[0] || null;
  // A hero that cannot move makes no game: it walks at least a cell a second.
  if (this.hero) this.hero.speed = Math.max(1, this.hero.speed);
}

World.prototype.playable = function () { return this.w > 0 && this.h > 0; };

World.prototype.blocked = function (x, y) {
  if (x < 0 || y < 0 || x >= this.w || y >= this.h) return true;
  var i = y * this.w + x;
  return this.cells.solid[i] === 1 || !this.cells.walk(i);
};

// Who stands on (or is stepping into) cell (x, y); items are walked over.
World.prototype.occupant = function (x, y) {
  for (var i = 0; i < this.actors.length; i++) {
    var a = this.actors[i];
    if (a.alive && a.kind !== "item" && a.cx === x && a.cy === y) return a;
  }
  return null;
};

World.prototype.begin = function (a, x, y, now) {
  a.fx = a.px; a.fy = a.py; a.cx = x; a.cy = y;
  a.t0 = now; a.dur = 1000 / Math.max(1, a.speed); a.moving = true;
};

// The hero tries one cell in direction (dx, dy): "moved", "struck" (an enemy there) or "blocked".
World.prototype.heroStep = function (dx, dy, now) {
  var hero = this.hero, x = hero.cx + dx, y = hero.cy + dy;
  if (this.blocked(x, y)) return "blocked";
  var other = this.occupant(x, y);
  if (other && other.kind === "enemy") {
    this.hit(other, now);
    this.begin(hero, hero.cx, hero.cy, now);  // a blow takes as long as a step
    return "struck";
  }
  if (other) return "blocked";
  this.begin(hero, x, y, now);
  return "moved";
};

World.prototype.hit = function (enemy, now) {
  enemy.hp -= this.hero.damage;
  if (enemy.hp <= 0) { enemy.alive = false; this.hooks.say(enemy.name + " is beaten."); return; }
  this.strike(enemy, now);
};

World.prototype.strike = function (enemy, now) {
  if (now < enemy.strikeAt || enemy.damage <= 0) return;
  enemy.strikeAt = now + STRIKE_PAUSE;
  this.hero.hp -= enemy.damage;
  this.hooks.say(enemy.name + " hits you: -" + enemy.damage + " hp");
  this.hooks.changed();
  if (this.hero.hp <= 0) this.hooks.fell();
};

World.prototype.pickUp = function () {
  var hero = this.hero;
  this.actors.forEach(function (a) {
    if (!a.alive || a.kind !== "item" || Math.round(a.px) !== hero.cx || Math.round(a.py) !== hero.cy) return;
    a.alive = false;
    if (a.effect === "heal") {
      hero.hp = Math.min(hero.maxHp, hero.hp + HEAL_AMOUNT);
      this.hooks.say(a.name + ": +" + HEAL_AMOUNT + " hp");
    } else {
      this.coins += COIN_AMOUNT;
      this.hooks.say(a.name + ": +" + COIN_AMOUNT + " coin");
    }
    this.hooks.changed();
  }, this);
};

// Moves everyone on to time now; true while anything is moving.
World.prototype.update = function (now) {
  var moving = false;
  for (var i = 0; i < this.actors.length; i++) {
    var a = this.actors[i];
    if (!a.alive) continue;
    if (!a.moving && a.kind === "enemy" && this.hero) this.think(a, now);
    if (!a.moving) continue;
    var k = Math.min(1, (now - a.t0) / a.dur);
    a.px = a.fx + (a.cx - a.fx) * k; a.py = a.fy + (a.cy - a.fy) * k;
    moving = true;
    if (k < 1) continue;
    a.moving = false;
    if (a === this.hero) this.pickUp();
  }
  return moving;
};

// An enemy's next move by its behaviour: patrols walk along their row and turn at whatever stops
// them; chasers close in on a hero within range, the longer way first.
World.prototype.think = function (e, now) {
  if (now < e.nextAt || e.speed <= 0 || (e.behaviour !== "patrol" && e.behaviour !== "chase")) return;
  var hero = this.hero, tries = [];
  if (e.behaviour === "patrol") tries = [[e.dir, 0]];
  else {
    var dx = hero.cx - e.cx, dy = hero.cy - e.cy;
    if (Math.max(Math.abs(dx), Math.abs(dy)) > CHASE_RANGE) { e.nextAt = now + 1000 / e.speed; return; }
    var sx = [Math.sign(dx), 0], sy = [0, Math.sign(dy)];
    tries = (Math.abs(dx) >= Math.abs(dy) ? [sx, sy] : [sy, sx]).filter(function (d) { return d[0] || d[1]; });
  }
  for (var i = 0; i < tries.length; i++) {
    var x = e.cx + tries[i][0], y = e.cy + tries[i][1];
    if (x === hero.cx && y === hero.cy) { this.strike(e, now); e.nextAt = now + STRIKE_PAUSE; return; }
    if (!this.blocked(x, y) && !this.occupant(x, y)) { this.begin(e, x, y, now); return; }
  }
  if (e.behaviour === "patrol") e.dir = -e.dir;
  e.nextAt = now + 1000 / e.speed;
};

World.prototype.near = function (a) {
  var h = this.hero;
  return a !== h && a.alive && Math.abs(a.cx - h.cx) <= 1 && Math.abs(a.cy - h.cy) <= 1;
};

// E or Space: the next line of the person beside the hero, or null once the last was read.
World.prototype.talk = function () {
  if (!this.hero) return null;
  if (this.talking && this.near(this.talking)) {
    if (++this.lineAt < this.talking.lines.length) return this.talking;
    this.talking = null;
    return null;
  }
  this.talking = this.actors.filter(function (a) { return a.kind === "npc" && a.lines.length && this.near(a); }, this)[0] || null;
  this.lineAt = 0;
  return this.talking;
};

// Walking away ends a talk; true when it did.
World.prototype.leaveTalk = function () {
  if (!this.talking || this.near(this.talking)) return false;
  this.talking = null;
  return true;
};
