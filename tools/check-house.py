#!/usr/bin/env python3
"""Checks two rules of the house that the compiler does not see, and fails (exit 1) when one is broken.

1. Includes run down the layers: platform <- core <- changes <- schedule <- windows <- the window families
   (shell, adjust, setup, check, output, workload, exams, students) <- app. A folder includes only itself and
   the folders below it; two families never include each other; a file outside a gui/ folder includes no
   gui/ header (kelvora_core links no widget); a family includes another family's gui/ headers only to open
   the main window (shell/gui/FrmPkb.h).
2. Every connection of a control to a handler in a window goes through the window kit's guard
   (windows::Guard: guard.connect, guard.onClick, guard.onChange; windows::guardedCallback for the cell
   editor's callbacks), so that no failure reaches the event loop. A plain connect is allowed only to a Qt
   slot (&QAction::setEnabled, ...).
3. The interface level (初级/高级) is switched in one place, windows::switchInterfaceLevel: outside src/windows/
   no file flips gInterfaceLevel by hand, and only the main window itself calls its layouts
   (SwitchMainMenuLayout, MainMenuSimpleLayout, MainMenuAdvancedLayout; others use windows::layOutMainWindow).

Usage: tools/check-house.py [repository root]
"""
import os
import re
import sys

RANKS = {"platform": 0, "core": 1, "changes": 2, "schedule": 3, "windows": 4}
FAMILIES = {"shell", "adjust", "setup", "check", "output", "workload", "exams", "students"}
FAMILY_RANK = 5
# The one window of another family that a family may open by its class.
OPEN_MAIN_WINDOW = {"shell/gui/FrmPkb.h"}
# The kit itself connects the guarded handlers.
GUARD_EXEMPT = {"src/windows/gui/WindowKit.h", "src/windows/gui/WindowKit.cpp"}

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
CALL = re.compile(r"(?<![\w.>:])(QObject::)?connect\(|\bplatform::on(Click|Change)\(")
QT_SLOT = re.compile(r"^&(Q\w+|std::\w+)::\w+$")
# The cell editor's callbacks that run a window's handler.
CALLBACK = re.compile(r"->(onCommit|enterMove|onKey|onTooLong)\s*=(?!\s*windows::guardedCallback\()")

# Rule 3. The main window defines its layouts; every other window switches the level through the kit.
LEVEL_OWNERS = ("src/windows/", "src/shell/gui/FrmPkb")
LEVEL_FLIP = re.compile(r"(?<![\w.>])gInterfaceLevel\s*=(?!=)[^;]*(?<![\w.>])gInterfaceLevel\b")
MAIN_LAYOUT = re.compile(r"(?<![\w.>:~])(?:Module1::)?(?:SwitchMainMenuLayout|MainMenuSimpleLayout|MainMenuAdvancedLayout)\s*\(\s*\)\s*;")


def rank(folder):
    if folder in RANKS:
        return RANKS[folder]
    if folder in FAMILIES:
        return FAMILY_RANK
    return None


def skip_string(s, i):
    quote = s[i]
    i += 1
    while i < len(s):
        if s[i] == "\\":
            i += 2
            continue
        if s[i] == quote:
            return i + 1
        i += 1
    return i


def call_arguments(s, open_paren):
    """The top-level arguments of the call whose '(' is at open_paren, or None when unbalanced."""
    depth, start, args, i = 0, open_paren + 1, [], open_paren
    while i < len(s):
        c = s[i]
        if c in "\"'":
            i = skip_string(s, i)
            continue
        if s.startswith("//", i):
            j = s.find("\n", i)
            i = len(s) if j < 0 else j
            continue
        if c in "([{":
            depth += 1
        elif c in ")]}":
            depth -= 1
            if depth == 0:
                args.append(s[start:i])
                return args
        elif c == "," and depth == 1:
            args.append(s[start:i])
            start = i + 1
        i += 1
    return None


def strip_comments(text):
    return re.sub(r"/\*.*?\*/", lambda m: "\n" * m.group(0).count("\n"), text, flags=re.S)


def check_includes(path, rel, text, problems, edges):
    parts = rel.split("/")
    if parts[0] == "src":
        folder = parts[1]
        in_gui = "gui" in parts[2:-1]
    else:
        return
    own = rank(folder)
    if own is None:
        return
    for m in INCLUDE.finditer(text):
        target = m.group(1)
        tparts = target.split("/")
        if len(tparts) < 2:
            continue
        tfolder = tparts[0]
        trank = rank(tfolder)
        if trank is None:
            continue
        line = text.count("\n", 0, m.start()) + 1
        where = f"{rel}:{line}"
        if "gui" in tparts[1:-1] and not in_gui:
            problems.append(f"{where}: a file outside gui/ includes the widget header {target}")
        if tfolder == folder:
            continue
        if trank > own:
            problems.append(f"{where}: {folder} includes {target}, a folder above it")
        elif trank == own == FAMILY_RANK:
            edges.setdefault((folder, tfolder), where)
            if "gui" in tparts[1:-1] and target not in OPEN_MAIN_WINDOW:
                problems.append(f"{where}: {folder} includes {target}, a window of another family")


def check_guards(rel, text, problems):
    if rel in GUARD_EXEMPT or "/gui/" not in rel or rel.startswith("src/platform/"):
        return
    for m in CALL.finditer(text):
        line_start = text.rfind("\n", 0, m.start()) + 1
        if "//" in text[line_start : m.start()]:
            continue
        args = call_arguments(text, m.end() - 1)
        line = text.count("\n", 0, m.start()) + 1
        if args is None:
            continue
        if m.group(0).startswith("platform::on"):
            problems.append(f"{rel}:{line}: a handler connected without the guard (use guard.on{m.group(2)})")
            continue
        if len(args) >= 3 and QT_SLOT.match(args[-1].strip() if len(args) < 5 else args[3].strip()):
            continue
        problems.append(f"{rel}:{line}: a handler connected without the guard (use guard.connect)")
    for m in CALLBACK.finditer(text):
        line = text.count("\n", 0, m.start()) + 1
        problems.append(f"{rel}:{line}: a callback without the guard (use windows::guardedCallback)")


def check_level_switch(rel, text, problems):
    if rel.startswith(LEVEL_OWNERS):
        return
    for m in LEVEL_FLIP.finditer(text):
        line = text.count("\n", 0, m.start()) + 1
        problems.append(f"{rel}:{line}: the interface level flipped by hand (use windows::switchInterfaceLevel)")
    for m in MAIN_LAYOUT.finditer(text):
        line_start = text.rfind("\n", 0, m.start()) + 1
        if "//" in text[line_start : m.start()]:
            continue
        line = text.count("\n", 0, m.start()) + 1
        problems.append(
            f"{rel}:{line}: the main window's layout called directly (use windows::switchInterfaceLevel or "
            "windows::layOutMainWindow)")


def problems_in(root):
    problems, edges = [], {}
    for base, _, files in os.walk(os.path.join(root, "src")):
        for name in sorted(files):
            if not name.endswith((".h", ".cpp")):
                continue
            path = os.path.join(base, name)
            rel = os.path.relpath(path, root).replace(os.sep, "/")
            with open(path, encoding="utf-8") as f:
                text = strip_comments(f.read())
            check_includes(path, rel, text, problems, edges)
            check_guards(rel, text, problems)
            check_level_switch(rel, text, problems)
    for (a, b), where in sorted(edges.items()):
        if (b, a) in edges and a < b:
            problems.append(f"{where}: {a} and {b} include each other (also {edges[(b, a)]})")
    return problems


def self_test():
    """The checker on a small tree with one fault of each kind: each is found, and nothing else."""
    import tempfile

    files = {
        "src/core/Model.h": '#include "platform/Checked.h"\n',
        "src/core/Bad.h": '#include "schedule/Store.h"\n',  # up a layer
        "src/core/Widgets.cpp": '#include "platform/gui/Grid.h"\n',  # a widget header outside gui/
        "src/shell/Files.h": '#include "setup/Conditions.h"\n',
        "src/setup/Conditions.h": '#include "shell/Files.h"\n',  # two families both ways
        "src/setup/gui/W.cpp": '#include "shell/gui/FrmPkb.h"\n#include "adjust/gui/FrmKb.h"\n'
        "void W::f()\n{\n    const windows::Guard guard(this, kName);\n"
        "    guard.connect(a, &QAction::triggered, [this] { g(); });\n"
        "    connect(a, &QAction::changed, b, &QAction::setEnabled);\n"
        "    // connect(a, &QAction::triggered, this, [this] { g(); }); a comment\n"
        "    connect(a, &QAction::triggered, this, [this] { g(); });\n"
        "    platform::onClick(box, [this] { h(); });\n"
        "    editor->onCommit = windows::guardedCallback(guard, [this](int r, int c, const QString& t) { k(); });\n"
        "    editor->enterMove = [this](int r, int c) { k(); };\n}\n",
        "src/setup/gui/L.cpp": "void L::MnuJm_Click()\n{\n    applyLayout(gInterfaceLevel == 0);\n"
        "    SwitchMainMenuLayout();\n    gInterfaceLevel = 1 - gInterfaceLevel;\n"
        "    windows::switchInterfaceLevel([this](bool advanced) { applyLayout(advanced); });\n}\n",
        "src/shell/gui/FrmPkb.cpp": "void SwitchMainMenuLayout()\n{\n    MainMenuSimpleLayout();\n}\n",
    }
    expected = [
        "src/core/Bad.h:1: core includes schedule/Store.h",
        "src/core/Widgets.cpp:1: a file outside gui/",
        "src/setup/gui/W.cpp:2: setup includes adjust/gui/FrmKb.h",
        "src/setup/gui/W.cpp:9: a handler connected without the guard",
        "src/setup/gui/W.cpp:10: a handler connected without the guard",
        "src/setup/gui/W.cpp:12: a callback without the guard",
        "include each other",
        "src/setup/gui/L.cpp:4: the main window's layout called directly",
        "src/setup/gui/L.cpp:5: the interface level flipped by hand",
    ]
    with tempfile.TemporaryDirectory() as root:
        for name, text in files.items():
            path = os.path.join(root, name)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "w", encoding="utf-8") as f:
                f.write(text)
        found = problems_in(root)
    missing = [e for e in expected if not any(e in p for p in found)]
    extra = [p for p in found if not any(e in p for e in expected)]
    for m in missing:
        print(f"self-test: not found: {m}")
    for x in extra:
        print(f"self-test: found wrongly: {x}")
    return not missing and not extra


def generated_files_problems(root):
    """docs/NAMES.md and src/core/Model.h are generated: each generator's --check says whether the file is
    what the generator makes of the tree now (and the glossary whether every short name has a gloss)."""
    import subprocess

    problems = []
    for tool in ("gen-names.py", "gen-model-refs.py"):
        script = os.path.join(root, "tools", tool)
        run = subprocess.run([sys.executable, script, "--check", "--root", root], capture_output=True, text=True)
        if run.returncode != 0:
            said = (run.stdout + run.stderr).strip().splitlines() or ["failed"]
            problems += [f"tools/{tool} --check: {line}" for line in said]
    return problems


def main():
    if not self_test():
        print("check-house: the checker itself is broken")
        return 1
    root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), ".."))
    problems = problems_in(root)
    problems += generated_files_problems(root)
    for p in problems:
        print(p)
    if problems:
        print(f"check-house: {len(problems)} problem(s)")
        return 1
    print("check-house: includes follow the layers; every handler is guarded; one interface-level switch")
    return 0


if __name__ == "__main__":
    sys.exit(main())
