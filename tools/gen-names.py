#!/usr/bin/env python3
"""Writes docs/NAMES.md, the glossary of the short procedure names (Xskc, HLxkcNz, Jcnftk, ...): every
procedure declared in a header of src/ whose name is not made of English words, with the header that
declares it, the Chinese term its comment quotes (where the interface shows one) and the first sentence of
its comment. Run it after adding or renaming a procedure; `--check` fails when docs/NAMES.md is out of date.

A name counts as short when one of its capitalised parts is no word of the comments of src/ (the comments
are English, so their words are the vocabulary). Event handlers (Control_Event) are left out: their names
say what they are.
"""
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
SRC = ROOT / "src"
OUT = ROOT / "docs" / "NAMES.md"

DECL = re.compile(
    r"^\s*(?:static\s+|virtual\s+|inline\s+|constexpr\s+|explicit\s+|\[\[nodiscard\]\]\s+)*"
    r"(?:const\s+)?[A-Za-z_][\w:<>,]*(?:\s*<[^;(]*>)?[\s*&]+([A-Z][A-Za-z0-9]*)\s*\(")
CLASS = re.compile(r"^(?:class|struct)\s+(\w+)[^;]*$")
CJK_QUOTED = re.compile(r"[“\"]([^”\"]*[\u4e00-\u9fff][^”\"]*)[”\"]")
NOT_TYPES = {"return", "else", "case", "new", "delete", "throw"}
# English words the comments happen not to use.
MORE_WORDS = {"info", "parse", "runtime"}


def vocabulary():
    words = set()
    for path in SRC.rglob("*"):
        if path.suffix not in (".h", ".cpp"):
            continue
        for line in path.read_text(encoding="utf-8").splitlines():
            if "//" in line:
                words.update(w.lower() for w in re.findall(r"[A-Za-z]+", line.split("//", 1)[1]))
    return words | MORE_WORDS


def parts(name):
    return re.findall(r"[A-Z]+(?=[A-Z][a-z]|\d|$)|[A-Z]?[a-z]+|\d+", name)


def is_short(name, words):
    for p in parts(name):
        if p.isdigit():
            continue
        w = p.lower()
        if w in words or w.rstrip("s") in words or (len(p) > 1 and p.isupper()):
            continue
        return True
    return False


def first_sentence(comment):
    text = " ".join(c.strip() for c in comment if not c.strip().startswith("----"))
    m = re.match(r"(.+?[.])(\s|$)", text)
    text = (m.group(1) if m else text).strip()
    return text if len(text) <= 240 else text[:237].rstrip() + "..."


def declarations(path):
    """(name, owner, comment lines) of each procedure declared in the header."""
    lines = path.read_text(encoding="utf-8").splitlines()
    owner, comment, group = "", [], []
    for line in lines:
        stripped = line.strip()
        m = CLASS.match(line)
        if m:
            owner, comment, group = m.group(1), [], []
            continue
        if line.startswith("};") or line.startswith("namespace") or line.startswith("} // namespace"):
            owner = "" if line.startswith("};") or line.startswith("namespace") else owner
            comment, group = [], []
            continue
        if stripped.startswith("//"):
            if stripped.lstrip("/ ").startswith("----"):
                comment, group = [], []
                continue
            if group:
                comment, group = [], []
            comment.append(stripped[2:])
            continue
        if not stripped:
            comment, group = [], []
            continue
        d = DECL.match(line)
        if d and d.group(1) not in NOT_TYPES and "_" not in d.group(1) and stripped.split()[0] not in NOT_TYPES:
            trailing = line.split("//", 1)[1].strip() if "//" in line else ""
            text = [trailing] if trailing else comment
            group.append(d.group(1))
            yield d.group(1), owner, text
        elif not stripped.startswith(("public:", "private:", "protected:", "Q_OBJECT", "signals:")):
            # a continuation line of a declaration keeps the group; anything else ends it
            if stripped.endswith((";", "{", "}")) and not d:
                pass


def build():
    words = vocabulary()
    rows = {}
    for path in sorted(SRC.rglob("*.h")):
        rel = path.relative_to(ROOT).as_posix()
        for name, owner, comment in declarations(path):
            if name == owner or not is_short(name, words):
                continue
            key = (name, owner)
            if key in rows and rows[key][2]:
                continue
            text = " ".join(comment)
            cn = CJK_QUOTED.search(text)
            rows[key] = (rel, cn.group(1) if cn else "", first_sentence(comment) if comment else "")
    # An override or a second declaration of a name says what the first one says.
    said = {}
    for (name, _), (_, cn, what) in rows.items():
        if what and name not in said:
            said[name] = (cn, what)
    for key, (rel, cn, what) in list(rows.items()):
        if not what and key[0] in said:
            rows[key] = (rel, cn or said[key[0]][0], said[key[0]][1])
    out = [
        "# Short names",
        "",
        "The procedures named by short pinyin abbreviations, with the header that declares each, the Chinese",
        "term its comment quotes where the interface shows one, and what it does. Generated by",
        "`tools/gen-names.py` from the declarations and their comments; edit the comments, not this page.",
        "",
        f"{len(rows)} names; {sum(1 for r in rows.values() if not r[2])} of them have no comment yet.",
        "",
        "| name | declared in | 中文 | what it does |",
        "|---|---|---|---|",
    ]
    for (name, owner), (rel, cn, what) in sorted(rows.items(), key=lambda kv: (kv[0][0].lower(), kv[0][1])):
        shown = f"{owner}::{name}" if owner else name
        what = what.replace("|", "\\|") or "—"
        out.append(f"| `{shown}` | {rel} | {cn.replace('|', '/')} | {what} |")
    return "\n".join(out) + "\n"


def main():
    text = build()
    if "--check" in sys.argv[1:]:
        if not OUT.exists() or OUT.read_text(encoding="utf-8") != text:
            print("docs/NAMES.md is out of date: run tools/gen-names.py")
            return 1
        return 0
    OUT.parent.mkdir(exist_ok=True)
    OUT.write_text(text, encoding="utf-8")
    print(f"wrote {OUT.relative_to(ROOT)}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
