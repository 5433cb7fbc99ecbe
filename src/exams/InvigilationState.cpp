/*
 * Sets up the window's tables with their heading rows and gives access to storage that grows on
 * demand. The writing accessors enlarge their storage and return a reference, which a later growth
 * can invalidate; the "At" forms change nothing and return an empty text or 0 for entries not
 * stored. Slots are checked against the three array places, and a slot outside 0 to 2 throws.
 */
#include "exams/InvigilationState.h"

#include "core/Model.h"

namespace exams {

InvigilationState::InvigilationState()
{
    MSFG.resize(1);
    // Row 0 takes the titles, so the table has 21 rows for 20 rows of people.
    MSFG1.resize(1 + kStaffRows);
    MSFGJs.resize(1);
    MSFGJs[0] = { 0, QStringLiteral("姓　名"), QStringLiteral("需监"), QStringLiteral("实监") };
    const char16_t* titles[kStaffColumns] = { u"考点主任", u"副主任　", u"考　　务", u"保　　密", u"宣传广播",
        u"保　　卫", u"后　　勤", u"试卷验收", u"听　　力", u"场外服务", u"负责考场" };
    for (int i = 0; i < kStaffColumns; ++i)
        mStaffColumnTitles[static_cast<std::size_t>(i)] = QString::fromUtf16(titles[i]);
    MSFG1[0] = mStaffColumnTitles;
}

QString& InvigilationState::sequenceInvigilator(int sequence, int roomExam, int slot)
{
    auto& rooms = m_sequenceInvigilators[sequence];
    // The room-exam number is used directly as the index, so number 5 needs six entries and entry
    // 0 stays spare.
    if (roomExam >= static_cast<int>(rooms.size()))
        rooms.resize(static_cast<std::size_t>(roomExam) + 1);
    return rooms[static_cast<std::size_t>(roomExam)].at(static_cast<std::size_t>(slot));
}

QString InvigilationState::sequenceInvigilatorAt(int sequence, int roomExam, int slot) const
{
    const auto it = m_sequenceInvigilators.find(sequence);
    // Searches with find because operator[] would add an empty sequence, which a const method
    // cannot do.
    if (it == m_sequenceInvigilators.end() || roomExam < 0 || roomExam >= static_cast<int>(it->second.size()))
        return {};
    return it->second[static_cast<std::size_t>(roomExam)].at(static_cast<std::size_t>(slot));
}

int& InvigilationState::invigilatorCellColour(int row, int slot)
{
    if (row >= static_cast<int>(mInvigilatorCellColours.size()))
        mInvigilatorCellColours.resize(static_cast<std::size_t>(row) + 1, std::array<int, 3> {});
    return mInvigilatorCellColours[static_cast<std::size_t>(row)].at(static_cast<std::size_t>(slot));
}

int InvigilationState::invigilatorCellColourAt(int row, int slot) const
{
    if (row < 0 || row >= static_cast<int>(mInvigilatorCellColours.size()))
        return 0;
    return mInvigilatorCellColours[static_cast<std::size_t>(row)].at(static_cast<std::size_t>(slot));
}

void InvigilationState::growTeachers(int bound)
{
    // An equal bound passes on purpose: the bound starts at 0 with empty arrays, and code 0 still
    // needs one entry. Growing keeps the existing entries.
    if (bound < gInvigilationTeacherBound)
        return;
    gInvigilationTeacherBound = bound;
    const auto size = static_cast<std::size_t>(bound) + 1;
    mTeacherNames.resize(size);
    mTeacherGridNames.resize(2 * size);
    mNeededCounts.resize(size);
    mNeededQuota.resize(size);
    mActualCounts.resize(2 * size);
    mTeacherSequenceMarks.resize(size);
    mTeacherDutyRows.resize(size);
    mCandidateState.resize(size);
}

QString teacherCourseItems(const InvigilationState&, int code)
{
    // Checks the array's own upper bound as well as the teacher count, so a code past either gives
    // an empty text.
    if (code < 1 || code > Module1::gTeacherCount || code > Module1::gTeacherCourseGrades.bounds()[0].hi)
        return {};
    return Module1::gTeacherCourseGrades[code];
}

} // namespace exams
