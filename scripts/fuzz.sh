#!/bin/sh
# Builds the "fuzz" preset and runs every fuzz target for a bounded time, $FUZZ_JOBS at once
# (default half the processors: more at once on a busy machine starve each other, and a
# starved input passes the time limit and is reported as a hang).
#
#   scripts/fuzz.sh [SECONDS] [TARGET...]
#
# SECONDS (default 60, or $FUZZ_TIME) is each target's -max_total_time. TARGET names pick
# targets (object_module, library, ...); default all. Seed corpora come from the end-to-end
# fixtures and their golden outputs, the shipped data and the built sample devices; what the
# fuzzer adds stays in build-fuzz/corpus/. Crash inputs land in fuzz/crashes/TARGET/.
# Exit status: 0 when no target crashed.
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"
secs=${FUZZ_TIME:-60}
jobs=${FUZZ_JOBS:-$(($(nproc) / 2))}
[ "$jobs" -ge 1 ] || jobs=1
case "${1:-}" in
'' | *[!0-9]*) ;;
*)
  secs=$1
  shift
  ;;
esac
all="object_module library device_file device_description instruction_set_file
     instruction_table param_file link_directive preprocessor assembler assembler_run
     librarian fin_file front_tokens front_unit cg_text cg_tree preprocess_list c_codegen
     c_codegen_static text_reader driver_run
     workspace_prw workspace_prj workspace_sdb workspace_prk workspace_fni workspace_kwd
     plugin_project cc_option_section include_scan st_include_scan makefile asm_rule
     prm_parser hex_reader flashsim_frames flashsim_echo kavsetup_ini setup_inf cmdlist
     panel_location panel_xml panel_translator_lines panel_board_reader bus_message toollink_args
     dde_command macro_file key_file regex_compile registry_store version_record install_ini
     panel_cc_lines panel_cc_generate zentro_board_record zentro_catalogue qlw_reader
     qlw_member_index qlw_ini_reader qlw_object_section mark_value macro_registry
     debugger_message function_scan lk_rule page_text search_file profile reg_import
     flashsim_image"
all=$(echo $all)
targets=${*:-$all}
build=$top/build-fuzz

cmake --preset fuzz >/dev/null
# A target that does not build is reported and the others still run.
cmake --build --preset fuzz -j "$(nproc)" -- -k 0 >"$top/build-fuzz/build.log" 2>&1 ||
  echo "fuzz: some targets did not build (build-fuzz/build.log)" >&2

# seed TARGET PATTERN...: copies the matching files of the fixtures into the corpus.
seed() {
  dir=$build/corpus/$1
  shift
  mkdir -p "$dir"
  for pat in "$@"; do
    for f in $pat; do
      [ -f "$f" ] || continue
      cp "$f" "$dir/$(echo "$f" | tr '/' '_')"
    done
  done
}
e2e="tests/e2e/*/*/files tests/e2e/*/*/expected"
in_e2e() { for d in $e2e; do printf '%s ' "$d/$1"; done; }
seed object_module $(in_e2e '*.rel') $(in_e2e '*.lmf')
seed library $(in_e2e '*.lib')
seed device_file $(in_e2e '*.q3v') "$build/stage/dev/*.q3v"
seed device_description "data/devices/*.dev" $(in_e2e '*.dev')
seed instruction_set_file "$build/stage/bin/raq3v0.is*"
seed instruction_table "data/isa/*.isa"
seed param_file "fuzz/seeds/param_file/*" $(in_e2e '*.pcc')
seed link_directive "fuzz/seeds/link_directive/*" $(in_e2e '*.dr')
seed preprocessor $(in_e2e '*.src') $(in_e2e '*.inc')
seed assembler "fuzz/seeds/assembler/*" $(in_e2e '*.asm')
seed assembler_run "fuzz/seeds/assembler/*" $(in_e2e '*.asm')
seed librarian "fuzz/seeds/librarian/*" $(in_e2e '*.lbc')
seed fin_file "compiler/core/testdata/fin/*/*.fin" $(in_e2e '*.fin')
seed front_tokens $(in_e2e '*.c') $(in_e2e '*.h') "tests/differential/pp_cases/*.c"
seed front_unit $(in_e2e '*.c') "tests/corpus/c89/*.c"
seed cg_text "compiler/codegen/record/testdata/*.txt"
seed c_codegen "tests/crun/*.c" $(in_e2e '*.c')
seed c_codegen_static "tests/crun/*.c" $(in_e2e '*.c')
seed cg_tree "tests/e2e/q3vrec/cg_*/files/*.txt" "tests/e2e/q3vrec/cg_*/files/*.inc"
seed preprocess_list $(in_e2e '*.c') $(in_e2e '*.h') "tests/differential/pp_cases/*.c"
seed text_reader "tests/e2e/q3vtext/*/files/*"
seed prm_parser $(in_e2e '*.prm')
seed hex_reader "tests/flash/hex/*" $(in_e2e '*.hex') $(in_e2e '*.s2') $(in_e2e '*.s3')
seed flashsim_frames "fuzz/seeds/flashsim_frames/*"
seed flashsim_echo "fuzz/seeds/flashsim_echo/*"
seed kavsetup_ini "fuzz/seeds/kavsetup_ini/*" "install/devreg/testdata/medium/KAVSETUP.INI"
seed setup_inf "fuzz/seeds/setup_inf/*" "install/devreg/testdata/medium/SETUP.INF"
seed cmdlist "fuzz/seeds/cmdlist/*" "tests/gui/setup-*/files/medium/cmdlist"
seed install_ini "fuzz/seeds/install_ini/*"
seed panel_location "fuzz/seeds/panel_location/*" $(in_e2e '*.loc')
seed panel_xml "fuzz/seeds/panel_xml/*"
seed panel_translator_lines "fuzz/seeds/panel_translator_lines/*"
seed panel_board_reader "fuzz/seeds/panel_board_reader/*" "panel/board/*/board*.xml"
seed bus_message "fuzz/seeds/bus_message/*"
seed toollink_args "fuzz/seeds/toollink_args/*"
seed panel_cc_lines "panel/compilers/cc/testdata/*" $(in_e2e 'PANEL.inc')
seed panel_cc_generate $(in_e2e 'PANEL.inc') $(in_e2e 'var.inc')
seed zentro_board_record "panel/board/*/board*.xml"
seed zentro_catalogue "panel/board/*/inout.xml" "panel/board/*/parts.xml"
seed dde_command "fuzz/seeds/dde_command/*"
seed regex_compile "fuzz/seeds/regex_compile/*"
seed mark_value "ide/tools/testdata/marks/*.txt"
seed qlw_reader "fuzz/seeds/qlw_reader/*" "ide/document/testdata/qlw/*.qlw" "tests/gui/tagjump/files/*.qlw"
seed qlw_member_index "ide/document/testdata/qlw/*.qlw" "tests/gui/tagjump/files/*.qlw"
seed qlw_ini_reader "fuzz/seeds/qlw_ini_reader/*" "ide/document/testdata/ini/*/doc.qlw"
seed qlw_object_section "fuzz/seeds/qlw_object_section/*" "ide/document/testdata/qlw/*.objects"
for kind in prw prj sdb prk fni kwd; do
  seed workspace_$kind "fuzz/seeds/workspace_$kind/*" "ide/project/testdata/*/*/*.$kind" \
    "ide/project/testdata/*/*/*/*.$kind"
done
seed makefile "fuzz/seeds/makefile/*" "ide/project/testdata/makefiles/*.mak"
seed plugin_project "fuzz/seeds/plugin_project/*" "tests/e2e/plugins/*/files/*.prj" \
  "tests/e2e/plugins/*/expected/*.prj"
seed cc_option_section "fuzz/seeds/cc_option_section/*" "plugins/compiler/options/testdata/*.prj" \
  "plugins/compiler/options/testdata/*.occ"
seed asm_rule "fuzz/seeds/asm_rule/*" "tests/e2e/plugins/ra_*/files/*/*.asm" \
  "tests/e2e/plugins/ra_*/files/*/*.txt"
seed include_scan "fuzz/seeds/include_scan/*" "tests/e2e/plugins/cc_*/files/*.c" \
  "tests/e2e/plugins/cc_*/files/*/*.c" "tests/e2e/plugins/cc_*/files/*/*/*.c"
seed st_include_scan "fuzz/seeds/st_include_scan/*" "tests/e2e/plugins/st_*/files/*.s" \
  "tests/e2e/plugins/st_*/files/*/*.s"
seed macro_registry "fuzz/seeds/macro_registry/*" "ide/macro/testdata/qmcreg.ini"
seed profile "fuzz/seeds/profile/*" "tests/ini_fixtures/*"
seed reg_import "fuzz/seeds/reg_import/*" "data/registry/*.reg" $(in_e2e '*.reg')
seed flashsim_image "fuzz/seeds/flashsim_image/*" "tests/flash/hex/*" $(in_e2e '*.hex')
seed function_scan $(in_e2e '*.c')
seed page_text $(in_e2e '*.c')
seed search_file $(in_e2e '*.c')
seed lk_rule "fuzz/seeds/lk_rule/*" "tests/e2e/plugins/lk_*/files/*.prj"
# The driver's inputs: an option count and option picks before the source (none; -a -p -x;
# the static model with -sa -li -e -se).
mkdir -p "$build/corpus/driver_run"
for f in tests/crun/*.c; do
  [ -f "$f" ] || continue
  n=$build/corpus/driver_run/$(echo "$f" | tr '/' '_')
  { printf '\000'; cat "$f"; } >"$n.0"
  { printf '\003\000\003\005'; cat "$f"; } >"$n.1"
  { printf '\005\021\001\002\006\007'; cat "$f"; } >"$n.2"
done

logs=$build/fuzz-logs
rm -f "$logs"/*.log
mkdir -p "$logs"
running=0
for t in $targets; do
  case " $all " in *" $t "*) ;; *)
    echo "fuzz: no target $t" >&2
    exit 2
    ;;
  esac
  [ -x "$build/fuzz/fuzz_$t" ] || continue
  mkdir -p "$top/fuzz/crashes/$t" "$build/corpus/$t"
  # -close_fd_mask=1: the readers' own messages on stdout are noise here. A folder of its
  # own catches whatever a target might write beside its inputs.
  mkdir -p "$build/work/$t"
  # A whole assembly may legitimately be long: REPT 0FFFFH over a body of a few hundred
  # bytes is tens of megabytes of source, some seconds even without the sanitizers.
  limit=10
  [ "$t" = assembler_run ] && limit=60
  (cd "$build/work/$t" && exec "$build/fuzz/fuzz_$t" "$build/corpus/$t" \
    -max_total_time="$secs" -timeout="$limit" -rss_limit_mb=2048 -close_fd_mask=1 \
    -print_final_stats=1 -artifact_prefix="$top/fuzz/crashes/$t/") >"$logs/$t.log" 2>&1 &
  # Every target runs for the same time, so a batch ends all at once.
  running=$((running + 1))
  if [ "$running" -ge "$jobs" ]; then
    wait || true
    running=0
  fi
done
wait || true

status=0
printf '%-22s %12s  %s\n' target executions result
for t in $targets; do
  log=$logs/$t.log
  if [ ! -x "$build/fuzz/fuzz_$t" ]; then
    printf '%-22s %12s  NOT BUILT\n' "$t" -
    status=1
    continue
  fi
  execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
  art=$(sed -n 's/.*Test unit written to \(.*\)$/\1/p' "$log" | tail -n 1)
  if [ -n "$art" ]; then
    what=$(grep -m 1 -E '^==[0-9]+==ERROR|runtime error|ALARM|out-of-memory|deadly signal' "$log" || true)
    printf '%-22s %12s  CRASH %s\n' "$t" "${execs:-?}" "$art"
    printf '%24s %s\n' '' "$what"
    status=1
  else
    printf '%-22s %12s  ok\n' "$t" "${execs:-?}"
  fi
done
echo "logs in $logs"
exit $status
