/*
 * Computes a cell's value by recursive descent over its formula text. Evaluator::cell is the way
 * in: it starts a Parser on the formula, and the Parser calls cell again for the cells it refers
 * to, so a chain of formulas resolves itself depth first. References travel through the parser
 * unread, as sheet and range, until an operator or function asks for one value (scalar) or for all
 * cells (values). Results are kept for the evaluator's life, so the workbook must stay alive and
 * unchanged while it is used; after a change, a new Evaluator is needed.
 */
#pragma once
// A small evaluator of the formula texts the score workbook writes, for tests: it reads the formulas as a
// spreadsheet program would (not the values our code stored beside them), so that a test can check what
// the office sees when the workbook recomputes. It knows the forms the workbook uses: numbers, texts,
// cell and range references with $ anchors, 'sheet'! and 3-D '1:n'! prefixes, the operators + - * / & and
// the comparisons, and IF, AND, OR, ISNUMBER, COUNT, COUNTA, COUNTIF, SUM, MAX, MIN, MAXA, MINA, SMALL,
// RANK, VALUE and MID.
#include "platform/Workbook.h"

#include <QString>
#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>
#include <vector>

namespace formulatest {

// The kind decides which member counts: n for Num and Bool (1 or 0), s for Text and for Err, where
// it holds the error code such as "#N/A".
struct Val {
    enum Kind { Empty, Num, Text, Bool, Err } kind = Empty;
    double n = 0;
    QString s;
    static Val num(double d) { return { Num, d, {} }; }
    static Val text(const QString& t) { return { Text, 0, t }; }
    static Val boolean(bool b) { return { Bool, b ? 1.0 : 0.0, {} }; }
    static Val err(const QString& e) { return { Err, 0, e }; }
};

class Evaluator {
public:
    explicit Evaluator(const platform::Workbook& book)
        : m_book(book)
    {
    }

    // The value of a cell: a formula evaluated, otherwise what the cell holds.
    Val cell(int sheet, int row, int column)
    {
        // A cell that many formulas refer to is evaluated once. The result is stored only after
        // the evaluation ends, so the formulas must not refer to each other in a circle.
        const auto key = std::make_tuple(sheet, row, column);
        if (const auto it = m_memo.find(key); it != m_memo.end())
            return it->second;
        const platform::Worksheet& ws = m_book.sheet(sheet);
        Val v;
        const platform::Cell* c = ws.cell(row, column);
        if (c && !c->formula.isEmpty()) {
            // mid(1) drops the leading "=". The sheet goes along because a reference without a
            // prefix means the sheet of the formula, not that of the cell which asked.
            Parser p { this, sheet, c->formula.mid(1), 0 };
            // A formula that is only a range yields its first cell, as scalar does everywhere.
            v = p.scalar(p.expression());
        } else if (c) {
            v = fromCell(c->value);
        }
        m_memo[key] = v;
        return v;
    }

private:
    int usedRows(int sheet)
    {
        // The 0 is a placeholder that the first call for a sheet replaces; later calls find the
        // entry and do not ask the worksheet again.
        auto [it, added] = m_usedRows.try_emplace(sheet, 0);
        if (added)
            it->second = m_book.sheet(sheet).usedRange().lastRow;
        return it->second;
    }

    // An operand: one value, or the cells of references (sheet, range) for the functions over ranges.
    struct Ref {
        // Sheet indexes, both ends included. They are equal except for a 3-D prefix, where values
        // walks from one to the other.
        int firstSheet, lastSheet;
        platform::CellRange range;
    };
    // When refs is not empty it is the operand and value is ignored. Keeping the range unread lets
    // SUM see all its cells while + takes only one.
    struct Operand {
        Val value;
        std::vector<Ref> refs;
    };

    static Val fromCell(const platform::CellValue& v)
    {
        switch (v.type) {
        case platform::CellValue::Type::Number:
            return Val::num(v.number);
        case platform::CellValue::Type::Boolean:
            return Val::boolean(v.number != 0);
        case platform::CellValue::Type::Text:
            // A stored empty text counts as Empty, so COUNTA passes over it. A formula that yields
            // "" does not come through here: it stays Text and is counted.
            return v.text.isEmpty() ? Val {} : Val::text(v.text);
        case platform::CellValue::Type::Error:
            return Val::err(v.text);
        default:
            return {};
        }
    }

    // One parser serves one formula; i is the next unread character of f. Precedence lies in the
    // call chain, loosest first: expression, concatenation, additive, term, unary, primary. Each
    // level returns with i just past what it has read.
    struct Parser {
        Evaluator* e;
        int sheet;
        QString f;
        int i;

        // Past the end this gives a null character, which is no digit, letter or operator, so the
        // scanning loops stop there.
        QChar peek() const { return i < f.size() ? f[i] : QChar(); }
        // Blanks before the token are skipped even when it does not match, so i may move on a
        // false return, but never past anything other than blanks.
        bool eat(const QString& token)
        {
            while (peek() == u' ')
                ++i;
            if (f.mid(i, token.size()) != token)
                return false;
            i += token.size();
            return true;
        }

        // A reference stands for its top left cell on its first sheet: B2:C5 gives B2.
        Val scalar(const Operand& o)
        {
            if (o.refs.empty())
                return o.value;
            const Ref& r = o.refs.front();
            return e->cell(r.firstSheet, r.range.firstRow, r.range.firstColumn);
        }
        // Flattens an operand sheet by sheet, then row by row. Empty cells inside the used rows
        // are included as Empty, and the callers decide whether they count.
        std::vector<Val> values(const Operand& o)
        {
            if (o.refs.empty())
                return { o.value };
            std::vector<Val> out;
            for (const Ref& r : o.refs)
                for (int s = r.firstSheet; s <= r.lastSheet; ++s)
                    // Rows below the sheet's used range are empty: they are skipped, not read.
                    for (int row = r.range.firstRow; row <= std::min(r.range.lastRow, e->usedRows(s)); ++row)
                        for (int c = r.range.firstColumn; c <= r.range.lastColumn; ++c)
                            out.push_back(e->cell(s, row, c));
            return out;
        }
        // The conversion for arithmetic: empty is 0 and the text " 12 " is 12, but "" and "abc"
        // have no number, which arithmetic turns into #VALUE!.
        static std::optional<double> number(const Val& v)
        {
            if (v.kind == Val::Num || v.kind == Val::Bool)
                return v.n;
            if (v.kind == Val::Empty)
                return 0.0;
            if (v.kind == Val::Text) {
                bool ok = false;
                const double d = v.s.trimmed().toDouble(&ok);
                if (ok)
                    return d;
            }
            return std::nullopt;
        }
        static QString textOf(const Val& v)
        {
            if (v.kind == Val::Num)
                return QString::number(v.n, 'g', 15);
            return v.s;
        }
        // The spreadsheet's comparison: numbers below texts below booleans; empty as 0 or "".
        static int compare(Val a, Val b)
        {
            // The empty side takes the kind of the other. With both empty, a becomes 0 first and b
            // then follows it as a number, so they are equal.
            if (a.kind == Val::Empty)
                a = b.kind == Val::Text ? Val::text({}) : Val::num(0);
            if (b.kind == Val::Empty)
                b = a.kind == Val::Text ? Val::text({}) : Val::num(0);
            // Different kinds are settled by rank alone: any number is below any text, so 100 is
            // less than "5".
            const int ra = a.kind == Val::Num ? 0 : a.kind == Val::Text ? 1 : 2;
            const int rb = b.kind == Val::Num ? 0 : b.kind == Val::Text ? 1 : 2;
            if (ra != rb)
                return ra < rb ? -1 : 1;
            if (ra == 1)
                return a.s.compare(b.s, Qt::CaseInsensitive);
            return a.n < b.n ? -1 : (a.n > b.n ? 1 : 0);
        }

        Operand expression()
        {
            Operand left = concatenation();
            for (;;) {
                QString op;
                // The two-character operators come first; otherwise "<=" would be taken as "<" and
                // leave "=" in front of the right operand.
                for (const char* o : { "<>", "<=", ">=", "=", "<", ">" })
                    if (eat(QString::fromLatin1(o))) {
                        op = QString::fromLatin1(o);
                        break;
                    }
                if (op.isEmpty())
                    return left;
                const Val a = scalar(left), b = scalar(concatenation());
                if (a.kind == Val::Err || b.kind == Val::Err) {
                    // The right side has been parsed by now, so the loop can go on after an error.
                    // With two errors the left one is kept.
                    left = { a.kind == Val::Err ? a : b, {} };
                    continue;
                }
                const int c = compare(a, b);
                const bool r = op == u"=" ? c == 0
                    : op == u"<>"         ? c != 0
                    : op == u"<"          ? c < 0
                    : op == u">"          ? c > 0
                    : op == u"<="         ? c <= 0
                                          : c >= 0;
                left = { Val::boolean(r), {} };
            }
        }
        // Binds looser than + and -, since its operands come from additive: "A"&1+2 gives "A3".
        Operand concatenation()
        {
            Operand left = additive();
            while (eat(QStringLiteral("&"))) {
                const Val a = scalar(left), b = scalar(additive());
                left = { Val::text(textOf(a) + textOf(b)), {} };
            }
            return left;
        }
        Operand arithmetic(Operand left, QChar op, const Operand& right)
        {
            // Errors pass through unchanged, the left one first, before any conversion; otherwise
            // a #DIV/0! from a cell would turn into #VALUE!.
            const Val a = scalar(left), b = scalar(right);
            if (a.kind == Val::Err)
                return { a, {} };
            if (b.kind == Val::Err)
                return { b, {} };
            const auto x = number(a), y = number(b);
            if (!x || !y)
                return { Val::err(QStringLiteral("#VALUE!")), {} };
            if (op == u'+')
                return { Val::num(*x + *y), {} };
            if (op == u'-')
                return { Val::num(*x - *y), {} };
            if (op == u'*')
                return { Val::num(*x * *y), {} };
            // Only division is left at this point, so the zero test cannot affect the other
            // operators.
            if (*y == 0)
                return { Val::err(QStringLiteral("#DIV/0!")), {} };
            return { Val::num(*x / *y), {} };
        }
        Operand additive()
        {
            Operand left = term();
            while (peek() == u'+' || peek() == u'-') {
                const QChar op = f[i++];
                // Folding into left makes the operators left-associative: 10-4-3 is (10-4)-3 = 3.
                left = arithmetic(left, op, term());
            }
            return left;
        }
        Operand term()
        {
            Operand left = unary();
            while (peek() == u'*' || peek() == u'/') {
                const QChar op = f[i++];
                left = arithmetic(left, op, unary());
            }
            return left;
        }
        Operand unary()
        {
            // Negation is 0 - x, so it shares the conversions and errors of arithmetic. It calls
            // itself, so --5 is 5, and term reaches it after an operator, so 2*-3 is -6.
            if (eat(QStringLiteral("-")))
                return arithmetic({ Val::num(0), {} }, u'-', unary());
            return primary();
        }
        Operand primary()
        {
            while (peek() == u' ')
                ++i;
            if (eat(QStringLiteral("("))) {
                // The operand comes back as it is, so a range in parentheses is still a range for
                // the function around it.
                Operand o = expression();
                eat(QStringLiteral(")"));
                return o;
            }
            if (eat(QStringLiteral("\""))) {
                const int end = f.indexOf(u'"', i);
                const QString t = f.mid(i, end - i);
                i = end + 1;
                return { Val::text(t), {} };
            }
            // No sign is read here; unary has already taken it.
            if (peek().isDigit() || peek() == u'.') {
                const int start = i;
                while (peek().isDigit() || peek() == u'.')
                    ++i;
                return { Val::num(f.mid(start, i - start).toDouble()), {} };
            }
            // A function name, or a reference with its sheet prefix.
            int first = sheet, last = sheet;
            if (eat(QStringLiteral("'"))) {
                const int end = f.indexOf(u'\'', i);
                // A single name splits into one part, so first and last agree. '1:3'!B2 gives the
                // indexes of the sheets named 1 and 3, and values reads B2 on each sheet from one
                // to the other.
                const QStringList names = f.mid(i, end - i).split(u':');
                i = end + 2; // past "'!"
                first = e->m_book.sheetIndex(names.first());
                last = e->m_book.sheetIndex(names.last());
            }
            const int start = i;
            // Letters and $ may begin a function name or a reference: "SUM" stops at "(", while
            // "$B$4" stops after "$B$" and gets its row from the digit loop further down.
            while (peek().isLetter() || peek() == u'$')
                ++i;
            const QString word = f.mid(start, i - start);
            if (peek() == u'(' && !word.contains(u'$')) {
                ++i;
                std::vector<Operand> args;
                // Every argument is parsed before the call, both branches of an IF included,
                // because i has to get past them all.
                while (!eat(QStringLiteral(")"))) {
                    args.push_back(expression());
                    eat(QStringLiteral(","));
                    while (peek() == u' ')
                        ++i;
                }
                return call(word.toUpper(), args);
            }
            while (peek().isDigit() || peek() == u'$')
                ++i;
            QString reference = f.mid(start, i - start);
            if (peek() == u':') {
                const int colon = i++;
                while (peek().isLetterOrNumber() || peek() == u'$')
                    ++i;
                // Taken again from start, so the text handed to parse holds both corners and the
                // colon, as in "A1:$C$3".
                reference = f.mid(start, i - start);
                Q_UNUSED(colon);
            }
            return { {}, { Ref { first, last, platform::CellRange::parse(reference) } } };
        }

        Operand call(const QString& name, const std::vector<Operand>& a)
        {
            auto all = [&](size_t from = 0) {
                std::vector<Val> v;
                for (size_t k = from; k < a.size(); ++k) {
                    const std::vector<Val> x = values(a[k]);
                    v.insert(v.end(), x.begin(), x.end());
                }
                return v;
            };
            // The pointer leads into the vector passed in, which must outlive its use.
            auto firstError = [](const std::vector<Val>& v) -> const Val* {
                for (const Val& x : v)
                    if (x.kind == Val::Err)
                        return &x;
                return nullptr;
            };
            auto result = [](const Val& v) { return Operand { v, {} }; };
            auto truth = [&](const Operand& o) {
                const auto x = number(scalar(o));
                return x && *x != 0;
            };
            // The branch not chosen is dropped with any error in it: IF(A1=0,0,1/A1) with A1 = 0
            // gives 0, although 1/A1 was already worked out as #DIV/0!.
            if (name == u"IF")
                return truth(a[0]) ? result(scalar(a[1]))
                                   : result(a.size() > 2 ? scalar(a[2]) : Val::boolean(false));
            if (name == u"AND" || name == u"OR") {
                bool r = name == u"AND";
                for (const Operand& o : a) {
                    const Val v = scalar(o);
                    // The loop does not stop once the outcome is settled, so an error in a later
                    // argument still wins: AND(FALSE,1/0) is #DIV/0!.
                    if (v.kind == Val::Err)
                        return result(v);
                    r = name == u"AND" ? r && truth(o) : r || truth(o);
                }
                return result(Val::boolean(r));
            }
            // Tests the kind without converting, so the text "12" is not a number here although
            // arithmetic would accept it.
            if (name == u"ISNUMBER")
                return result(Val::boolean(scalar(a[0]).kind == Val::Num));
            if (name == u"VALUE") {
                const auto x = number(scalar(a[0]));
                return result(x ? Val::num(*x) : Val::err(QStringLiteral("#VALUE!")));
            }
            if (name == u"MID") {
                const QString t = textOf(scalar(a[0]));
                // MID counts characters from 1 and QString from 0: MID("20240315",5,2) reads
                // mid(4, 2), "03". Start and length must have a number, as they are dereferenced
                // unchecked.
                return result(Val::text(t.mid(int(*number(scalar(a[1]))) - 1, int(*number(scalar(a[2]))))));
            }
            // For these three the second argument is a criterion, a position or the range to rank
            // in, and must not be mixed into the data.
            const std::vector<Val> v
                = name == u"RANK" || name == u"COUNTIF" || name == u"SMALL" ? values(a[0]) : all();
            // The counting functions stand before the firstError test, so an error cell does not
            // spoil them: COUNTA counts it, COUNT leaves it out.
            if (name == u"COUNTA")
                return result(Val::num(double(
                    std::count_if(v.begin(), v.end(), [](const Val& x) { return x.kind != Val::Empty; }))));
            if (name == u"COUNT")
                return result(Val::num(double(
                    std::count_if(v.begin(), v.end(), [](const Val& x) { return x.kind == Val::Num; }))));
            if (name == u"COUNTIF") {
                const Val crit = scalar(a[1]);
                // A criterion without an operator means equality. ">=60" splits into ">=" and
                // "60"; the longer operators are tried first, as in expression.
                QString op = QStringLiteral("="), operand = textOf(crit);
                for (const char* o : { "<>", "<=", ">=", "=", "<", ">" })
                    if (operand.startsWith(QString::fromLatin1(o))) {
                        op = QString::fromLatin1(o);
                        operand = operand.mid(op.size());
                        break;
                    }
                bool numeric = false;
                const double limit = operand.toDouble(&numeric);
                int n = 0;
                for (const Val& x : v) {
                    // Against a numeric limit only number cells take part: the text "75" does not
                    // meet ">=60", and an empty cell does not meet "=0".
                    if (numeric && x.kind != Val::Num)
                        continue;
                    // A bare "<>" leaves an empty operand; empty cells equal it and are not
                    // counted, so the result is the number of filled cells.
                    const int c = numeric ? compare(x, Val::num(limit)) : compare(x, Val::text(operand));
                    n += (op == u"=" && c == 0) || (op == u"<>" && c != 0) || (op == u"<" && c < 0)
                            || (op == u">" && c > 0) || (op == u"<=" && c <= 0) || (op == u">=" && c >= 0)
                        ? 1
                        : 0;
                }
                return result(Val::num(n));
            }
            // From here on an error among the data is the result, so the functions below work on
            // error-free values.
            if (const Val* err = firstError(v))
                return result(*err);
            // Texts and booleans are left out, except for MAXA and MINA, where a text is 0 and a
            // boolean 1 or 0. For 5, "x" and an empty cell, MIN is 5 and MINA is 0.
            std::vector<double> numbers;
            for (const Val& x : v)
                if (x.kind == Val::Num)
                    numbers.push_back(x.n);
                else if ((name == u"MAXA" || name == u"MINA") && x.kind != Val::Empty)
                    numbers.push_back(x.kind == Val::Bool ? x.n : 0);
            if (name == u"SUM") {
                double s = 0;
                for (double d : numbers)
                    s += d;
                return result(Val::num(s));
            }
            if (name == u"MAX" || name == u"MAXA")
                return result(
                    Val::num(numbers.empty() ? 0 : *std::max_element(numbers.begin(), numbers.end())));
            if (name == u"MIN" || name == u"MINA")
                return result(
                    Val::num(numbers.empty() ? 0 : *std::min_element(numbers.begin(), numbers.end())));
            if (name == u"SMALL") {
                // k counts from 1 and equal values each take a place: for 3, 1, 3 the third
                // smallest is 3, and k = 4 gives #NUM!.
                const int k = int(*number(scalar(a[1])));
                std::sort(numbers.begin(), numbers.end());
                return result(k >= 1 && k <= int(numbers.size()) ? Val::num(numbers[size_t(k - 1)])
                                                                 : Val::err(QStringLiteral("#NUM!")));
            }
            if (name == u"RANK") {
                const Val x = scalar(a[0]);
                if (x.kind != Val::Num)
                    return result(Val::err(QStringLiteral("#VALUE!")));
                std::vector<double> range;
                for (const Val& y : values(a[1]))
                    if (y.kind == Val::Num)
                        range.push_back(y.n);
                // The value itself must occur in the range, compared exactly.
                if (std::find(range.begin(), range.end(), x.n) == range.end())
                    return result(Val::err(QStringLiteral("#N/A")));
                // One more than the count of larger values, so ties share a rank and the next one
                // is skipped: in 90, 85, 85, 70 both 85s are 2 and 70 is 4.
                return result(Val::num(1
                    + double(std::count_if(range.begin(), range.end(), [&](double d) { return d > x.n; }))));
            }
            // A new function needs its own branch above; before firstError if it must tolerate
            // error cells, after it if it should pass them on.
            return result(Val::err(QStringLiteral("#NAME?")));
        }
    };

    const platform::Workbook& m_book;
    // Keyed by sheet, row and column; entries are never dropped.
    std::map<std::tuple<int, int, int>, Val> m_memo;
    std::map<int, int> m_usedRows;
};

} // namespace formulatest
