#!/usr/bin/env python3
"""Registers a GoogleTest program with CTest as one test per test suite.

A test program of ours pays about two seconds to start under the sanitizers (Qt, fonts, the
sanitizers' own set-up), against milliseconds for most cases; one process per suite pays that
once per suite instead of once per case. A failing case is still named in CTest's output with
its file and line (GoogleTest prints both), and a crash ends only its own suite's process.

Tests that must run in a process of their own (a screen of a given size, a till killed halfway)
already start one: the suite's process only starts and watches it.

Usage: ctest_suites.py PROGRAM PREFIX OUTPUT [--env K=V]... [--timeout S]
Writes OUTPUT, a CTest script of add_test() calls, from PROGRAM --gtest_list_tests.
"""
import argparse
import os
import subprocess


def list_tests(program, env):
    """[(suite, [case, ...]), ...] in the program's order; disabled suites and cases left out."""
    listing = subprocess.run([program, "--gtest_list_tests"], env=env, capture_output=True, text=True,
                             timeout=120, check=True).stdout
    suites = []
    for line in listing.splitlines():
        if not line.strip() or line.startswith(("Running main", "[")):
            continue
        name = line.split("#")[0].strip()
        if not line.startswith(" "):
            suites.append((name.rstrip("."), []))
        elif suites and not name.startswith("DISABLED_"):
            suites[-1][1].append(name)
    return [(s, cases) for s, cases in suites if cases and "DISABLED_" not in s.split("/")[-1]]


def cmake_escape(text):
    return text.replace("\\", "\\\\").replace('"', '\\"').replace("$", "\\$").replace(";", "\\;")


def cmake_quote(text):
    return '"' + cmake_escape(text) + '"'


def cmake_list(items):
    """One quoted CMake list: the items' own semicolons escaped, theirs separating them."""
    return '"' + ";".join(cmake_escape(item) for item in items) + '"'


def add_test(name, program, test_filter, env, timeout, cases):
    props = [f"ENVIRONMENT {cmake_list(env)}"] if env else []
    # Until CTest has timed a run, the suites with most cases start first, so that no long one
    # is left to run alone at the end.
    props.append(f"TIMEOUT {timeout} COST {cases}")
    return (f"add_test({cmake_quote(name)} {cmake_quote(program)} {cmake_quote('--gtest_filter=' + test_filter)})\n"
            f"set_tests_properties({cmake_quote(name)} PROPERTIES {' '.join(props)})\n")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("program")
    parser.add_argument("prefix")
    parser.add_argument("output")
    parser.add_argument("--env", action="append", default=[])
    parser.add_argument("--timeout", type=int, default=900)
    args = parser.parse_args()

    env = dict(os.environ)
    env.update(kv.split("=", 1) for kv in args.env)
    # Listing runs nothing worth a leak report.
    env["ASAN_OPTIONS"] = "detect_leaks=0"
    suites = list_tests(args.program, env)

    script = [add_test(f"{args.prefix}.{suite}", args.program, f"{suite}.*", args.env, args.timeout, len(cases))
              for suite, cases in suites]

    tmp = args.output + ".tmp"
    with open(tmp, "w", encoding="utf-8") as out:
        out.write("".join(script))
    os.replace(tmp, args.output)


if __name__ == "__main__":
    main()
