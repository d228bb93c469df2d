#!/usr/bin/env python3
"""The installed vezer, as a player's machine gets it (ctest label "install").

    check_install.py prefix   --build B --source S --version V   cmake --install into a prefix, moved elsewhere, run from there
    check_install.py deb      --build B --source S --version V   the Debian package: its files, its dependencies, its programs
    check_install.py man      --build B --source S --version V   the man page says what `vezer --help` says
    check_install.py desktop  --build B --source S --version V   the desktop entry and its icon

Each check works in a temporary folder of its own and removes it. The programs run from
there know no path of the build machine, so nothing of the source tree is in their reach.
Only the standard library is used (and the Debian tools the Makefile installs: dpkg-dev,
desktop-file-utils, groff-base).
"""

import argparse
import os
import re
import shutil
import sqlite3
import struct
import subprocess
import sys
import tempfile

FAILURES = []


def check(condition, message):
    if not condition:
        FAILURES.append(message)
    return condition


def run(command, cwd=None, env=None):
    return subprocess.run(command, cwd=cwd, env=env, capture_output=True, text=True, check=False)


def clean_env(home):
    """No display (the checks run headless, as CI does) and a home of the check's own."""
    env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY", "XDG_DATA_HOME")}
    env["HOME"] = home
    return env


def expected_files(source, prefix):
    """Every file an install holds, relative to its root, with the prefix in front."""
    files = {f"{prefix}bin/vezer", f"{prefix}bin/vezer-window", f"{prefix}share/applications/vezer.desktop",
             f"{prefix}share/icons/hicolor/256x256/apps/vezer.png", f"{prefix}share/man/man6/vezer.6"}
    content = os.path.join(source, "content")
    for folder, _, names in os.walk(content):
        for name in names:
            files.add(prefix + "share/vezer/content/" + os.path.relpath(os.path.join(folder, name), content))
    return files


def files_below(root):
    return {os.path.relpath(os.path.join(folder, name), root) for folder, _, names in os.walk(root) for name in names}


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    if head[:8] != b"\x89PNG\r\n\x1a\n" or head[12:16] != b"IHDR":
        return None
    return struct.unpack(">II", head[16:24])


def check_programs_hold_no_build_path(bin_dir, args):
    for program in ("vezer", "vezer-window"):
        with open(os.path.join(bin_dir, program), "rb") as f:
            data = f.read()
        for folder in {os.path.realpath(args.source), os.path.realpath(args.build)}:
            check(folder.encode() not in data, f"{program} holds the build machine's path {folder}")


def check_version(vezer, args, env):
    done = run([vezer, "--version"], env=env)
    check(done.returncode == 0 and done.stdout == f"vezer {args.version}\n",
          f"{vezer} --version printed {done.stdout!r} (exit {done.returncode}), not the project's version {args.version}")


def check_prefix(args, work):
    staged = os.path.join(work, "staged")
    done = run(["cmake", "--install", args.build, "--prefix", staged])
    if not check(done.returncode == 0, f"cmake --install failed:\n{done.stdout}{done.stderr}"):
        return
    installed = files_below(staged)
    wanted = expected_files(args.source, "")
    check(installed == wanted, "the install holds other files than the layout: "
          f"extra {sorted(installed - wanted)[:10]}, missing {sorted(wanted - installed)[:10]}")
    with open(os.path.join(args.source, "packaging", "vezer.desktop"), "rb") as a, \
            open(os.path.join(staged, "share/applications/vezer.desktop"), "rb") as b:
        check(a.read() == b.read(), "the installed desktop entry is not packaging/vezer.desktop")

    # Moved: the programs find their content from where they are now, not where they were put.
    prefix = os.path.join(work, "elsewhere", "games")
    os.makedirs(os.path.dirname(prefix))
    shutil.move(staged, prefix)
    home = os.path.join(work, "home")
    os.makedirs(home)
    env = clean_env(home)
    env["XDG_DATA_HOME"] = os.path.join(work, "xdg")
    vezer = os.path.join(prefix, "bin", "vezer")
    check_programs_hold_no_build_path(os.path.join(prefix, "bin"), args)
    check_version(vezer, args, env)

    done = run([vezer, "--headless", "--autoplay", "--rooms", "1", "--quiet"], cwd=work, env=env)
    check(done.returncode == 0 and "autoplay: 1 room won" in done.stdout,
          f"one room of autoplay from the moved prefix: exit {done.returncode}\n{done.stdout}{done.stderr}")
    # The player's data goes to $XDG_DATA_HOME/vezer, stamped with the version the program carries.
    prefs = os.path.join(env["XDG_DATA_HOME"], "vezer", "prefs.sqlite3")
    if check(os.path.isfile(prefs), f"no {prefs} after a run without --data-dir"):
        db = sqlite3.connect(f"file:{prefs}?mode=ro", uri=True)
        row = db.execute("SELECT value FROM prefs WHERE key = 'InstallVersion'").fetchone()
        db.close()
        version = row[0] if row else None
        check(version == args.version, f"InstallVersion in {prefs} reads {version!r}, not {args.version}")

    picture = os.path.join(work, "shot.png")
    done = run([vezer, "--screenshot", picture, "--at", "3", "--size", "270x480", "--quiet"], cwd=work, env=env)
    check(done.returncode == 0 and png_size(picture) == (270, 480),
          f"a screenshot from the moved prefix: exit {done.returncode}, {png_size(picture) if os.path.exists(picture) else 'no file'}\n"
          f"{done.stderr}")
    check(not os.path.exists(os.path.join(home, ".local")), "the screenshot wrote into the player's data folder")

    # Alone, without its content beside it, the program says where it looked and how to go on.
    lonely = os.path.join(work, "lonely", "bin")
    os.makedirs(lonely)
    shutil.copy(vezer, lonely)
    done = run([os.path.join(lonely, "vezer"), "--headless", "--until", "0.1", "--quiet"], cwd=work, env=env)
    where = os.path.join(work, "lonely", "share", "vezer", "content")
    check(done.returncode == 1 and done.stderr == f"vezer: no content folder at {where}; give one with --content DIR\n",
          f"without content: exit {done.returncode}, {done.stderr!r}")


def check_deb(args, work):
    done = run(["cpack", "--config", os.path.join(args.build, "CPackConfig.cmake"), "-B", work])
    arch = run(["dpkg", "--print-architecture"]).stdout.strip()
    deb = os.path.join(work, f"vezer_{args.version}_{arch}.deb")
    if not check(done.returncode == 0 and os.path.isfile(deb), f"cpack made no {deb}:\n{done.stdout}{done.stderr}"):
        return
    field = lambda name: run(["dpkg-deb", "-f", deb, name]).stdout.strip()
    for name, wanted in (("Package", "vezer"), ("Version", args.version), ("Architecture", arch), ("Section", "games")):
        check(field(name) == wanted, f"the package's {name} is {field(name)!r}, not {wanted!r}")

    listing = run(["dpkg-deb", "-c", deb]).stdout.splitlines()
    packaged = {line.split(None, 5)[5].split(" -> ")[0] for line in listing if not line.startswith("d")}
    wanted = {"./" + f for f in expected_files(args.source, "usr/")}
    check(packaged == wanted, "the package holds other files than the layout: "
          f"extra {sorted(packaged - wanted)[:10]}, missing {sorted(wanted - packaged)[:10]}")

    # Its dependencies name the package of every shared library the programs load, and what
    # they open at run time (libcurl for the connectivity probe, the interface's font).
    depends = {d.strip().split(" ")[0] for d in re.split(r"[,|]", field("Depends"))}
    for needed in ("libcurl4", "fonts-dejavu-core"):
        check(needed in depends, f"the package does not depend on {needed}: {sorted(depends)}")
    root = os.path.join(work, "root")
    run(["dpkg-deb", "-x", deb, root])
    libraries = {}
    for line in run(["ldconfig", "-p"]).stdout.splitlines()[1:]:
        name, _, path = line.strip().partition(" => ")
        if "x86-64" in name or arch != "amd64":
            libraries.setdefault(name.split(" ")[0], path)
    for program in ("vezer", "vezer-window"):
        dynamic = run(["readelf", "-d", os.path.join(root, "usr", "bin", program)]).stdout
        for library in re.findall(r"\(NEEDED\)\s+Shared library: \[(.+?)\]", dynamic):
            path = libraries.get(library)
            owner = run(["dpkg", "-S", os.path.realpath(path)]).stdout if path else ""
            if not owner:
                owner = run(["dpkg", "-S", path]).stdout if path else ""
            package = owner.split(":")[0].strip()
            provides = run(["dpkg-query", "-W", "-f=${Provides}", package]).stdout if package else ""
            names = {package} | {p.strip().split(" ")[0] for p in provides.split(",") if p.strip()}
            check(names & depends, f"{program} needs {library} ({package or 'no package found'}), "
                                   f"which the package does not depend on: {sorted(depends)}")

    env = clean_env(work)
    vezer = os.path.join(root, "usr", "bin", "vezer")
    check_programs_hold_no_build_path(os.path.join(root, "usr", "bin"), args)
    check_version(vezer, args, env)
    done = run([vezer, "--headless", "--until", "3", "--quiet", "--data-dir", os.path.join(work, "data")], cwd=work, env=env)
    check(done.returncode == 0, f"the packaged vezer, run from the unpacked package: exit {done.returncode}\n{done.stderr}")


def help_rows(text):
    """(term, meaning) of every row of a help text, and its paragraphs' text."""
    rows, paragraphs = [], []
    for line in text.splitlines():
        if m := re.match(r"^  (\S.*?)\s{2,}(\S.*)$", line):
            rows.append([m.group(1), m.group(2)])
        elif re.match(r"^\s{4,}\S", line) and rows:
            rows[-1][1] += " " + line.strip()
        elif re.match(r"^  \S", line):
            rows.append([line.strip(), ""])
        elif line and not line.startswith(" ") and not line.endswith(":") and not line.startswith("Usage:"):
            paragraphs.append(line.strip())
    return rows, paragraphs


def check_man(args, work):
    vezer = os.path.join(args.build, "bin", "vezer")
    page = os.path.join(args.build, "share", "man", "man6", "vezer.6")
    done = run([sys.executable, os.path.join(args.source, "tools", "make_man_page.py"), "--vezer", vezer, "--check", page])
    check(done.returncode == 0, f"the built man page is not the one `vezer --help` makes: {done.stderr}")
    done = run(["groff", "-man", "-ww", "-z", page])
    check(done.returncode == 0 and not done.stderr, f"groff warns about the man page:\n{done.stderr}")

    # Read as a reader reads it: every row and every paragraph of the help is on the page.
    rendered = run(["groff", "-man", "-Tascii", "-P-cbou", page]).stdout
    flat = " ".join(rendered.split())
    check(f"vezer {args.version}" in flat, f"the man page does not carry the version {args.version}")
    help_text = run([vezer, "--help"], env=clean_env(work)).stdout
    sub_text = run([vezer, "pipe-save", "--help"], env=clean_env(work)).stdout
    rows, paragraphs = help_rows(help_text)
    name, _, summary = paragraphs.pop(0).partition(" — ")
    check(f"NAME {name} - {summary}" in flat, f"the man page's name line is not the help's first line: {name} — {summary}")
    sub_rows, _ = help_rows(sub_text)
    check(len(rows) > 20, f"the help has only {len(rows)} rows: {help_text}")
    for term, meaning in rows + sub_rows:
        for name in term.split(","):
            check(" ".join(name.split()) in flat, f"the man page lacks {name!r}")
        check(" ".join(meaning.split()) in flat, f"the man page lacks what {term!r} means: {meaning!r}")
    check(" ".join(" ".join(paragraphs).split()) in flat, f"the man page lacks the help's description: {paragraphs}")


def check_desktop(args, work):
    entry = os.path.join(args.source, "packaging", "vezer.desktop")
    done = run(["desktop-file-validate", entry])
    check(done.returncode == 0 and not done.stdout.strip(), f"desktop-file-validate {entry}:\n{done.stdout}{done.stderr}")
    with open(entry, encoding="utf-8") as f:
        keys = dict(line.strip().split("=", 1) for line in f if "=" in line)
    check(keys.get("Exec", "").split()[0:1] == ["vezer"], f"the entry starts {keys.get('Exec')!r}, not vezer")
    check(keys.get("Icon") == "vezer", f"the entry's icon is {keys.get('Icon')!r}, not the installed vezer.png")
    check("Game" in keys.get("Categories", "").split(";"), "the entry is not in the Game category")
    check(png_size(os.path.join(args.source, "packaging", "vezer.png")) == (256, 256), "packaging/vezer.png is not 256 × 256")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("check", choices=("prefix", "deb", "man", "desktop"))
    parser.add_argument("--build", required=True)
    parser.add_argument("--source", required=True)
    parser.add_argument("--version", required=True)
    args = parser.parse_args()
    work = tempfile.mkdtemp(prefix=f"vezer-install-{args.check}-")
    try:
        {"prefix": check_prefix, "deb": check_deb, "man": check_man, "desktop": check_desktop}[args.check](args, work)
    finally:
        shutil.rmtree(work, ignore_errors=True)
    for failure in FAILURES:
        print("FAILED:", failure)
    return 1 if FAILURES else 0


if __name__ == "__main__":
    sys.exit(main())
