#!/usr/bin/env python3
"""The house check on a small tree that keeps every rule, and on the same tree with one fault planted:
the clean tree passes, and each planted fault makes the check fail and is named where it stands.

Usage: tests/house/check_house_test.py [repository root]
"""
import os
import re
import subprocess
import sys
import importlib.util
import tempfile
import unittest

ROOT = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", ".."))
CHECK = os.path.join(ROOT, "tools", "check-house.py")

ARCHITECTURE = """# How it is built

## Layers

```house-layers
platform
core
changes
schedule
windows
shell
output
check setup workload exams students
adjust
```

```house-roles output
state
layout
sheets
reports
view
gui
```
"""

# A tree that keeps every rule: includes down the order and the roles, a guarded window.
CLEAN = {
    "docs/ARCHITECTURE.md": ARCHITECTURE,
    "src/platform/Checked.h": "#pragma once\n",
    "src/core/Model.h": '#pragma once\n#include "platform/Checked.h"\n#include <QString>\n'
    "inline ModelValues gModel;\ninline auto& gTeacherCount = gModel.gTeacherCount;\n",
    "src/schedule/Store.h": '#pragma once\n#include "core/Model.h"\n',
    "src/windows/gui/WindowKit.h": "#pragma once\n",
    "src/windows/gui/RunLater.h": "#pragma once\n",
    "src/shell/gui/FrmPkb.h": "#pragma once\n",
    "src/output/state/PrintWindowState.h": '#pragma once\n#include "core/Model.h"\n',
    "src/output/layout/Titles.h": '#pragma once\n#include "output/state/PrintWindowState.h"\n',
    "src/output/reports/Sheets.cpp": '#include "output/layout/Titles.h"\n',
    "src/output/gui/FrmDykb_paper.cpp": '#include "output/reports/Sheets.h"\n',
    "src/output/reports/Sheets.h": "#pragma once\n",
    "src/setup/gui/FrmQxsz.cpp": '#include "shell/gui/FrmPkb.h"\n#include "output/state/PrintWindowState.h"\n'
    '#include "windows/gui/RunLater.h"\n'
    "void FrmQxsz::build()\n{\n    const windows::Guard guard(this, kName);\n"
    "    guard.connect(a, &QAction::triggered, [this] { g(); });\n"
    "    m_guard->connect(a, &QAction::triggered, [this] { g(); });\n"
    "    windows::runLater(this, kName, [this] { g(); });\n"
    "    const auto later = [this] { g(); };\n"
    "    windows::runLater(this, kName, later);\n"
    "    QMetaObject::invokeMethod(find, &QLineEdit::clear, Qt::QueuedConnection);\n"
    "    box->connect(a, &QAction::changed, b, &QAction::setEnabled);\n"
    "    connect(a, &QAction::changed, b, &QAction::setEnabled);\n}\n",
    "src/setup/gui/FrmQxszPage.h": "#pragma once\nclass QxszPage {\n    friend struct setuptest::QxszPageAccess;\n"
    "    int a = 0;\n};\n",
    "app/main.cpp": '#include "WindowLinks.h"\n#include "adjust/gui/FrmKb.h"\n#include <QApplication>\n',
    "app/WindowLinks.h": "#pragma once\n",
    "bench/bench_grid.cpp": '#include "SchoolGenerator.h"\n#include "core/Model.h"\n',
    "bench/SchoolGenerator.h": "#pragma once\n",
    "src/adjust/gui/FrmKb.h": "#pragma once\n",
    # File-private names: the same name in two test programs, in a folder's gui/ and its other files, inside
    # a function or a macro's arguments, and gtest's PrintTo overloads stand apart.
    "tests/setup/gui/FrmQxszTest.cpp": '#include "setup/gui/FrmQxsz.h"\nnamespace {\n'
    "QString cellText(int row)\n{\n    const int kRows = 3;\n    return QString::number(row + kRows);\n}\n"
    "void PrintTo(const Row& r, std::ostream* os) { *os << r.n; }\n} // namespace\n"
    "TEST(QxszTest, Opens)\n{\n    EXPECT_EQ(cellText(1), u\"4\");\n}\n"
    "INSTANTIATE_TEST_SUITE_P(All, QxszCase, testing::Values(Row { 1 }),\n"
    "    [](const testing::TestParamInfo<Row>& info) { return std::string(info.param.name); });\n",
    "tests/setup/RowsTest.cpp": "namespace {\nvoid PrintTo(const Cell& c, std::ostream* os) { *os << c.n; }\n"
    "const char kQuote = '\"';\n} // namespace\n"
    "INSTANTIATE_TEST_SUITE_P(All, RowsCase, testing::Values(Cell { 1 }),\n"
    "    [](const testing::TestParamInfo<Cell>& info) { return std::string(info.param.name); });\n",
    "tests/check/RunTest.cpp": "namespace {\nQString cellText(int row) { return QString::number(row); }\n}\n",
    "src/setup/Rows.cpp": "namespace setup {\nnamespace {\nconst QString kBlank = QStringLiteral(\" \");\n}\n"
    "QString rowText() { return kBlank; }\n} // namespace setup\n",
    "src/setup/gui/FrmBjsz_rows.cpp": "namespace setup {\nnamespace {\nconst QString kBlank = QStringLiteral(\"\");\n}\n"
    "} // namespace setup\n",
    "src/check/Rows.cpp": "namespace check {\nstatic QString rowText() { return {}; }\n}\n",
}


def big_class(name, members):
    return f"#pragma once\nclass {name} : public QWidget {{\n    Q_OBJECT\npublic:\n" + "".join(
        f"    void f{i}();\n" for i in range(members)) + "};\n"


def calls_of(name, members, header):
    """A source that sees `header` and calls each member of big_class(name, members) it declares, so that none
    of them is unused."""
    return f'#include "{header}"\n' f"void use({name}& w)\n{{\n    " + " ".join(f"w.f{i}();" for i in range(members)) + "\n}\n"


def long_function(name, lines):
    """A definition of `lines` lines from its head to its closing brace."""
    return f"void {name}(int a)\n{{\n" + "".join(f"    a += {i};\n" for i in range(lines - 3)) + "}\n"


# Each planted fault: the file planted (added, or replacing the clean one) and what the check says of it.
FAULTS = [
    ("a relative include against the order", "src/core/Bad.cpp", '#include "../schedule/Store.h"\n',
     ['src/core/Bad.cpp:1: a relative include "../schedule/Store.h"',
      "src/core/Bad.cpp:1: core includes schedule/Store.h, a folder above it"]),
    ("a relative include inside a folder", "src/schedule/Run.cpp", '#include "./Store.h"\n',
     ['src/schedule/Run.cpp:1: a relative include "./Store.h"']),
    ("a project header in <...>", "src/schedule/Run.cpp", "#include <core/Model.h>\n",
     ["src/schedule/Run.cpp:1: the project's header <core/Model.h> included as a library's"]),
    ("a project header in <...> in app/", "app/main.cpp", "#include <QApplication>\n#include <core/Model.h>\n",
     ["app/main.cpp:2: the project's header <core/Model.h> included as a library's"]),
    ("a relative include in bench/", "bench/bench_grid.cpp", '#include "../src/core/Model.h"\n',
     ['bench/bench_grid.cpp:1: a relative include "../src/core/Model.h"']),
    ("a singleShot lambda in gui/", "src/setup/gui/FrmXm.cpp",
     "void FrmXm::f()\n{\n    QTimer::singleShot(0, this, [this] { g(); });\n}\n",
     ["src/setup/gui/FrmXm.cpp:3: a lambda run later without the guard"]),
    ("an object->connect lambda in gui/", "src/setup/gui/FrmXm.cpp",
     "void FrmXm::f()\n{\n    box->connect(box, &QComboBox::activated, [this] { g(); });\n}\n",
     ["src/setup/gui/FrmXm.cpp:3: a handler connected without the guard"]),
    ("an invokeMethod lambda in gui/", "src/setup/gui/FrmXm.cpp",
     "void FrmXm::f()\n{\n    QMetaObject::invokeMethod(\n        this, [this] { g(); }, Qt::QueuedConnection);\n}\n",
     ["src/setup/gui/FrmXm.cpp:3: a lambda run later without the guard"]),
    ("a named lambda given to singleShot", "src/setup/gui/FrmXm.cpp",
     "void FrmXm::f()\n{\n    auto later = [this] { g(); };\n    QTimer::singleShot(0, this, std::move(later));\n}\n",
     ["src/setup/gui/FrmXm.cpp:4: a lambda run later without the guard"]),
    ("an object->connect to a member function", "src/setup/gui/FrmXm.cpp",
     "void FrmXm::f()\n{\n    box->connect(box, &QComboBox::activated, this, &FrmXm::g);\n}\n",
     ["src/setup/gui/FrmXm.cpp:3: a handler connected without the guard"]),
    ("a connect to a named lambda", "src/setup/gui/FrmXm.cpp",
     "void FrmXm::f()\n{\n    const auto h = [this] { g(); };\n    connect(box, &QComboBox::activated, this, h);\n}\n",
     ["src/setup/gui/FrmXm.cpp:4: a handler connected without the guard"]),
    ("an upward role include in src/output", "src/output/layout/Heading.cpp", '#include "output/reports/Sheets.h"\n',
     ["src/output/layout/Heading.cpp:1: output/layout includes output/reports/Sheets.h, a role above it"]),
    ("a family below including one above", "src/output/state/Link.cpp", '#include "adjust/KbLoad.h"\n',
     ["src/output/state/Link.cpp:1: output includes adjust/KbLoad.h, a folder above it"]),
    ("two families of one rank", "src/check/Run.cpp", '#include "setup/Conditions.h"\n',
     ["src/check/Run.cpp:1: check includes setup/Conditions.h, a folder of its own rank"]),
    ("a window class over 150 declarations", "src/exams/gui/FrmJkb.h", big_class("FrmJkb", 151),
     ["src/exams/gui/FrmJkb.h:2: FrmJkb has 151 declarations, over 150"]),
    ("a function over 150 lines", "src/exams/InvigilationFile.cpp",
     "#include <QString>\n\nnamespace exams {\n\n" + long_function("readInto", 151) + "\n} // namespace exams\n",
     ["src/exams/InvigilationFile.cpp:5: readInto has 151 lines, over 150"]),
    ("a long member function with its head on two lines", "src/output/gui/FrmDykb_load.cpp",
     "void FrmDykb::Form_Load(int a,\n    int b)\n{\n" + "".join(f"    a += {i};\n" for i in range(149)) + "}\n",
     ["src/output/gui/FrmDykb_load.cpp:1: FrmDykb::Form_Load has 153 lines, over 150"]),
    ("one private helper in two files of a test program", "tests/setup/ConditionsTest.cpp",
     "namespace {\nstruct Fixture { int a = 0; };\nQString cellText(int row, int column)\n{\n"
     "    return QString::number(row * column);\n}\n} // namespace\n",
     ["tests/setup/gui/FrmQxszTest.cpp:3: the file-private name cellText is also defined in "
      "tests/setup/ConditionsTest.cpp:3; files of tests/setup may share a unity batch"]),
    ("one test in two files of a test program", "tests/setup/ConditionsTest.cpp",
     "namespace {\nTEST(QxszTest, Opens)\n{\n}\n}\n",
     ["tests/setup/gui/FrmQxszTest.cpp:10: the file-private name QxszTest_Opens_Test is also defined in "
      "tests/setup/ConditionsTest.cpp:2"]),
    ("a static function and a const of one name in a folder of src/", "src/check/Counts.cpp",
     "#include <QString>\nnamespace check {\n\nconstexpr int kRows = 5;\n\nstatic QString rowText()\n{\n"
     "    return {};\n}\n} // namespace check\n",
     ["src/check/Rows.cpp:2: the file-private name check::rowText is also defined in src/check/Counts.cpp:6; "
      "files of src/check may share a unity batch"]),
    ("one private constant in two files of a gui/ folder", "src/setup/gui/FrmBjsz_cells.cpp",
     "namespace setup {\nnamespace {\n\nconst QString kBlank = QString();\n\n} // namespace\n} // namespace setup\n",
     ["src/setup/gui/FrmBjsz_rows.cpp:3: the file-private name setup::kBlank is also defined in "
      "src/setup/gui/FrmBjsz_cells.cpp:4; files of src/setup/gui may share a unity batch"]),
    ("a declaration nothing uses", "src/core/Counts.h",
     "#pragma once\nnamespace core {\nclass Counts {\npublic:\n    static int made;\n};\nint countRows();\n}\n",
     ["src/core/Counts.h:5: made is declared but nothing uses it: remove it",
      "src/core/Counts.h:7: countRows is declared but nothing uses it: remove it"]),
    # A test's own helper of that name, in a file that does not see the header, is no use of it.
    ("a declaration only a helper of the same name elsewhere uses", "src/setup/Cells.h",
     "#pragma once\nQString cellText(int row);\n", ["src/setup/Cells.h:2: cellText is declared but nothing uses it"]),
    ("a report builder on the model's globals", "src/output/reports/Sheets.cpp",
     '#include "output/layout/Titles.h"\nint teachers(const TableSource& src)\n{\n'
     "    return src.model.gTeacherCount + Module1::gTeacherCount;\n}\n",
     ["src/output/reports/Sheets.cpp:4: a table builder names 1 globals of the model (`gTeacherCount`), "
      "0 allowed: read the model of its TableSource instead"]),
    ("a registered builder outside the reports on the model's globals", "src/output/view/ViewRegistry.cpp",
     "const Row rows[] = {\n    { .item = 4, .builder = &Ckbzr },\n};\n"
     "void Ckbzr(const TableSource& src)\n{\n    show(gTeacherCount);\n}\n",
     ["src/output/view/ViewRegistry.cpp:6: a table builder names 1 globals of the model (`gTeacherCount`)"]),
    ("a friend class in a window header", "src/adjust/gui/FrmKb.h",
     "#pragma once\nclass FrmKb {\n    friend class KbClickDispatch;\n};\n",
     ["src/adjust/gui/FrmKb.h:3: friend KbClickDispatch in a window header"]),
]


def house_check_module():
    found = importlib.util.spec_from_file_location("check_house", CHECK)
    module = importlib.util.module_from_spec(found)
    found.loader.exec_module(module)
    return module


# A class whose members are all of the kinds never reported: its constructor and destructor, an operator, an
# override, a Qt event handler, a property, a signal, a deleted copy and the data members.
QUIET_MEMBERS = """#pragma once
class Panel : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int level READ level)
public:
    explicit Panel(QWidget* parent = nullptr);
    ~Panel() override;
    Panel(const Panel&) = delete;
    bool operator==(const Panel& other) const;
    QSize sizeHint() const override;
    int level() const;
protected:
    void closeEvent(QCloseEvent* e);
signals:
    void levelChanged(int level);
private:
    int mLevel = 0;
    QString mName { QStringLiteral("a") };
};
"""


# A function planted in the check's set of functions still to split (the set itself may be empty by now).
PLANTED_TO_SPLIT = ("src/exams/gui/FrmJkb_plan.cpp", "FrmJkb::planRooms")


def planted_check(folder):
    """A copy of the check in `folder` whose set of functions still to split holds PLANTED_TO_SPLIT."""
    with open(CHECK, encoding="utf-8") as f:
        text = f.read()
    entry = repr(PLANTED_TO_SPLIT)
    # The set written empty ("set()") or with entries ("{" and a line per entry).
    planted, found = re.subn(r"^STILL_TO_SPLIT = set\(\)$", "STILL_TO_SPLIT = {" + entry + "}", text, count=1,
                             flags=re.M)
    if not found:
        planted, found = re.subn(r"^STILL_TO_SPLIT = \{$", "STILL_TO_SPLIT = {" + entry + ",", text, count=1,
                                 flags=re.M)
    if not found:
        raise AssertionError("the check defines no STILL_TO_SPLIT to plant an entry in")
    path = os.path.join(folder, "check-house.py")
    with open(path, "w", encoding="utf-8") as f:
        f.write(planted)
    return path


def run_check(files, plant_still_to_split=False):
    with tempfile.TemporaryDirectory() as root, tempfile.TemporaryDirectory() as tools:
        for name, text in files.items():
            path = os.path.join(root, name)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "w", encoding="utf-8") as f:
                f.write(text)
        check = planted_check(tools) if plant_still_to_split else CHECK
        done = subprocess.run([sys.executable, check, root], capture_output=True, text=True)
    return done.returncode, done.stdout


class HouseCheckTest(unittest.TestCase):
    def test_clean_tree_passes(self):
        code, out = run_check(CLEAN)
        self.assertEqual(code, 0, out)

    def test_each_planted_fault_fails_the_check(self):
        for what, name, text, said in FAULTS:
            with self.subTest(what):
                code, out = run_check({**CLEAN, name: text})
                self.assertEqual(code, 1, out)
                for line in said:
                    self.assertIn(line, out)

    def test_a_class_of_150_declarations_passes(self):
        code, out = run_check({**CLEAN, "src/exams/gui/FrmJkb.h": big_class("FrmJkb", 150),
                               "src/exams/gui/FrmJkb.cpp": calls_of("FrmJkb", 150, "exams/gui/FrmJkb.h")})
        self.assertEqual(code, 0, out)

    def test_a_function_of_150_lines_a_long_table_by_nature_and_one_still_to_split_pass(self):
        file, name = PLANTED_TO_SPLIT
        code, out = run_check({**CLEAN, "src/exams/InvigilationFile.cpp": long_function("readInto", 150),
                               "src/setup/gui/FrmBjsz.cpp": long_function("FrmBjsz::buildControls", 260),
                               file: long_function(name, 170)}, plant_still_to_split=True)
        self.assertEqual(code, 0, out)
        self.assertNotIn(name, out)

    def test_the_set_still_to_split_lets_through_only_its_own_function(self):
        # Another long function of the same file fails, and without the planted entry its own fails too.
        file, name = PLANTED_TO_SPLIT
        text = long_function(name, 170) + "\n" + long_function("FrmJkb::planAll", 160)
        code, out = run_check({**CLEAN, file: text}, plant_still_to_split=True)
        self.assertEqual(code, 1, out)
        self.assertIn(f"{file}:172: FrmJkb::planAll has 160 lines, over 150", out)
        self.assertNotIn(f"{name} has", out)
        code, out = run_check({**CLEAN, file: text})
        self.assertEqual(code, 1, out)
        self.assertIn(f"{file}:1: {name} has 170 lines, over 150", out)

    def test_a_function_still_to_split_that_is_split_is_noted(self):
        file, name = PLANTED_TO_SPLIT
        code, out = run_check({**CLEAN, file: long_function(name, 40)}, plant_still_to_split=True)
        self.assertEqual(code, 0, out)
        self.assertIn(f"{file}: {name} is no longer over 150 lines: take it out of STILL_TO_SPLIT", out)

    def test_members_of_the_kinds_never_reported_pass(self):
        code, out = run_check({**CLEAN, "src/setup/gui/Panel.h": QUIET_MEMBERS})
        self.assertEqual(code, 0, out)

    def test_a_listed_seam_passes_until_the_program_uses_it(self):
        (header, name), _ = sorted(house_check_module().TEST_SEAMS.items())[0]
        seam = {header: f"#pragma once\nvoid {name}(int on);\n",
                "tests/setup/SeamTest.cpp": f'#include "{header[4:]}"\n' f"TEST(SeamTest, On)\n{{\n    {name}(1);\n}}\n"}
        code, out = run_check({**CLEAN, **seam})
        self.assertEqual(code, 0, out)
        code, out = run_check({**CLEAN, **seam, "src/setup/Calls.cpp": f'#include "{header[4:]}"\n' f"void call()\n{{\n    {name}(0);\n}}\n"})
        self.assertEqual(code, 1, out)
        self.assertIn(f"{header}: {name} of TEST_SEAMS is now used by the program or gone: take it out", out)

    def test_a_control_accessor_only_tests_use_passes_and_one_nobody_uses_fails(self):
        part = ("#pragma once\nclass DykbPaperPart {\npublic:\n    QCheckBox* chkZdjz() const;\n"
                "    QLabel* lblSpjj() const;\n    int paperWidth() const;\n};\n")
        test = ('#include "output/gui/FrmDykb_paper.h"\n' "TEST(PaperTest, Centred)\n{\n    EXPECT_TRUE(p.chkZdjz()->isChecked());\n"
                "    EXPECT_EQ(p.paperWidth(), 21);\n}\n")
        code, out = run_check({**CLEAN, "src/output/gui/FrmDykb_paper.h": part,
                               "tests/output/gui/PaperTest.cpp": test})
        self.assertEqual(code, 1, out)
        self.assertNotIn("chkZdjz", out)
        self.assertIn("src/output/gui/FrmDykb_paper.h:5: lblSpjj is declared but nothing uses it", out)
        self.assertIn("src/output/gui/FrmDykb_paper.h:6: paperWidth is used only by tests", out)

    def test_a_still_allowed_test_only_name_that_the_program_uses_is_noted(self):
        header, name = sorted(house_check_module().STILL_ALLOWED["test-only names"])[0]
        declared = {header: f"#pragma once\nint {name}();\n",
                    "tests/setup/NameTest.cpp": f'#include "{header[4:]}"\n' f"TEST(NameTest, Read)\n{{\n    EXPECT_EQ({name}(), 0);\n}}\n"}
        code, out = run_check({**CLEAN, **declared})
        self.assertEqual(code, 0, out)
        self.assertNotIn(name, out)
        code, out = run_check({**CLEAN, **declared,
                               os.path.dirname(header) + "/Calls.cpp": f'#include "{header[4:]}"\n' f"int call()\n{{\n    return {name}();\n}}\n"})
        self.assertEqual(code, 0, out)
        self.assertIn(f"{header}: {name} is now used or gone: take it out of "
                      "STILL_ALLOWED[\"test-only names\"]", out)

    def test_the_order_must_be_drawn(self):
        code, out = run_check({**CLEAN, "docs/ARCHITECTURE.md": "# How it is built\n"})
        self.assertEqual(code, 1, out)
        self.assertIn("no ```house-layers block", out)

    def test_the_order_is_read_from_the_page(self):
        # Drawn the other way round, the same include runs upward and fails.
        turned = ARCHITECTURE.replace("state\nlayout\n", "layout\nstate\n")
        code, out = run_check({**CLEAN, "docs/ARCHITECTURE.md": turned})
        self.assertEqual(code, 1, out)
        self.assertIn("src/output/layout/Titles.h:2: output/layout includes output/state/PrintWindowState.h", out)


if __name__ == "__main__":
    unittest.main(argv=[sys.argv[0]], verbosity=1)
