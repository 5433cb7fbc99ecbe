#!/usr/bin/env python3
"""Writes docs/NAMES.md, the glossary of the short procedure names (Xskc, HLxkcNz, Jcnftk, ...): every
procedure declared in a header of src/ whose name is not made of English words, with the header that
declares it, its Chinese caption and the first sentence of its own comment.

A declaration's own comment is the comment at the end of its line, or the comment just above it when no
other procedure declared after it (before the next blank line or comment) goes without a comment of its
own: a comment above a group of declarations says what the group does, not what each one does. An
override without a comment of its own says what the declaration it overrides says.

The Chinese caption is the caption of the button or menu entry whose handler does nothing but run the
procedure, as the window code gives it (`CmdQd = new QPushButton(u"确定")`, a MenuDef row, `setText`);
failing that, a caption of the window code that the own comment cites as the control's ("格内加空行",
the "确定" button); failing that, for a procedure of a window class (declared in a gui/ header), the
caption of the one control whose event handlers of that class alone call it.

A name counts as short when one of its capitalised parts is no English word. The English words are those
the comments of src/ write in lower case, in running text: a word written only capitalised is a name
(Xskc, Kelvora), and a word without a vowel (bj, jc, kch) is a variable. Event handlers (Control_Event) and
constructors are left out: their names say what they are.

Usage: tools/gen-names.py [--check] [--root DIR]
`--check` writes nothing and fails when docs/NAMES.md is out of date or a short name has no gloss.
"""
import pathlib
import re
import sys

# English words that the comments happen to write only capitalised or not at all, and English words
# without a vowel.
MORE_WORDS = {
    "append", "char", "charge", "chars", "convert", "div", "encode", "fore", "info", "initialise", "judge", "mid",
    "multi", "normalise", "pad", "parse", "propose", "repeat", "runtime", "simple", "spot", "str", "tally", "temp",
    "unschedule",
    # without a vowel
    "by", "dry", "fly", "my", "sky", "try", "why",
}

WORD = re.compile(r"`[^`]*`|[\"“][^\"”]*[\"”]|(?<![\w.>:])[A-Za-z][A-Za-z0-9_]*(?![\w(:]|\.\w|->)")
NAME = re.compile(r"(?:^|[\s*&:>])([A-Za-z_]\w*)\s*\($")
CLASS_HEAD = re.compile(r"^(?:template\s*<.*>\s*)?(class|struct|union)\s+(?:\[\[\w+\]\]\s+)?(\w+)")
NOT_NAMES = {"return", "if", "while", "for", "switch", "sizeof", "decltype", "alignof", "static_assert",
             "Q_OBJECT", "Q_DECLARE_METATYPE", "Q_ENUM", "operator"}
# A caption the comment cites as the control's: ("格内加空行"), (the "确定" button), the "打印" entry.
CONTROL = r"(?:button|box|option|entry|menu entry|command|check box|page|tab)"
CJK_CAPTION = re.compile(r"\(\s*(?:the\s+)?[“\"]([^”\"]*[\u4e00-\u9fff][^”\"]*)[”\"](?:\s+" + CONTROL + r")?\s*\)"
                         r"|\bthe\s+[“\"]([^”\"]*[\u4e00-\u9fff][^”\"]*)[”\"]\s+" + CONTROL + r"\b")
OVERRIDE = re.compile(r"\boverride\b|\bfinal\b")
SECTION = re.compile(r"^\s*//\s*-{4}")


def source_files(root, suffixes):
    return sorted(p for p in (root / "src").rglob("*") if p.suffix in suffixes and p.is_file())


def split_comment(line):
    """(code, comment) of one line: the comment is what follows a // that stands outside a string."""
    i, quote = 0, None
    while i < len(line):
        c = line[i]
        if quote:
            if c == "\\":
                i += 2
                continue
            if c == quote:
                quote = None
        elif c in "\"'":
            # a digit separator (1'000) is no quote
            if not (c == "'" and i > 0 and line[i - 1].isalnum() and i + 1 < len(line) and line[i + 1].isalnum()):
                quote = c
        elif line.startswith("//", i):
            return line[:i], line[i + 2:].strip()
        i += 1
    return line, None


def vocabulary(root):
    lower = set()
    for path in source_files(root, (".h", ".cpp")):
        for line in path.read_text(encoding="utf-8").splitlines():
            _, comment = split_comment(line)
            if not comment:
                continue
            for m in WORD.finditer(comment):
                w = m.group(0)
                if not w[0].isalpha() or not w.isalpha():
                    continue  # code, a quotation, or an identifier with digits or underscores
                if w.islower() and re.search(r"[aeiou]", w):
                    lower.add(w)
    return lower | MORE_WORDS


def parts(name):
    return re.findall(r"[A-Z]+(?=[A-Z][a-z]|\d|$)|[A-Z]?[a-z]+|\d+", name)


def is_english(part, words):
    w = part.lower()
    if w in words:
        return True
    for ending, stem in (("ies", "y"), ("es", ""), ("s", ""), ("ed", ""), ("ed", "e"), ("ing", ""), ("ing", "e")):
        if w.endswith(ending) and w[: -len(ending)] + stem in words:
            return True
    return False


def is_short(name, words):
    for p in parts(name):
        if p.isdigit() or len(p) == 1 or (p.isupper() and len(p) > 1):
            continue  # a number, a single letter (H for "get"), an acronym (GBK)
        if not is_english(p, words):
            return True
    return False


def first_sentence(comment, name=""):
    """The gloss: the comment's first sentence, without a leading "FrmXx::Name:" that only says which
    window procedure the declaration stands for; nothing when that is all the sentence says."""
    text = " ".join(c.strip() for c in comment)
    m = re.match(r"(.+?[.])(\s|$)", text)
    text = (m.group(1) if m else text).strip()
    lead = re.match(r"(?:\w+::)+\w+(?:\(\))?|" + re.escape(name) + r"(?:\(\))?(?=[.:,])", text) if name else None
    if lead:
        text = text[lead.end():].lstrip(".:, ")
        text = text[:1].upper() + text[1:]
    return text if len(text) <= 240 else text[:237].rstrip() + "..."


class Statement:
    def __init__(self, line, owner):
        self.line = line
        self.owner = owner  # the class it is declared in ("" at namespace level)
        self.code = ""
        self.trailing = []  # the comments at the end of its lines
        self.above = []  # the comment block just above it, when it opens a run of statements
        self.run = None  # the run of statements (no blank line or comment between them) it belongs to
        self.body_ends = False  # a function body ends it (a braced initialiser or an enum's list does not)


ACCESS = re.compile(r"^(public|private|protected|signals|Q_SIGNALS|(public|private|protected) slots)\s*:$")
MACRO_LINE = re.compile(r"^[A-Z][A-Z0-9_]*(\(.*\))?$")  # Q_OBJECT, Q_DECLARE_METATYPE(X), ...
FUNCTION_HEAD = re.compile(r"(\)|\bconst|\boverride|\bfinal|\bnoexcept)\s*$")


def statements(text):
    """The declarations at namespace and class level of a header, each with its comments."""
    scopes = []  # ("namespace" | "class" | "body", class name)
    out, block, run, stmt = [], [], None, None

    def at_declaration_level():
        return not scopes or scopes[-1][0] in ("namespace", "class")

    def owner():
        return next((name for kind, name in reversed(scopes) if kind == "class"), "")

    def drop(s):
        out.remove(s)
        if s.run is not None and s in s.run:
            s.run.remove(s)

    for number, raw in enumerate(text.splitlines(), 1):
        code, comment = split_comment(raw)
        stripped = code.strip()
        level_at_start = at_declaration_level()
        line_stmt = stmt
        if level_at_start and stmt is None:
            if not stripped:
                if comment is None or SECTION.match(raw):
                    block, run = [], None  # a blank line or a section heading ends the comment and the run
                else:
                    if run is not None:
                        block, run = [], None
                    block.append(comment)
                continue
            if stripped.startswith("#") or ACCESS.match(stripped) or MACRO_LINE.match(stripped):
                continue
        i = 0
        while i < len(code):
            c = code[i]
            if c in "\"'" and not (c == "'" and 0 < i < len(code) - 1 and code[i - 1].isalnum()
                                   and code[i + 1].isalnum()):
                j = i + 1
                while j < len(code) and code[j] != c:
                    j += 2 if code[j] == "\\" else 1
                if stmt is not None and at_declaration_level():
                    stmt.code += code[i : j + 1]
                i = j + 1
                continue
            if not at_declaration_level():
                if c == "{":
                    scopes.append(("body", ""))
                elif c == "}":
                    scopes.pop()
                    if at_declaration_level() and stmt is not None and stmt.body_ends:
                        stmt = None
                i += 1
                continue
            if stmt is None:
                if c == "}":
                    if scopes:
                        scopes.pop()
                    block, run = [], None
                elif not c.isspace() and c != ";":
                    stmt = Statement(number, owner())
                    if run is None:
                        run, stmt.above, block = [], block, []
                    stmt.run = run
                    run.append(stmt)
                    out.append(stmt)
                    line_stmt = line_stmt or stmt
                    continue
                i += 1
                continue
            if c == "{":
                head = stmt.code.strip()
                m = CLASS_HEAD.match(head)
                if head.startswith("namespace") or head == 'extern "C"':
                    scopes.append(("namespace", ""))
                    drop(stmt)
                    stmt, block, run = None, [], None
                elif m and "(" not in head and "=" not in head:
                    scopes.append(("class", m.group(2)))
                    drop(stmt)
                    stmt, block, run = None, [], None
                else:
                    scopes.append(("body", ""))
                    stmt.body_ends = not head.startswith("enum") and bool(FUNCTION_HEAD.search(head))
                i += 1
                continue
            if c == "}":
                if scopes:
                    scopes.pop()
                drop(stmt)
                stmt, block, run = None, [], None
            elif c == ";":
                stmt = None
            else:
                stmt.code += c
            i += 1
        if stmt is not None:
            stmt.code += " "
        if comment is not None and level_at_start and line_stmt is not None:
            line_stmt.trailing.append(comment)
    return out


def strip_template(code):
    """The declaration without its leading template<...> parameter list."""
    if not re.match(r"template\s*<", code):
        return code
    depth = 0
    for i, c in enumerate(code):
        if c == "<":
            depth += 1
        elif c == ">":
            depth -= 1
            if depth == 0:
                return code[i + 1 :].strip()
    return code


def procedure_name(code):
    """The name a declaration declares when it declares a procedure, else None."""
    code = re.sub(r"\[\[[^\]]*\]\]", " ", code)
    code = strip_template(re.sub(r"\s+", " ", code).strip())
    if re.match(r"(using|typedef|friend|static_assert|enum)\b", code):
        return None
    depth = 0
    for i, c in enumerate(code):
        if c == "<":
            depth += 1
        elif c == ">":
            depth = max(0, depth - 1)
        elif c == "=" and depth == 0:
            return None  # a variable with an initialiser (a std::function member, a lambda, ...)
        elif c == "(" and depth == 0:
            m = NAME.search(code[: i + 1])
            if not m or m.group(1) in NOT_NAMES:
                return None
            before = code[: m.start(1)].rstrip(": ")
            if not before or before.endswith("operator") or before.split()[-1] in ("new", "return"):
                return None  # a constructor, a macro, an operator
            return m.group(1)
    return None


def own_comments(stmts):
    """(statement, name, own comment lines or None, override?) for every procedure declared."""
    named = [(s, procedure_name(s.code)) for s in stmts]
    # an override's comment is the interface's, an event handler's name says what it is: neither shares
    # the comment above it
    procedures = {id(s) for s, n in named if n and "_" not in n and not OVERRIDE.search(s.code)}
    for s, name in named:
        if not name:
            continue
        own = None
        if s.trailing:
            own = [s.trailing[0]]
        elif s.above:
            others = [o for o in s.run if o is not s and id(o) in procedures and not o.trailing]
            if s.run and s.run[0] is s and not others:
                own = s.above
        yield s, name, own, bool(OVERRIDE.search(s.code))


CAPTION_TEXT = r'(?:QStringLiteral\(|QString\(|tr\()?u?"([^"]*[\u4e00-\u9fff][^"]*)"'
CONTROL_CAPTIONS = (
    # a table row: { parent, u"MnuXxx", u"标题", ... }
    re.compile(r'u?"(\w+)"\s*,\s*' + CAPTION_TEXT),
    # Control->setText(u"标题"), Control->setTitle(...)
    re.compile(r"\b(\w+)->set(?:Text|Title)\(\s*" + CAPTION_TEXT),
    # Control = new QPushButton(u"标题", parent)
    re.compile(r"\b(\w+)\s*=\s*new\s+Q\w+\(\s*" + CAPTION_TEXT),
)
# A button or menu entry that does nothing but run one procedure: void FrmX::CmdXx_Click() { Xxx(); }
ONE_CALL_HANDLER = re.compile(
    r"void\s+\w+::((?:Cmd|Mnu)\w+)_Click\([^)]*\)\s*\{\s*(?:[\w()]+(?:\.|->))*([A-Z]\w*)\([^;{}]*\);\s*\}")


# A control's event handler, up to the opening of its body: void FrmX::CmdXx_Click(...)\n{
HANDLER_HEAD = re.compile(r"^void\s+(\w+)::((?:Cmd|Mnu|Opt|Chk|Lst|Cmb|Txt|Tool)\w*?)_[A-Z]\w*\([^)]*\)\s*\n\{", re.M)
# A call of a procedure by its capitalised name (a member, a free function or one of a namespace).
CALLED = re.compile(r"(?<![\w.])(?:\w+::|(?:\w+(?:\.|->)))*([A-Z][A-Za-z0-9]+)\s*\(")


def window_captions(root):
    """{procedure: caption} from the window code, for the procedures that a button or menu entry does
    nothing but run; and the set of every caption the window code gives a control."""
    controls, runs = {}, {}
    for path in source_files(root, (".cpp",)):
        if "/gui/" not in path.as_posix():
            continue
        text = path.read_text(encoding="utf-8")
        for line in text.splitlines():
            code, _ = split_comment(line)
            for pattern in CONTROL_CAPTIONS:
                for m in pattern.finditer(code):
                    controls.setdefault(m.group(1), m.group(2))
        for m in ONE_CALL_HANDLER.finditer(text):
            runs.setdefault(m.group(2), m.group(1))
    captions = {}
    for procedure, control in runs.items():
        if control in controls:
            captions[procedure] = controls[control]
    # Failing a handler that does nothing else, the captioned controls whose handlers call the procedure:
    # the caption it serves when they are one control, or one caption.
    served = {}
    for path in source_files(root, (".cpp",)):
        if "/gui/" not in path.as_posix():
            continue
        text = path.read_text(encoding="utf-8")
        for m in HANDLER_HEAD.finditer(text):
            window, control = m.group(1), m.group(2)
            end = text.find("\n}", m.end())
            body = text[m.end() : end if end >= 0 else len(text)]
            for call in CALLED.finditer("\n".join(split_comment(l)[0] for l in body.splitlines())):
                if not call.group(0).startswith(("this->",)) and ("." in call.group(0) or "->" in call.group(0)):
                    continue  # another object's procedure
                served.setdefault((window, call.group(1)), set()).add(control)
    clean = lambda v: re.sub(r"\s+", " ", re.sub(r"\(&\w\)|&|\.\.\.$|…$", "", v)).strip()
    # A procedure of the window that one control's handlers alone call serves that control's caption.
    one_control = {k: clean(controls[next(iter(v))]) for k, v in served.items()
                   if len(v) == 1 and next(iter(v)) in controls}
    return {k: clean(v) for k, v in captions.items()}, {clean(v) for v in controls.values()}, one_control


def rows_of(root):
    words = vocabulary(root)
    captions, shown, one_control = window_captions(root)
    rows, overrides = {}, []
    for path in source_files(root, (".h",)):
        rel = path.relative_to(root).as_posix()
        for s, name, own, is_override in own_comments(statements(path.read_text(encoding="utf-8"))):
            if name == s.owner or "_" in name or not name[0].isupper() or not is_short(name, words):
                continue
            key = (name, s.owner)
            if key in rows and rows[key][2]:
                continue
            quoted = [a or b for a, b in CJK_CAPTION.findall(" ".join(own or [])) if (a or b) in shown]
            # The window's own procedures (declared in a gui/ header) also by the one control they serve.
            served = one_control.get((s.owner, name), "") if "/gui/" in rel else ""
            cn = captions.get(name) or (quoted[0] if quoted else "") or served
            rows[key] = (rel, cn, first_sentence(own, name) if own else "")
            if is_override and not own:
                overrides.append(key)
    # An override says what the declaration it overrides says.
    for key in overrides:
        rel, cn, what = rows[key]
        if what:
            continue  # another declaration of it (an overload) has a comment of its own
        said = [r for (n, o), r in rows.items() if n == key[0] and o != key[1] and r[2]]
        if said:
            rows[key] = (rel, cn or said[0][1], said[0][2])
    return rows


def build(root):
    rows = rows_of(root)
    missing = sum(1 for r in rows.values() if not r[2])
    out = [
        "# Short names",
        "",
        "The procedures named by short pinyin abbreviations, with the header that declares each, the Chinese",
        "caption (of the button or menu entry that runs it, or the one its comment cites) and what it does.",
        "Generated by `tools/gen-names.py` from the declarations and their own comments; edit the comments,",
        "not this page.",
        "",
        f"{len(rows)} names; {missing} of them without a gloss.",
        "",
        "| name | declared in | 中文 | what it does |",
        "|---|---|---|---|",
    ]
    for (name, owner), (rel, cn, what) in sorted(rows.items(), key=lambda kv: (kv[0][0].lower(), kv[0][1])):
        shown = f"{owner}::{name}" if owner else name
        what = what.replace("|", "\\|") or "—"
        out.append(f"| `{shown}` | {rel} | {cn.replace('|', '/')} | {what} |")
    return "\n".join(out) + "\n", rows


def main(argv):
    root = pathlib.Path(__file__).resolve().parent.parent
    if "--root" in argv:
        root = pathlib.Path(argv[argv.index("--root") + 1]).resolve()
    out = root / "docs" / "NAMES.md"
    text, rows = build(root)
    if "--check" in argv:
        bare = sorted((r[0], f"{o}::{n}" if o else n) for (n, o), r in rows.items() if not r[2])
        stale = not out.exists() or out.read_text(encoding="utf-8") != text
        for rel, name in bare:
            print(f"{rel}: {name} has no comment of its own")
        if stale:
            print("docs/NAMES.md is out of date: run tools/gen-names.py")
        return 1 if stale or bare else 0
    out.parent.mkdir(exist_ok=True)
    out.write_text(text, encoding="utf-8")
    print(f"wrote {out.relative_to(root)}: {len(rows)} names")
    return 0



if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
