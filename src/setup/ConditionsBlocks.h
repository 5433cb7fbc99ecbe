#pragma once
// Page ⑥ of the conditions window without widgets: do-not-schedule entries as the page builds them from
// its choices, as the model and the conditions file hold them, and their addition, replacement and
// removal in gTeacherBlocks; the day-and-period codes both pages ⑥ and ⑦ mark on their small grids.
#include <QList>
#include <QString>
#include <QStringList>
#include <vector>

namespace setup {

struct DayPeriod {
    int day = 0;
    int period = 0;
    friend bool operator==(const DayPeriod&, const DayPeriod&) = default;
};
// Packed 4-digit codes (day, period; 2 digits each), in day and period order, each once.
QString packDayPeriods(std::vector<DayPeriod> cells);
std::vector<DayPeriod> unpackDayPeriods(const QString& packed);

// What page ⑥ holds for one entry.
struct BlockEntryChoice {
    std::vector<DayPeriod> periods;
    QString reason;
    bool allTeachers = false; // "全校教师"
    bool allHeadTeachers = false; // "全校班主任"
    QList<int> teachers; // the teachers listed for the entry
    // Teaching research or lesson preparation by grade and course: the grades as "全校", "小学", "初中",
    // "高中" or packed 2-digit grade codes, the courses as codes or all of them.
    bool byGradeAndCourse = false;
    QString grades;
    QList<int> courses;
    bool allCourses = false;
};

// An entry as gTeacherBlocks holds it: day-period codes, reason, "全体教师"/"全体班主任"/"", and the other
// teachers ("0" for none) or "年级" + grades + "课程" + course codes (or "全部").
struct BlockEntry {
    QString periods;
    QString reason;
    QString everyone;
    QString teachers;
};
BlockEntry blockEntryOf(const BlockEntryChoice& choice);
// The choice that shows entry e of gTeacherBlocks.
BlockEntryChoice blockEntryChoiceOf(int e);

// A reason as an entry may hold it: trimmed, without line breaks, a half-width comma made full-width
// (the conditions file separates its fields by commas).
QString cleanBlockReason(const QString& typed);

// Whether page ⑥'s confirm button may be used in the mode ("查询", "添加", "修改", "删除"): always in
// "删除"; in "添加" and "修改" when a period is marked, a reason given and teachers named (listed, all
// teachers, all head teachers, or grades with courses); never in "查询".
bool blockEntryConfirmable(const QString& mode, const BlockEntryChoice& choice);
// What is still missing before the confirm button may be used, in the words the button's tip shows ("请先
// 选择“不排原因”。"); empty when it may be used.
QString blockEntryMissing(const QString& mode, const BlockEntryChoice& choice);

// The stage words the grade scope offers for the school type, besides "全校": "小学", "初中", "高中".
QStringList blockStageWords(int schoolType);

// gTeacherBlocks and gTeacherBlockCount: an entry added at the end, entry e replaced, entry e removed
// (the later entries move up one place).
void addBlockEntry(const BlockEntry& entry);
void replaceBlockEntry(int e, const BlockEntry& entry);
void removeBlockEntry(int e);

// The entry-number list item of entry e: e right-aligned in three places, the first 4 characters of its
// reason.
QString blockEntryListItem(int e);

} // namespace setup
