#!/usr/bin/env python3
"""A generated school as a FET input file, and "快排" and fet-cl side by side on the same schools.

    school-to-fet.py BASE OUT.fet [--bench PATH]
        writes the school at BASE (the files `kelvora_bench generate` makes) as OUT.fet
        (`kelvora_bench fet BASE OUT.fet`).

    school-to-fet.py --compare [--bench PATH] [--seeds 1-5] [--type 4] [--classes 20] [--teachers 150]
                     [--time-limit S] [--runs N] [--workdir DIR]
        for each seed s, one after the other: generates the school of seed s, runs "快排" on it from an
        empty timetable with run seed s (`kelvora_bench schedule BASE --fresh --seed s`), converts it,
        runs fet-cl on it with random seeds taken from s, reads FET's timetable back into the program's
        class timetables and counts it with the same counter (`kelvora_bench fetread`). Prints one line
        per school and program, then the sums and the share of FET's time that "快排" used. With --runs N
        (default 1) both programs run N times on each school, alternately, and each one's shortest time
        counts: on a machine that others share, the load of a moment then weighs on neither. FET's counts
        are those of its last run; "快排" gives the same counts on every run (a difference is reported).

FET (a timetabler of another design, Debian package `fet`, command `fet-cl`) serves only as a peer to
measure against. The counts are those of `kelvora_bench schedule`: sameday (a course's lessons of a class
on a day beyond its even share, a run of lessons its rules ask for counting as one; self-study left
out), pairdays (days with both courses of a pair that rule 8 keeps apart), repeats (lessons beyond
⌈weekly / days⌉) and gaps (free periods between a teacher's first and last lesson of a day).
"""
import argparse
import os
import re
import subprocess
import sys
import tempfile
import time

DEFAULT_BENCH = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "build", "walk", "bench",
                             "kelvora_bench")
COUNTS = ("sameday", "pairdays", "repeats", "gaps")


def run(cmd, **kw):
    return subprocess.run(cmd, check=True, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True, **kw)


def fields(line):
    return dict(re.findall(r"(\w+)=([^\s]+)", line))


def seeds_of(text):
    low, _, high = text.partition("-")
    return range(int(low), int(high or low) + 1)


def convert(bench, base, out):
    run([bench, "fet", base, out])


def compare(args):
    workdir = args.workdir or tempfile.mkdtemp(prefix="school-to-fet-")
    os.makedirs(workdir, exist_ok=True)
    totals = {"ours": dict.fromkeys(COUNTS + ("seconds",), 0.0), "fet": dict.fromkeys(COUNTS + ("seconds",), 0.0)}
    print("school program " + " ".join(COUNTS) + " seconds")
    for s in seeds_of(args.seeds):
        base = os.path.join(workdir, "school%d" % s)
        run([args.bench, "generate", "--type", str(args.type), "--classes", str(args.classes), "--teachers",
             str(args.teachers), "--seed", str(s), base])
        fet_file = base + ".fet"
        convert(args.bench, base, fet_file)
        out = os.path.join(workdir, "fet%d" % s)
        seeds = ["--randomseeds%s=%d" % (k, s + i) for i, k in enumerate(("10", "11", "12"))]
        seeds += ["--randomseeds%s=%d" % (k, s + i) for i, k in enumerate(("20", "21", "22"))]
        ours, fet_seconds = None, None
        for _ in range(max(1, args.runs)):
            run_ours = fields(run([args.bench, "schedule", base, "--fresh", "--seed", str(s)]).stdout)
            run_ours["seconds"] = float(run_ours["seconds"]) + float(run_ours["save_seconds"])
            if ours is not None and any(run_ours[k] != ours[k] for k in COUNTS):
                print("school %d: 快排 counted differently on another run of the same seed" % s, file=sys.stderr)
            if ours is None or run_ours["seconds"] < ours["seconds"]:
                ours = run_ours
            start = time.monotonic()
            subprocess.run(["fet-cl", "--inputfile=" + fet_file, "--outputdir=" + out, "--htmllevel=0",
                            "--timelimitseconds=%d" % args.time_limit] + seeds,
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=False)
            elapsed = time.monotonic() - start
            fet_seconds = elapsed if fet_seconds is None else min(fet_seconds, elapsed)
        if ours.get("unfinished") != "0" or ours.get("rulebreaks") != "0" or ours.get("consistent") != "yes":
            print("school %d: 快排 left unfinished=%s rulebreaks=%s consistent=%s" % (
                s, ours.get("unfinished"), ours.get("rulebreaks"), ours.get("consistent")), file=sys.stderr)
        activities = os.path.join(out, "timetables", "school%d" % s, "school%d_activities.xml" % s)
        if not os.path.exists(activities):
            print("school %d: fet-cl found no timetable in %d s" % (s, args.time_limit), file=sys.stderr)
            continue
        fet = fields(run([args.bench, "fetread", base, activities]).stdout)
        if fet.get("clashes") != "0" or fet.get("placed") != fet.get("lessons"):
            print("school %d: FET's timetable read back with clashes=%s placed=%s of %s" % (
                s, fet.get("clashes"), fet.get("placed"), fet.get("lessons")), file=sys.stderr)
        fet["seconds"] = fet_seconds
        for name, counts in (("ours", ours), ("fet", fet)):
            print("%d %s %s %.4f" % (s, "快排" if name == "ours" else "fet-cl",
                                     " ".join(counts[k] for k in COUNTS), counts["seconds"]))
            for k in COUNTS:
                totals[name][k] += int(counts[k])
            totals[name]["seconds"] += counts["seconds"]
    for name in ("ours", "fet"):
        t = totals[name]
        print("total %s %s %.4f" % ("快排" if name == "ours" else "fet-cl",
                                    " ".join("%d" % t[k] for k in COUNTS), t["seconds"]))
    if totals["fet"]["seconds"] > 0:
        print("time share 快排/fet-cl %.4f" % (totals["ours"]["seconds"] / totals["fet"]["seconds"]))


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("base", nargs="?")
    parser.add_argument("out", nargs="?")
    parser.add_argument("--bench", default=DEFAULT_BENCH)
    parser.add_argument("--compare", action="store_true")
    parser.add_argument("--seeds", default="1-5")
    parser.add_argument("--type", type=int, default=4)
    parser.add_argument("--classes", type=int, default=20)
    parser.add_argument("--teachers", type=int, default=150)
    parser.add_argument("--time-limit", type=int, default=600)
    parser.add_argument("--runs", type=int, default=1)
    parser.add_argument("--workdir")
    args = parser.parse_args()
    if args.compare:
        compare(args)
    elif args.base and args.out:
        convert(args.bench, args.base, args.out)
    else:
        parser.error("BASE OUT.fet or --compare")


if __name__ == "__main__":
    main()
