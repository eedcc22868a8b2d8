# Sourced by the service measurement scripts: starts "$build/zodaro-service" (--demo --cheap-hash,
# a throwaway database, extra arguments from $service_args), signs the demo account in and writes
# a definition of about 1 MB to $dir/big.json. Sets dir, pid, port, base, token, game.
dir=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$dir"' EXIT
service=("$build/zodaro-service" --port 0 --db "$dir/s.db" --demo --cheap-hash ${service_args:-})
# SERVICE_CPUS (a taskset list) pins the service; taskset execs it, so $! stays the service.
[ -n "${SERVICE_CPUS:-}" ] && service=(taskset -c "$SERVICE_CPUS" "${service[@]}")
"${service[@]}" >"$dir/out" &
pid=$!
until grep -q '^listening on' "$dir/out" 2>/dev/null; do sleep 0.1; done
port=$(sed -n 's/^listening on .*:\([0-9]*\)$/\1/p' "$dir/out")
password=$(sed -n 's/^demo account: .* password: \(.*\)$/\1/p' "$dir/out")
base="http://127.0.0.1:$port"
token=$(curl -s "$base/api/editor/auth/login" -H 'Content-Type: application/json' \
  -d "{\"email\":\"demo@example.com\",\"password\":\"$password\"}" | sed -n 's/.*"idToken":"\([^"]*\)".*/\1/p')
game=$(curl -s "$base/api/projects" -H "Authorization: Bearer $token" | sed -n 's/.*"id":"\([0-9a-f]*\)".*/\1/p' | head -n1)
# About 1 MB of definition: 64 x 64 levels until the text passes 1,000,000 bytes.
python3 - "$dir/big.json" <<'PY'
import json, sys
level = {"id": "l", "name": "L", "w": 64, "h": 64, "ground": ["grass"] * 4096,
         "objects": [{"obj": "house", "rot": i % 4} if i % 8 == 0 else None for i in range(4096)], "entities": []}
maps = []
while len(json.dumps({"def": {"title": "Big", "maps": maps}}, separators=(",", ":"))) < 1000000:
    maps.append(dict(level, id="l%d" % len(maps)))
json.dump({"def": {"title": "Big", "template": "iso", "maps": maps}}, open(sys.argv[1], "w"), separators=(",", ":"))
PY
