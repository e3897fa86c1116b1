# The program that runs this script is ended from outside.
kill -TERM "$PPID"
