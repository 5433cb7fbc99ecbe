#pragma once
// The two score tables of the workload window (points per period by course and grade, or by teacher),
// their default contents, the two units of the course table and the score file <base>_Kcfz.txt.
#include <QString>
#include <QStringList>
#include <vector>

namespace workload {

struct ScoreTables {
    // "按照教师确定分值" chosen: the teacher table decides the points; else the course table.
    bool teacherMode = false;
    // "每１节的分值" chosen: course cells hold points per period; else periods per 10 points.
    bool pointsPerPeriod = false;
    // Row k (1..gCourseCount - 1) holds course k: code, name, short name, one score per grade
    // (gGradeCount + 3 cells); row 0 the headings.
    std::vector<QStringList> course;
    // Row t (1..gTeacherCount) holds code, name and points per period; row 0 the headings.
    std::vector<QStringList> teacher;
    // "每多一课头增加的分" and "班主任增加分".
    QString extraPerHead = QStringLiteral("0");
    QString headTeacherExtra = QStringLiteral("6");
    // The date shown beside the tables (YYYY/MM/DD).
    QString date;
};

// The heading of the course table: "代码", the course heading, "简称" and the grade names. A grade with
// an empty name gets "　　" in gGradeNames itself.
QStringList CourseScoreHeadings();
// The default periods per 10 points of a course (by the first two characters of its name) in a grade
// column (primary when its heading begins with "小", "幼" or "　").
QString DefaultCourseScore(const QString& courseName, const QString& gradeHeading);

// Lays out both tables for the model's courses, grades and teachers with their defaults.
void LayOutScoreTables(ScoreTables& t);
// Every grade cell of the course table back to its default, in periods per 10 points.
void FillCourseDefaults(ScoreTables& t);
// The teacher table back to every teacher with "10".
void FillTeacherDefaults(ScoreTables& t);
// "恢复默认分值": the defaults of the table of the current mode, in the unit chosen.
void RestoreDefaults(ScoreTables& t);

// One cell in the other unit: periods per 10 points to points per period (12 -> "0.833") and back
// (0.833 -> "12"). A cell that is not a positive number becomes empty.
QString ToPointsPerPeriod(const QString& cell);
QString ToPeriodsPerTenPoints(const QString& cell);
// Every grade cell of the course table converted, and the unit switched.
void ConvertCourseUnit(ScoreTables& t, bool pointsPerPeriod);

// The lines of the score file of the current mode (Bcnr1).
QStringList ScoreFileLines(const ScoreTables& t);

enum class ScoreFileRead { Missing, Read, Damaged };
// Reads the score file into the tables. A damaged file leaves what was read before the damage and has
// shown its message; a missing one changes nothing and says nothing.
ScoreFileRead ReadScoreFile(const QString& path, ScoreTables& t);
// The same over the lines of a file (tests and the reader).
ScoreFileRead ReadScoreLines(const QStringList& lines, ScoreTables& t);

} // namespace workload
