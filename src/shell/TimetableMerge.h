#pragma once
// Merging another scheduling file's timetable into the open one, in memory only, for printing and export:
// a weekday and a weekend file into one week ("星期"), or a daytime and an evening file into one day
// ("节次"). Both of the other file's files are read and checked whole before the model changes.
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace shell {

// The unified-lesson section of another file's conditions file: count 0 keeps the open file's list.
struct OtherUnifiedLessons {
    bool ok = false;
    // Per lesson: kind, scope, day-and-period codes, course, teacher codes, room codes.
    QList<QStringList> lessons;
};
OtherUnifiedLessons readOtherUnifiedLessons(const QString& conditionsPath);

enum class MergeItem { Days, Periods };

struct MergeResult {
    bool ok
        = false; // false: a file is missing, damaged or does not fit the merge item; the model is unchanged
    QString resultText; // "每周7天。" or "每天11节。"
};

// Merges the other file (its conditions and timetable files) into the open timetable. For a periods merge
// in which the open file holds the evening periods, askMorning is asked for the merged day's morning
// periods until the answer lies in 0 .. periods per day - evening periods (an empty answer is 0).
MergeResult mergeTimetable(const QString& conditionsPath, const QString& timetablePath, MergeItem item,
    const std::function<QString(const QString& prompt)>& askMorning);

} // namespace shell
