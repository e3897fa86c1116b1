# The auto-save copies in the state folder and their records in the store.
for f in state/q3v0/*; do
    [ -f "$f" ] && echo "copy $(echo "$f" | sed 's/Orv[A-Za-z0-9]*\.tmp/OrvXXXXXX.tmp/'): $(wc -c < "$f") bytes, md5 $(md5sum < "$f" | cut -c1-32)"
done
grep -A3 'Quillo_AutoSave' registry/HKEY_CURRENT_USER.ini | grep 'TempFileName' |
    sed "s|$PWD|@W@|g; s/Orv[A-Za-z0-9]*\.tmp/OrvXXXXXX.tmp/"
echo "a.c: $(wc -c < a.c) bytes, md5 $(md5sum < a.c | cut -c1-32)"
