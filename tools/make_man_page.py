#!/usr/bin/env python3
"""Writes vezer's man page (section 6) from the text of `vezer --help`.

The help text is the one source: its first line is the page's name line, its usage the
synopsis, its option rows the options, each subcommand's own help a section of its own,
and the help's footer the description (its paragraphs) and further sections (each
"Heading:" with its rows). The build runs it after linking vezer:

    python3 tools/make_man_page.py --vezer build/bin/vezer --out build/share/man/man6/vezer.6
    python3 tools/make_man_page.py --vezer build/bin/vezer --check build/share/man/man6/vezer.6

(--check exits 1 when the page on disk is not the one the program's help makes.) Only the
standard library is used.
"""

import argparse
import re
import subprocess
import sys

# A row: two spaces, a term, and its meaning beyond the term column (or on the next lines).
ROW = re.compile(r"^  (\S.*?)(?:\s{2,}(\S.*))?$")
CONTINUATION = re.compile(r"^\s{4,}(\S.*)$")


def run(vezer, *args):
    done = subprocess.run([vezer, *args], capture_output=True, text=True, check=False)
    if done.returncode != 0:
        sys.exit(f"make_man_page: {vezer} {' '.join(args)} exited with {done.returncode}: {done.stderr.strip()}")
    return done.stdout


def parse_help(text):
    """The help as (title, usage, [(heading, blocks)]): a block is ("para", text) or
    ("row", term, meaning). Paragraphs before the first heading go under heading None."""
    lines = text.rstrip("\n").split("\n")
    title = lines[0].strip()
    usage = ""
    sections = [(None, [])]
    paragraph = []

    def end_paragraph():
        if paragraph:
            sections[0][1].append(("para", " ".join(paragraph)))
            paragraph.clear()

    for line in lines[1:]:
        if line.startswith("Usage: "):
            usage = line[len("Usage: "):].strip()
        elif not line.strip():
            end_paragraph()
        elif re.match(r"^\S.*:$", line):
            end_paragraph()
            sections.append((line[:-1], []))
        elif not line.startswith(" "):
            paragraph.append(line.strip())
        elif (m := CONTINUATION.match(line)) and sections[-1][1] and sections[-1][1][-1][0] == "row":
            kind, term, meaning = sections[-1][1][-1]
            sections[-1][1][-1] = (kind, term, (meaning + " " + m.group(1)).strip())
        elif m := ROW.match(line):
            sections[-1][1].append(("row", m.group(1).strip(), (m.group(2) or "").strip()))
        else:
            sys.exit(f"make_man_page: cannot read this line of the help: {line!r}")
    end_paragraph()
    return title, usage, sections


def roff(text):
    """Text as troff reads it literally: backslashes, dashes and leading dots escaped."""
    text = text.replace("\\", "\\e").replace("-", "\\-")
    return "\\&" + text if text.startswith((".", "'")) else text


def term(text):
    """An option's names bold and its value's name italic: `--data-dir DIR`."""
    names, _, value = text.partition(" ")
    out = "\\fB" + roff(names).replace(",", "\\fR, \\fB") + "\\fR"
    return out + (" \\fI" + roff(value) + "\\fR" if value else "")


def rows(blocks, bold_terms):
    out = []
    for block in blocks:
        if block[0] == "para":
            out += [".PP", roff(block[1])]
        else:
            out += [".TP", term(block[1]) if bold_terms else roff(block[1]), roff(block[2])]
    return out


def man_page(help_text, version, subcommands):
    title, usage, sections = parse_help(help_text)
    name, _, summary = title.partition(" — ")
    out = [
        f'.\\" Made by tools/make_man_page.py from `{name} --help`; do not edit.',
        f'.TH {name.upper()} 6 "" "{roff(name)} {roff(version)}" "Games"',
        ".nh", ".ad l",
        ".SH NAME", f"{roff(name)} \\- {roff(summary)}",
        ".SH SYNOPSIS", term(usage.split(" ", 1)[0]) + " " + roff(usage.split(" ", 1)[1] if " " in usage else ""),
    ]
    later = []
    for heading, blocks in sections:
        if heading is None:
            if blocks:
                out += [".SH DESCRIPTION"] + rows(blocks, False)
        elif heading == "Options":
            out += [".SH OPTIONS"] + rows(blocks, True)
        elif heading == "Subcommands":
            out += [".SH COMMANDS"]
            for block in blocks:
                sub_title, sub_usage, sub_sections = parse_help(subcommands[block[1]])
                out += [".SS " + roff(block[1]), term(sub_usage.split(" ", 1)[0]) + " " + roff(sub_usage.split(" ", 1)[1]),
                        ".PP", roff(sub_title)]
                for sub_heading, sub_blocks in sub_sections:
                    if sub_heading is not None and sub_blocks:
                        out += [".PP", roff(sub_heading) + ":", ".RS"] + rows(sub_blocks, True) + [".RE"]
        else:
            later += [".SH " + roff(heading.upper())] + rows(blocks, heading != "Exit status")
    return "\n".join(out + later) + "\n"


def subcommand_names(help_text):
    for heading, blocks in parse_help(help_text)[2]:
        if heading == "Subcommands":
            return [block[1] for block in blocks if block[0] == "row"]
    return []


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--vezer", required=True, help="the vezer program whose help is the page")
    target = parser.add_mutually_exclusive_group(required=True)
    target.add_argument("--out", help="write the page here")
    target.add_argument("--check", help="exit 1 when this page is not the one the help makes")
    args = parser.parse_args()
    help_text = run(args.vezer, "--help")
    version = run(args.vezer, "--version").split()[-1]
    subcommands = {name: run(args.vezer, name, "--help") for name in subcommand_names(help_text)}
    page = man_page(help_text, version, subcommands)
    if args.check:
        with open(args.check, encoding="utf-8") as f:
            if f.read() != page:
                sys.exit(f"make_man_page: {args.check} is not the page `{args.vezer} --help` makes")
        return
    with open(args.out, "w", encoding="utf-8") as f:
        f.write(page)


if __name__ == "__main__":
    main()
