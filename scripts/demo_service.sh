# Sourced by the measuring scripts: starts "$build/zodaro-service --demo" on a free port with a
# throwaway database in "$dir" and sets pid, base (the site) and password (the demo account's).
# The caller's EXIT trap stops it.
"$build/zodaro-service" --port 0 --db "$dir/s.db" --demo --cheap-hash >"$dir/out" &
pid=$!
until grep -q '^listening on' "$dir/out" 2>/dev/null; do sleep 0.1; done
base="http://127.0.0.1:$(sed -n 's/^listening on .*:\([0-9]*\)$/\1/p' "$dir/out")"
password=$(sed -n 's/^demo account: .* password: \(.*\)$/\1/p' "$dir/out")
