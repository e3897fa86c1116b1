#!/bin/sh
# test_launcher.sh [--env=NAME=VALUE...] PROGRAM ARGS...
# Runs one test program in an environment of its own: a fresh runtime folder (mode 0700),
# state folder, registry store folder and system folder, and the UTF-8 C locale, so that no test sees
# the user's settings or another test's sockets and locks. Everything is removed afterwards.
# Under xvfb_launch.sh the caller's TMPDIR comes back here.
if [ -n "${Q3V_CALLER_TMPDIR+set}" ]; then
  TMPDIR=$Q3V_CALLER_TMPDIR
  export TMPDIR
  unset Q3V_CALLER_TMPDIR
fi
base=$(mktemp -d "${TMPDIR:-/tmp}/q3v-test-XXXXXX") || exit 1
mkdir "$base/windir" || exit 1
# The runtime folder holds the sockets, whose paths may not pass 107 bytes: it is made in
# /tmp (mode 0700, as mktemp makes it) wherever TMPDIR points, like a desktop's /run/user/UID.
if [ -d /tmp ] && [ -w /tmp ]; then
  run=$(mktemp -d /tmp/q3v-run-XXXXXX) || exit 1
else
  mkdir -m 0700 "$base/run" || exit 1
  run=$base/run
fi
XDG_RUNTIME_DIR=$run
XDG_STATE_HOME=$base/state
Q3V_REGISTRY=$base/registry
Q3V_WINDIR=$base/windir
LANG=C.UTF-8
export XDG_RUNTIME_DIR XDG_STATE_HOME Q3V_REGISTRY Q3V_WINDIR LANG
unset Q3V_MACHINE_REGISTRY
# Leading --env=NAME=VALUE arguments set more (QT_QPA_PLATFORM=offscreen for widget tests).
while [ $# -gt 0 ]; do
  case $1 in
    --env=*=*) export "${1#--env=}"; shift ;;
    *) break ;;
  esac
done
"$@"
rc=$?
rm -rf "$base" "$run"
exit $rc
