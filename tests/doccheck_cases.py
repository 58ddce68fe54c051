#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""The guides' check against small pages of its own: each case is a page, written beside a
picture and a second page, and what the check must say of it (None: nothing).

usage: doccheck_cases.py SRC BUILD
"""

import os
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import doccheck  # noqa: E402

SH = "```sh\n{}\n```\n"

CASES = [
    # name, page, what the report must hold (None: no problem)
    ("link to a page", "See [the other](other.md).\n", None),
    ("link to a missing page", "Intro.\n\nSee [it](gone.md).\n",
     "page.md:3: link 'gone.md': no such file"),
    ("picture", "![the window](shot.png)\n", None),
    ("missing picture", "![the window](docs/shot.png)\n",
     "page.md:1: link 'docs/shot.png': no such file"),
    ("heading of another page", "[keys](other.md#the-keys-ctrl1)\n", None),
    ("heading the page lacks", "[keys](other.md#keys)\n", "no heading with the anchor #keys"),
    ("heading of the page itself", "# A heading\n\n[up](#a-heading)\n", None),
    ("second heading of one name", "[b](other.md#notes-1)\n", None),
    ("web address", "[Qt](https://www.qt.io/)\n", None),
    ("link in code", "`[x](gone.md)`\n\n```\n[y](gone.md)\n```\n", None),
    ("a make target", SH.format("make check   # the Linux suite"), None),
    ("a make target that is not", SH.format("make chekc"),
     "page.md:2: command 'make chekc': make -n chekc fails"),
    ("make with a variable", SH.format("LANGUAGE=de make run"), None),
    ("a script that is not", SH.format("./scripts/nothere.sh windows"),
     "./scripts/nothere.sh: no such program in the tree"),
    ("a program that is not", SH.format("zarnovctl --all"), "zarnovctl: no such program"),
    ("a preset that is not", SH.format("cmake --preset fast"), "'fast' is not one of"),
    ("tests by name", SH.format("ctest --preset dev -R 'tst_board|tst_undo'"), None),
    ("a test name that is not", SH.format("ctest --preset dev -R 'tst_board|tst_bored'"),
     "'tst_bored' matches no test"),
    ("a ctest option that is not", SH.format("ctest --preset dev --fast"), "ctest --fast"),
    ("the program's option", SH.format("build/zarnov --version"), None),
    ("a script's option", SH.format("cd build-web/page && python3 serve.py --bind 0.0.0.0"),
     None),
    ("a script's option that is not", SH.format("cd build-web/page && python3 serve.py --tls"),
     "serve.py --tls: an option the script does not take"),
    ("a folder no build makes", SH.format("cd build-web/site && python3 serve.py"),
     "cd build-web/site: no such folder"),
    ("files, for real", SH.format("cp data/help.txt data/help.xx.txt\ncat data/help.xx.txt"),
     None),
    ("a file that is not", SH.format("cp data/help.xx.txt data/help.yy.txt"), "exits 1"),
    ("continued line", SH.format("ctest --preset dev \\\n    -R tst_board"), None),
    ("another language's block", "```bat\nzarnov-1.0-setup.exe /S\n```\n", None),
    ("installed for staging", SH.format("sudo cmake --install build --prefix /usr/local"), None),
]

OTHER = "# The keys (Ctrl+1)\n\n## Notes\n\n## Notes\n"


def main():
    source, build = sys.argv[1], sys.argv[2]
    checker = doccheck.Checker(source, build)
    failed = 0
    try:
        for name, page, expected in CASES:
            with tempfile.TemporaryDirectory() as folder:
                with open(os.path.join(folder, "other.md"), "w", encoding="utf-8") as f:
                    f.write(OTHER)
                open(os.path.join(folder, "shot.png"), "wb").close()
                path = os.path.join(folder, "page.md")
                with open(path, "w", encoding="utf-8") as f:
                    f.write(page)
                report = "\n".join(doccheck.check_file(checker, path, "page.md"))
            if expected is None and report:
                print(f"FAIL {name}: expected no problem, got:\n{report}")
                failed += 1
            elif expected is not None and expected not in report:
                print(f"FAIL {name}: expected '{expected}', got:\n{report or 'no problem'}")
                failed += 1
            else:
                print(f"PASS {name}")
    finally:
        checker.close()
    print(f"doccheck_cases: {len(CASES) - failed} of {len(CASES)} passed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
