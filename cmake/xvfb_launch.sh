#!/bin/sh
# xvfb_launch.sh XVFB-RUN-ARGS... PROGRAM ARGS...
# Runs xvfb-run with its arguments. xvfb-run puts the path of its authority file, made in
# TMPDIR, unquoted on Xvfb's command line, so a TMPDIR holding a blank would break the server
# start: then xvfb-run gets /tmp, and test_launcher.sh gives the program the caller's TMPDIR
# back (Q3V_CALLER_TMPDIR).
case ${TMPDIR-} in
  *[[:space:]]*)
    Q3V_CALLER_TMPDIR=$TMPDIR
    export Q3V_CALLER_TMPDIR
    TMPDIR=/tmp
    export TMPDIR ;;
esac
exec xvfb-run "$@"
