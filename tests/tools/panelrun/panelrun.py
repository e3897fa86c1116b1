#!/usr/bin/env python3
"""panelrun: runs one panel design on the built board program and on the panel model, and
compares the output pins at every tick.

    panelrun.py --bin BIN [--route asm|c|both] [--board BOARD] [--c-board BOARD]
                [--mac MAC.inc] [--board-file REL=FILE]... [--keep DIR] [--step N]
                [--run-only] DESIGN.loc INPUTS --ticks N

The assembler route (the default) is described first; the C route follows.

Board side: a copy of the assembler-route board BOARD whose BASE.asm carries the stimulus
table of INPUTS (ports 0 and 1 for every tick) and keeps a trace of N ticks; `panelasm`
writes the design's include files, the board's CMD lines assemble, link and convert it,
and `q3vsim` raises INTTM0 N times, STEP instructions apart, checks `_panel_trace`
against the model's trace and dumps it.
Model side: `q3vpanel sim` on the same design and inputs. Every output panel on ports 2-4
or 6 is compared at every tick through its port pin and active level; a difference is reported
with the tick, the panel, its pin and both values.

INPUTS: "TICK ROW VALUE" lines (the INPUT row of a panel, its value 0 or 1 from that tick
on; panels on the same pin follow its pin), '#' comment lines. A debouncing switch (DGIN with a time of 20 ms or more) shows its
pin's value once the pin has held it for time/10 ticks; the model is given that value.

C route (--route c, board --c-board): a copy of the C-route board whose
include/stimulus.h carries the stimulus table and the trace window; `panelcc` writes the
project and, when it builds it, its hex file; otherwise (and for each further trace window)
the nine modules are compiled with `ccq3v0`, linked with `lkq3v0` (the board's lk.dr and
libraries) and converted with `ocq3v0`; a message of any step with an error fails the run.
The trace keeps the output ports of the design only, and as many ticks as fit into the
board's RAM: longer runs are checked window by window, each a run from reset. --route both
runs both boards and compares the C program's trace with the assembler program's too.
--board-file REL=FILE replaces a file of the C board's copy (a deliberately broken macro in
the tests). --run-only builds the C route and runs it for N ticks without the model: any
output panel may be used, and only the pass count is checked.

Exit codes: 0 the traces agree; 1 they differ or a step failed; 2 the command line or an
input is wrong.
"""
import argparse
import os
import re
import shlex
import shutil
import subprocess
import sys
import tempfile

INPUT_PORTS = (0, 1)     # ports the stimulus table drives
TRACE_PORTS = (2, 3, 4, 6)  # ports every trace row holds
COLUMNS = 16             # the model's board


class Failure(Exception):
    pass


class Usage(Exception):
    pass


def read_text(path):
    with open(path, "rb") as f:
        data = f.read()
    try:
        return data.decode("utf-8")
    except UnicodeDecodeError:
        return data.decode("cp932")


def parse_design(text):
    """The INPUT and OUTPUT panels: row -> (tag, level, port, bit, time); the last row."""
    inputs, outputs, last_row = {}, {}, 1
    section = None
    for raw in text.splitlines():
        line = raw.split(";", 1)[0].strip()
        if line in ("INPUT", "PROCESS", "OUTPUT"):
            section = line
            continue
        m = re.match(r"^(I_|O_)?(\d\d)(\d\d)?:\s*(\S+)\s*(.*)$", line)
        if not m:
            continue
        if m.group(1):
            row = int(m.group(2))
            tag, props = m.group(4), m.group(5)
            pm = re.search(r"P(\d+)\.(\d)", props)
            level = props[:1]
            time = 0
            if tag == "DGIN":
                fields = props.split(",")
                if len(fields) >= 3 and fields[2].strip().isdigit():
                    time = int(fields[2])
            entry = (tag, level, int(pm.group(1)) if pm else None, int(pm.group(2)) if pm else None, time)
            (inputs if m.group(1) == "I_" else outputs)[row] = entry
            last_row = max(last_row, row)
        elif section == "PROCESS" and m.group(3):
            last_row = max(last_row, int(m.group(3)))
    return inputs, outputs, last_row


def parse_inputs(text, inputs, ticks):
    """The value of every INPUT row at every tick (index 0 is tick 1)."""
    changes = {}
    for n, raw in enumerate(text.splitlines(), 1):
        line = raw.strip()
        if not line or line.startswith("#"):
            continue
        f = line.split()
        if len(f) != 3 or not all(x.isdigit() for x in f):
            raise Usage(f"inputs line {n}: expected TICK ROW VALUE: {line}")
        tick, row, value = map(int, f)
        if row not in inputs:
            raise Usage(f"inputs line {n}: no input panel in row {row}")
        if value not in (0, 1) or not 1 <= tick <= ticks:
            raise Usage(f"inputs line {n}: value or tick out of range: {line}")
        changes.setdefault(tick, []).append((row, value))
    # Panels on one pin read the same pin: a value given for one of them sets the pin.
    pin_of = {row: (i[2], i[3]) for row, i in inputs.items()}
    pins = {pin_of[row]: pin_level(i[1], 0) for row, i in inputs.items()}
    values = []
    for tick in range(1, ticks + 1):
        for row, value in changes.get(tick, []):
            pins[pin_of[row]] = pin_level(inputs[row][1], value)
        values.append({row: pin_level(i[1], pins[pin_of[row]]) for row, i in inputs.items()})
    return values


def debounced(values, inputs):
    """What the model's input panels show: a debouncing switch takes its pin's value once
    the pin has held it for time/10 ticks in a row."""
    shown, held, out = {row: 0 for row in inputs}, {row: 0 for row in inputs}, []
    for tick_values in values:
        row_values = {}
        for row, (tag, _, _, _, time) in inputs.items():
            n = time // 10 if tag == "DGIN" else 0
            v = tick_values[row]
            if v == shown[row]:
                held[row] = 0
            else:
                held[row] += 1
                if held[row] >= n:
                    shown[row], held[row] = v, 0
            row_values[row] = shown[row]
        out.append(row_values)
    return out


def pin_level(level, value):
    return value if level == "H" else 1 - value


def stimulus_rows(values, inputs):
    rows = []
    for tick_values in values:
        ports = {p: 0 for p in INPUT_PORTS}
        for row, (_, level, port, bit, _) in inputs.items():
            if port in ports:
                ports[port] |= pin_level(level, tick_values[row]) << bit
        rows.append([ports[p] for p in INPUT_PORTS])
    return rows


def model_script(values, inputs):
    lines, before = [], {row: 0 for row in inputs}
    for tick, tick_values in enumerate(values, 1):
        for row in sorted(inputs):
            if tick_values[row] != before[row]:
                lines.append(f"{tick} {row} {tick_values[row]}")
        before = tick_values
    return "\n".join(lines) + "\n"


def model_fixture(inputs, outputs):
    """Every port pin of the design, so that the model keeps all its panels."""
    pins = set()
    for (_, _, port, bit, _) in list(inputs.values()) + list(outputs.values()):
        if port is not None:
            pins.add((port, bit))
    return "".join(f"port P{p}.{b}\n" for p, b in sorted(pins))


def run(argv, cwd, what, verbose, allowed=(0,)):
    r = subprocess.run(argv, cwd=cwd, stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
    out = r.stdout.decode("utf-8", "replace")
    if verbose:
        print(f"$ {shlex.join(argv)}\n{out}[exit {r.returncode}]")
    if r.returncode not in allowed:
        raise Failure(f"{what} failed (exit {r.returncode}):\n{out}")
    return out


def tool(bin_dir, name):
    path = os.path.join(bin_dir, name)
    if not os.path.exists(path):
        raise Failure(f"{name} not found in {bin_dir}")
    return path


def board_commands(board):
    """The build commands (the COMPILER entry's CMD lines) of the English board description,
    in their order; the WRITER entry's CMD line is the flash writer, not a build step."""
    text = read_text(os.path.join(board, "board_e.xml"))
    compiler = re.search(r"<COMPILER>(.*?)</COMPILER>", text, re.S)
    cmds = sorted((int(n), v) for n, v in re.findall(r'<CMD(\d+)\s+var="([^"]*)"', compiler.group(1) if compiler else ""))
    return [v.split() for _, v in cmds]


def staged_board(board, work, stim, ticks, mac):
    copy = os.path.join(work, "board")
    shutil.copytree(board, copy)
    if mac:
        shutil.copyfile(mac, os.path.join(copy, "MAC.inc"))
    base = os.path.join(copy, "BASE.asm")
    with open(base, "rb") as f:
        text = f.read().decode("cp932")
    table = "".join(f"\tDB\t{a:03X}H, {b:03X}H\n" for a, b in stim)
    new = re.sub(r"^TRACE_TICKS\tEQU\t0$", f"TRACE_TICKS\tEQU\t{ticks}", text, flags=re.M)
    new = re.sub(r"^STIM_TABLE:\nSTIM_END:\n", "STIM_TABLE:\n" + table + "STIM_END:\n", new, flags=re.M)
    if f"EQU\t{ticks}" not in new or table not in new:
        raise Failure("BASE.asm of the board has no test hooks to fill")
    with open(base, "wb") as f:
        f.write(new.encode("cp932"))
    return copy


def public_symbol(map_text, name):
    m = re.search(r"ADDR\s+([0-9A-F]{4})H\s+" + name + r"\s*$", map_text, re.M)
    if not m:
        raise Failure(f"{name} is not in the link map")
    return int(m.group(1), 16)


def parse_dump(out):
    data = {}
    for line in out.splitlines():
        m = re.match(r"^([0-9A-F]{4}):((?: [0-9A-F]{2})+)$", line)
        if m:
            base = int(m.group(1), 16)
            for i, b in enumerate(m.group(2).split()):
                data[base + i] = int(b, 16)
    return data


def expected_trace(model, outputs, ticks):
    """The trace rows the model's run gives (other pins of the traced ports stay 0)."""
    rows = []
    for tick in range(1, ticks + 1):
        ports = [0] * len(TRACE_PORTS)
        for row, (_, level, port, bit, _) in outputs.items():
            ports[TRACE_PORTS.index(port)] |= pin_level(level, model[tick].get(row, 0)) << bit
        rows.append(ports)
    return rows


def board_trace(args, design, values, inputs, last_row, work, expected):
    stim = stimulus_rows(values, inputs)
    board = staged_board(args.board, work, stim, args.ticks, args.mac)
    out = os.path.join(work, "out")
    os.makedirs(out)
    loc = os.path.basename(design)
    shutil.copyfile(design, os.path.join(out, loc))
    v = args.verbose
    run([tool(args.bin, "panelasm"), loc, "-o", ".", "-t", board, "-x", str(args.columns),
         "-y", str(last_row), "-c1", "-eng"], out, "panelasm", v)
    for cmd in board_commands(board):
        text = run([tool(args.bin, cmd[0])] + cmd[1:], out, cmd[0], v)
        if re.search(r"\b[EFW]\d{4}\b", text):
            raise Failure(f"{cmd[0]} reported a message:\n{text}")
    with open(os.path.join(out, "BASE.map"), encoding="utf-8", errors="replace") as f:
        map_text = f.read()
    trace_at = public_symbol(map_text, "_PANEL_TRACE")
    ticks_at = public_symbol(map_text, "_PANEL_TICKS")
    sim = [tool(args.bin, "q3vsim"), "-d", "q3v0e60", "BASE.hex",
           "--steps", str((args.ticks + 2) * args.step),
           "--dump", f"{trace_at:04X}H,{args.ticks * len(TRACE_PORTS)}", "--dump", f"{ticks_at:04X}H,2"]
    sim += serial_options(args)
    for k in range(1, args.ticks + 1):
        sim += ["--irq", f"INTTM0@{k * args.step}"]
    # q3vsim checks the trace against the model's; a failed check is explained below.
    sim += ["--expect", f"{trace_at:04X}H=" + "".join(f"{b:02X}" for r in expected for b in r)]
    text = run(sim, out, "q3vsim", v, allowed=(0, 1))
    if "HALT at" not in text:
        raise Failure(f"q3vsim did not end at HALT:\n{text}")
    checked = "checks passed" in text
    args.sent["asm"] = sent_by_tick(text, args.ticks)
    args.pwm_states["asm"] = pwm_by_tick(text, args.ticks)
    args.lcd_states["asm"] = pwm_by_tick(text, args.ticks, "lcd", LCD_BLANK)
    mem = parse_dump(text)
    passes = mem.get(ticks_at, 0) | (mem.get(ticks_at + 1, 0) << 8)
    if passes != args.ticks:
        raise Failure(f"the board ran {passes} passes for {args.ticks} ticks (a pass longer than --step?)")
    width = len(TRACE_PORTS)
    trace = [[mem[trace_at + width * t + i] for i in range(width)] for t in range(args.ticks)]
    if checked != (trace == expected):
        raise Failure("q3vsim's check and the dumped trace disagree")
    return trace


def model_trace(args, design, values, inputs, outputs, work):
    script = os.path.join(work, "model_inputs.txt")
    with open(script, "w", encoding="utf-8") as f:
        f.write(model_script(debounced(values, inputs), inputs))
    fixture = os.path.join(work, "model_fixture.txt")
    with open(fixture, "w", encoding="utf-8") as f:
        f.write(model_fixture(inputs, outputs))
    q3vpanel = tool(args.bin, "q3vpanel")
    loaded = run([q3vpanel, "--fixture", fixture, "load", design], work, "q3vpanel load", args.verbose)
    dropped = [l for l in loaded.splitlines() if l.startswith("dropped")]
    if dropped:
        raise Failure("the model dropped lines of the design:\n" + "\n".join(dropped))
    text = run([q3vpanel, "--fixture", fixture, "sim", design, "--inputs", script,
                "--ticks", str(args.ticks)], work, "q3vpanel sim", args.verbose)
    trace = {}
    for line in text.splitlines():
        m = re.match(r"^tick (\d+):(.*)$", line)
        if m:
            trace[int(m.group(1))] = {int(r): int(v) for r, v in re.findall(r"O_(\d+)=(\d+)", m.group(2))}
    if len(trace) != args.ticks:
        raise Failure(f"q3vpanel sim gave {len(trace)} ticks of {args.ticks}")
    return trace


# The C route.
C_MODULES = ("main", "common", "timer", "int", "port", "watchdogtimer", "system", "systeminit",
             "panel")
C_ROWS = 40          # the rows of the model's board
C_TRACE_BYTES = 1000  # trace bytes a window keeps (the board's RAM holds the design's flags too)


def c_trace_ports(outputs):
    """The traced ports: those of the design's output panels, in TRACE_PORTS order."""
    used = {o[2] for o in outputs.values() if o[2] is not None}
    return [p for p in TRACE_PORTS if p in used] or [TRACE_PORTS[-1]]


def c_windows(ticks, width, budget):
    per = max(1, budget // width)
    return [(a, min(ticks, a + per)) for a in range(0, ticks, per)]


def c_stimulus(stim, ports, first, count):
    lines = [",".join(f"0x{a:02X},0x{b:02X}" for a, b in stim[i:i + 8]) for i in range(0, len(stim), 8)]
    return ("/* The test hooks of this run, written by panelrun. */\r\n"
            f"#define STIM_COUNT {len(stim)}\r\n"
            f"#define TRACE_FROM {first}\r\n"
            f"#define TRACE_TICKS {count}\r\n"
            f"#define TRACE_PORT_NUMBERS {', '.join(str(p) for p in ports)}\r\n"
            "#ifdef STIM_TABLE_HERE\r\n"
            "static const UCHAR stim_table[] = {\r\n"
            + "".join(f"    {l},\r\n" for l in lines) +
            "    0 };\r\n"
            "#endif\r\n")


def c_staged_board(args, work):
    copy = os.path.join(work, "cboard")
    shutil.copytree(args.c_board, copy)
    for rel, path in args.board_file:
        target = os.path.join(copy, rel)
        if not os.path.isfile(target):
            raise Failure(f"the board has no file {rel} to replace")
        shutil.copyfile(path, target)
    if not os.path.isfile(os.path.join(copy, "include", "stimulus.h")):
        raise Failure("the C board has no include/stimulus.h to fill")
    return copy


def c_run(args, argv, cwd, what):
    """A tool of the C build; any error or fatal message fails the run."""
    text = run(argv, cwd, what, args.verbose)
    if re.search(r"\b[EF]\d{4}\b", text):
        raise Failure(f"{what} reported an error:\n{text}")
    return text


def c_build(args, out, name, lib):
    """The nine modules compiled, linked and converted as the project's parameter files do."""
    b = args.bin
    for m in C_MODULES:
        c_run(args, [tool(b, "ccq3v0"), "-cq3v0e60", "-iinclude", "-ng", "-zp", f"-oobj/{m}.rel",
                     f"src/{m}.c"], out, f"ccq3v0 {m}.c")
    libs = [f"-bobj/{l}" for l in ("RT4NET.LIB", "LumoQ3V0RW5.LIB")
            if os.path.exists(os.path.join(out, "obj", l))]
    c_run(args, [tool(b, "lkq3v0"), os.path.join(lib, "s0l.rel")]
          + [f"obj/{m}.rel" for m in C_MODULES] + libs
          + [f"-b{os.path.join(lib, 'cl0.lib')}", f"-b{os.path.join(lib, 'cl0f.lib')}",
             "-dlk.dr", "-sSTK", f"-o{name}.lmf", f"-p{name}.map", "-kp"], out, "lkq3v0")
    c_run(args, [tool(b, "ocq3v0"), f"{name}.lmf", "-nu"], out, "ocq3v0")


def c_rebuild(args, out, name, modules):
    """The build again from panelcc's own parameter files, modules compiled anew, the map
    with its symbol list (-kp)."""
    b = args.bin
    for m in modules:
        c_run(args, [tool(b, "ccq3v0"), f"-f{m}.pcc"], out, f"ccq3v0 -f{m}.pcc")
    c_run(args, [tool(b, "lkq3v0"), f"-f{name}.plk", "-kp"], out, "lkq3v0")
    c_run(args, [tool(b, "ocq3v0"), f"-f{name}.poc"], out, "ocq3v0")


def c_symbol(map_text, name):
    m = re.search(r"([0-9A-F]{4})H\s+" + name + r"\s*$", map_text, re.M)
    if not m:
        raise Failure(f"{name} is not in the link map")
    return int(m.group(1), 16)


def c_board_trace(args, design, values, inputs, outputs, last_row, work, expected, ports=None):
    """The C program's trace rows (all of TRACE_PORTS, untraced ports 0), window by window;
    q3vsim checks each window against `expected` (None: no check, --run-only). `ports`:
    the ports to trace, else those of the design's output panels."""
    stim = stimulus_rows(values, inputs)
    if ports is None:
        ports = c_trace_ports(outputs) if expected is not None else [TRACE_PORTS[-1]]
    windows = c_windows(args.ticks, len(ports), args.trace_bytes) if expected is not None else [(0, 0)]
    board = c_staged_board(args, work)
    stimulus_h = os.path.join(board, "include", "stimulus.h")
    first, last = windows[0]
    with open(stimulus_h, "w", encoding="ascii", newline="") as f:
        f.write(c_stimulus(stim, ports, first, last - first))
    out = os.path.join(work, "cout")
    os.makedirs(out)
    loc = os.path.basename(design)
    name = loc[:-4] if loc.lower().endswith(".loc") else loc
    shutil.copyfile(design, os.path.join(out, loc))
    # The model's whole board: panels of several rows may reach below the last row named.
    text = run([tool(args.bin, "panelcc"), loc, "-o", out, "-w", work, "-t", board, "-x",
                str(args.columns), "-y", str(C_ROWS), "-c", "1", "-eng"], out, "panelcc", args.verbose)
    with open(os.path.join(work, f"{name}.err"), encoding="utf-8", errors="replace") as f:
        log = f.read()
    if "0000:" not in log:
        raise Failure(f"panelcc did not end with 0000:\n{text}{log}")
    lib = os.path.join(os.path.dirname(args.bin), "lib")
    trace = [[0] * len(TRACE_PORTS) for _ in range(args.ticks)]
    hex_file = os.path.join(out, f"{name}.hex")
    # panelcc built the project itself: its parameter files build it again, with the
    # symbol list in the map, to the same hex file.
    built = os.path.exists(hex_file)
    if built:
        with open(hex_file, "rb") as f:
            panelcc_hex = f.read()
        c_rebuild(args, out, name, [])
        with open(hex_file, "rb") as f:
            if f.read() != panelcc_hex:
                raise Failure("the parameter files do not build panelcc's hex file again")
    for k, (first, last) in enumerate(windows):
        if k:
            with open(os.path.join(out, "include", "stimulus.h"), "w", encoding="ascii", newline="") as f:
                f.write(c_stimulus(stim, ports, first, last - first))
            if built:
                c_rebuild(args, out, name, ["main"])
        if not built and (k or not os.path.exists(hex_file)):
            c_build(args, out, name, lib)
        with open(os.path.join(out, f"{name}.map"), encoding="utf-8", errors="replace") as f:
            map_text = f.read()
        trace_at = c_symbol(map_text, "_panel_trace")
        ticks_at = c_symbol(map_text, "_panel_ticks")
        run_to = last if expected is not None else args.ticks
        width = len(ports)
        sim = [tool(args.bin, "q3vsim"), "-d", "q3v0e60", f"{name}.hex",
               "--steps", str((run_to + 2) * args.step), "--dump", f"{ticks_at:04X}H,2"]
        sim += serial_options(args, run_to)
        if last > first:
            sim += ["--dump", f"{trace_at:04X}H,{(last - first) * width}"]
        for t in range(1, run_to + 1):
            sim += ["--irq", f"INTTM0@{t * args.step}"]
        if expected is not None:
            want = "".join(f"{expected[t][TRACE_PORTS.index(p)]:02X}" for t in range(first, last) for p in ports)
            sim += ["--expect", f"{trace_at:04X}H={want}"]
        text = run(sim, out, "q3vsim", args.verbose, allowed=(0, 1))
        if "HALT at" not in text:
            raise Failure(f"q3vsim did not end at HALT:\n{text}")
        args.sent["c"] = sent_by_tick(text, run_to)  # the last window runs from reset to the end
        args.pwm_states["c"] = pwm_by_tick(text, run_to)
        args.lcd_states["c"] = pwm_by_tick(text, run_to, "lcd", LCD_BLANK)
        mem = parse_dump(text)
        passes = mem.get(ticks_at, 0) | (mem.get(ticks_at + 1, 0) << 8)
        if passes != run_to:
            raise Failure(f"the C board ran {passes} passes for {run_to} ticks (a pass longer than --step?)")
        for t in range(first, last):
            for i, p in enumerate(ports):
                trace[t][TRACE_PORTS.index(p)] = mem[trace_at + (t - first) * width + i]
        if expected is not None:
            got = [[trace[t][TRACE_PORTS.index(p)] for p in ports] for t in range(first, last)]
            want_rows = [[expected[t][TRACE_PORTS.index(p)] for p in ports] for t in range(first, last)]
            if ("checks passed" in text) != (got == want_rows):
                raise Failure("q3vsim's check and the dumped trace disagree")
    return trace


def compare_boards(asm, c, outputs, limit=20):
    """The C program's pins against the assembler program's, tick by tick."""
    differences = []
    for tick in range(1, len(asm) + 1):
        for row, (_, _, port, bit, _) in sorted(outputs.items()):
            if port not in TRACE_PORTS:
                continue
            a = (asm[tick - 1][TRACE_PORTS.index(port)] >> bit) & 1
            b = (c[tick - 1][TRACE_PORTS.index(port)] >> bit) & 1
            if a != b:
                differences.append(f"tick {tick}, O_{row:02d} (P{port}.{bit}): asm {a}, c {b}")
    for d in differences[:limit]:
        print(f"panelrun: {d}")
    if len(differences) > limit:
        print(f"panelrun: ... {len(differences) - limit} more differences")
    return len(differences)


def serial_options(args, last_tick=None):
    """q3vsim's analog inputs and serial bytes: a byte for tick T arrives just before the
    tick's INTTM0, so the pass of tick T reads it (bytes after the run's last tick are left
    out)."""
    o = [x for a in args.analog for x in ("--analog", a)]
    if args.pwm:
        o.append("--pwm")
    if args.lcd:
        o.append("--lcd")
    if args.uart_rx or args.uart:
        o.append("--uart")
    for tick, byte in args.uart_rx:
        if last_tick is None or tick <= last_tick:
            o += ["--uart-rx", f"{byte}@{tick * args.step - 1}"]
    return o


LCD_BLANK = '"' + " " * 16 + '" "' + " " * 16 + '"'


def pwm_by_tick(text, ticks, kind="pwm", initial="off"):
    """The PWM output's setting (or, kind "lcd", the display's rows) after each pass, from
    q3vsim's "pwm STEP: SETTING" lines: a write before the INTTM0 of tick k + 1 was accepted
    counts for tick k (a program waiting in HALT takes its next request at once, so the
    steps are those of the report)."""
    changes = [(int(m.group(1)), m.group(2).strip()) for m in re.finditer(rf"^{kind} (\d+): (.*)$", text, re.M)]
    accepted = [int(m.group(1)) for m in
                re.finditer(r"^irq INTTM0@\d+: accepted after (\d+) instructions", text, re.M)]
    states, i, now = [], 0, initial
    for k in range(1, ticks + 1):
        end = accepted[k] if k < len(accepted) else None
        while i < len(changes) and (end is None or changes[i][0] < end):
            now = changes[i][1]
            i += 1
        states.append(now)
    return states


def pwm_text(states, kind="pwm"):
    """The settings as runs: "pwm ticks A-B: SETTING"."""
    lines, start = [], 0
    for t in range(1, len(states) + 1):
        if t == len(states) or states[t] != states[start]:
            span = f"{start + 1}-{t}" if t > start + 1 else f"{t}"
            lines.append(f"{kind} ticks {span}: {states[start]}")
            start = t
    return "\n".join(lines) + "\n"


def parse_pwm_text(text, ticks, kind="pwm"):
    states = []
    for n, raw in enumerate(text.splitlines(), 1):
        m = re.match(rf"^{kind} ticks (\d+)(?:-(\d+))?: (.+)$", raw.strip())
        if not m:
            continue
        a, b = int(m.group(1)), int(m.group(2) or m.group(1))
        if a != len(states) + 1 or b < a:
            raise Usage(f"golden line {n}: {kind} ticks out of order: {raw}")
        states += [m.group(3)] * (b - a + 1)
    if len(states) != ticks:
        raise Usage(f"the golden's {kind} lines hold {len(states)} ticks, not {ticks}")
    return states


def sent_by_tick(text, ticks):
    """The bytes sent with the tick of the pass that sent them, "41@20", from q3vsim's
    "uart STEP: BYTE" lines (a write before the INTTM0 of tick k + 1 was accepted is one of
    tick k, as for the PWM settings); None without the report."""
    if not re.search(r"^uart sent:", text, re.M):
        return None
    writes = [(int(m.group(1)), m.group(2)) for m in re.finditer(r"^uart (\d+): ([0-9A-F]{2})$", text, re.M)]
    accepted = [int(m.group(1)) for m in
                re.finditer(r"^irq INTTM0@\d+: accepted after (\d+) instructions", text, re.M)]
    sent = []
    for step, byte in writes:
        tick = sum(1 for a in accepted if a <= step)
        if tick <= ticks:
            sent.append(f"{byte}@{tick}")
    return sent


def shown_ports(trace):
    """Ports 2-4, and port 6 when the trace ever sets it (a golden without P6 holds it at 0)."""
    return [p for i, p in enumerate(TRACE_PORTS) if p != 6 or any(row[i] for row in trace)]


def trace_text(trace):
    """A trace as runs of equal rows: "TICKS A-B: P2=xx P3=xx P4=xx" (A = B: one tick)."""
    lines, start = [], 0
    shown = shown_ports(trace)
    for t in range(1, len(trace) + 1):
        if t == len(trace) or trace[t] != trace[start]:
            span = f"{start + 1}-{t}" if t > start + 1 else f"{t}"
            ports = " ".join(f"P{p}={v:02X}" for p, v in zip(TRACE_PORTS, trace[start]) if p in shown)
            lines.append(f"ticks {span}: {ports}")
            start = t
    return "\n".join(lines) + "\n"


def parse_trace_text(text, ticks):
    """The rows of a trace written by trace_text ('#' lines are comments)."""
    rows = []
    for n, raw in enumerate(text.splitlines(), 1):
        line = raw.strip()
        if not line or line.startswith(("#", "sent:", "pwm ", "lcd ")):
            continue
        m = re.match(r"^ticks (\d+)(?:-(\d+))?:((?: P\d=[0-9A-F]{2})+)$", line)
        if not m:
            raise Usage(f"golden line {n}: expected ticks A-B: P2=xx P3=xx P4=xx: {line}")
        a, b = int(m.group(1)), int(m.group(2) or m.group(1))
        values = dict((int(p), int(v, 16)) for p, v in re.findall(r"P(\d)=([0-9A-F]{2})", m.group(3)))
        if a != len(rows) + 1 or b < a or sorted(values) not in ([2, 3, 4], list(TRACE_PORTS)):
            raise Usage(f"golden line {n}: ticks or ports out of order: {line}")
        rows += [[values.get(p, 0) for p in TRACE_PORTS] for _ in range(a, b + 1)]
    if len(rows) != ticks:
        raise Usage(f"the golden trace holds {len(rows)} ticks, not {ticks}")
    return rows


def compare_golden(golden, trace, side, limit=20):
    """Whole port bytes of one route against the reviewed trace."""
    differences = []
    for tick, (want, got) in enumerate(zip(golden, trace), 1):
        for p, w, g in zip(TRACE_PORTS, want, got):
            if w != g:
                differences.append(f"tick {tick}, P{p}: golden {w:02X}, {side} {g:02X}")
    for d in differences[:limit]:
        print(f"panelrun: {d}")
    if len(differences) > limit:
        print(f"panelrun: ... {len(differences) - limit} more differences")
    return len(differences)


def compare(model, board, outputs, limit=20, side="board"):
    differences = []
    checked = [(row, o) for row, o in sorted(outputs.items()) if o[2] in TRACE_PORTS]
    for tick in range(1, len(board) + 1):
        for row, (_, level, port, bit, _) in checked:
            want = pin_level(level, model[tick].get(row, 0))
            got = (board[tick - 1][TRACE_PORTS.index(port)] >> bit) & 1
            if want != got:
                differences.append(f"tick {tick}, O_{row:02d} (P{port}.{bit}): model {want}, {side} {got}")
    for d in differences[:limit]:
        print(f"panelrun: {d}")
    if len(differences) > limit:
        print(f"panelrun: ... {len(differences) - limit} more differences")
    return len(differences), len(checked)


def golden_ports(outputs):
    """The C route's traced ports of a golden run: 2-4, and 6 when an output panel drives it
    (the older stepping motor always does)."""
    six = any(o[2] == 6 or o[0] == "SMOTO" for o in outputs.values())
    return [2, 3, 4, 6] if six else [2, 3, 4]


def golden_run(args, design, name, inputs, outputs, last_row, work, asm_route, c_route):
    """Both routes' whole port bytes against the reviewed trace and against each other."""
    # The analog and serial panels follow the converter's inputs (--analog) and the bytes
    # received (--uart-rx), not the script.
    inputs = {r: i for r, i in inputs.items() if not i[0].startswith(("ANI", "UARTI", "UARI"))}
    bad = [f"I_{r:02d}" for r, i in inputs.items() if i[2] not in INPUT_PORTS]
    if bad:
        raise Usage(f"panels on ports the harness does not drive: {', '.join(bad)}")
    values = parse_inputs(read_text(args.inputs), inputs, args.ticks)
    if args.print_trace:
        golden = [[0] * len(TRACE_PORTS) for _ in range(args.ticks)]
    else:
        golden = parse_trace_text(read_text(args.golden), args.ticks)
    traces = {}
    if asm_route:
        traces["asm"] = board_trace(args, design, values, inputs, last_row, work, golden)
    if c_route:
        traces["c"] = c_board_trace(args, design, values, inputs, outputs, last_row, work, golden,
                                    ports=golden_ports(outputs))
    uart = bool(args.uart or args.uart_rx)
    if args.print_trace:
        first = next(iter(traces))
        sys.stdout.write(trace_text(traces[first]))
        if uart:
            sys.stdout.write("sent:" + "".join(" " + b for b in args.sent[first] or []) + "\n")
        if args.pwm:
            sys.stdout.write(pwm_text(args.pwm_states[first]))
        if args.lcd:
            sys.stdout.write(pwm_text(args.lcd_states[first], "lcd"))
        return 0
    count = sum(compare_golden(golden, t, side) for side, t in traces.items())
    if uart:
        m = re.search(r"^sent:(.*)$", read_text(args.golden), re.M)
        want = m.group(1).split() if m else []
        for side in traces:
            if args.sent[side] != want:
                count += 1
                print(f"panelrun: sent bytes: golden {' '.join(want) or '(none)'}, {side} "
                      f"{' '.join(args.sent[side] or []) or '(none)'}")
    if args.pwm:
        want = parse_pwm_text(read_text(args.golden), args.ticks)
        for side in traces:
            for tick, (w, g) in enumerate(zip(want, args.pwm_states[side]), 1):
                if w != g:
                    count += 1
                    if count <= 20:
                        print(f"panelrun: tick {tick}, pwm: golden {w}, {side} {g}")
    if args.lcd:
        want = parse_pwm_text(read_text(args.golden), args.ticks, "lcd")
        for side in traces:
            for tick, (w, g) in enumerate(zip(want, args.lcd_states[side]), 1):
                if w != g:
                    count += 1
                    if count <= 20:
                        print(f"panelrun: tick {tick}, lcd: golden {w}, {side} {g}")
    if asm_route and c_route:
        for tick, (a, c) in enumerate(zip(traces["asm"], traces["c"]), 1):
            for p, x, y in zip(TRACE_PORTS, a, c):
                if x != y:
                    count += 1
                    if count <= 20:
                        print(f"panelrun: tick {tick}, P{p}: asm {x:02X}, c {y:02X}")
    if count:
        print(f"panelrun: {name}: {count} differences in {args.ticks} ticks")
        return 1
    routes = " and ".join(traces)
    ports = "ports 2-4 and 6" if 6 in golden_ports(outputs) else "ports 2-4"
    what = f"{ports} and the PWM output follow" if args.pwm else f"{ports} follow"
    if args.lcd:
        what = f"{ports} and the display follow"
    print(f"panelrun: {name}: {what} the golden trace over {args.ticks} ticks ({routes})")
    return 0


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--bin", required=True, help="folder of the programs")
    ap.add_argument("--route", choices=("asm", "c", "both"), default="asm")
    ap.add_argument("--board", help="the assembler-route board folder")
    ap.add_argument("--c-board", help="the C-route board folder")
    ap.add_argument("--mac", help="a MAC.inc to build with in place of the board's")
    ap.add_argument("--board-file", action="append", default=[], metavar="REL=FILE",
                    help="replace a file of the C board's copy")
    ap.add_argument("--run-only", action="store_true",
                    help="C route: build and run N ticks, no model, no trace check")
    ap.add_argument("--columns", type=int, default=COLUMNS,
                    help="--run-only, --golden: the grid's columns (the model's board has 16)")
    ap.add_argument("--trace-bytes", type=int, default=C_TRACE_BYTES,
                    help="C route: the trace bytes of one window (a run from reset)")
    ap.add_argument("--golden", help="no model: compare the whole bytes of ports 2-4 and 6 with this "
                    "reviewed trace (for the families the model does not simulate)")
    ap.add_argument("--print-trace", action="store_true",
                    help="with --golden: print the assembler route's trace in the golden's form")
    ap.add_argument("--analog", action="append", default=[], metavar="ANIn=VALUE",
                    help="the A/D converter's input n for the whole run (q3vsim --analog)")
    ap.add_argument("--pwm", action="store_true",
                    help="with --golden: the PWM output's setting at every tick (q3vsim --pwm) follows the golden's pwm lines")
    ap.add_argument("--lcd", action="store_true",
                    help="with --golden: the display's rows at every tick (q3vsim --lcd) follow the golden's lcd lines")
    ap.add_argument("--uart", action="store_true",
                    help="with --golden: check the bytes sent (the golden's sent: line)")
    ap.add_argument("--uart-rx", action="append", default=[], metavar="TICK=BYTE",
                    help="with --golden: a byte received before the pass of TICK (implies --uart)")
    ap.add_argument("--ticks", type=int, required=True)
    ap.add_argument("--step", type=int, default=20000, help="instructions between two ticks")
    ap.add_argument("--keep", help="copy the work folder here")
    ap.add_argument("-v", "--verbose", action="store_true")
    ap.add_argument("design")
    ap.add_argument("inputs")
    args = ap.parse_args()
    design = os.path.abspath(args.design)
    args.bin = os.path.abspath(args.bin)
    if args.mac:
        args.mac = os.path.abspath(args.mac)
    name = os.path.basename(design)
    work = tempfile.mkdtemp(prefix="panelrun.")
    try:
        asm_route = args.route in ("asm", "both") and not args.run_only
        c_route = args.route in ("c", "both") or args.run_only
        if asm_route and not args.board:
            raise Usage("the assembler route needs --board")
        if c_route and not args.c_board:
            raise Usage("the C route needs --c-board")
        args.board = os.path.abspath(args.board) if args.board else None
        args.c_board = os.path.abspath(args.c_board) if args.c_board else None
        files = []
        for item in args.board_file:
            rel, eq, path = item.partition("=")
            if not eq or not rel or os.path.isabs(rel) or ".." in rel.split("/"):
                raise Usage(f"--board-file wants REL=FILE inside the board: {item}")
            files.append((rel, os.path.abspath(path)))
        args.board_file = files
        args.sent = {}
        args.pwm_states = {}
        args.lcd_states = {}
        received = []
        for item in args.uart_rx:
            tick, eq, byte = item.partition("=")
            if not eq or not tick.isdigit() or not 1 <= int(tick) <= args.ticks:
                raise Usage(f"--uart-rx wants TICK=BYTE with a tick of the run: {item}")
            received.append((int(tick), byte))
        args.uart_rx = received
        if args.ticks < 1:
            raise Usage("--ticks must be at least 1")
        inputs, outputs, last_row = parse_design(read_text(design))
        if args.columns != COLUMNS and not (args.run_only or args.golden):
            raise Usage("--columns is for --run-only and --golden: the model's board has 16 columns")
        if args.run_only:
            values = parse_inputs(read_text(args.inputs), inputs, args.ticks)
            c_board_trace(args, design, values, inputs, outputs, last_row, work, None)
            print(f"panelrun: {name}: the C route built and ran {args.ticks} ticks")
            return 0
        if args.golden:
            return golden_run(args, design, name, inputs, outputs, last_row, work, asm_route, c_route)
        bad = [f"I_{r:02d}" for r, i in inputs.items() if i[2] not in INPUT_PORTS]
        bad += [f"O_{r:02d}" for r, o in outputs.items() if o[2] not in TRACE_PORTS]
        if bad:
            raise Usage(f"panels on ports the harness does not drive or trace: {', '.join(bad)}")
        other = [f"O_{r:02d}" for r, o in outputs.items() if o[0] not in ("LAMP", "DGO")]
        if other:
            raise Usage(f"output panels other than lamps and digital outputs: {', '.join(other)}")
        values = parse_inputs(read_text(args.inputs), inputs, args.ticks)
        model = model_trace(args, design, values, inputs, outputs, work)
        expected = expected_trace(model, outputs, args.ticks)
        count, pins, traces = 0, 0, {}
        if asm_route:
            traces["asm"] = board_trace(args, design, values, inputs, last_row, work, expected)
            n, pins = compare(model, traces["asm"], outputs, side="board" if not c_route else "asm")
            count += n
        if c_route:
            traces["c"] = c_board_trace(args, design, values, inputs, outputs, last_row, work, expected)
            n, pins = compare(model, traces["c"], outputs, side="board" if not asm_route else "c")
            count += n
        if asm_route and c_route:
            count += compare_boards(traces["asm"], traces["c"], outputs)
        if count:
            print(f"panelrun: {name}: {count} differences in {args.ticks} ticks")
            return 1
        routes = " and ".join(r for r in ("asm", "c") if r in traces)
        print(f"panelrun: {name}: {pins} output pins agree over {args.ticks} ticks ({routes})")
        return 0
    except Usage as e:
        print(f"panelrun: {e}", file=sys.stderr)
        return 2
    except Failure as e:
        print(f"panelrun: {name}: {e}")
        return 1
    finally:
        if args.keep:
            shutil.rmtree(args.keep, ignore_errors=True)
            shutil.copytree(work, args.keep)
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
