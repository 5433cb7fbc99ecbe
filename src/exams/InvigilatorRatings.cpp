/*
 * Rates how well a teacher suits a position of a room exam and keeps the marks, ratings and
 * reasons behind it. A teacher busy in the sequence, or in a neighbouring one when that is barred,
 * gets 4; otherwise his subject and grade entries are compared with an ExamContext built from the
 * current choice or from the table row. A failed preference adds 1 and a failed avoidance 2, so
 * lower is better. Reasons are collected per row and teacher for display. Jlyxhb and Xsyxhb record
 * and restore the avoidance choices of a sequence.
 */
#include "exams/InvigilatorRatings.h"

#include "core/Labels.h"
#include "core/Model.h"
#include "exams/InvigilationRows.h"
#include "platform/VbString.h"

#include <algorithm>

using namespace Module1;

namespace exams {

namespace {

// The school's data read safely: outside its bounds an array gives nothing.
template <class A, class... I>
auto valueAt(const A& array, I... i) -> std::remove_cvref_t<decltype(array(i...))>
{
    // Out of bounds the result is a default value such as 0 or an empty string. It is returned by
    // value, which is why the reference is stripped from the return type.
    if (!array.inBounds({ static_cast<int>(i)... }))
        return {};
    return array(i...);
}

QString gradeName(int grade)
{
    return valueAt(gGradeNames, grade);
}
int gradeClassCount(int grade)
{
    return valueAt(gClassesPerGrade, grade);
}
QString className(int grade, int cls)
{
    return valueAt(gClassNames, grade, cls);
}

// A box beyond the end of choiceDigits counts as not ticked.
bool checked(const InvigilationState& s, int box)
{
    return box >= 0 && box < s.choiceDigits.size() && s.choiceDigits[box] == QLatin1Char('1');
}

// The first class (grades in code order, classes in number order) the test accepts.
template <class Test> std::pair<int, int> findClass(Test test)
{
    for (int g = gFirstGrade; g <= gLastGrade; ++g)
        for (int c = 1; c <= gradeClassCount(g); ++c)
            if (test(className(g, c)))
                return { g, c };
    return { 0, 0 };
}

int gradeCodeByName(const QString& name)
{
    // Grades without classes are passed over even when the name fits.
    for (int g = gFirstGrade; g <= gLastGrade; ++g)
        if (gradeClassCount(g) > 0 && gradeName(g) == name)
            return g;
    return 0;
}

// What the exam of a row is: its subject code, its class (grade 0 when it has none) and its grades.
struct ExamContext {
    // Compared as text with the first three characters of a teacher's entry.
    QString subject;
    int grade = 0, cls = 0;
    std::vector<int> gradeCodes; // the grades whose head teachers avoid (grade sources)
    QStringList gradeNames;
};

// A row outside the table reads as empty; the column is not checked and must exist.
QString ratingTableCell(const InvigilationState& s, int row, int column)
{
    if (row < 0 || row >= static_cast<int>(s.MSFG.size()))
        return {};
    return s.MSFG[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
}

// The grades named in a class column of a row filled from grades: one grade name, or two joined by a blank.
void gradesFromNames(ExamContext& x, const QString& text)
{
    // A name without a known code still goes into gradeNames, because the grade tests compare
    // names; the codes serve the head teacher test.
    for (const QString& name : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        x.gradeNames << name;
        if (const int g = gradeCodeByName(name); g > 0)
            x.gradeCodes.push_back(g);
    }
}

ExamContext arrangementContext(const InvigilationState& s)
{
    ExamContext x;
    x.subject = s.Cmb[0].text.left(3);
    if (s.candidateSource == 0) {
        // The text begins with two digits of grade and two of class: "0703" gives grade 7, class
        // 3. gradeCodes stays empty, since with this source the head teacher test looks at the
        // class alone.
        x.grade = platform::ValInt(s.Cmb[1].text.left(2));
        x.cls = platform::ValInt(s.Cmb[1].text.mid(2, 2));
        x.gradeNames << gradeName(x.grade);
        return x;
    }
    // Reads one entry for a single grade and two for a pair, starting after mCurrentClassIndex; a
    // pair cut short by the end of the list keeps its one grade.
    for (int i = 1; i <= s.candidateSource; ++i) {
        const int entry = s.mCurrentClassIndex + i;
        if (entry < s.LstKsnj.size()) {
            x.gradeNames << s.LstKsnj[entry].mid(2);
            x.gradeCodes.push_back(platform::ValInt(s.LstKsnj[entry].left(2)));
        }
    }
    return x;
}

// The context taken from the row itself. In the manual rating a class may also be found by a grade name
// its name begins with.
ExamContext rowContext(const InvigilationState& s, int row, bool manual)
{
    ExamContext x;
    x.subject = ratingTableCell(s, row, 10).left(3);
    const QString text = ratingTableCell(s, row, 5);
    // Empty text is excluded first, because it would otherwise equal the name of a class that has
    // none.
    std::tie(x.grade, x.cls)
        = findClass([&](const QString& name) { return !text.isEmpty() && name == text; });
    if (x.grade > 0) {
        x.gradeNames << gradeName(x.grade);
        x.gradeCodes.push_back(x.grade);
        return x;
    }
    gradesFromNames(x, text);
    // The first class whose name begins with the grade name is used, so that the class tests have
    // a class to work on. Pairs of grades stay without one.
    if (manual && x.gradeNames.size() == 1 && s.candidateSource != 2)
        std::tie(x.grade, x.cls)
            = findClass([&](const QString& name) { return !text.isEmpty() && name.left(2) == text; });
    return x;
}

bool teachesClass(int code, int grade, int cls)
{
    if (grade <= 0)
        return false;
    const int rows = valueAt(gClassCourseCount, grade, cls);
    for (int r = 1; r <= rows; ++r)
        if (valueAt(gClassCourseData, r, 2, grade, cls) == code)
            return true;
    return false;
}

// An entry is three characters of subject and two of grade: "00207" is subject 002 in grade 7.
// Grades are compared by name, and an unknown grade, whose name is empty, does not match.
bool inExamGrade(const QString& entry, const ExamContext& x)
{
    const QString name = gradeName(platform::ValInt(entry.mid(3, 2)));
    return !name.isEmpty() && x.gradeNames.contains(name);
}

bool isHeadTeacher(int code, int grade, int cls)
{
    return grade > 0 && valueAt(gHeadTeacher, grade, cls) == code;
}

bool headTeacherOfGrade(int code, int grade)
{
    for (int c = 1; c <= gradeClassCount(grade); ++c)
        if (isHeadTeacher(code, grade, c))
            return true;
    return false;
}

// The head teachers the exam avoids: of the class with candidates from one class, of every class of the
// exam's grade or grades otherwise.
bool failsHeadTeacherAvoidance(const InvigilationState& s, int code, const ExamContext& x)
{
    if (s.candidateSource == 0)
        return x.cls > 0 && isHeadTeacher(code, x.grade, x.cls);
    // Without grade codes the grade of the exam's class is used; with neither, nobody has to avoid
    // the exam.
    std::vector<int> grades = x.gradeCodes;
    if (grades.empty() && x.grade > 0)
        grades.push_back(x.grade);
    return std::any_of(
        grades.begin(), grades.end(), [&](int g) { return g > 0 && headTeacherOfGrade(code, g); });
}

// Step 8: the avoidances in their order; the first that fails writes its text and gives 2.
int avoidance(
    const InvigilationState& s, int code, const ExamContext& x, const QStringList& entries, QString& reason)
{
    // Only the first failure is reported, so the result is 0 or 2 however many avoidances fail,
    // and the sum with the preference rating stays within 3.
    if (s.ChkBbbzrhb && failsHeadTeacherAvoidance(s, code, x)) {
        reason += QStringLiteral("不符合本班班主任回避的要求，");
        return 2;
    }
    if (checked(s, 4)) {
        // The search starts at entry 1, since entry 0 stands for no subject; Xsyxhb selects it
        // when none is avoided.
        for (const QString& entry : entries)
            for (int i = 1; i < s.LstHbxk.size(); ++i)
                if (i < static_cast<int>(s.LstHbxkSelected.size())
                    && s.LstHbxkSelected[static_cast<std::size_t>(i)]
                    && s.LstHbxk[i].left(3) == entry.left(3)) {
                    reason += QStringLiteral("不符合某些学科教师回避要求，");
                    return 2;
                }
    }
    // Without an exam class teachesClass is false, so this avoidance cannot fail.
    if (checked(s, 5) && teachesClass(code, x.grade, x.cls)) {
        reason += QStringLiteral("不符合本班级教师回避要求，");
        return 2;
    }
    if (checked(s, 6)) {
        // The codes are packed two characters each, "0708" being grades 07 and 08. One entry of
        // the teacher in such a grade is enough, and ChkBnjjshb adds the exam's own grades.
        const QStringList avoided = PackedItems(s.mAvoidGradeCodes, 2);
        for (const QString& entry : entries)
            if ((s.ChkBnjjshb && inExamGrade(entry, x)) || avoided.contains(entry.mid(3, 2))) {
                reason += QStringLiteral("不符合某些年级教师回避要求，");
                return 2;
            }
    }
    if (checked(s, 7)) {
        const auto first = std::find_if(
            entries.begin(), entries.end(), [&](const QString& e) { return inExamGrade(e, x); });
        if (first != entries.end() && first->left(3) == x.subject) {
            reason += QStringLiteral("不符合既是本年级又是本学科的教师回避的要求，");
            return 2;
        }
    }
    return 0;
}

bool preferenceHolds(int box, int code, const ExamContext& x, const QStringList& entries)
{
    switch (box) {
    case 1:
        return std::any_of(
            entries.begin(), entries.end(), [&](const QString& e) { return e.left(3) == x.subject; });
    case 2:
        // Without an exam class the class preference cannot fail.
        return x.grade <= 0 || teachesClass(code, x.grade, x.cls);
    default:
        return std::any_of(
            entries.begin(), entries.end(), [&](const QString& e) { return inExamGrade(e, x); });
    }
}

// The texts belong to the tests of preferenceHolds by box number, so both switches must change
// together.
const char16_t* preferenceText(int box)
{
    switch (box) {
    case 1:
        return u"不符合本学科教师优先要求，";
    case 2:
        return u"不符合本班级教师优先要求，";
    default:
        return u"不符合本年级教师优先要求，";
    }
}

// The common steps of both ratings from step 4 on.
int rateAgainstConditions(InvigilationState& s, int p, int code, int row, const ExamContext& x, bool manual)
{
    QString& reason = mismatchReason(s, code, row);
    // The entries are fetched afresh only when the two class counts agree; otherwise those already
    // held for position p are used.
    if (gClassesWithDataCount == gTotalClassCount)
        s.mCandidateCourseGrades.at(static_cast<std::size_t>(p)) = teacherCourseItems(s, code);
    const QStringList entries = PackedItems(s.mCandidateCourseGrades.at(static_cast<std::size_t>(p)), 5);
    // A teacher without entries gets 1 when none of the boxes 0 and 4 to 7 is ticked, and 0 as
    // soon as one of them is.
    if (entries.isEmpty()) {
        for (int box : { 0, 4, 5, 6, 7 })
            if (checked(s, box))
                return 0;
        if (!s.mNoPriorityPrompt)
            reason += QStringLiteral("不符合优先要求，");
        return 1;
    }
    // Box 0 ends the rating before any preference or avoidance is tested.
    if (checked(s, 0))
        return 0;
    int rating = 0;
    // The automatic rating judges by the first ticked box alone, the manual one accepts any that
    // holds. With boxes 1 and 3 ticked, a teacher of another subject in the exam's grade gets 1
    // automatically and 0 manually, though box 1 may already have added its text.
    for (int box = 1; box <= 3; ++box) {
        if (!checked(s, box))
            continue;
        if (preferenceHolds(box, code, x, entries)) {
            rating = 0;
            break;
        }
        if (!s.mNoPriorityPrompt)
            reason += QString::fromUtf16(preferenceText(box));
        rating = 1;
        if (!manual)
            break;
    }
    // The sum keeps the cases apart: 1 is a failed preference, 2 a failed avoidance, 3 both.
    return rating + avoidance(s, code, x, entries, reason);
}

} // namespace

// Ratings 2 and 3 share a colour, since an avoidance fails in both; red is left for the exclusions
// rated 4.
int HYs(int rating)
{
    if (rating <= 0)
        return kLightGreen;
    if (rating == 1)
        return kGreen;
    if (rating <= 3)
        return kOrange;
    return kRed;
}

// The mark of a sequence is character sequence - 1 of the teacher's string. An unknown teacher or
// a string too short reads as "0", so strings need not cover every sequence.
QChar sequenceMark(const InvigilationState& s, int code, int sequence)
{
    if (code < 0 || code >= static_cast<int>(s.mTeacherSequenceMarks.size()) || sequence < 1)
        return QLatin1Char('0');
    const QString& marks = s.mTeacherSequenceMarks[static_cast<std::size_t>(code)];
    return sequence <= marks.size() ? marks[sequence - 1] : QLatin1Char('0');
}

void setSequenceMark(InvigilationState& s, int code, int sequence, QChar mark)
{
    if (code < 1 || sequence < 1)
        return;
    if (code >= static_cast<int>(s.mTeacherSequenceMarks.size()))
        s.growTeachers(code);
    // Pads with "0" up to the sequence: "01" marked "1" in sequence 5 becomes "01000" and then
    // "01001".
    QString& marks = s.mTeacherSequenceMarks[static_cast<std::size_t>(code)];
    if (marks.size() < sequence)
        marks += QString(sequence - marks.size(), QLatin1Char('0'));
    marks[sequence - 1] = mark;
}

// Creates the row's notes on first use, sized for the teacher bound at once. A higher code later
// makes them grow, which invalidates references handed out for that row.
QString& mismatchReason(InvigilationState& s, int code, int row)
{
    std::vector<QString>& notes = s.mRoomExamTeacherNotes[row];
    if (code >= static_cast<int>(notes.size()))
        notes.resize(static_cast<std::size_t>(std::max(code, s.gInvigilationTeacherBound)) + 1);
    return notes[static_cast<std::size_t>(code)];
}

// Unlike mismatchReason this creates nothing for a row without notes, so it works on a const
// state.
QString mismatchReasonAt(const InvigilationState& s, int code, int row)
{
    const auto it = s.mRoomExamTeacherNotes.find(row);
    if (it == s.mRoomExamTeacherNotes.end() || code < 0 || code >= static_cast<int>(it->second.size()))
        return {};
    return it->second[static_cast<std::size_t>(code)];
}

// Grows the ratings on demand, which can invalidate a reference got earlier. Negative codes share
// slot 0.
int& teacherRating(InvigilationState& s, int code)
{
    if (code >= static_cast<int>(s.mCandidateState.size()))
        s.mCandidateState.resize(static_cast<std::size_t>(code) + 1);
    return s.mCandidateState[static_cast<std::size_t>(std::max(code, 0))];
}

// Gives 1 when the neighbouring sequences are free. With 5 sequences, sequence 3 looks at 2 and 4,
// the first only at 2 and the last only at 4.
int HBckj(const InvigilationState& s, int code)
{
    const int current = s.mCurrentSequence;
    if (current <= 1)
        return s.mSequenceCount <= 1 || sequenceMark(s, code, 2) == QLatin1Char('0') ? 1 : 0;
    if (sequenceMark(s, code, current - 1) != QLatin1Char('0'))
        return 0;
    if (current >= s.mSequenceCount)
        return 1;
    return sequenceMark(s, code, current + 1) == QLatin1Char('0') ? 1 : 0;
}

int Jktj(InvigilationState& s, int p, int code, int row)
{
    QString& reason = mismatchReason(s, code, row);
    reason.clear();
    // The mark does not exclude a teacher while a cell is being modified or a swap is pending. A
    // rating of 4 is stored here as well as returned; other ratings are only returned, and storing
    // them is up to the caller.
    if (sequenceMark(s, code, s.mCurrentSequence) == QLatin1Char('1')
        && gOperationMode != QStringLiteral("修改") && s.mSwapPending == 0) {
        reason += QStringLiteral("被选教师在本次已排，");
        return teacherRating(s, code) = 4;
    }
    if (s.mNoConsecutiveDuty == 1 && HBckj(s, code) == 0) {
        reason = QStringLiteral("不符合教师隔次监考要求。");
        return teacherRating(s, code) = 4;
    }
    // In these modes the exam is the one written in the row, which need not match the current
    // choice in the boxes.
    const bool fromRow = gOperationMode == QStringLiteral("对调") || gOperationMode == QStringLiteral("修改");
    const ExamContext x = fromRow ? rowContext(s, row, false) : arrangementContext(s);
    return rateAgainstConditions(s, p, code, row, x, false);
}

int Jktj1(InvigilationState& s, int p, int code, int row)
{
    QString& reason = mismatchReason(s, code, row);
    reason.clear();
    const int sequence = platform::ValInt(ratingTableCell(s, row, 0));
    if (sequence > 0) {
        // HBckj works on mCurrentSequence, so the row's sequence has to become the current one; it
        // stays so after the call.
        s.mCurrentSequence = sequence;
        if (sequenceMark(s, code, sequence) == QLatin1Char('1')) {
            reason += QStringLiteral("被选教师在本次已排，");
            return teacherRating(s, code) = 4;
        }
    }
    if (s.mNoConsecutiveDuty == 1 && HBckj(s, code) == 0) {
        reason = QStringLiteral("不符合教师隔次监考要求。");
        return teacherRating(s, code) = 4;
    }
    // A row without a class or grade leaves nothing to compare, so only the exclusions above apply
    // to it.
    if (ratingTableCell(s, row, 5).isEmpty())
        return 0;
    return rateAgainstConditions(s, p, code, row, rowContext(s, row, true), true);
}

int Jcjsjkcs(InvigilationState& s, int code)
{
    // Row 0 holds no teacher, hence the 1 taken off. Once mTeachersAtQuota reaches the number of
    // teachers, the quota no longer holds anyone back.
    const int teacherRows = static_cast<int>(s.MSFGJs.size()) - 1;
    if (code < 1 || code >= static_cast<int>(s.mNeededQuota.size()) || s.mTeachersAtQuota >= teacherRows)
        return 0;
    const int actual = s.mActualCounts[static_cast<std::size_t>(code)];
    if (actual < s.mNeededQuota[static_cast<std::size_t>(code)])
        return 0;
    // With a quota of 5, a teacher with 4 has returned above and one with 5 gets here. The old
    // reason is read before it is replaced, so it survives inside the new text.
    QString& reason = mismatchReason(s, code, s.mCurrentRow);
    reason = QStringLiteral("已安排") + reason + s.mTeacherNames[static_cast<std::size_t>(code)]
        + QStringLiteral("监考") + QString::number(actual) + QStringLiteral("场次，该教师的监考场次已满");
    teacherRating(s, code) = 1;
    return 1;
}

bool Jcywjs(const InvigilationState& s, int sequence, const QString& name)
{
    // The search goes by name through the room exams counted for the sequence; a sequence outside
    // the counts has none and gives false.
    const int roomExams = sequence >= 0 && sequence < static_cast<int>(s.mRoomExamsPerSequence.size())
        ? s.mRoomExamsPerSequence[static_cast<std::size_t>(sequence)]
        : 0;
    for (int j = 1; j <= roomExams; ++j)
        for (int k = 1; k <= s.mInvigilatorsPerRoom; ++k)
            if (s.sequenceInvigilatorAt(sequence, j, k) == name)
                return true;
    return false;
}

void Jlyxhb(InvigilationState& s, int sequence)
{
    if (sequence < 1)
        return;
    // Taking the larger size keeps later records when an earlier sequence is recorded again.
    const auto size = static_cast<std::size_t>(sequence) + 1;
    s.mSequenceAvoidGrades.resize(std::max(size, s.mSequenceAvoidGrades.size()));
    s.mSequenceAvoidSubjects.resize(std::max(size, s.mSequenceAvoidSubjects.size()));
    // The grade record is a flag and two characters per avoided grade, such as "10708". The
    // subject record starts with the exam's subject, or "000" without that preference, then has
    // three characters per avoided subject. Xsyxhb takes both apart by these positions.
    QString grades = s.ChkBnjjshb ? QStringLiteral("1") : QStringLiteral("0");
    for (int i = 1; i < s.LstHbnj.size(); ++i)
        if (i < static_cast<int>(s.LstHbnjSelected.size()) && s.LstHbnjSelected[static_cast<std::size_t>(i)])
            grades += s.LstHbnj[i].left(2);
    QString subjects
        = !s.Cmb[0].text.isEmpty() && checked(s, 1) ? s.Cmb[0].text.left(3) : QStringLiteral("000");
    for (int i = 1; i < s.LstHbxk.size(); ++i)
        if (i < static_cast<int>(s.LstHbxkSelected.size()) && s.LstHbxkSelected[static_cast<std::size_t>(i)])
            subjects += s.LstHbxk[i].left(3);
    s.mSequenceAvoidGrades[static_cast<std::size_t>(sequence)] = grades;
    s.mSequenceAvoidSubjects[static_cast<std::size_t>(sequence)] = subjects;
}

SequenceConditions Xsyxhb(InvigilationState& s, int sequence)
{
    // A sequence without a record gives empty strings, which lead to no own-grade avoidance and to
    // entry 0 selected in both lists.
    auto record = [](const std::vector<QString>& v, int i) {
        return i >= 0 && i < static_cast<int>(v.size()) ? v[static_cast<std::size_t>(i)] : QString();
    };
    const QString grades = record(s.mSequenceAvoidGrades, sequence);
    const QString subjects = record(s.mSequenceAvoidSubjects, sequence);
    SequenceConditions c;
    c.gradeTeachersAvoid = grades.left(1) == QStringLiteral("1");
    c.avoidedGrades.assign(static_cast<std::size_t>(s.LstHbnj.size()), false);
    const QStringList gradeCodes = PackedItems(grades.mid(1), 2);
    for (int i = 0; i < s.LstHbnj.size(); ++i)
        c.avoidedGrades[static_cast<std::size_t>(i)]
            = grades.size() < 2 ? i == 0 : i > 0 && gradeCodes.contains(s.LstHbnj[i].left(2));
    // The recorded subject (when the own-subject preference was on) is found by its code; without one,
    // or when the exam no longer lists it, the subject box stays as it is.
    const int subject = platform::ValInt(subjects.left(3));
    c.subjectIndex = s.Cmb[0].index;
    for (int i = 0; subject > 0 && i < s.Cmb[0].items.size(); ++i)
        if (platform::ValInt(s.Cmb[0].items[i].left(3)) == subject)
            c.subjectIndex = i;
    c.avoidedSubjects.assign(static_cast<std::size_t>(s.LstHbxk.size()), false);
    const QStringList subjectCodes = PackedItems(subjects.mid(3), 3);
    if (subjects.size() < 4) {
        if (!c.avoidedSubjects.empty())
            c.avoidedSubjects[0] = true;
    } else {
        for (const QString& code : subjectCodes)
            if (const int i = platform::ValInt(code); i > 0 && i < static_cast<int>(c.avoidedSubjects.size()))
                c.avoidedSubjects[static_cast<std::size_t>(i)] = true;
    }
    // The conditions go into the state as well as to the caller, so the subject and own-grade
    // avoidances of later ratings follow them. A negative index leaves the subject box untouched.
    s.ChkBnjjshb = c.gradeTeachersAvoid ? 1 : 0;
    s.LstHbnjSelected = c.avoidedGrades;
    s.LstHbxkSelected = c.avoidedSubjects;
    if (c.subjectIndex >= 0)
        s.Cmb[0].choose(c.subjectIndex);
    return c;
}

} // namespace exams
