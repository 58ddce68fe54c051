#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Holds the README and the guides in docs/ to the tree: every relative link and picture
resolves (a file, and a heading where the link names one), and every command of a ```sh block
runs as shown. docs/developers.md ("The guides' own check") gives the rule for each kind of
command. Python's standard library only.

usage: doccheck.py --source SRC --build BUILD [FILE.md ...]
       (README.md and docs/*.md of SRC unless files are named; BUILD is the built Linux tree,
       which stands for the dev preset's build/)
"""

import argparse
import glob
import importlib.util
import json
import os
import re
import shlex
import shutil
import subprocess
import sys
import tempfile
import unicodedata

# Build outputs the docs may cd into, and the source folder their files are copied from.
OUTPUT_SOURCES = {"build-web/page": "web"}

# Plain file tools: a line made of these alone runs for real, in a scratch copy of the tree.
FILE_TOOLS = {"printf", "echo", "cp", "mv", "mkdir", "cat", "ls", "diff", "grep", "test", "true",
              "rm", "touch", "head", "tail", "wc"}

# The ctest options the guides may use; ctest itself accepts any word without a complaint.
CTEST_OPTIONS_WITH_VALUE = {"--preset", "-R", "-E", "-L", "-j", "--parallel", "--test-dir",
                            "--repeat", "--timeout"}
CTEST_FLAGS = {"-N", "-V", "-VV", "--output-on-failure", "--show-only", "--stop-on-failure"}

ENV_WORD = re.compile(r"^[A-Za-z_][A-Za-z0-9_]*=")
LINK = re.compile(r"!?\[(?:[^\]\\]|\\.)*\]\(\s*<?([^)\s>]+)>?(?:\s+\"[^\"]*\")?\s*\)")
FENCE = re.compile(r"^(\s*)(`{3,}|~{3,})\s*([\w+-]*)")


def slug(heading):
    """The anchor GitHub gives a heading: lower case, punctuation dropped, spaces to hyphens."""
    text = re.sub(r"`([^`]*)`", r"\1", heading.strip().lower())
    text = re.sub(r"\[([^\]]*)\]\([^)]*\)", r"\1", text)
    kept = "".join(c for c in text if c in " -_" or unicodedata.category(c)[0] in "LNM")
    return kept.replace(" ", "-")


def lines_outside_code(text):
    """(line number, line) of the prose, fenced blocks and code spans left out."""
    fence = None
    for number, line in enumerate(text.splitlines(), 1):
        match = FENCE.match(line)
        if fence is None and match:
            fence = match.group(2)
            continue
        if fence is not None:
            if line.strip().startswith(fence) and line.strip().strip(fence[0]) == "":
                fence = None
            continue
        yield number, re.sub(r"`+[^`]*`+", "", line)


def anchors(path):
    found = set()
    counts = {}
    with open(path, encoding="utf-8") as f:
        text = f.read()
    for _, line in lines_outside_code(text):
        match = re.match(r"^#{1,6}\s+(.*?)\s*#*\s*$", line)
        if match:
            base = slug(match.group(1))
            n = counts.get(base, 0)
            counts[base] = n + 1
            found.add(base if n == 0 else f"{base}-{n}")
    return found


def check_links(path, text):
    failures = []
    here = os.path.dirname(os.path.abspath(path))
    for number, line in lines_outside_code(text):
        for match in LINK.finditer(line):
            target = match.group(1)
            if re.match(r"^[a-z][a-z0-9+.-]*:", target, re.I):
                continue  # a web address or mail: not this tree's to check
            file_part, _, anchor = target.partition("#")
            resolved = os.path.normpath(os.path.join(here, file_part)) if file_part else \
                os.path.abspath(path)
            if not os.path.exists(resolved):
                failures.append(f":{number}: link '{target}': no such file")
            elif anchor and resolved.endswith(".md") and anchor not in anchors(resolved):
                failures.append(f":{number}: link '{target}': no heading with the "
                                f"anchor #{anchor}")
    return failures


def sh_commands(text):
    """(line number, command line) of every ```sh block, continued lines joined."""
    fence = None
    pending, start = "", 0
    for number, line in enumerate(text.splitlines(), 1):
        match = FENCE.match(line)
        if fence is None:
            if match:
                fence = (match.group(2), match.group(3) == "sh", len(match.group(1)))
            continue
        if line.strip().startswith(fence[0]) and line.strip().strip(fence[0][0]) == "":
            fence = None
            continue
        if not fence[1]:
            continue
        body = line[fence[2]:] if line[:fence[2]].strip() == "" else line
        if not pending:
            start = number
        if body.rstrip().endswith("\\"):
            pending += body.rstrip()[:-1] + " "
            continue
        command = (pending + body).strip()
        pending = ""
        if command and not command.startswith("#"):
            yield start, command


def words(command):
    lexer = shlex.shlex(command, posix=True, punctuation_chars=True)
    lexer.commenters = "#"
    lexer.whitespace_split = True
    return list(lexer)


def segments(tokens):
    """The simple commands of a line, each with the redirections taken out."""
    current, found = [], []
    redirect = False
    for token in tokens:
        if token in ("&&", "||", ";", "|", "&"):
            found.append(current)
            current = []
        elif token in (">", ">>", "<", "2>", "2>&1"):
            redirect = token != "2>&1"
        elif redirect:
            redirect = False
        else:
            current.append(token)
    found.append(current)
    return [s for s in found if s]


class Checker:
    def __init__(self, source, build):
        self.source = os.path.abspath(source)
        self.build = os.path.abspath(build)
        with open(os.path.join(self.source, "CMakePresets.json"), encoding="utf-8") as f:
            presets = json.load(f)
        self.presets = {kind: {p["name"] for p in presets.get(kind, [])}
                        for kind in ("configurePresets", "buildPresets", "testPresets")}
        self.binary_dirs = {p["binaryDir"].replace("${sourceDir}/", "")
                            for p in presets.get("configurePresets", [])}
        self.scratch = None
        self.tests = None

    def scratch_tree(self):
        """A copy of the source tree without build folders, for the commands that write."""
        if self.scratch is None:
            self.scratch_parent = tempfile.mkdtemp(prefix="doccheck-")
            self.scratch = os.path.join(self.scratch_parent, "tree")
            outputs = {d.split("/")[0] for d in self.binary_dirs}
            shutil.copytree(self.source, self.scratch, symlinks=True,
                            ignore=lambda d, names: [n for n in names if n == ".git" or
                                                     (d == self.source and n in outputs)])
        return self.scratch

    def close(self):
        """Drops the scratch copy: each file's commands start from the tree as it is."""
        if self.scratch is not None:
            shutil.rmtree(self.scratch_parent, ignore_errors=True)
            self.scratch = None

    def test_names(self):
        if self.tests is None:
            out = subprocess.run(["ctest", "--test-dir", self.build, "-N"], capture_output=True,
                                 text=True).stdout
            self.tests = re.findall(r"Test\s+#\d+: (\S+)", out)
        return self.tests

    def local_path(self, word, cwd):
        """Where a path of the docs lies here: the build tree for build/, the source folder of a
        build output, the source tree for the rest."""
        path = os.path.normpath(os.path.join(cwd, word))
        if path == "build" or path.startswith("build/"):
            return os.path.join(self.build, path[len("build/"):] if "/" in path else "")
        for output, origin in OUTPUT_SOURCES.items():
            if path == output or path.startswith(output + "/"):
                return os.path.join(self.source, origin, path[len(output) + 1:])
        return os.path.join(self.source, path)

    def check_line(self, command):
        """None when the line runs as shown, else why not."""
        try:
            tokens = words(command)
        except ValueError as error:
            return f"cannot be read as a shell line ({error})"
        parts = segments(tokens)
        programs = []
        for part in parts:
            rest = list(part)
            while rest and (ENV_WORD.match(rest[0]) or rest[0] == "sudo"):
                rest = rest[1:]
            programs.append(rest[0] if rest else "")
        if programs and all(p in FILE_TOOLS for p in programs):
            return self.run_for_real(command)
        cwd = "."
        for part in parts:
            env = {}
            while part and ENV_WORD.match(part[0]):
                name, _, value = part[0].partition("=")
                env[name] = value
                part = part[1:]
            problem, cwd = self.check_simple(part, env, cwd)
            if problem:
                return problem
        return None

    def run_for_real(self, command):
        result = subprocess.run(["sh", "-c", command], cwd=self.scratch_tree(),
                                capture_output=True, text=True, timeout=60)
        if result.returncode != 0:
            return f"exits {result.returncode}: {last_line(result.stderr)}"
        return None

    def check_simple(self, part, env, cwd):
        while part and part[0] == "sudo":
            part = part[1:]  # checked as the user: nothing here runs as root
        if not part:
            return None, cwd
        program, args = part[0], part[1:]
        if program == "cd":
            target = os.path.normpath(os.path.join(cwd, args[0] if args else "."))
            if not os.path.isdir(self.local_path(target, ".")):
                return f"cd {target}: no such folder, nor one a build makes", cwd
            return None, target
        if program == "scripts/debian13.sh" and args[:1] == ["run"]:
            return self.check_simple(args[1:], env, cwd)
        if program == "make":
            return self.check_make(args, env), cwd
        if program == "cmake":
            return self.check_cmake(args, env), cwd
        if program == "ctest":
            return self.check_ctest(args), cwd
        if program in ("python3", "/usr/bin/python3"):
            return self.check_python(args, cwd), cwd
        if program == "zarnov":
            return self.run_built(os.path.join(self.build, "zarnov"), args, env), cwd
        if "/" in program:
            path = self.local_path(program, cwd)
            if not os.path.isfile(path) or not os.access(path, os.X_OK):
                return f"{program}: no such program in the tree", cwd
            if path.startswith(self.build + os.sep):
                return self.run_built(path, args, env), cwd
            return None, cwd
        if shutil.which(program) is None:
            return f"{program}: no such program", cwd
        return None, cwd

    def check_make(self, args, env):
        """Every make target builds, installs or tests: a dry run shows that the targets and
        variables exist and that the Makefile's recipe expands."""
        result = subprocess.run(["make", "-n", "-C", self.source] + args, capture_output=True,
                                text=True, env=dict(os.environ, **env), timeout=60)
        if result.returncode != 0:
            return f"make -n {' '.join(args)} fails: {last_line(result.stderr)}"
        return None

    def check_cmake(self, args, env):
        if args[:1] == ["--preset"] and len(args) >= 2:
            return self.known_preset("configurePresets", args[1])
        if args[:2] == ["--build", "--preset"] and len(args) >= 3:
            return self.known_preset("buildPresets", args[2])
        if args[:1] == ["--install"] and len(args) >= 2:
            if args[1] != "build":
                return f"cmake --install {args[1]}: only the dev preset's build/ is checked"
            # Installed for real, into a staging folder, from the built tree.
            staging = tempfile.mkdtemp(prefix="doccheck-install-")
            try:
                result = subprocess.run(["cmake", "--install", self.build] + args[2:],
                                        capture_output=True, text=True, timeout=120,
                                        env=dict(os.environ, DESTDIR=staging, **env))
            finally:
                shutil.rmtree(staging, ignore_errors=True)
            if result.returncode != 0:
                return f"cmake --install fails: {last_line(result.stderr)}"
            return None
        return "a cmake command of a form this check does not know"

    def check_ctest(self, args):
        i = 0
        while i < len(args):
            arg = args[i]
            if arg in CTEST_FLAGS:
                i += 1
                continue
            if arg not in CTEST_OPTIONS_WITH_VALUE or i + 1 >= len(args):
                return f"ctest {arg}: not an option of ctest's the guides use"
            value = args[i + 1]
            if arg == "--preset":
                problem = self.known_preset("testPresets", value)
                if problem:
                    return problem
            elif arg == "-R":
                # Each alternative must name a test of the suite: a typo in one would hide.
                for alternative in value.split("|"):
                    if not any(re.search(alternative, name) for name in self.test_names()):
                        return f"ctest -R: '{alternative}' matches no test"
            i += 2
        return None

    def check_python(self, args, cwd):
        if args[:1] == ["-m"] and len(args) >= 2:
            if importlib.util.find_spec(args[1]) is None:
                return f"python3 -m {args[1]}: no such module"
            return None
        if not args:
            return None
        script = self.local_path(args[0], cwd)
        if not os.path.isfile(script):
            return f"{args[0]}: no such script in the tree"
        with open(script, encoding="utf-8") as f:
            source = f.read()
        try:
            compile(source, script, "exec")
        except SyntaxError as error:
            return f"{args[0]}: does not compile ({error})"
        if "argparse" in source:
            # The options the script takes, from its own --help.
            shown = subprocess.run([sys.executable, script, "--help"], capture_output=True,
                                   text=True, timeout=30).stdout
            for option in (a.split("=")[0] for a in args[1:] if a.startswith("--")):
                if not re.search(re.escape(option) + r"\b", shown):
                    return f"{args[0]} {option}: an option the script does not take"
        return None

    def run_built(self, path, args, env):
        """A program of the build runs for real, offscreen as the suites run."""
        screens = os.path.join(self.source, "tests", "screens", "large.json")
        run_env = dict(os.environ, QT_QPA_PLATFORM=f"offscreen:configfile={screens}",
                       LANGUAGE="en", LC_ALL="C.UTF-8", **env)
        try:
            result = subprocess.run([path] + args, capture_output=True, text=True, env=run_env,
                                    cwd=os.path.dirname(path), timeout=120)
        except subprocess.TimeoutExpired:
            return "did not end within 120 s"
        if result.returncode != 0:
            return f"exits {result.returncode}: {last_line(result.stdout + result.stderr)}"
        return None

    def known_preset(self, kind, name):
        if name not in self.presets[kind]:
            return f"'{name}' is not one of CMakePresets.json's {kind}"
        return None


def last_line(text):
    lines = [line for line in text.splitlines() if line.strip()]
    return lines[-1].strip() if lines else "no message"


def check_file(checker, path, shown):
    """The problems of one file, each as SHOWN:LINE: what and why."""
    with open(path, encoding="utf-8") as f:
        text = f.read()
    failures = [shown + failure for failure in check_links(path, text)]
    try:
        for number, command in sh_commands(text):
            problem = checker.check_line(command)
            if problem:
                failures.append(f"{shown}:{number}: command '{command}': {problem}")
    finally:
        checker.close()
    return failures


def main():
    parser = argparse.ArgumentParser(usage=__doc__)
    parser.add_argument("--source", required=True)
    parser.add_argument("--build", required=True)
    parser.add_argument("files", nargs="*")
    options = parser.parse_args()
    files = options.files or [os.path.join(options.source, "README.md")] + \
        sorted(glob.glob(os.path.join(options.source, "docs", "*.md")))
    checker = Checker(options.source, options.build)
    failures = []
    try:
        for path in files:
            failures += check_file(checker, path, os.path.relpath(path, options.source))
    finally:
        checker.close()
    for failure in failures:
        print(failure)
    print(f"doccheck: {len(files)} files, {len(failures)} problems")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
