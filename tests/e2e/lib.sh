# Shared helpers for the end-to-end scripts. $1 of each script is the game binary.
set -euo pipefail
BRENVO="$1"
HERE="$2"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
# json_get FILE EXPR: evaluates a Python expression over the dump lines `d` (a list).
json_get() { python3 -c "import json,sys; d=[json.loads(l) for l in open(sys.argv[1]) if l.strip()]; print($2)" "$1"; }
# accept_terms DIR: the player of DIR accepted the terms in an earlier run, so
# the one-time notice stays away (scripts about other things start from here).
accept_terms() { mkdir -p "$1"; printf '{"TermsAndPrivacyAccepted": 1}\n' >"$1/prefs.json"; }
