#!/usr/bin/env python3
"""Checks the rules of the house that the compiler does not see, and fails (exit 1) when one is broken.

1. Includes run down the layers that docs/ARCHITECTURE.md draws (its fenced `house-layers` block, lowest
   first: platform <- core <- changes <- schedule <- windows <- the window families in their order <- app).
   A folder includes only itself and the folders below it, never one of its own rank; a file outside a gui/
   folder includes no gui/ header (kelvora_core links no widget); a family includes another family's gui/
   headers only to open the main window (shell/gui/FrmPkb.h). Inside src/output the role folders run the
   same way (the `house-roles output` block: state <- layout <- sheets <- reports <- view <- gui).
   Everywhere (src/, app/, bench/) an include names its file from an include root: no "../x.h" or
   "./x.h", and the project's own headers are included with quotes, never with <...>.
2. Every connection of a control to a handler in a window goes through the window kit's guard
   (windows::Guard: guard.connect, guard.onClick, guard.onChange; windows::guardedCallback for the cell
   editor's callbacks), so that no failure reaches the event loop. A plain connect (also object->connect)
   is allowed only to a Qt slot (&QAction::setEnabled, ...); a handler run later goes through
   windows::runLater (windows/gui/RunLater.h), never QTimer::singleShot or QMetaObject::invokeMethod with
   a lambda, whether written in place or held in a variable.
3. The interface level (初级/高级) is switched in one place, windows::switchInterfaceLevel: outside src/windows/
   no file flips gInterfaceLevel by hand, and only the main window itself calls its layouts
   (SwitchMainMenuLayout, MainMenuSimpleLayout, MainMenuAdvancedLayout; others use windows::layOutMainWindow).
4. Windows stay in parts: no class in a gui/ folder has more than 150 declarations, and no window header
   declares a friend class (a part reaches its window through a host interface), except the classes and
   headers of STILL_ALLOWED below.
5. Functions stay short: no function of src/ is longer than 150 lines from the first line of its head to its
   closing brace (split it into named steps), except the lists of controls, long tables and switches of
   LONG_BY_NATURE below and the functions of STILL_TO_SPLIT, a set that only shrinks (an entry whose
   function is no longer long is noted, to be taken out).
6. File-private names stay apart where a unity batch may join their files: no two .cpp files of one folder
   of src/ (outside gui/), of one family's gui/ folder, or of one test program (tests/FOLDER and its
   subfolders) define the same name in an anonymous namespace, nor the same static function or variable or
   const variable at namespace scope, nor the same test (suite and name); a batch would refuse the second
   definition or, worse, call the other file's overload. gtest's PrintTo, an overload per value type by
   design, is the one exception.
7. A window's parts own their controls: no file reaches into another part's control, through the part's
   accessor (`w.paper().cmbMpzs()->…`, `host.boxes().lstBj()->…`), through the window's own accessor in the
   window's code (`paper().cmbMpzs()->…`) or through a reference or pointer to the part (`p.cmbMpzs()->…`),
   nor takes the control there to use it (`QListWidget* box = w.classBox().lstBj();`, a list of frames to
   hide, a connection to its signal); it asks the part (`w.paper().showTablesPerRow(…)`). The files that
   still do are let through with the number of such uses they hold (STILL_ALLOWED "control chains"), a
   number that only goes down.
8. Every declaration is used: a name that a header of src/ declares (a function or a variable of a namespace,
   a member function or a static member of a class; not a constructor, destructor, operator, override, Qt
   event handler, property or signal) occurs in the program (src/, app/) outside its declarations and
   definitions, or it is reported to be removed. A name that only tests, benchmarks or fuzzers use is a seam
   listed in TEST_SEAMS with its reason (a test's clock, a scripted dialog's entry point, a reading of what
   the user sees); the names still let through are in STILL_ALLOWED "unused declarations" and "test-only
   names". All three lists only shrink: a seam the program now uses, or that is gone, fails the check; a
   still-allowed entry that is used or gone is noted. Names are matched as words of the code (comments and
   strings left out, macro bodies kept), counted only in the sources that see the header through their
   includes (directly or through other headers): a word spelt alike where the header is not seen is no use.
   A window's accessor of one of its controls or of one of its parts may be used by tests alone.
9. Table builders read the model they are given (`TableSource::model`), never the model's globals: no .cpp of
   src/output/reports, nor any .cpp that defines a function src/output/view/ViewRegistry.cpp registers as a
   builder, names a global of Module1 (a name src/core/Model.h defines; `m.gTeacherCount`, a member of a
   model, is no global). The files that still do are let through with the number of such names they hold
   (STILL_ALLOWED "builders on globals"), a number that only goes down.

Usage: tools/check-house.py [repository root]
"""
import collections
import os
import posixpath
import re
import sys

# The window families: below them the kit and the core, above them app/.
FAMILIES = {"shell", "adjust", "setup", "check", "output", "workload", "exams", "students"}
# The one window of another family that a family may open by its class.
OPEN_MAIN_WINDOW = {"shell/gui/FrmPkb.h"}
# The kit itself connects the guarded handlers.
GUARD_EXEMPT = {"src/windows/gui/WindowKit.h", "src/windows/gui/WindowKit.cpp", "src/windows/gui/RunLater.h"}

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
CALL = re.compile(r"(?<![\w.>:])(QObject::)?connect\(|\bplatform::on(Click|Change)\(")
QT_SLOT = re.compile(r"^&(Q\w+|std::\w+)::\w+$")
# The cell editor's callbacks that run a window's handler.
CALLBACK = re.compile(r"->(onCommit|enterMove|onKey|onTooLong)\s*=(?!\s*windows::guardedCallback\()")

# Rule 3. The main window defines its layouts; every other window switches the level through the kit.
LEVEL_OWNERS = ("src/windows/", "src/shell/gui/FrmPkb")
LEVEL_FLIP = re.compile(r"(?<![\w.>])gInterfaceLevel\s*=(?!=)[^;]*(?<![\w.>])gInterfaceLevel\b")
MAIN_LAYOUT = re.compile(r"(?<![\w.>:~])(?:Module1::)?(?:SwitchMainMenuLayout|MainMenuSimpleLayout|MainMenuAdvancedLayout)\s*\(\s*\)\s*;")


# ---- The order of the folders, as docs/ARCHITECTURE.md draws it ----------------------------------------------

ARCHITECTURE = "docs/ARCHITECTURE.md"
ORDER_BLOCK = re.compile(r"^```house-(layers|roles)[ \t]*(\w*)[ \t]*\n(.*?)^```", re.M | re.S)


class Order:
    """The ranks of the folders of src/ and of the role folders of a family (src/output), lowest first."""

    def __init__(self):
        self.folders = {}
        self.roles = {}  # family -> {role: rank}

    def rank(self, folder):
        return self.folders.get(folder)


def read_order(root, problems):
    """The order drawn in the layers section of docs/ARCHITECTURE.md: a fenced `house-layers` block, one rank
    a line (folders on one line share the rank and include none of each other), and a `house-roles FAMILY`
    block for the role folders of a family, in the same form."""
    order = Order()
    path = os.path.join(root, ARCHITECTURE)
    try:
        with open(path, encoding="utf-8") as f:
            text = f.read()
    except OSError:
        problems.append(f"{ARCHITECTURE}: missing: it draws the order of the folders that this check reads")
        return order
    for m in ORDER_BLOCK.finditer(text):
        kind, family, body = m.group(1), m.group(2), m.group(3)
        ranks = {}
        for number, line in enumerate(l.split("#")[0].split() for l in body.splitlines()):
            for name in line:
                ranks[name.rstrip("/")] = number
        if kind == "layers":
            order.folders = ranks
        elif family:
            order.roles[family] = ranks
    if not order.folders:
        problems.append(f"{ARCHITECTURE}: no ```house-layers block: the order of the folders is not drawn")
    return order


def include_line(text, m):
    return text.count("\n", 0, m.start()) + 1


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


def check_includes(path, rel, text, problems, edges, order):
    parts = rel.split("/")
    if parts[0] == "src":
        folder = parts[1]
        in_gui = "gui" in parts[2:-1]
    else:
        return
    own = order.rank(folder)
    if own is None:
        return
    for m in INCLUDE.finditer(text):
        target = resolved_include(rel, m.group(1))
        tparts = target.split("/")
        if len(tparts) < 2:
            continue
        tfolder = tparts[0]
        trank = order.rank(tfolder)
        if trank is None:
            continue
        where = f"{rel}:{include_line(text, m)}"
        if "gui" in tparts[1:-1] and not in_gui:
            problems.append(f"{where}: a file outside gui/ includes the widget header {target}")
        if tfolder == folder:
            check_role_order(where, parts, tparts, order, problems)
            continue
        if trank > own:
            problems.append(f"{where}: {folder} includes {target}, a folder above it")
        elif trank == own:
            edges.setdefault((folder, tfolder), where)
            problems.append(f"{where}: {folder} includes {target}, a folder of its own rank")
        if tfolder in FAMILIES and folder in FAMILIES and "gui" in tparts[1:-1] and target not in OPEN_MAIN_WINDOW:
            problems.append(f"{where}: {folder} includes {target}, a window of another family")


def resolved_include(rel, target):
    """A quoted include as a path from src/: a relative one ("../x.h") is taken from the including file."""
    if not target.startswith(("./", "../")):
        return target
    joined = os.path.normpath(os.path.join(os.path.dirname(rel), target)).replace(os.sep, "/")
    return joined[len("src/"):] if joined.startswith("src/") else joined


def check_role_order(where, parts, tparts, order, problems):
    """Inside a family with role folders (src/output), a role includes only itself and the roles below it."""
    roles = order.roles.get(parts[1])
    if not roles or len(parts) < 4 or len(tparts) < 3:
        return
    own, target = roles.get(parts[2]), roles.get(tparts[1])
    if own is not None and target is not None and target > own:
        if (where.split(":")[0], "/".join(tparts)) in STILL_ALLOWED["upward roles"]:
            return
        problems.append(
            f"{where}: {parts[1]}/{parts[2]} includes {'/'.join(tparts)}, a role above it "
            f"({' <- '.join(sorted(roles, key=roles.get))})")


ANGLE_INCLUDE = re.compile(r'^\s*#\s*include\s+<([^>]+)>', re.M)
INCLUDE_ROOTS = ("src", "app", "bench")


def check_include_forms(root, rel, text, problems):
    """Every file names its includes from an include root: no relative path, and no project header in <...>."""
    for m in INCLUDE.finditer(text):
        if m.group(1).startswith(("./", "../")) or "/../" in m.group(1):
            problems.append(f"{rel}:{include_line(text, m)}: a relative include \"{m.group(1)}\" "
                            "(name the file from src/, app/ or bench/)")
    for m in ANGLE_INCLUDE.finditer(text):
        name = m.group(1)
        if any(os.path.isfile(os.path.join(root, base, name)) for base in INCLUDE_ROOTS):
            problems.append(f"{rel}:{include_line(text, m)}: the project's header <{name}> included as a "
                            f"library's (write \"{name}\")")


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
        if len(args) >= 3 and QT_SLOT.match(handler_argument(args)):
            continue
        problems.append(f"{rel}:{line}: a handler connected without the guard (use guard.connect)")
    for m in CALLBACK.finditer(text):
        line = text.count("\n", 0, m.start()) + 1
        problems.append(f"{rel}:{line}: a callback without the guard (use windows::guardedCallback)")


SINGLE_SHOT = re.compile(r"\bsingleShot\s*\(")
INVOKE_METHOD = re.compile(r"\binvokeMethod\s*\(")
CALL_ON_TIMEOUT = re.compile(r"\bcallOnTimeout\s*\(")
BOUND = re.compile(r"^(?:std::)?bind(?:_front)?\s*\(")
MEMBER_CONNECT = re.compile(r"([\w\]\)]+)\s*->\s*connect\s*\(")
# A variable that holds a lambda (auto f = [..], std::function<..> f = [..]): handing it on is handing a lambda.
NAMED_LAMBDA = re.compile(r"\b(\w+)\s*(?:=|\{)\s*\[[^\]]*\]\s*(?:\(|\{|mutable\b)")


def commented_out(text, m):
    line_start = text.rfind("\n", 0, m.start()) + 1
    return "//" in text[line_start : m.start()]


def named_lambdas(text):
    """The names that the file gives to lambdas."""
    return {m.group(1) for m in NAMED_LAMBDA.finditer(text) if m.group(1) not in ("return", "auto")}


def is_lambda(argument, names=frozenset()):
    """A lambda written in place, or a variable (moved or not) that holds one."""
    a = argument.strip()
    if a.startswith("["):
        return True
    moved = re.fullmatch(r"(?:std::move\s*\(\s*)?(\w+)\s*\)?", a)
    return bool(moved and moved.group(1) in names)


def later_handler(argument, by_name):
    """A handler other than a lambda handed to a timer or a queued call: a member function of the program's
    own (a Qt slot is no handler), a bound call, or, for invokeMethod, the name of a method."""
    a = argument.strip()
    if BOUND.match(a):
        return True
    if by_name and a.startswith('"'):
        return True
    return a.startswith("&") and "::" in a and not QT_SLOT.match(a)


def handler_argument(args):
    """The handler of a connect(sender, signal, [context,] handler[, type]) call."""
    return (args[-1] if len(args) < 5 else args[3]).strip()


def check_unguarded_lambdas(rel, text, problems):
    """In gui/ code a handler runs only through the kit: QTimer::singleShot and QMetaObject::invokeMethod take
    no lambda (written in place or held in a variable), and object->connect connects only a Qt slot."""
    if rel in GUARD_EXEMPT or "/gui/" not in rel or rel.startswith("src/platform/"):
        return
    names = named_lambdas(text)
    for pattern in (SINGLE_SHOT, INVOKE_METHOD, CALL_ON_TIMEOUT):
        for m in pattern.finditer(text):
            if commented_out(text, m):
                continue
            args = call_arguments(text, m.end() - 1)
            if not args or rel in STILL_ALLOWED["later lambdas"]:
                continue
            if any(is_lambda(a, names) for a in args):
                problems.append(f"{rel}:{include_line(text, m)}: a lambda run later without the guard "
                                "(use windows::runLater, windows/gui/RunLater.h)")
            elif any(later_handler(a, pattern is INVOKE_METHOD) for a in args):
                problems.append(f"{rel}:{include_line(text, m)}: a handler run later without the guard "
                                "(a member function, std::bind or a method's name: use windows::runLater)")
    for m in MEMBER_CONNECT.finditer(text):
        if "guard" in m.group(1).lower() or commented_out(text, m):
            continue
        args = call_arguments(text, m.end() - 1)
        if not args or (len(args) >= 3 and QT_SLOT.match(handler_argument(args))):
            continue
        problems.append(f"{rel}:{include_line(text, m)}: a handler connected without the guard "
                        "(use guard.connect)")


# ---- Rule 4: windows stay in parts ------------------------------------------------------------------------------

MAX_DECLARATIONS = 150
# The classes over MAX_DECLARATIONS and the window headers with a friend class that are still let through
# while their windows are split into parts. The list only shrinks: an entry leaves it when its window is
# split, and nothing is added to it.
STILL_ALLOWED = {
    "classes": set(),
    "friend headers": {"src/setup/gui/FrmBjsz.h"},
    # A lambda run later through QTimer::singleShot instead of windows::runLater.
    "later lambdas": set(),
    # The files of gui/ folders that still reach into another part's controls, with the number of such
    # chains each holds: a file may hold fewer (then lower its number here), never more.
    "control chains": {
    },
    # A role of src/output that includes a role above it: the font buttons' row height and column width
    # (layout's HHg, HLk) and the print requests' check for a table builder (view's itemHasBuilder).
    "upward roles": {
        ("src/output/state/PaperAndFonts.cpp", "output/layout/PageGeometry.h"),
        ("src/output/state/PrintWindowLink.cpp", "output/view/ViewRegistry.h"),
    },
}
# A test's accessor to a page's private controls (setuptest::QxszPageAccess) is no part of the program: a
# window header may befriend it.
TEST_ACCESSOR = re.compile(r"^\w*test::")
CLASS_HEAD = re.compile(r"(?<!enum )\b(?:class|struct)\s+(?:\[\[[^\]]*\]\]\s*)?(\w+)\s*(?:final\s*)?(?::[^;{}()]*)?\{")
FRIEND = re.compile(r"\bfriend\s+(?:class|struct)\s+([\w:]+)")
ACCESS = re.compile(r"^(?:\s*(?:public|protected|private|signals|Q_SIGNALS|public\s+slots|private\s+slots|protected\s+slots)\s*:(?!:))+")


def class_body_declarations(text, open_brace):
    """The member declarations of the class whose body opens at open_brace (a member function with its body
    counts once, as does a nested type), and where the body ends."""
    count, depth, start, i = 0, 0, open_brace + 1, open_brace + 1
    while i < len(text):
        c = text[i]
        if c in "\"'":
            i = skip_string(text, i)
            continue
        if text.startswith("//", i):
            j = text.find("\n", i)
            i = len(text) if j < 0 else j
            continue
        if c in "({[":
            depth += 1
        elif c in ")]":
            depth -= 1
        elif c == "}":
            if depth == 0:
                return count, i
            depth -= 1
            if depth == 0:
                # The end of a member function's body or of a nested type: the declaration ends here unless
                # a ';' or a declarator follows (a nested type with a member of it ends at the ';').
                rest = text[i + 1 :].lstrip()
                if not rest.startswith((";", ",")) and not re.match(r"\w+\s*[;,=\[]", rest):
                    count += declaration(text[start : i + 1])
                    start = i + 1
        elif c == ";" and depth == 0:
            count += declaration(text[start:i])
            start = i + 1
        i += 1
    return count, len(text)


def declaration(statement):
    statement = re.sub(r"\bQ_(OBJECT|GADGET)\b", "", ACCESS.sub("", statement.strip())).strip()
    return 1 if statement else 0


def gui_classes(text):
    """(name, declarations, line) of every class or struct defined in the text, nested ones included."""
    found = []
    for m in CLASS_HEAD.finditer(text):
        count, _ = class_body_declarations(text, m.end() - 1)
        found.append((m.group(1), count, include_line(text, m)))
    return found


def check_window_parts(rel, text, problems, notes):
    if "/gui/" not in rel:
        return
    for name, count, line in gui_classes(text):
        if count > MAX_DECLARATIONS:
            if name in STILL_ALLOWED["classes"]:
                notes.append(f"{rel}:{line}: {name} has {count} declarations (allowed while it is split)")
            else:
                problems.append(f"{rel}:{line}: {name} has {count} declarations, over {MAX_DECLARATIONS}: "
                                "split it into parts")
    if rel.endswith(".h"):
        for m in FRIEND.finditer(text):
            if commented_out(text, m) or TEST_ACCESSOR.match(m.group(1)):
                continue
            where = f"{rel}:{include_line(text, m)}"
            if rel in STILL_ALLOWED["friend headers"]:
                notes.append(f"{where}: friend {m.group(1)} (allowed while the window is split)")
            else:
                problems.append(f"{where}: friend {m.group(1)} in a window header (reach the window through "
                                "a host interface)")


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


# ---- Rule 7: a window's parts own their controls -------------------------------------------------------------

# One of a part's controls by the house's control prefixes, then a use of it; Qt's own members of those
# prefixes are no controls.
CONTROL = (r"(?:lst|cmb|chk|opt|cmd|txt|lbl|label|fra|tab|msfg|hsb|vsb|pic|dtp|dtPicker|toolbar|mnu|prg|frame)"
           r"(?:[A-Z0-9_]\w*)?")
NOT_CONTROLS = {"frameGeometry", "frameSize", "frameWidth", "frameShape", "frameStyle", "frameRect", "tabBar",
                "tabText", "table",
                # the window itself as a widget, and the part that holds the print window's toolbar
                "frameWidget", "toolbarPart"}
# The three ways of reaching into a part's controls from outside it: a control used there (`->setText`), or
# taken there to be used (`QListWidget* box = w.classBox().lstBj();`, a list of frames to hide, a connection).
CONTROL_REACHES = (
    # through a part's accessor: `w.paper().cmbMpzs()`
    re.compile(r"\b\w+(?:\.|->)[a-z]\w*\(\)(?:\.|->)(" + CONTROL + r")\(\)"),
    # in the window's own code, through its accessor of the part: `paper().cmbMpzs()`
    re.compile(r"(?<![\w.>])[a-z]\w*\(\)(?:\.|->)(" + CONTROL + r")\(\)"),
    # through a reference or a pointer to the part: `DykbPaperPage& p = w.paper(); p.cmbMpzs()`
    re.compile(r"(?<![\w.>)\]])(?!this\b)[a-z_]\w*(?:\.|->)(" + CONTROL + r")\(\)"),
)


def control_chains(text):
    found = [m for r in CONTROL_REACHES for m in r.finditer(text)
             if m.group(1) not in NOT_CONTROLS and not commented_out(text, m)]
    return sorted(found, key=lambda m: m.start())


def check_control_chains(rel, text, problems, notes):
    if "/gui/" not in rel or not rel.startswith("src/"):
        return
    found = control_chains(text)
    allowed = STILL_ALLOWED["control chains"].get(rel, 0)
    if len(found) > allowed:
        first = found[allowed] if allowed < len(found) else found[0]
        problems.append(f"{rel}:{include_line(text, first)}: {len(found)} uses of another part's controls "
                        f"(`{first.group(0)}`), {allowed} allowed: ask the part instead")
    elif len(found) < allowed:
        notes.append(f"{rel}: {len(found)} uses of another part's controls, {allowed} allowed: lower the number")


# ---- Rule 9: builders read the model they are given ---------------------------------------------------------

# The builder files that still name the model's globals, with the number of such names each holds: a file may
# hold fewer (then lower its number here), never more, and a file not listed holds none.
STILL_ALLOWED["builders on globals"] = {
    "src/output/reports/Calendars.cpp": 2,
    "src/output/reports/SchoolOverview.cpp": 1,
    "src/output/reports/SubstitutionTable.cpp": 1,
    "src/output/reports/TeacherRoomOverview.cpp": 1,
    "src/output/reports/UnifiedLessonTable.cpp": 2,
    "src/output/view/TimetableViews.cpp": 1,
}
MODEL_HEADER = "src/core/Model.h"
MODEL_GLOBAL = re.compile(r"^inline\s+(?:auto|[\w:<>]+)\s*&?\s*(g\w+)\s*=", re.M)
MODEL_OBJECT = re.compile(r"^inline\s+ModelValues\s+(g\w+)\s*;", re.M)
REGISTRY = "src/output/view/ViewRegistry.cpp"
# A builder in a row (`.builder = &Ckbzr`) or the school overview's table (`: &Xsxxzb;`).
REGISTERED_BUILDER = re.compile(r"\.builder\s*=\s*&?\s*(?:output::)?(\w+)|:\s*&(?:output::)?(\w+)\s*;")
BUILDER_FILES = "src/output/reports/"


def model_globals(root):
    """The global names of the model, as src/core/Model.h defines them (gModel and one per value)."""
    path = os.path.join(root, MODEL_HEADER)
    if not os.path.isfile(path):
        return set()
    with open(path, encoding="utf-8") as f:
        text = strip_comments(f.read())
    return set(MODEL_GLOBAL.findall(text)) | set(MODEL_OBJECT.findall(text))


def registered_builders(root):
    path = os.path.join(root, REGISTRY)
    if not os.path.isfile(path):
        return set()
    with open(path, encoding="utf-8") as f:
        text = strip_comments(f.read())
    return {a or b for a, b in REGISTERED_BUILDER.findall(text)}


def global_uses(text, names):
    """Every use of a global of the model: the name alone or after Module1::, not as a member (`.`, `->`)."""
    if not names:
        return []
    pattern = re.compile(r"(?<![\w.>])(?:Module1::)?(" + "|".join(sorted(names, key=len, reverse=True)) + r")\b")
    found = []
    for m in pattern.finditer(text):
        if not commented_out(text, m):
            found.append(m)
    return found


def check_builders_on_globals(root, files, problems, notes):
    """`files`: (path from the root, text without block comments) of the .cpp files of src/."""
    names = model_globals(root)
    builders = registered_builders(root)
    defines = re.compile(r"^(?:void|bool)\s+(?:output::)?(" + "|".join(sorted(builders)) + r")\s*\(", re.M) \
        if builders else None
    for rel, text in files:
        if not rel.endswith(".cpp"):
            continue
        if not rel.startswith(BUILDER_FILES) and not (defines and defines.search(text)):
            continue
        found = global_uses(text, names)
        allowed = STILL_ALLOWED["builders on globals"].get(rel, 0)
        if len(found) > allowed:
            first = found[allowed]
            problems.append(f"{rel}:{include_line(text, first)}: a table builder names {len(found)} globals of "
                            f"the model (`{first.group(1)}`), {allowed} allowed: read the model of its "
                            "TableSource instead")
        elif len(found) < allowed:
            notes.append(f"{rel}: a table builder names {len(found)} globals of the model, {allowed} allowed: "
                         "lower the number")


# ---- Rule 5: functions stay short ------------------------------------------------------------------------------

MAX_FUNCTION_LINES = 150
# The functions of src/ over MAX_FUNCTION_LINES that are one long list of controls, table or switch by nature,
# by file and name, each with the reason it stays whole.
LONG_BY_NATURE = {
    ("src/check/gui/FrmJcSelection.cpp", "JcSelectionPart::buildParameters"):
        "the parameter column's controls made one after another in their order on the page, a list of controls",
    ("src/exams/gui/FrmJkb_pages.cpp", "FrmJkb::buildPageTable"):
        "the table page's controls made one after another in their order on the page, a list of controls",
    ("src/output/gui/FrmDykb_format.cpp", "DykbFormatPage::build"):
        "the format page's controls made one after another in their order on the page, a list of controls",
    ("src/setup/gui/FrmBjsz.cpp", "FrmBjsz::buildControls"):
        "the window's controls made one after another in their order on the window, a table of controls",
    ("src/setup/gui/FrmQxsz_rooms.cpp", "QxszRoomsPage::buildRoomControls"):
        "the room page's controls made one after another in their order on the page, a list of controls",
    ("src/setup/gui/FrmQxsz_school.cpp", "QxszSchoolPage::buildPage1"):
        "the school page's controls made one after another in their order on the page, a list of controls",
    ("src/shell/gui/FrmMm.cpp", "FrmMm::buildControls"):
        "the window's controls made one after another in their order on the window, a list of controls",
    ("src/shell/gui/FrmXjdkwj.cpp", "FrmXjdkwj::buildControls"):
        "the window's toolbar and controls made one after another in their order, a list of controls",
}
# The functions of src/ over MAX_FUNCTION_LINES that are no list of controls and are still being split into
# named steps, by file and name. The set only shrinks: an entry leaves it when its function is split (the
# check notes an entry whose function is no longer long), and nothing is added to it.
STILL_TO_SPLIT = set()
# A function body opens with "{" alone on its line (the house's format) after its head: at the margin for a
# function of a namespace, indented for one defined in a class body.
FUNCTION_OPEN = re.compile(r"^([ \t]*)\{[ \t]*$", re.M)
FUNCTION_NAME = re.compile(r"(~?[A-Za-z_][\w:~]*(?:operator\s*\S+?)?)\s*\(")


def long_functions(text):
    """(name, first line, lines) of every function of the text whose definition, from the first line of its
    head to its closing brace, is longer than MAX_FUNCTION_LINES lines."""
    lines = text.split("\n")
    found = []
    for m in FUNCTION_OPEN.finditer(text):
        indent = m.group(1)
        open_line = text.count("\n", 0, m.start())  # 0-based
        # The head: the lines above up to the one that starts at the brace's indent (a template line above it
        # aside).
        start = open_line - 1
        while start > 0 and lines[start].startswith(indent) and lines[start][len(indent) :][:1] in (" ", "\t") \
                and lines[start].strip():
            start -= 1
        if start < 0 or not lines[start].strip() or not lines[start].startswith(indent):
            continue
        if lines[start][len(indent) :].startswith(("#", "//", "}", " ", "\t")):
            continue
        head = " ".join(l.strip() for l in lines[start:open_line])
        name = FUNCTION_NAME.search(head)
        # A block of a function body ("{" alone after a statement) has no head of its own.
        if not name or re.match(r"(namespace|class|struct|enum|union)\b", head) or head.endswith((";", "{", "}")):
            continue
        closing = re.compile("^" + re.escape(indent) + r"\}")
        end = next((i for i in range(open_line + 1, len(lines)) if closing.match(lines[i])), None)
        if end is None:
            continue
        count = end - start + 1
        if count > MAX_FUNCTION_LINES:
            found.append((name.group(1), start + 1, count))
    return found


def check_function_length(rel, text, problems, notes):
    if not rel.startswith("src/"):
        return
    long_names = set()
    for name, line, count in long_functions(text):
        long_names.add(name)
        if (rel, name) in LONG_BY_NATURE or (rel, name) in STILL_TO_SPLIT:
            continue
        problems.append(f"{rel}:{line}: {name} has {count} lines, over {MAX_FUNCTION_LINES}: split it into "
                        "named steps")
    for file, name in sorted(STILL_TO_SPLIT):
        if file == rel and name not in long_names:
            notes.append(f"{rel}: {name} is no longer over {MAX_FUNCTION_LINES} lines: take it out of STILL_TO_SPLIT")


# ---- File-private names that a unity batch would join ---------------------------------------------------------

# The files that may share a unity batch: a folder of src/ outside gui/ (kelvora_core batches each folder on
# its own), a family's gui/ folder (kelvora_gui), and a test program (tests/FOLDER with its subfolders).
def batch_scope(rel):
    parts = rel.split("/")
    if not rel.endswith(".cpp") or len(parts) < 3:
        return None
    if parts[0] == "src":
        return f"src/{parts[1]}/gui" if parts[2] == "gui" and len(parts) > 3 else f"src/{parts[1]}"
    if parts[0] == "tests" and parts[1] not in ("support", "house", "tools", "fixtures"):
        return f"tests/{parts[1]}"
    return None


# The lookahead first: a lexeme starts only at one of these characters, and the engine skips the rest fast.
LEXEMES = re.compile(
    r"(?=[ \t#/\"'RuUL])(?:(?P<pp>^[ \t]*#(?:\\\n|[^\n])*)|(?P<comment>//[^\n]*|/\*.*?\*/)"
    r'|(?P<raw>(?<!\w)(?:u8|[uUL])?R"(?P<d>[^(\s]*)\(.*?\)(?P=d)")'
    r'|(?P<text>"(?:\\.|[^"\\\n])*"|(?<![0-9])\'(?:\\.|[^\'\\\n])*\'))',
    re.M | re.S,
)


def code_only(text):
    """The text with comments, string and character literals and preprocessor lines blanked out (their
    newlines kept, so that offsets keep their line numbers)."""

    def blank(m):
        lexeme = m.group(0)
        inner = re.sub(r"[^\n]", " ", lexeme)
        if m.group("text") or m.group("raw"):
            return lexeme[0] + inner[1:-1] + lexeme[-1]
        return inner

    return LEXEMES.sub(blank, text)


# gtest finds a printer of a test's value type by its argument: each file adds its own overload.
OVERLOADED_BY_DESIGN = {"PrintTo"}
TEMPLATE_HEAD = re.compile(r"^template\s*<")
GTEST_MACRO = re.compile(r"^(?:TEST|TEST_F|TEST_P|TYPED_TEST|TYPED_TEST_P)\s*\(\s*(\w+)\s*,\s*(\w+)\s*\)")
TYPE_HEAD = re.compile(r"^(?:(?:static|inline)\s+)*(class|struct|union|enum(?:\s+(?:class|struct))?)\s+"
                       r"(?:\[\[[^\]]*\]\]\s*)?(\w+)\b")
KEYWORDS = {"const", "constexpr", "static", "inline", "volatile", "unsigned", "signed", "int", "char", "bool",
            "auto", "void", "long", "short", "double", "float", "thread_local", "mutable", "noexcept", "final",
            "override", "decltype"}


def strip_template(head):
    m = TEMPLATE_HEAD.match(head)
    if not m:
        return head
    depth, i = 1, m.end()
    while i < len(head) and depth:
        depth += {"<": 1, ">": -1}.get(head[i], 0)
        i += 1
    return head[i:].strip()


def top_level(head, chars):
    """The offset of the first of `chars` outside (), [], <> in `head`, or -1."""
    depth = 0
    angle = 0
    for i, c in enumerate(head):
        if c in "([":
            if depth == 0 and angle == 0 and c in chars:
                return i
            depth += 1
        elif c in ")]":
            depth -= 1
        elif c == "<" and depth == 0:
            angle += 1
        elif c == ">" and depth == 0 and angle and head[i - 1] != "-":
            angle -= 1
        elif depth == 0 and angle == 0 and c in chars:
            if c == "=" and (head[i + 1:i + 2] == "=" or head[i - 1:i] in "<>!="):
                continue
            return i
    return -1


def last_name(text):
    names = [w for w in re.findall(r"(?<![\w:])(?:\w+::)*\w+", text) if w.split("::")[-1] not in KEYWORDS]
    if not names or "::" in names[-1] or not re.match(r"[A-Za-z_]", names[-1]):
        return None
    return names[-1]


def declared_name(head, anonymous, opens_block):
    """The private name a namespace-scope declaration defines, or None. In an anonymous namespace every
    definition counts; elsewhere only static ones and const variables (internal linkage)."""
    head = " ".join(head.split())
    head = strip_template(head)
    if not head or head.startswith(("using namespace", "namespace", "extern", "static_assert", "friend")) \
            or "operator" in head:
        return None
    m = GTEST_MACRO.match(head)
    if m:
        # A test's class, named after its suite and test: one test program holds each once.
        return f"{m.group(1)}_{m.group(2)}_Test"
    if re.match(r"^[A-Z][A-Z0-9_]+\s*\(", head):
        return None  # another macro
    m = TYPE_HEAD.match(head)
    if m and "(" not in head.split(m.group(2), 1)[1].split("=")[0]:
        if not anonymous:
            return None
        return m.group(2) if opens_block else None
    static = re.match(r"^(?:inline\s+)?static\b", head) is not None
    m = re.match(r"^using\s+(\w+)\s*=", head) or re.match(r"^typedef\b.*?(\w+)\s*$", head)
    if m:
        return m.group(1) if anonymous else None
    eq = top_level(head, "={")
    paren = top_level(head, "(")
    if eq >= 0 and (paren < 0 or eq < paren):
        name = last_name(re.sub(r"\[[^\]]*\]\s*$", "", head[:eq].strip()))
        const = re.search(r"\b(const|constexpr)\b", head[:eq]) and not re.search(r"\binline\b", head[:eq])
        return name if (anonymous or static or const) else None
    if paren >= 0:
        name = last_name(head[:paren])
        if name and not (anonymous or static):
            return None
        return name
    name = last_name(head)
    const = re.search(r"\b(const|constexpr)\b", head) and not re.search(r"\binline\b", head)
    return name if name and (anonymous or static or const) else None


def private_names(text):
    """(namespace path, name, line) of each file-private name a source defines at namespace scope."""
    code = code_only(text)
    found = []
    stack = []  # ("ns", name) | ("anon", "") | ("extern", "") | ("block", kind)
    start = 0

    def at_namespace_scope():
        return all(kind != "block" for kind, _ in stack)

    def path():
        return "::".join(name for kind, name in stack if kind == "ns")

    def anonymous():
        return any(kind == "anon" for kind, _ in stack)

    def record(head_start, head_end, opens_block):
        head = code[head_start:head_end]
        if not head.strip():
            return None
        name = declared_name(head, anonymous(), opens_block)
        if name and name not in OVERLOADED_BY_DESIGN:
            lead = len(head) - len(head.lstrip())
            found.append((path(), name, code.count("\n", 0, head_start + lead) + 1))
        return head

    parens = 0  # braces and semicolons inside parentheses (a macro's arguments, a lambda) are not scopes
    for mark in re.finditer(r"[(){};]", code):
        i, c = mark.start(), mark.group()
        if c in "()":
            parens = max(0, parens + (1 if c == "(" else -1))
        elif parens:
            pass
        elif c == "{":
            if at_namespace_scope():
                head = " ".join(code[start:i].split())
                ns = re.match(r"^(?:inline\s+)?namespace\s*([\w:]*)\s*$", head)
                if ns:
                    if ns.group(1):
                        stack.append(("ns", ns.group(1)))
                    else:
                        stack.append(("anon", ""))
                elif re.match(r'^extern\s*"\s*"$', head):  # extern "C", its text blanked
                    stack.append(("extern", ""))
                else:
                    record(start, i, True)
                    enum = re.match(r"^(?:typedef\s+)?enum\b(?!\s+(?:class|struct)\b)", head)
                    stack.append(("block", "enum" if enum else "other"))
                    if enum and anonymous():
                        close = matching_brace(code, i)
                        for item in code[i + 1:close].split(","):
                            m = re.match(r"\s*(\w+)", item)
                            if m:
                                found.append((path(), m.group(1), code.count("\n", 0, i) + 1))
            else:
                stack.append(("block", "other"))
            start = i + 1
        elif c == "}":
            if stack:
                stack.pop()
            start = i + 1
        elif c == ";":
            if at_namespace_scope():
                record(start, i, False)
            start = i + 1
    return found


def matching_brace(code, open_brace):
    depth = 0
    for j in range(open_brace, len(code)):
        if code[j] == "{":
            depth += 1
        elif code[j] == "}":
            depth -= 1
            if depth == 0:
                return j
    return len(code)


def check_private_names(files, problems):
    """Two files that may share a unity batch never define the same file-private name."""
    seen = {}  # (scope, namespace, name) -> (rel, line)
    for rel, text in sorted(files):
        scope = batch_scope(rel)
        if not scope:
            continue
        for ns, name, line in private_names(text):
            key = (scope, ns, name)
            first = seen.setdefault(key, (rel, line))
            if first[0] != rel:
                shown = f"{ns}::{name}" if ns else name
                problems.append(f"{rel}:{line}: the file-private name {shown} is also defined in {first[0]}:{first[1]}"
                                f"; files of {scope} may share a unity batch: give one a name of its own")


# ---- Rule 8: every declaration is used ----------------------------------------------------------------------

# The names that tests reach and the program does not, each a hook a test needs to reach what the user reaches
# by other means, by header and name, with the reason. The list only shrinks: an entry whose name the program
# now uses, or that its header no longer declares, fails the check until it is taken out.
TEST_SEAMS = {
    # What stands in for the world around the program: the clock, the settings store, a full or failing disk,
    # the beep's pause, the common dialogs, a modal window's wait, the mounted volumes, the desktop's programs
    # and the end of the program, each set by a test as the user's machine sets it for the program.
    ("src/platform/Clock.h", "setClock"): "a test's clock, for the dates and times the program reads",
    ("src/platform/Settings.h", "useSettingsFile"): "a test's settings file instead of the user's store",
    ("src/platform/TextFile.h", "setWriteFaultForTests"): "a disk that fills up in the middle of a save",
    ("src/platform/TextFile.h", "failNthWriteForTests"): "a disk or device whose n-th write fails",
    ("src/core/ExcelHelpers.h", "SetBeepPauseForTests"): "the pause between beeps, which a test skips",
    ("src/core/Messages.h", "SetRuntimeErrorObserver"): "the test kit fails a test on an internal-error message",
    ("src/platform/gui/CommonDialogs.h", "installCommonDialogs"): "a scripted dialog's entry point",
    ("src/platform/gui/Forms.h", "setModalBlocking"): "a modal window that does not wait for a user",
    ("src/shell/gui/FileLists.h", "setVolumeSourceForTests"): "a test's mounted volumes",
    ("src/shell/DesktopPrograms.h", "resetProgramLauncher"): "the desktop's programs back after a test's own",
    ("src/windows/gui/WindowKit.h", "resetProgramEndRequest"): "each test starts a program that has not ended",
    # What the user sees and the program never reads back: a print's pages and their layout, the characters'
    # fonts of a written sheet, the formats of a rich text box and of a grid's cells.
    ("src/platform/gui/Printer.h", "pageCount"): "the pages a print delivered, which the user counts on paper",
    ("src/platform/gui/Printer.h", "setKeepLayout"): "the printed lines' places, which the user sees on paper",
    ("src/platform/Workbook.h", "fontRuns"): "the fonts of a written cell's characters, seen in the sheet",
    ("src/platform/Workbook.h", "characterFont"): "the font of a written cell's character, seen in the sheet",
    ("src/platform/gui/PreviewBox.h", "colorAt"): "a character's colour in the text box, seen on screen",
    ("src/platform/gui/PreviewBox.h", "fontNameAt"): "a character's face in the text box, seen on screen",
    ("src/platform/gui/PreviewBox.h", "fontSizeAt"): "a character's size in the text box, seen on screen",
    ("src/platform/gui/PreviewBox.h", "boldAt"): "a character's weight in the text box, seen on screen",
    ("src/platform/gui/TimetableGrid.h", "rowSel"): "the last row of the grid's selection, seen on screen",
    ("src/platform/gui/TimetableGrid.h", "colSel"): "the last column of the grid's selection, seen on screen",
    ("src/platform/gui/TimetableGrid.h", "columnAlignment"): "a grid column's alignment, seen on screen",
    ("src/platform/gui/TimetableGrid.h", "mergeCells"): "whether the grid merges equal cells, seen on screen",
    ("src/platform/gui/TimetableGrid.h", "mergedRange"): "the merged area of a grid cell, seen on screen",
    # What the scheduler did on the way to a timetable, which the user sees only in its result.
    ("src/schedule/Scheduler.h", "runRestarts"): "the times a stuck class was placed again before a tip",
    ("src/schedule/Scheduler.h", "repairExchanges"): "the exchanges the repair of a class made on the way",
    ("src/schedule/Scheduler.h", "recordCandidates"): "the cells the scheduler tried, in the order it tried them",
    ("src/schedule/Scheduler.h", "journal"): "the cells a run placed lessons in, which it may take back",
    ("src/schedule/Scheduler.h", "state"): "the values of a run a test sets before one step and reads after it",
    ("src/schedule/ConflictResolution.h", "failures"): "the conflicts the resolver gave up before handing over",
    ("src/schedule/ClassFinished.h", "consistencyChecks"): "the whole-school checks the window installs, counted",
    ("src/schedule/ClassFinished.h", "timetableSaveSeconds"): "the time of the saves, told apart from the run's",
    ("src/schedule/TimetableRebuild.h", "DifferenceFromRebuild"):
        "whether the teacher and room timetables still follow the class timetable after a step",
    ("src/schedule/TimetableRebuild.h", "CountDoubleBookings"):
        "the double bookings a run left, each accounted for by a conflict record",
    # What the user brings from other programs: a workbook whose sheets were deleted in the spreadsheet
    # program, a worksheet's XML as other programs write it.
    ("src/platform/Workbook.h", "deleteSheet"): "a workbook whose sheet the user deleted before the import",
    ("src/platform/XlsxFormatCopy.h", "copyRowFormatsInSheetXml"): "a worksheet's XML as other programs write it",
}
# The declarations of headers that nothing uses yet, or only tests, while they are taken out (by header and
# name). Both lists only shrink: an entry whose name is now used, or gone, is noted to be taken out.
STILL_ALLOWED["unused declarations"] = set()
STILL_ALLOWED["test-only names"] = {
    # Steps and readings only tests call: a test is to reach each the way the program does (a save, a load,
    # a click, the control the user looks at), and the name then goes.
    ("src/adjust/KbLoad.h", "LoadWithoutWindow"),
}
# The trees read for uses: the program (src/ and app/) and what only tries it (tests, benchmarks, fuzzers).
PROGRAM_TREES = ("src", "app")
TRYING_TREES = ("tests", "bench", "fuzz")
WORD = re.compile(r"[A-Za-z_]\w*")
DEFINE_LINE = re.compile(r"^[ \t]*#[ \t]*define\b(?:\\\n|[^\n])*", re.M)
SCOPE_MARK = re.compile(r"[(){};]")
# Qt calls these virtual handlers of a widget by itself.
QT_HANDLER = re.compile(r"^(?:[a-z]\w*Event|event|eventFilter|nativeEvent)$")
# A macro at the start of a declaration (Q_OBJECT, Q_PROPERTY(...), Q_INVOKABLE, Q_DISABLE_COPY(X)).
LEADING_MACRO = re.compile(r"^[A-Z][A-Z0-9_]+\b\s*(?=[(\w~\[]|$)")
LEADING_ACCESS = re.compile(
    r"^(public|protected|private|signals|Q_SIGNALS|Q_SLOTS|slots)\b\s*(?:slots\b\s*|Q_SLOTS\b\s*)?:(?!:)")
CLASS_KEY = re.compile(r"^(?:class|struct|union)\b\s*(?:\[\[[^\]]*\]\]\s*)?(?:alignas\s*\([^)]*\)\s*)?(\w*)")


def class_rest(rest):
    """What follows a class's name in its head, the arguments of a partial specialization left out."""
    rest = rest.lstrip()
    return rest[balanced_end(rest, 0, "<", ">") :] if rest.startswith("<") else rest


def balanced_end(text, i, opening, closing):
    """The offset after the bracket that closes the one at i."""
    depth = 0
    for j in range(i, len(text)):
        if text[j] == opening:
            depth += 1
        elif text[j] == closing:
            depth -= 1
            if depth == 0:
                return j + 1
    return len(text)


class Declarations:
    """The declarations and definitions at namespace and class scope of one source: those a header offers the
    rest of the program (reported when nothing uses them), and the offset of every declared name, which is no
    use of it."""

    def __init__(self, code):
        self.code = code
        self.offered = []  # (name, offset)
        self.declaring = []  # (name, offset) of every declaration and definition
        self.braces = {}
        stack = []
        for m in re.finditer(r"[{}]", code):
            if m.group() == "{":
                stack.append(m.start())
            elif stack:
                self.braces[stack.pop()] = m.start()
        self.scan(0, len(code), None)

    def scan(self, begin, end, klass):
        """The scope from begin to end: a namespace (klass None) or the body of the class named klass."""
        code, pos, start, parens = self.code, begin, begin, 0
        section = ["private" if klass and klass[1] == "class" else "public"]
        while True:
            m = SCOPE_MARK.search(code, pos, end)
            if not m:
                return
            i, c = m.start(), m.group()
            pos = i + 1
            if c == "(":
                parens += 1
            elif c == ")":
                parens = max(0, parens - 1)
            elif parens:
                continue
            elif c == ";":
                self.record(start, i, klass, section, False)
                start = pos
            elif c == "}":
                start = pos
            elif c == "{":
                close = self.braces.get(i, end)
                head = " ".join(code[start:i].split())
                inner = self.leading_removed(head, section)
                inner_bare = strip_template(inner)
                kind = CLASS_KEY.match(inner_bare)
                if re.match(r"^(?:inline\s+)?namespace\b", inner) or re.match(r'^extern\s*"\s*"$', inner):
                    self.scan(i + 1, close, None)
                elif kind and "(" not in class_rest(inner_bare[kind.end() :]).split("=")[0]:
                    self.scan(i + 1, close, (kind.group(1), inner_bare.split()[0]))
                elif not re.match(r"^(?:typedef\s+)?enum\b", inner):
                    self.record(start, i, klass, section, True)
                pos = close + 1
                start = pos

    def leading_removed(self, head, section):
        """The head without its access labels and leading macros; the last label read sets the section."""
        while True:
            m = LEADING_ACCESS.match(head)
            if m:
                section[0] = "signals" if m.group(1) in ("signals", "Q_SIGNALS") else m.group(1)
                head = head[m.end() :].lstrip()
                continue
            m = LEADING_MACRO.match(head)
            if m:
                rest = head[m.end() :]
                if rest.startswith("("):
                    rest = rest[balanced_end(rest, 0, "(", ")") :]
                head = rest.lstrip()
                continue
            if head.startswith("[["):
                close = head.find("]]")
                head = head[close + 2 :].lstrip() if close > 0 else ""
                continue
            return head

    def record(self, head_start, head_end, klass, section, opens_block):
        raw = self.code[head_start:head_end]
        head = self.leading_removed(" ".join(raw.split()), section)
        head = strip_template(head)
        if not head or re.match(r"^(?:using|typedef|friend|static_assert|namespace|template|enum|concept)\b", head):
            return
        if CLASS_KEY.match(head) and not re.search(r"[(=]", head):
            return  # a class declared ahead
        if "operator" in re.findall(r"\w+", head):
            return
        head = re.sub(r"^extern\s+", "", head)
        eq, paren = top_level(head, "={"), top_level(head, "(")
        function = paren >= 0 and (eq < 0 or paren < eq)
        before = head[:paren] if function else re.sub(r"\[[^\]]*\]\s*$", "", head[:eq] if eq >= 0 else head).strip()
        names = [w for w in re.findall(r"~?(?:\w+::)*\w+", before) if w.split("::")[-1] not in KEYWORDS]
        if not names or not re.match(r"~?[A-Za-z_]", names[-1]):
            return
        qualified = names[-1]
        name = qualified.split("::")[-1]
        if name.startswith("~"):
            return  # a destructor
        offset = self.offset_of(raw, head_start, name)
        if offset is not None:
            self.declaring.append((name, offset))
        if not function:
            self.further_declarators(head, raw, head_start)
        if "::" in qualified or offset is None:
            return  # a definition of a member or of a namespace's name declared elsewhere
        if klass is not None:
            if name == klass[0] or section[0] == "signals":
                return
            if not function and not re.search(r"\bstatic\b", before):
                return  # a data member of each object
        if function:
            tail = head[balanced_end(head, paren, "(", ")") :]
            if re.search(r"\b(override|final)\b|=\s*(delete|default)\b", tail):
                return
            if klass is not None and QT_HANDLER.match(name):
                return
        self.offered.append((name, offset))

    def further_declarators(self, head, raw, head_start):
        """The names after the first of a declaration of several (`int rows = 0, columns = 0;`)."""
        rest = head
        while True:
            comma = top_level(rest, ",")
            if comma < 0:
                return
            rest = rest[comma + 1 :]
            end = top_level(rest, "={[,")
            words = WORD.findall(rest[: end if end >= 0 else len(rest)])
            offset = self.offset_of(raw, head_start, words[-1]) if words else None
            if offset is not None:
                self.declaring.append((words[-1], offset))

    def offset_of(self, raw, head_start, name):
        """The offset in the source of the declared name: its last occurrence before the parameters or the
        initializer."""
        cut = len(raw)
        for mark in ("(", "=", "{"):
            k = raw.find(mark)
            if 0 <= k < cut:
                cut = k
        for stop in (cut, len(raw)):
            found = [m.start() for m in WORD.finditer(raw, 0, stop)
                     if m.group() == name and raw[m.start() - 1 : m.start()] != "~"]
            if found:
                return head_start + found[-1]
        return None


def words_of(text):
    """The words of the code of a source (comments, strings and preprocessor lines out, but a macro's body
    kept: what a macro calls is used), and the code the words were read from."""
    code = code_only(text)
    words = WORD.findall(code)
    for m in DEFINE_LINE.finditer(strip_comments(text)):
        words += WORD.findall(re.sub(r"//[^\n]*|\"(?:\\.|[^\"\\\n])*\"", " ", m.group(0)))[2:]
    return code, words


QUOTED_INCLUDE = re.compile(r'^[ \t]*#[ \t]*include[ \t]*"([^"]+)"', re.M)


class Uses:
    """How often each word is used in each source of the program and of what tries it (its declarations and
    definitions not counted), and which headers each source sees through its includes: a name counts as used
    only where its header is seen, so that another name spelt alike elsewhere is no use of it."""

    def __init__(self, root):
        self.offered = {}  # rel -> [(name, line)] of the headers of src/
        self.counts = {}  # rel -> Counter of words
        self.includes = {}  # rel -> [rel of the included source]
        self.program = set()  # the sources of the program; the rest only try it
        self.texts = texts = {}  # rel -> the source as read
        for area, tops in (("program", PROGRAM_TREES), ("trying", TRYING_TREES)):
            for path, rel in source_files(root, tops):
                with open(path, encoding="utf-8") as f:
                    texts[rel] = f.read()
                if area == "program":
                    self.program.add(rel)
        for rel, text in texts.items():
            code, words = words_of(text)
            counts = collections.Counter(words)
            found = Declarations(code)
            counts.subtract(w for w, _ in found.declaring)
            self.counts[rel] = counts
            if rel.startswith("src/") and rel.endswith(".h"):
                self.offered[rel] = [(w, code.count("\n", 0, at) + 1) for w, at in found.offered]
            self.includes[rel] = [r for r in (self.resolve(rel, inc, texts) for inc in
                                              QUOTED_INCLUDE.findall(strip_comments(text))) if r]
        self.seers = collections.defaultdict(set)  # header -> the sources that see it
        for rel in texts:
            for seen in self.seen_from(rel):
                self.seers[seen].add(rel)

    @staticmethod
    def resolve(rel, included, texts):
        """The source an include names: beside the includer, or from the top of src/, tests/, bench/, fuzz/."""
        here = posixpath.normpath(posixpath.join(posixpath.dirname(rel), included))
        for candidate in (here, *(top + "/" + included for top in ("src", "tests", "bench", "fuzz"))):
            if candidate in texts:
                return candidate
        return None

    def seen_from(self, rel):
        """The sources one source sees: itself and what it includes, directly or through other headers."""
        seen, todo = {rel}, [rel]
        while todo:
            for included in self.includes.get(todo.pop(), ()):
                if included not in seen:
                    seen.add(included)
                    todo.append(included)
        return seen

    def of(self, header, name):
        """(uses in the program, uses in what tries it) of a name of a header, where the header is seen."""
        program = trying = 0
        for rel in self.seers.get(header, ()):
            n = self.counts[rel].get(name, 0)
            if rel in self.program:
                program += n
            else:
                trying += n
        return program, trying


# A window part's accessor of one of its controls (by the house's control prefixes, in a header of a gui/
# folder): a test that only tests use it reaches the control the user clicks, reads or types into, the way the
# user does; nothing else of the program needs to. Unused by tests too, it is reported like any other name.
CONTROL_ACCESSOR = re.compile(r"^(?:lst|cmb|chk|opt|cmd|txt|lbl|label|fra|tab|msfg|hsb|vsb|pic|dtp|dtPicker|toolbar|mnu|prg|"
                              r"frame)\w*$")


def is_control_accessor(rel, name):
    return "/gui/" in rel and CONTROL_ACCESSOR.match(name) is not None


def is_part_accessor(uses, rel, name, line):
    """A window's accessor of one of its parts (`setup::QxszRulesPage& rules() const`): a test reaches the
    part through it to click, read or type into the part's controls, as it does through a control accessor."""
    if "/gui/" not in rel:
        return False
    text = uses.texts[rel].split("\n")
    return 0 < line <= len(text) and re.search(r"[\w>]&\s*" + re.escape(name) + r"\(\)\s*(?:const\b|[;{])",
                                               text[line - 1]) is not None


def check_declarations_used(root, problems, notes, seams=None):
    """Every name a header of src/ declares is used by the program; a name only tests reach is a listed seam."""
    seams = TEST_SEAMS if seams is None else seams
    uses = Uses(root)
    unused, test_only = STILL_ALLOWED["unused declarations"], STILL_ALLOWED["test-only names"]
    for rel, found in sorted(uses.offered.items()):
        for name, line in found:
            key = (rel, name)
            program, trying = uses.of(rel, name)
            if program > 0:
                continue
            if trying > 0:
                if key in seams or key in test_only or is_control_accessor(rel, name) or is_part_accessor(
                        uses, rel, name, line):
                    continue
                problems.append(f"{rel}:{line}: {name} is used only by tests: reach it the way the program does "
                                "and remove it, or list it in TEST_SEAMS with the reason it is a seam")
            elif key not in unused:
                problems.append(f"{rel}:{line}: {name} is declared but nothing uses it: remove it")
    # A listed name is gone when its header declares other names but no longer this one (the small trees of
    # the check's own tests hold a few of the listed headers, if any, and those empty).
    def stale(rel, name, still_used):
        declared = {n for n, _ in uses.offered.get(rel, [])}
        return still_used(rel, name) or (bool(declared) and name not in declared)

    for rel, name in sorted(seams):
        if stale(rel, name, lambda r, n: uses.of(r, n)[0] > 0):
            problems.append(f"{rel}: {name} of TEST_SEAMS is now used by the program or gone: take it out of "
                            "TEST_SEAMS")
    for kind, still_used in (("unused declarations", lambda r, n: sum(uses.of(r, n)) > 0),
                             ("test-only names", lambda r, n: uses.of(r, n)[0] > 0)):
        for rel, name in sorted(STILL_ALLOWED[kind]):
            if stale(rel, name, still_used):
                notes.append(f"{rel}: {name} is now used or gone: take it out of STILL_ALLOWED[\"{kind}\"]")


SCANNED = ("src", "app", "bench")


def source_files(root, tops=None):
    """(path, path from the root) of every C++ source and header of src/, app/ and bench/ (or of `tops`)."""
    for top in SCANNED if tops is None else tops:
        for base, dirs, files in os.walk(os.path.join(root, top)):
            dirs.sort()
            for name in sorted(files):
                if name.endswith((".h", ".cpp")):
                    path = os.path.join(base, name)
                    yield path, os.path.relpath(path, root).replace(os.sep, "/")


def batched_sources(root):
    """(path from the root, text) of every .cpp of src/ and tests/."""
    for top in ("src", "tests"):
        for base, dirs, files in os.walk(os.path.join(root, top)):
            dirs.sort()
            for name in sorted(files):
                if name.endswith(".cpp"):
                    path = os.path.join(base, name)
                    with open(path, encoding="utf-8") as f:
                        yield os.path.relpath(path, root).replace(os.sep, "/"), f.read()


def problems_in(root, notes=None, seams=None):
    problems, edges = [], {}
    notes = [] if notes is None else notes
    builder_sources = []
    order = read_order(root, problems)
    for path, rel in source_files(root):
        with open(path, encoding="utf-8") as f:
            text = strip_comments(f.read())
        check_includes(path, rel, text, problems, edges, order)
        check_include_forms(root, rel, text, problems)
        check_guards(rel, text, problems)
        check_unguarded_lambdas(rel, text, problems)
        check_level_switch(rel, text, problems)
        check_window_parts(rel, text, problems, notes)
        check_function_length(rel, text, problems, notes)
        check_control_chains(rel, text, problems, notes)
        if rel.endswith(".cpp"):
            builder_sources.append((rel, text))
    check_builders_on_globals(root, builder_sources, problems, notes)
    check_private_names(batched_sources(root), problems)
    for (a, b), where in sorted(edges.items()):
        if (b, a) in edges and a < b:
            problems.append(f"{where}: {a} and {b} include each other (also {edges[(b, a)]})")
    check_include_circles(root, problems)
    check_test_includes(root, problems)
    check_declarations_used(root, problems, notes, seams)
    return problems


def header_includes(root):
    """For every header of src/: the headers of src/ it includes, by path from src/, with the line."""
    graph = {}
    base = os.path.join(root, "src")
    for top, dirs, files in os.walk(base):
        dirs.sort()
        for name in sorted(files):
            if not name.endswith(".h"):
                continue
            path = os.path.join(top, name)
            rel = os.path.relpath(path, base).replace(os.sep, "/")
            with open(path, encoding="utf-8") as f:
                text = strip_comments(f.read())
            graph[rel] = [(resolved_include("src/" + rel, m.group(1)), include_line(text, m))
                          for m in INCLUDE.finditer(text)]
    return graph


def check_include_circles(root, problems):
    """No header reaches itself through its includes, inside a folder or across folders of one rank."""
    graph = header_includes(root)
    state, reported = {}, set()

    def visit(node, path):
        state[node] = 1
        for target, line in graph.get(node, []):
            if target not in graph:
                continue
            if state.get(target) == 1:
                circle = path[path.index(target):] + [target] if target in path else [node, target]
                key = frozenset(circle)
                if key not in reported:
                    reported.add(key)
                    problems.append(f"src/{node}:{line}: an include circle: {' -> '.join(circle)}")
            elif target not in state:
                visit(target, path + [target])
        state[node] = 2

    for node in sorted(graph):
        if node not in state:
            visit(node, [node])


def check_test_includes(root, problems):
    """tests/ stands on the program and its own support, never the other way: no file of src/, app/ or bench/
    includes a header of tests/; the support of tests/support includes no test folder's file; a test names
    the program's headers from src/ (no relative path into src/) and the project's headers with quotes."""
    tests = os.path.join(root, "tests")
    test_headers = set()
    for top, dirs, files in os.walk(tests):
        for name in files:
            if name.endswith(".h"):
                test_headers.add(os.path.relpath(os.path.join(top, name), tests).replace(os.sep, "/"))
    for path, rel in source_files(root):
        with open(path, encoding="utf-8") as f:
            text = strip_comments(f.read())
        for m in INCLUDE.finditer(text):
            if m.group(1).startswith(("support/", "tests/")):
                problems.append(f"{rel}:{include_line(text, m)}: the program includes the test header "
                                f"{m.group(1)}")
    for top, dirs, files in os.walk(tests):
        dirs.sort()
        for name in sorted(files):
            if not name.endswith((".h", ".cpp")):
                continue
            path = os.path.join(top, name)
            rel = os.path.relpath(path, root).replace(os.sep, "/")
            with open(path, encoding="utf-8") as f:
                text = strip_comments(f.read())
            for m in INCLUDE.finditer(text):
                relative = m.group(1).startswith(("./", "../"))
                target = os.path.normpath(os.path.join(os.path.dirname(rel), m.group(1))).replace(os.sep, "/") \
                    if relative else m.group(1)
                where = f"{rel}:{include_line(text, m)}"
                if relative and target.startswith("src/"):
                    problems.append(f"{where}: a relative include into src/ (name it from src/)")
                if rel.startswith("tests/support/"):
                    inside = target[len("tests/"):] if relative and target.startswith("tests/") else target
                    if inside in test_headers and not inside.startswith("support/"):
                        problems.append(f"{where}: the test support includes a test's header {m.group(1)}")
            for m in ANGLE_INCLUDE.finditer(text):
                if any(os.path.isfile(os.path.join(root, base, m.group(1))) for base in INCLUDE_ROOTS):
                    problems.append(f"{rel}:{include_line(text, m)}: the project's header <{m.group(1)}> "
                                    "included as a library's")


def self_test():
    """The checker on a small tree with one fault of each kind: each is found, and nothing else."""
    import tempfile

    files = {
        ARCHITECTURE: "```house-layers\nplatform\ncore\nchanges\nschedule\nwindows\nshell\noutput\n"
        "check setup workload exams students\nadjust\n```\n",
        "src/core/Model.h": '#include "platform/Checked.h"\n',
        "src/core/Bad.h": '#include "schedule/Store.h"\n',  # up a layer
        "src/core/Widgets.cpp": '#include "platform/gui/Grid.h"\n',  # a widget header outside gui/
        "src/setup/Names.h": '#include "shell/Files.h"\n',  # a family above the main window's
        "src/check/Files.h": '#include "setup/Conditions.h"\n',
        "src/setup/Conditions.h": '#include "check/Files.h"\n',  # two families of one rank both ways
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
        # A control taken to be used elsewhere: into a pointer, a list of frames to hide.
        "src/output/gui/Hide.cpp": "void hide(W& w)\n{\n    QComboBox* box = w.paper().cmbMpzs();\n"
        "    hideAll({ box, w.format().fraPlfs() });\n}\n",
        "src/output/gui/Load.cpp": "void load(W& w)\n{\n    w.paper().cmbMpzs()->clear();\n"
        "    w.paper().showTablesPerRow(2);\n}\n",
        "src/output/gui/Levels.cpp": "void FrmW::levels()\n{\n    paper().cmbMpzs()->clear();\n"
        "    DykbPaperPage& p = paper();\n    p.txtZbj()->setText(t);\n    this->lblBt()->hide();\n"
        "    d.tabBar()->hide();\n}\n",
        "src/adjust/gui/Later.cpp": "void Later::f()\n{\n"
        "    QTimer::singleShot(0, this, &Later::g);\n"
        "    QMetaObject::invokeMethod(this, \"g\", Qt::QueuedConnection);\n"
        "    QTimer::singleShot(0, this, std::bind(&Later::g, this));\n"
        "    timer->callOnTimeout(this, &Later::g);\n"
        "    QMetaObject::invokeMethod(box, &QLineEdit::clear, Qt::QueuedConnection);\n}\n",
        "src/adjust/A.h": '#include "adjust/B.h"\n',
        "src/adjust/B.h": '#include "adjust/C.h"\n',
        "src/adjust/C.h": '#include "adjust/A.h"\n',
        "src/adjust/Long.h": "class Long {\npublic:\n    void f()\n    {\n" + "        g();\n" * 200 + "    }\n"
        "    void h()\n    {\n        {\n" + "            g();\n" * 10 + "        }\n    }\n};\n",
        "src/adjust/Uses.cpp": '#include "support/TestEnv.h"\n',
        "tests/support/Kit.h": '#include "adjust/gui/FrmKbFixture.h"\n',
        "tests/adjust/gui/FrmKbFixture.h": '#include "../../../src/adjust/A.h"\n',
        "src/adjust/Calls.cpp": '#include "adjust/Long.h"\n' "void call(Long& l)\n{\n    l.f();\n    l.h();\n}\n",
        # Declarations: one nothing uses, one only a test uses, one the program uses; the constructor,
        # destructor, override, operator, signal and data member are never reported.
        "src/core/Box.h": "#pragma once\nnamespace core {\nint deadCount();\nclass Box : public QWidget {\n"
        "    Q_OBJECT\n    Q_PROPERTY(int shown READ shown)\npublic:\n    explicit Box(int n);\n    ~Box() override;\n"
        "    int size() const { return mSize; }\n    int shown() const;\n    static int made;\n"
        "    bool operator==(const Box& o) const;\nprotected:\n    void paintEvent(QPaintEvent* e) override;\n"
        "signals:\n    void changed();\nprivate:\n    int mSize = 0;\n};\n} // namespace core\n",
        "src/core/Box.cpp": '#include "core/Box.h"\n' "namespace core {\nint deadCount()\n{\n    return 0;\n}\nint Box::made = 0;\n"
        "Box::Box(int n)\n{\n    ++made;\n}\n} // namespace core\n",
        # A word spelt as a header's name where the header is not seen is no use of it.
        "src/core/Other.cpp": "int other()\n{\n    return deadCount();\n}\n",
        "tests/core/BoxTest.cpp": '#include "core/Box.h"\n' "TEST(BoxTest, Size)\n{\n    EXPECT_EQ(core::Box(1).size(), 0);\n}\n",
    }
    # A seam the program now uses, and one whose header no longer declares it.
    seams = {("src/core/Box.h", "made"): "a count a test reads", ("src/core/Box.h", "gone"): "a name taken out"}
    expected = [
        "src/core/Bad.h:1: core includes schedule/Store.h",
        "src/core/Widgets.cpp:1: a file outside gui/",
        "src/setup/gui/W.cpp:2: setup includes adjust/gui/FrmKb.h",
        "src/setup/gui/W.cpp:9: a handler connected without the guard",
        "src/setup/gui/W.cpp:10: a handler connected without the guard",
        "src/setup/gui/W.cpp:12: a callback without the guard",
        "src/check/Files.h:1: check includes setup/Conditions.h, a folder of its own rank",
        "src/setup/Conditions.h:1: setup includes check/Files.h, a folder of its own rank",
        "include each other",
        "src/setup/gui/L.cpp:4: the main window's layout called directly",
        "src/setup/gui/L.cpp:5: the interface level flipped by hand",
        "src/output/gui/Load.cpp:3: 1 uses of another part's controls (`w.paper().cmbMpzs()`), 0 allowed",
        "src/output/gui/Hide.cpp:3: 2 uses of another part's controls (`w.paper().cmbMpzs()`), 0 allowed",
        "src/output/gui/Levels.cpp:3: 2 uses of another part's controls (`paper().cmbMpzs()`), 0 allowed",
        "src/adjust/gui/Later.cpp:3: a handler run later without the guard",
        "src/adjust/gui/Later.cpp:4: a handler run later without the guard",
        "src/adjust/gui/Later.cpp:5: a handler run later without the guard",
        "src/adjust/gui/Later.cpp:6: a handler run later without the guard",
        "an include circle: adjust/A.h -> adjust/B.h -> adjust/C.h -> adjust/A.h",
        "an include circle: check/Files.h -> setup/Conditions.h -> check/Files.h",
        "src/adjust/Long.h:3: f has 203 lines",
        "src/adjust/Uses.cpp:1: the program includes the test header support/TestEnv.h",
        "tests/support/Kit.h:1: the test support includes a test's header",
        "tests/adjust/gui/FrmKbFixture.h:1: a relative include into src/",
        "src/core/Box.h:3: deadCount is declared but nothing uses it",
        "src/core/Box.h:10: size is used only by tests",
        "src/core/Box.h: made of TEST_SEAMS is now used by the program or gone: take it out",
        "src/core/Box.h: gone of TEST_SEAMS is now used by the program or gone: take it out",
    ]
    # Rule 8: a builder registered in the view registry (outside src/output/reports) and a file of the reports
    # name globals of the model; a member of the model they are given is no global.
    files["src/core/Model.h"] += "inline ModelValues gModel;\ninline auto& gTeacherCount = gModel.gTeacherCount;\n"
    files["src/output/view/ViewRegistry.cpp"] = "const Row rows[] = {\n    { .item = 3, .builder = &Ckxx },\n};\n"
    files["src/output/view/Builders.cpp"] = ("void Ckxx(const TableSource& src, State& s)\n{\n"
                                             "    s.n = src.model.gTeacherCount + src.model->gTeacherCount;\n"
                                             "    s.n += Module1::gTeacherCount;\n}\n")
    files["src/output/reports/Counts.cpp"] = "int counted(const ModelValues& m)\n{\n    return gModel.gTeacherCount;\n}\n"
    expected += [
        "src/output/view/Builders.cpp:4: a table builder names 1 globals of the model (`gTeacherCount`)",
        "src/output/reports/Counts.cpp:3: a table builder names 1 globals of the model (`gModel`)",
    ]
    with tempfile.TemporaryDirectory() as root:
        for name, text in files.items():
            path = os.path.join(root, name)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "w", encoding="utf-8") as f:
                f.write(text)
        found = problems_in(root, seams=seams)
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
    # A tree without the generated file (the small trees of the check's own tests) has nothing to compare.
    for tool, made in (("gen-names.py", "docs/NAMES.md"), ("gen-model-refs.py", "src/core/ModelValues.h")):
        if not os.path.exists(os.path.join(root, made)):
            continue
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
    notes = []
    problems = problems_in(root, notes)
    for n in notes:
        print(f"still allowed: {n}")
    problems += generated_files_problems(root)
    for p in problems:
        print(p)
    if problems:
        print(f"check-house: {len(problems)} problem(s)")
        return 1
    print("check-house: includes follow the layers; every handler is guarded; one interface-level switch; "
          "windows stay in parts; functions stay short; file-private names stay apart; parts own their controls; "
          "every declaration is used")
    return 0


if __name__ == "__main__":
    sys.exit(main())
