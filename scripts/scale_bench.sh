#!/usr/bin/env bash
# Answers a second and p99 of the service with bench/service_load at 8 and 64 connections, on SQLite
# (one instance) and on PostgreSQL (one, two and four instances on one database): GET /api/projects,
# GET of a 1 MB game, PUT of a 100 KB game (each connection its own account and game), and a
# purchase (each connection its own buyer, of a sprite that buyer owns, as the editor's ADD TO GAME
# of an owned sprite asks: nothing moves).
#
# Usage: scripts/scale_bench.sh [BUILD_DIR] [SECONDS]
# Cores: instance i runs on core i, PostgreSQL on 4-8, the load client on 9-14 (override with
# INSTANCE_CORES="0 1 2 3", PG_CORES, LOAD_CORES): one instance's core is what scales. PostgreSQL runs with
# synchronous_commit=off, as SQLite runs with synchronous=NORMAL: a commit is written, not flushed.
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build-rel}")
secs=${2:-3}
read -r -a cores <<<"${INSTANCE_CORES:-0 1 2 3}"
pg_cores=${PG_CORES:-4-8}
load_cores=${LOAD_CORES:-9-14}
work=$(mktemp -d /tmp/zscale-XXXXXX)
pids=()
# PostgreSQL refuses to run as root: then it runs as nobody.
pgrun=()
[ "$(id -u)" -eq 0 ] && pgrun=(setpriv --reuid=65534 --regid=65534 --clear-groups --)
as_pg() { "${pgrun[@]}" "$@"; }
bindir=$(pg_config --bindir)
stop_all() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  wait 2>/dev/null || true
  pids=()
}
cleanup() {
  stop_all
  [ -d "$work/pg" ] && as_pg "$bindir/pg_ctl" -D "$work/pg" -m fast -w stop >/dev/null 2>&1 || true
  rm -rf "$work"
}
trap cleanup EXIT
[ "$(id -u)" -eq 0 ] && chown 65534:65534 "$work"

# A PostgreSQL server of its own, on a Unix socket in the work folder.
as_pg "$bindir/initdb" -D "$work/pg" -U bench -A trust -E UTF8 --locale=C >/dev/null
taskset -c "$pg_cores" "${pgrun[@]}" "$bindir/pg_ctl" -D "$work/pg" -l "$work/pg.log" -w \
  -o "-k $work -c listen_addresses='' -c shared_buffers=256MB -c synchronous_commit=off -c max_connections=300" start >/dev/null

json() { python3 -c "import json,sys; d=json.load(sys.stdin); print($1)"; }

# Starts n instances on the store (first with --demo); their ports in $ports.
start_instances() {
  local store=$1 n=$2
  ports=()
  for ((i = 0; i < n; i++)); do
    local extra=()
    [ "$i" -eq 0 ] && extra=(--demo)
    rm -f "$work/out$i"  # else the last run's port could be read before the new one is written
    taskset -c "${cores[$i]}" "$build/zodaro-service" --port 0 "$store" --cheap-hash --pg-pool 16 "${extra[@]}" \
      >"$work/out$i" 2>&1 &
    pids+=($!)
    until grep -q '^listening on' "$work/out$i" 2>/dev/null; do sleep 0.05; done
    ports+=("$(sed -n 's/^listening on .*:\([0-9]*\)$/\1/p' "$work/out$i")")
  done
}

login() {
  curl -s "http://127.0.0.1:${ports[0]}/api/editor/auth/login" -H 'Content-Type: application/json' \
    -d "{\"email\":\"$1\",\"password\":\"$2\"}" | json 'd["idToken"]'
}

# The accounts, games and purchases the runs need, made once per store.
prepare() {
  local store=$1
  echo pw | "$build/zodaro-service" "$store" --cheap-hash --add-user bench@example.com --games 64 >/dev/null
  for b in $(seq 64); do echo pw | "$build/zodaro-service" "$store" --cheap-hash --add-user "buyer$b@example.com" --coins 100 >/dev/null; done
  start_instances "$store" 1
  local base="http://127.0.0.1:${ports[0]}" token
  token=$(login bench@example.com pw)
  echo "$token" >"$work/token"
  curl -s "$base/api/projects" -H "Authorization: Bearer $token" | json '"\n".join("/api/projects/" + g["id"] for g in d["projects"])' >"$work/games"
  big=$(head -n1 "$work/games")
  curl -s -o /dev/null -X PUT "$base$big" -H "Authorization: Bearer $token" -H 'Content-Type: application/json' \
    --data-binary "@$work/big.json"
  echo "/api/editor/${big##*/}" >"$work/big_path"
  : >"$work/buyers"
  : >"$work/put_paths"
  for b in $(seq 64); do
    t=$(login "buyer$b@example.com" pw)
    echo "$t" >>"$work/buyers"
    curl -s "$base/api/projects" -H "Authorization: Bearer $t" | json '"/api/projects/" + d["projects"][0]["id"]' >>"$work/put_paths"
  done
  listing=$(curl -s "$base/api/shop" -H "Authorization: Bearer $token" | json '[l["id"] for l in d["items"] if l["name"] == "Wandering bard"][0]')
  echo "{\"listingId\":\"$listing\"}" >"$work/buy.json"
  while read -r t; do
    curl -s -o /dev/null "$base/api/shop/buy" -H "Authorization: Bearer $t" -H 'Content-Type: application/json' --data-binary "@$work/buy.json"
  done <"$work/buyers"
  stop_all
}

run() {
  local label=$1 conns=$2
  shift 2
  local targets=()
  for p in "${ports[@]}"; do targets+=(--target "127.0.0.1:$p"); done
  printf '%-28s %3s  ' "$label" "$conns"
  taskset -c "$load_cores" "$build/service_load" "${targets[@]}" --conns "$conns" --seconds "$secs" "$@"
}

measure() {
  local name=$1 store=$2 n=$3
  start_instances "$store" "$n"
  echo "== $name, $n instance(s)"
  for c in 8 64; do
    run "GET /api/projects" "$c" --path /api/projects --header "Authorization: Bearer $(cat "$work/token")"
    run "GET 1 MB game" "$c" --path "$(cat "$work/big_path")" --header "Authorization: Bearer $(cat "$work/token")"
    run "PUT 100 KB game" "$c" --method PUT --paths-file "$work/put_paths" --tokens-file "$work/buyers" \
      --body-file "$work/put.json"
    run "POST /api/shop/buy" "$c" --method POST --path /api/shop/buy --tokens-file "$work/buyers" --body-file "$work/buy.json"
  done
  stop_all
}

python3 - "$work" <<'PY'
import json, sys
level = {"id": "l", "name": "L", "w": 64, "h": 64, "ground": ["grass"] * 4096,
         "objects": [{"obj": "house", "rot": i % 4} if i % 8 == 0 else None for i in range(4096)], "entities": []}
def make(size):
    maps = []
    while len(json.dumps({"def": {"title": "Big", "maps": maps}}, separators=(",", ":"))) < size:
        maps.append(dict(level, id="l%d" % len(maps)))
    return {"def": {"title": "Big", "template": "iso", "maps": maps}}
json.dump(make(1000000), open(sys.argv[1] + "/big.json", "w"), separators=(",", ":"))
json.dump(make(100000), open(sys.argv[1] + "/put.json", "w"), separators=(",", ":"))
PY
echo "PUT body: $(wc -c <"$work/put.json") bytes, 1 MB game body: $(wc -c <"$work/big.json") bytes"

sqlite="--store=sqlite:$work/s.db"
prepare "$sqlite"
measure SQLite "$sqlite" 1
as_pg "$bindir/createdb" -h "$work" -U bench zodaro
pg="--store=host=$work user=bench dbname=zodaro"
prepare "$pg"
for n in 1 2 4; do measure PostgreSQL "$pg" "$n"; done
