#!/usr/bin/env python3
"""The generated files of the map: tools/gen-names.py (docs/NAMES.md, the glossary of the short names) and
tools/gen-model-refs.py (src/core/Model.h, the global names of the shared model), each on a small tree that
holds the cases that went wrong before, and on the repository itself."""
import pathlib
import re
import runpy
import subprocess
import sys
import tempfile
import textwrap
import types
import unittest

REPO = pathlib.Path(__file__).resolve().parents[2]
TOOLS = REPO / "tools"


def load(tool):
    """The generator's functions and values, read from its file (it is a script, not a package)."""
    return types.SimpleNamespace(**runpy.run_path(str(TOOLS / tool)))


gen_names = load("gen-names.py")
gen_refs = load("gen-model-refs.py")


def run(tool, *args, root=None):
    cmd = [sys.executable, str(TOOLS / tool), *args] + (["--root", str(root)] if root else [])
    return subprocess.run(cmd, capture_output=True, text=True)


def write_tree(root, files):
    for name, text in files.items():
        path = pathlib.Path(root) / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(textwrap.dedent(text).lstrip("\n"), encoding="utf-8")


# A small school of headers: each declaration is one case of the glossary.
NAMES_TREE = {
    "src/schedule/Engine.h": """
        #pragma once
        // The engine: it exchanges lessons and tells the window. The window's Xskc and Pkwc call it.
        #include <functional>

        namespace schedule {

        class HintView {
        public:
            virtual ~HintView() = default;
            // Shows a hint in the hint box.
            virtual void Xsts(const QString& text) = 0;
        };

        class SwapEngine : public HintView {
        public:
            explicit SwapEngine(int layer);
            // Exchanges two cells of a class on the layer being edited; the record files replay Dk.
            void Dk(int bnj, int bbj, int i1, int j1,
                int i2, int j2);
            void Xsts(const QString& text) override;
            void CmdGb_Click(); // an event handler: its name says what it is
            // Refreshes the grid after a swap.
            void refreshGrid();
            int HKch() const { return Course(mCourse); } // the course code of the current item
            std::function<void(int)> Tzhook; // a hook, not a procedure
            // ---- Drawing ------------------------------------------------------------------------
            // The two layouts of the grid.
            void Bdx();
            void Bdxxql();
            // The teachers' grids redrawn after an exchange.
            void Jsbjbjjsz(int q);
            void Fzsm(); // asks whether to print the footnote

            QString Bxjc(int n) const
            {
                if (n > 0)
                    return Wrong(n);
                return {};
            }

        private:
            int mCourse = 0;
        };

        // SwapEngine::Qdxx.
        void Qdxx();
        // The course at a list position.
        int Course(int n);

        } // namespace schedule
        """,
    "src/setup/gui/FrmQd.h": """
        #pragma once
        // A window with one button.
        class FrmQd {
        public:
            void CmdQd_Click();
            // Commits the class's rows.
            void Aqdan();
        };
        """,
    "src/setup/gui/FrmQd.cpp": """
        #include "setup/gui/FrmQd.h"
        void FrmQd::build()
        {
            CmdQd = new QPushButton(QStringLiteral("确定"), this);
        }
        void FrmQd::CmdQd_Click()
        {
            Aqdan();
        }
        """,
}


class GlossaryOnASmallTree(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.root = pathlib.Path(self.dir.name)
        write_tree(self.root, NAMES_TREE)
        self.rows = gen_names.rows_of(self.root)
        self.shown = {(f"{o}::{n}" if o else n): r for (n, o), r in self.rows.items()}

    def tearDown(self):
        self.dir.cleanup()

    def test_lists_every_short_name_even_one_that_a_comment_mentions(self):
        for name in ("SwapEngine::Dk", "HintView::Xsts", "SwapEngine::Xsts", "SwapEngine::HKch", "SwapEngine::Bdx",
                     "SwapEngine::Bdxxql", "SwapEngine::Jsbjbjjsz", "SwapEngine::Fzsm", "SwapEngine::Bxjc", "Qdxx",
                     "FrmQd::Aqdan"):
            self.assertIn(name, self.shown)

    def test_leaves_out_english_names_handlers_constructors_calls_and_hooks(self):
        for name in ("SwapEngine::refreshGrid", "SwapEngine::CmdGb_Click", "SwapEngine::SwapEngine", "Lookup",
                     "SwapEngine::Tzhook", "Wrong", "FrmQd::CmdQd_Click", "Course"):
            self.assertNotIn(name, self.shown)

    def test_a_gloss_comes_from_the_declarations_own_comment(self):
        cases = {
            # a comment above a declaration of several lines
            "SwapEngine::Dk": "Exchanges two cells of a class on the layer being edited; the record files replay Dk.",
            # a comment at the end of the line, also beside an inline body
            "SwapEngine::HKch": "the course code of the current item",
            "SwapEngine::Fzsm": "asks whether to print the footnote",
            # a comment above one declaration, though a declaration with its own comment follows
            "SwapEngine::Jsbjbjjsz": "The teachers' grids redrawn after an exchange.",
            # an override says what the declaration it overrides says
            "SwapEngine::Xsts": "Shows a hint in the hint box.",
            # an inline body of several lines
            "SwapEngine::Bxjc": "",
            # a group comment glosses none of the group
            "SwapEngine::Bdx": "",
            "SwapEngine::Bdxxql": "",
            # a comment that only names the window procedure is no gloss
            "Qdxx": "",
        }
        for name, gloss in cases.items():
            with self.subTest(name=name):
                self.assertEqual(self.shown[name][2], gloss)

    def test_the_caption_is_the_one_of_the_button_that_runs_the_procedure(self):
        self.assertEqual(self.shown["FrmQd::Aqdan"][1], "确定")
        self.assertEqual(self.shown["SwapEngine::Dk"][1], "")

    def test_check_fails_on_a_stale_page_and_on_a_name_without_a_gloss(self):
        self.assertEqual(run("gen-names.py", root=self.root).returncode, 0)
        page = (self.root / "docs/NAMES.md").read_text(encoding="utf-8")
        self.assertIn("11 names; 4 of them without a gloss.", page)
        check = run("gen-names.py", "--check", root=self.root)
        self.assertEqual(check.returncode, 1)
        for bare in ("SwapEngine::Bdx", "SwapEngine::Bdxxql", "SwapEngine::Bxjc", "Qdxx"):
            self.assertIn(f"src/schedule/Engine.h: {bare} has no comment of its own", check.stdout)
        self.assertNotIn("out of date", check.stdout)

        engine = self.root / "src/schedule/Engine.h"
        text = engine.read_text(encoding="utf-8")
        text = text.replace("    void Bdx();", "    void Bdx(); // horizontal rules")
        text = text.replace("    void Bdxxql();", "    void Bdxxql(); // vertical rules")
        text = text.replace("    QString Bxjc(int n) const\n", "    QString Bxjc(int n) const // the text of n\n")
        text = text.replace("// SwapEngine::Qdxx.", "// Confirms the exchange.")
        engine.write_text(text, encoding="utf-8")
        stale = run("gen-names.py", "--check", root=self.root)
        self.assertEqual(stale.returncode, 1)
        self.assertIn("docs/NAMES.md is out of date", stale.stdout)
        run("gen-names.py", root=self.root)
        self.assertEqual(run("gen-names.py", "--check", root=self.root).returncode, 0)


class GlossaryOfTheRepository(unittest.TestCase):
    def test_the_page_is_current_and_every_name_has_a_gloss(self):
        check = run("gen-names.py", "--check")
        self.assertEqual(check.returncode, 0, check.stdout)
        self.assertRegex((REPO / "docs/NAMES.md").read_text(encoding="utf-8"), r"\d+ names; 0 of them without")

    def test_every_short_member_defined_in_a_source_file_is_listed(self):
        # The definitions in the .cpp files are a second road to the declared names: a member of a class
        # defined out of line (Class::Name) was declared in the class, in a header.
        words = gen_names.vocabulary(REPO)
        listed = set(re.findall(r"^\| `([^`]+)`", (REPO / "docs/NAMES.md").read_text(encoding="utf-8"), re.M))
        declared_classes = set()
        for header in (REPO / "src").rglob("*.h"):
            declared_classes.update(re.findall(r"^\s*(?:class|struct)\s+(\w+)[^;]*$", header.read_text("utf-8"), re.M))
        missing = set()
        for source in (REPO / "src").rglob("*.cpp"):
            for cls, name in re.findall(r"^[\w:<>&*, ]+?\b(\w+)::(\w+)\(", source.read_text("utf-8"), re.M):
                if (cls in declared_classes and cls != name and "_" not in name and name[0].isupper()
                        and gen_names.is_short(name, words)):
                    if f"{cls}::{name}" not in listed:
                        missing.add(f"{cls}::{name} ({source.relative_to(REPO)})")
        self.assertEqual(sorted(missing), [])


class ModelReferences(unittest.TestCase):
    def test_every_member_of_the_model_and_nothing_else(self):
        # a braced initialiser after a blank, a nested struct's members, an initialiser holding ';' and braces,
        # and the private stores marked "no global name"
        header = textwrap.dedent("""
            #pragma once
            // The values. A comment with a brace { and a semicolon ; in it.
            namespace Module1 {
            inline constexpr int kOutside = 1;
            struct ModelValues {
                static constexpr int kInside = 3; // a constant, no value of the model
                using Codes = std::vector<int>;
                int gPlain;
                QString gText = QStringLiteral("a;b{c}"); // an initialiser with ; and braces
                IntArray1 gBraced{{1, 4}};
                std::map<int, QString> gMapped;
                struct PartialRead {
                    QString path;
                    unsigned savedFor = 0;
                };
                std::array<PartialRead, 5> gPartialReads {};
                int gStoreCount = 0; // no global name: one procedure's own store
                std::vector<int> gStore; // No global name
                int gLast = 0;
            };
            } // namespace Module1
            """)
        self.assertEqual(gen_refs.members(header),
                         ["gPlain", "gText", "gBraced", "gMapped", "gPartialReads", "gLast"])

    def test_check_names_what_the_header_lacks_or_has_too_much(self):
        with tempfile.TemporaryDirectory() as d:
            root = pathlib.Path(d)
            write_tree(root, {"src/core/ModelValues.h": "struct ModelValues {\n    int gA = 0;\n    int gB = 0;\n};\n"})
            self.assertEqual(run("gen-model-refs.py", root=root).returncode, 0)
            self.assertEqual(run("gen-model-refs.py", "--check", root=root).returncode, 0)
            model = root / "src/core/Model.h"
            model.write_text(model.read_text().replace("gB = gModel.gB", "gC = gModel.gC"))
            check = run("gen-model-refs.py", "--check", root=root)
            self.assertEqual(check.returncode, 1)
            self.assertIn("no reference to ModelValues::gB", check.stdout)
            self.assertIn("gC is no member of ModelValues", check.stdout)

    def test_the_repositorys_model_header_is_what_the_script_makes(self):
        check = run("gen-model-refs.py", "--check")
        self.assertEqual(check.returncode, 0, check.stdout)


class HouseCheckRunsTheGenerators(unittest.TestCase):
    def test_a_stale_or_unglossed_map_fails_the_house_check(self):
        with tempfile.TemporaryDirectory() as d:
            root = pathlib.Path(d)
            for tool in ("check-house.py", "gen-names.py", "gen-model-refs.py"):
                write_tree(root, {f"tools/{tool}": (TOOLS / tool).read_text(encoding="utf-8")})
            # The house check reads the order of the folders from the architecture page.
            write_tree(root, {"docs/ARCHITECTURE.md": (TOOLS.parent / "docs/ARCHITECTURE.md").read_text(encoding="utf-8")})
            write_tree(root, {
                "src/core/ModelValues.h": "struct ModelValues {\n    int gA = 0;\n};\n",
                "src/schedule/Swaps.h": "#pragma once\n// Exchanges two lessons.\nvoid Dk();\nvoid Jcnftk();\n",
                "src/schedule/Swaps.cpp": '#include "schedule/Swaps.h"\n'
                                          "void exchangeLessons()\n{\n    if (Jcnftk())\n        Dk();\n}\n",
                "src/core/Start.cpp": '#include "core/Model.h"\n'
                                      "void startModel()\n{\n    ResetModel();\n    SetCalendarDefaults();\n}\n",
            })
            run("gen-model-refs.py", root=root)
            run("gen-names.py", root=root)
            house = subprocess.run([sys.executable, str(root / "tools/check-house.py"), str(root)],
                                   capture_output=True, text=True)
            self.assertEqual(house.returncode, 1)
            self.assertIn("Dk has no comment of its own", house.stdout)
            self.assertIn("Jcnftk has no comment of its own", house.stdout)

            (root / "src/schedule/Swaps.h").write_text(
                "#pragma once\nvoid Dk(); // exchanges two lessons\nvoid Jcnftk(); // may two lessons exchange?\n")
            house = subprocess.run([sys.executable, str(root / "tools/check-house.py"), str(root)],
                                   capture_output=True, text=True)
            self.assertEqual(house.returncode, 1)
            self.assertIn("docs/NAMES.md is out of date", house.stdout)
            run("gen-names.py", root=root)
            (root / "src/core/ModelValues.h").write_text("struct ModelValues {\n    int gA = 0;\n    int gB;\n};\n")
            house = subprocess.run([sys.executable, str(root / "tools/check-house.py"), str(root)],
                                   capture_output=True, text=True)
            self.assertEqual(house.returncode, 1)
            self.assertIn("no reference to ModelValues::gB", house.stdout)
            run("gen-model-refs.py", root=root)
            house = subprocess.run([sys.executable, str(root / "tools/check-house.py"), str(root)],
                                   capture_output=True, text=True)
            self.assertEqual(house.returncode, 0, house.stdout)


if __name__ == "__main__":
    unittest.main()
