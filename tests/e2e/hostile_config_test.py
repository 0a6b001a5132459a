#!/usr/bin/env python3
"""The access-code setting against configurations that are broken or hostile.

The user's configuration is, in turn, a link to /dev/zero, /dev/urandom, a
FIFO nobody writes, a directory, a 1 MB file, and a file whose hash asks
for 4 GiB per attempt. Operation 7 must name the setting broken ("задан
неверно") and end normally, and --set-access-code must refuse the files it
cannot read with one line on standard error and exit 1, leaving the file
alone; each within a second and under 20 MB of memory. Standard input /dev/zero for --set-access-code
is refused the same way. Then: a lock whose hash cannot get its memory
ends in the Out of memory fault stop instead of staying shut in silence,
and a running program neither shows TOECALC_ACCESS_CODE in
/proc/PID/environ nor can be dumped.

Usage: hostile_config_test.py /path/to/toecalc
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time

BIN = os.path.abspath(sys.argv[1])
SECONDS = 1.0
MEGABYTE = 1024 * 1024
# A well-formed hash, its costs changed by the cases below.
HASH = ("$argon2id$v=19$m=65536,t=2,p=1$TZS1mJ7wsCT0w1tgPMD1aQ$"
        "1Th53clDkVqAy8LlLPlO4nDJu+56WbpJE8/T5W77DlE")
BAD_SETTING = "Код доступа задан неверно: операция недоступна."
# The sanitizers' own shadow memory is not the program's; AddressSanitizer
# linked in (clang) or loaded (gcc) cannot run under a small address-space
# limit.
with open(BIN, "rb") as binary:
    SANITIZED = b"__asan_init" in binary.read()

failures = []


def check(ok, what):
    if not ok:
        failures.append(what)
        print("FAIL:", what)


def run(args, env, stdin_bytes=None, stdin_file=None, limit_as=None):
    """Runs the program; returns (status, stdout, stderr, seconds, peak KiB)."""
    def preexec():
        if limit_as:
            import resource
            resource.setrlimit(resource.RLIMIT_AS, (limit_as, limit_as))
    start = time.monotonic()
    with tempfile.TemporaryFile() as out, tempfile.TemporaryFile() as err:
        stdin = open(stdin_file, "rb") if stdin_file else subprocess.PIPE
        proc = subprocess.Popen([BIN] + args, env=env, stdin=stdin, stdout=out, stderr=err,
                                preexec_fn=preexec)
        if stdin_file:
            stdin.close()
        else:
            try:
                proc.stdin.write(stdin_bytes or b"")
                proc.stdin.close()
            except BrokenPipeError:
                pass  # it refused before reading
        deadline = start + 10 * SECONDS
        while True:
            pid, status, usage = os.wait4(proc.pid, os.WNOHANG)
            if pid:
                break
            if time.monotonic() > deadline:
                proc.kill()
                pid, status, usage = os.wait4(proc.pid, 0)
                break
            time.sleep(0.005)
        seconds = time.monotonic() - start
        proc.returncode = os.waitstatus_to_exitcode(status)
        out.seek(0)
        err.seek(0)
        return (proc.returncode, out.read().decode("utf-8", "replace"),
                err.read().decode("utf-8", "replace"), seconds, usage.ru_maxrss)


def main():
    work = tempfile.mkdtemp(prefix="toecalc-hostile-")
    try:
        xdg = os.path.join(work, "xdg")
        config = os.path.join(xdg, "toecalc", "config")
        os.makedirs(os.path.dirname(config))
        env = dict(os.environ, XDG_CONFIG_HOME=xdg)
        env.pop("TOECALC_ACCESS_CODE", None)

        fifo = os.path.join(work, "fifo")
        os.mkfifo(fifo)
        big = os.path.join(work, "big")
        with open(big, "w") as f:
            f.write("# padding\n" * 100_000 + f"access_code_hash = {HASH}\n")
        greedy = os.path.join(work, "greedy")
        with open(greedy, "w") as f:
            f.write("access_code_hash = " + HASH.replace("m=65536", "m=4194304") + "\n")

        # The program's own size with nothing to read, for the sanitized build.
        base = run([], env, b"\n7\n\n")[4] if SANITIZED else 0
        limit_kib = base + 20 * 1024

        # A readable file with a bad hash is for --set-access-code to mend.
        for name, target, unreadable in [
                ("/dev/zero", "/dev/zero", True), ("/dev/urandom", "/dev/urandom", True),
                ("a FIFO", fifo, True), ("a directory", work, True),
                ("a 1 MB file", big, True), ("a 4 GiB hash", greedy, False)]:
            if os.path.lexists(config):
                os.remove(config)
            os.symlink(target, config)

            status, out, err, secs, kib = run([], env, b"\n7\n\n")
            check(status == 0 and BAD_SETTING in out,
                  f"operation 7, config {name}: status {status}, output {out[-300:]!r}")
            check(secs < SECONDS, f"operation 7, config {name}: {secs:.2f} s")
            check(kib < limit_kib, f"operation 7, config {name}: {kib} KiB")
            if not unreadable:
                continue

            status, out, err, secs, kib = run(["--set-access-code"], env, b"k7Q\n")
            check(status == 1 and out == "" and err.count("\n") == 1 and "задан неверно" in err,
                  f"--set-access-code, config {name}: status {status}, {out!r}, {err!r}")
            check(secs < SECONDS, f"--set-access-code, config {name}: {secs:.2f} s")
            check(kib < limit_kib, f"--set-access-code, config {name}: {kib} KiB")
            check(os.path.islink(config) and os.readlink(config) == target,
                  f"--set-access-code, config {name}: the file was replaced")
        print("ok: broken configurations named, in time and memory")

        os.remove(config)
        status, out, err, secs, kib = run(["--set-access-code"], env, stdin_file="/dev/zero")
        check(status == 1 and err.count("\n") == 1 and not os.path.exists(config),
              f"--set-access-code < /dev/zero: status {status}, {err!r}")
        check(secs < SECONDS and kib < limit_kib,
              f"--set-access-code < /dev/zero: {secs:.2f} s, {kib} KiB")
        print("ok: --set-access-code < /dev/zero refused")

        # The largest cost still taken (256 MiB) under a 128 MiB address space.
        if not SANITIZED:
            with open(config, "w") as f:
                f.write("access_code_hash = " +
                        HASH.replace("m=65536,t=2", "m=262144,t=3") + "\n")
            status, out, err, secs, kib = run([], env, b"\n7\n\nabc\n", limit_as=128 * MEGABYTE)
            check(status == 1 and "Out of memory" in out,
                  f"lock without memory: status {status}, output {out[-300:]!r}")
            # Nothing typed caused it: no advice to check the input data.
            check(err == "toecalc: работа прервана: Out of memory (не хватает памяти)\n",
                  f"lock without memory: stderr {err!r}")
            print("ok: a lock without memory for its hash is the Out of memory fault")

        check_environment(env)
    finally:
        shutil.rmtree(work, ignore_errors=True)
    if failures:
        sys.exit(1)


def check_environment(env):
    """The code is not in /proc/PID/environ of the running program, and the
    process is not dumpable: its /proc files then belong to root, whatever
    user it runs as (as root the test runs it as nobody to see that)."""
    prefix = ["setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"] \
        if os.geteuid() == 0 else []
    uid = 65534 if os.geteuid() == 0 else os.geteuid()
    proc = subprocess.Popen(prefix + [BIN], env=dict(env, TOECALC_ACCESS_CODE="k7Q"),
                            stdin=subprocess.PIPE, stdout=subprocess.DEVNULL)
    try:
        environ_path = f"/proc/{proc.pid}/environ"
        # It waits at the title screen for ever; until main has run, the
        # environment is still the one it was started with.
        deadline = time.monotonic() + 5
        while True:
            try:
                with open(environ_path, "rb") as f:
                    environ = f.read()
            except PermissionError:
                break  # not dumpable: no other process of the user reads it
            # Read while the process is still being exec'd, the environment
            # comes back empty: that is not the program's doing yet.
            gone = environ != b"" and b"k7Q" not in environ and \
                b"TOECALC_ACCESS_CODE" not in environ
            if gone or time.monotonic() > deadline:
                check(gone, "the code stays in /proc/PID/environ")
                break
            time.sleep(0.01)
        check(os.stat(environ_path).st_uid == 0 != uid,
              "the process can be dumped (its /proc files belong to its user)")
    finally:
        proc.kill()
        proc.wait()
    print("ok: the code leaves the environment; the process is not dumpable")


main()
