#!/bin/sh
# The smoke test's browser (HALVEX_BROWSER_COMMAND): it follows the sign-in
# address Halvex opens through the stand-in's sign-in page, as a user's
# browser would, and hands the hx link the page ends on to Halvex as a second
# start does. The test sets HALVEX_SMOKE_STANDIN and HALVEX_SMOKE_PROGRAM.
set -eu
link=$("$HALVEX_SMOKE_STANDIN" --sign-in "$1" --email smoke.racer@example.com)
exec "$HALVEX_SMOKE_PROGRAM" "$link"
