#pragma once
// The school generator, a developer tool: a believable school of a chosen type and size built in the model
// and written through the program's own writers, for tests, benchmarks and the demonstration school.
#include <QString>
#include <QStringList>
#include <cstdint>

namespace schoolgen {

// What kind of school to make. Every value is checked by ParamProblems before anything is built.
struct SchoolParams {
    // gSchoolType: 2 完全中学, 3 高级中学, 4 初级中学, 7 小学, 8 九年制学校, 9 十二年制学校.
    int schoolType = 4;
    // Grades that have classes, counted from the lowest grade of the type; 0 takes every grade of the type.
    int grades = 0;
    int classesPerGrade = 6;
    // 0 chooses a believable number for the school: about 13 lessons a week each.
    int teachers = 0;
    int days = 5;
    int morningPeriods = 4;
    int afternoonPeriods = 4;
    int eveningPeriods = 0; // evening periods are self-study
    // The shape of small schools whose specialists are nearly full: one teacher of 音乐, 美术 and 信息 each
    // for the whole school and one special room for each of them, a daily maximum that these teachers' week
    // nearly fills, one 英语 teacher who teaches only from Monday to Wednesday, and 体育 for at most two
    // classes of the school at one time. A specialist whose lessons the week cannot hold keeps the usual
    // share.
    bool specialists = false;
    std::uint32_t seed = 1;

    int periodsPerDay() const { return morningPeriods + afternoonPeriods + eveningPeriods; }
};

// Every school type the generator makes, in the order of SchoolParams::schoolType.
inline constexpr int kGeneratedSchoolTypes[] = { 2, 3, 4, 7, 8, 9 };

// The schools the benchmarks measure, all of 5 days × 8 periods: 6 classes, a junior school of 3 grades × 2
// with 18 teachers; 24, a junior and senior school of 6 grades × 4 with 63 teachers; 60, the same with 10
// classes a grade and 150 teachers; 120, with 20 classes a grade and 300 teachers.
SchoolParams BenchmarkSchool(int classes);

// Reads "8" (split into morning and afternoon, the rest evening) or "4+4" or "4+4+2" (morning, afternoon,
// evening) into the params; false when the text is neither.
bool ParsePeriods(const QString& text, SchoolParams& params);

// The teachers an automatic count gives the params (its own count when it has one).
int TeacherCountFor(const SchoolParams& params);

// Why the params cannot be made, one line each; empty when it can.
QStringList ParamProblems(const SchoolParams& params);

// Replaces the model by the school of the params, in the form the readers leave it after reading its files:
// teachers with abbreviations, the whole-school conditions and complete class data. Nothing is written.
// Returns ParamProblems when the params cannot be made (the model is then reset).
QStringList BuildSchool(const SchoolParams& params);

// Lessons a week that the class data of all classes of the model ask for (make-up lessons included).
int LessonsAsked();

// Builds the school and writes the marker, teacher-name, conditions and class-data files at basePath.
// False, with the reason in error, when the params cannot be made or a file cannot be written.
bool GenerateSchool(const SchoolParams& params, const QString& basePath, QString* error = nullptr);

} // namespace schoolgen
