#!/bin/sh
# The smoke test's browser (HALVEX_BROWSER_COMMAND): it follows the sign-in
# address Halvex opens through the stand-in's sign-in page, as a user's
# browser would, and hands the hx link the page ends on to Halvex as a second
# start does. The test sets HALVEX_SMOKE_STANDIN and HALVEX_SMOKE_PROGRAM; a
# test that signs in more than one account names a file holding the e-mail
# address of the next sign-in in HALVEX_SMOKE_EMAIL_FILE.
set -eu
email=smoke.racer@example.com
if [ -n "${HALVEX_SMOKE_EMAIL_FILE:-}" ]; then
  email=$(cat "$HALVEX_SMOKE_EMAIL_FILE")
fi
link=$("$HALVEX_SMOKE_STANDIN" --sign-in "$1" --email "$email")
exec "$HALVEX_SMOKE_PROGRAM" "$link"
