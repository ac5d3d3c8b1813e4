#!/usr/bin/env python3
"""Every figure of the release benchmark: each of our programs or commands timed side by
side with its floor (runs alternate, A B then B A), printed as medians, their spread and
the ratio of the medians, with peak memory where a program starts. Called by run.sh."""

import argparse
import os
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time


def median_spread(values):
    values = sorted(values)
    return statistics.median(values), values[0], values[-1]


def run_timed(command, cwd=None, env=None):
    """Wall milliseconds of a command and its peak resident KiB."""
    start = time.monotonic_ns()
    with tempfile.TemporaryFile() as errors:
        process = subprocess.Popen(command, cwd=cwd, env=env, stdout=subprocess.PIPE,
                                   stderr=errors)
        output = process.stdout.read()
        # wait4, not wait: the peak memory comes with it.
        _, status, usage = os.wait4(process.pid, 0)
        process.returncode = os.waitstatus_to_exitcode(status)
        if process.returncode != 0:
            errors.seek(0)
            raise RuntimeError(f"{' '.join(command)} ended with {process.returncode}: "
                               f"{errors.read().decode(errors='replace').strip()[-300:]}")
    return (time.monotonic_ns() - start) / 1e6, usage.ru_maxrss, output


def first_paint(command, cwd, env):
    """Start to the first painted widget (the preloaded first_paint reports and ends it)."""
    start = time.monotonic_ns()
    _, kib, output = run_timed(command, cwd, env)
    painted = int(output.split()[-1])
    return (painted - start) / 1e6, kib


def mapped(command, cwd, env, watch):
    """Start to the first mapped top-level window under X (map_watch starts and kills it)."""
    _, _, output = run_timed([watch, "20"] + command, cwd, env)
    ms, kib = output.split()
    return float(ms), int(kib)


class Report:
    def __init__(self):
        self.rows = []

    def figure(self, name, ours, floor, runs, goal, memory=False, before=None):
        """ours, floor: callables returning (ms, kib). Alternating, after one warm run each."""
        if before:
            before()
        ours()
        floor()
        a, b = [], []
        for i in range(runs):
            order = [(ours, a), (floor, b)] if i % 2 == 0 else [(floor, b), (ours, a)]
            for measure, into in order:
                if before and measure is ours:
                    before()
                into.append(measure())
        ms_a = median_spread([x[0] for x in a])
        ms_b = median_spread([x[0] for x in b])
        ratio = ms_a[0] / ms_b[0]
        pairs = sorted(x[0] / y[0] for x, y in zip(a, b))
        line = (f"{name:<46} {ratio:5.2f} (goal {goal}, pairs {pairs[0]:.2f}-{pairs[-1]:.2f})"
                f"   ours {ms_a[0]:8.1f} ms [{ms_a[1]:.1f}-{ms_a[2]:.1f}]"
                f"   floor {ms_b[0]:8.1f} ms [{ms_b[1]:.1f}-{ms_b[2]:.1f}]")
        print(line, flush=True)
        if memory:
            kib_a = statistics.median(x[1] for x in a)
            kib_b = statistics.median(x[1] for x in b)
            print(f"{'  peak memory':<46} {kib_a / kib_b:5.2f} (goal 1.10)"
                  f"   ours {kib_a / 1024:8.1f} MiB   floor {kib_b / 1024:8.1f} MiB", flush=True)


def start_xvfb():
    read, write = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "1280x1024x24",
                               "-nolisten", "tcp"], pass_fds=[write],
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write)
    number = b""
    while not number.endswith(b"\n"):
        chunk = os.read(read, 16)
        if not chunk:
            raise RuntimeError("Xvfb did not start")
        number += chunk
    os.close(read)
    return server, ":" + number.decode().strip()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--bin", required=True)
    parser.add_argument("--data", required=True)
    parser.add_argument("--quick", action="store_true")
    parser.add_argument("--only", default="start,save,search,dos,import")
    args = parser.parse_args()
    binary = lambda name: os.path.join(os.path.abspath(args.bin), name)
    runs = 5 if args.quick else 15
    only = args.only.split(",")
    report = Report()
    print(f"{'figure':<46} ratio of medians (ours / floor), {runs} alternating runs each")

    if "start" in only:
        program_dir = os.path.join(os.path.abspath(args.data), "program")
        if not os.path.exists(os.path.join(program_dir, "voxlern.cfg")):
            subprocess.run([binary("make_demo"), program_dir], check=True,
                           stdout=subprocess.DEVNULL)
            # A user with a name: the hub greets nobody and shows its window alone.
            config = os.path.join(program_dir, "voxlern.cfg")
            with open(config, "rb") as f:
                lines = f.read().split(b"\r\n")
            lines[0] = b"Bench"
            with open(config, "wb") as f:
                f.write(b"\r\n".join(lines))
        runtime = tempfile.mkdtemp(prefix="vokari-bench-run-")
        os.chmod(runtime, 0o700)
        base = dict(os.environ, XDG_RUNTIME_DIR=runtime)
        base.pop("QT_QPA_PLATFORM", None)
        offscreen = dict(base, QT_QPA_PLATFORM="offscreen", LD_PRELOAD=binary("libfirst_paint.so"))
        hub = [binary("voxlern")]
        bare = [binary("bare_window")]
        report.figure("hub start to first paint, offscreen",
                      lambda: first_paint(hub, program_dir, offscreen),
                      lambda: first_paint(bare, program_dir, offscreen), runs, "1.10",
                      memory=True)
        server, display = start_xvfb()
        try:
            x = dict(base, DISPLAY=display)
            watch = binary("map_watch")
            report.figure("hub start to mapped window, Xvfb",
                          lambda: mapped(hub, program_dir, x, watch),
                          lambda: mapped(bare, program_dir, x, watch), runs, "1.10", memory=True)
            directory = program_dir + "/"
            companions = {
                "gapedit": ["@leer@", directory],
                "gapquiz": [directory],
                "voxfile": [directory, "0"],
                "wordhunt": [directory, "Bench", "0"],
            }
            for name, arguments in companions.items():
                command = [binary(name)] + arguments
                report.figure(f"{name} start to mapped window, Xvfb",
                              lambda c=command: mapped(c, program_dir, x, watch),
                              lambda: mapped(bare, program_dir, x, watch), runs, "1.10",
                              memory=True)
        finally:
            server.send_signal(signal.SIGTERM)
            server.wait()
            shutil.rmtree(runtime, ignore_errors=True)

    if "save" in only:
        lessons = os.path.join(args.data, "save_100x300")
        if not os.path.isdir(lessons):
            subprocess.run([binary("file_bench"), "make-lessons", lessons, "100", "300"],
                           check=True)
        report.figure("load + crash-safe save, 100 lessons x 300",
                      lambda: run_timed([binary("file_bench"), "save", lessons])[:2],
                      lambda: run_timed([binary("file_bench"), "safe-copy", lessons])[:2],
                      runs, "1.15")

    if "search" in only:
        lessons = os.path.join(args.data, "search_2000x300")
        if not os.path.isdir(lessons):
            subprocess.run([binary("file_bench"), "make-lessons", lessons, "2000", "300"],
                           check=True)
        for term in ["haus", "tormi", "zebra", "e"]:
            grep = ["sh", "-c", f"LC_ALL=C grep -ci '{term}' *.vwd > /dev/null"]
            report.figure(f"lesson search '{term}', 2000 x 300 vs grep -ci",
                          lambda t=term: run_timed([binary("search_bench"), "once", lessons, t])[:2],
                          lambda g=grep: run_timed(g, cwd=lessons)[:2], runs, "1.0")

    if "dos" in only:
        count = "200" if args.quick else "1000"
        dos = os.path.join(args.data, f"dos_{count}x300")
        if not os.path.isdir(dos):
            subprocess.run([binary("file_bench"), "make-dos", dos, count, "300"], check=True)
        size = sum(os.path.getsize(os.path.join(dos, f)) for f in os.listdir(dos)
                   if f.endswith((".vda", ".vhw")))
        out = os.path.join(args.data, "iconv.out")
        # -c: the hint files hold binary record numbers that have no Windows character.
        iconv = ["sh", "-c", f"iconv -c -f CP850 -t WINDOWS-1252 *.vda *.vhw > '{out}'"
                 " || [ $? -eq 1 ]"]

        def clear():
            for f in os.listdir(dos):
                if f.lower().endswith(".vwd"):
                    os.remove(os.path.join(dos, f))

        report.figure(f"batch DOS conversion, {count} x 300 ({size / 1e6:.0f} MB) vs iconv",
                      lambda: run_timed([binary("file_bench"), "convert", dos])[:2],
                      lambda: run_timed(iconv, cwd=dos)[:2], max(3, runs // 3), "2.0",
                      before=clear)
        clear()
        os.remove(out)

    if "import" in only:
        rows = "100000"
        listing = os.path.join(args.data, f"liste_{rows}.csv")
        if not os.path.exists(listing):
            subprocess.run([binary("exchange_bench"), "make-list", listing, rows], check=True)
        lessons = tempfile.mkdtemp(prefix="vokari-bench-import-", dir=args.data)
        out = os.path.join(args.data, "iconv-import.out")
        iconv = ["sh", "-c", f"iconv -f UTF-8 -t WINDOWS-1252 '{listing}' > '{out}'"]

        def clear_lessons():
            for f in os.listdir(lessons):
                os.remove(os.path.join(lessons, f))

        report.figure(f"import of a {rows}-row CSV into 334 lessons vs iconv",
                      lambda: run_timed([binary("exchange_bench"), "import", listing,
                                         os.path.join(lessons, "LISTE")])[:2],
                      lambda: run_timed(iconv)[:2], runs, "2.0", before=clear_lessons)
        shutil.rmtree(lessons, ignore_errors=True)
        os.remove(out)
    return 0


if __name__ == "__main__":
    sys.exit(main())
