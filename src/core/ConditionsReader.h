#pragma once
// Reading the whole-school conditions file (_Qxsz.txt) into the model: LoadSchoolConditions and the reader
// behind it, one method per stretch of the file, each working on the shared field stream.
#include "core/ModelValues.h"

#include <QString>
#include <functional>

namespace platform {
class FieldReader;
}

namespace Module1 {

// Reads gConditionsPath from its first line to its last, checks what it reads and lets the user repair bad
// values in input boxes (in memory only; the file keeps its content until the conditions window saves).
// A file that cannot be opened is not read and changes nothing. A damaged file shows the damage message
// and ends the program (throws ProgramEndRequested). Callers set gConditionsLoaded themselves.
void LoadSchoolConditions();

// The per-teacher and per-room periods of the unified lessons (gTeacherUnifiedLessonCount,
// gRoomUnifiedLessonCount) counted anew from gUnifiedLessons, and each teacher's course-and-grade item of
// every unified lesson appended to gTeacherCourseGrades. The reader runs it once per read; whoever runs it
// again first takes the items of the earlier count out of gTeacherCourseGrades.
void TallyUnifiedLessons();
// The classes of each grade lesson and class lesson after the class counts changed, as a read of the
// conditions gives them: a grade lesson holds every class of its grades, a class lesson loses the classes
// that no longer exist.
void FollowClassCountsInUnifiedLessons();
// The course-and-grade item that unified lesson i adds to the gTeacherCourseGrades of each of its
// teachers: the course code and a grade part ("18" whole school, "19" several grades, "20" classes of
// several grades); "" when the head teachers or nobody teach it.
QString UnifiedLessonCourseGradeItem(int i);

// The message of a conditions file that cannot be read to its end.
QString ConditionsFileDamagedText();
// The message of a read that ended because the user cancelled a repair that has no cancel value.
QString ConditionsReadCancelledText();

// A date as the conditions file stores it: the year, "/", month and day right-aligned in two places with a
// blank ("2023/ 2/ 6").
QString blankPaddedDate(int year, int month, int day);

// The block digit a do-not-schedule entry's reason leaves in its teachers' cells, by the words it holds:
// "会" 6, "研" 7, "备" 8, "教师要求" 2, any other reason 9.
QString TeacherBlockCodeOfReason(const QString& reason);

// Labels and marks of the conditions file that the reader looks for and the writer writes.
namespace conditionsfile {
inline constexpr char16_t kSchoolTypeLabel[] = u"'学校类型：";
inline constexpr char16_t kBlockCountLabel[] = u"'不排次数：";
inline constexpr char16_t kSeniorGradesLabel[] = u"'高中年级数："; // files of older versions only
inline constexpr char16_t kAllTeachers[] = u"全体教师";
inline constexpr char16_t kAllHeadTeachers[] = u"全体班主任";
inline constexpr char16_t kHeadTeachers[] = u"班主任"; // teacher field of a unified lesson
} // namespace conditionsfile

// The stretches of the conditions file, in file order. Every stretch starts where the one before it
// stopped. A stretch that answers Stop has ended the procedure early (more
// than 999 courses, more than 92 classes in a grade): what was read stays, nothing after it is read.
// Run-time failures (the end of the file, a number that is no number, an index outside a table) raise
// platform::RuntimeError; LoadSchoolConditions turns them into the damage message.
class ConditionsReader {
public:
    // The user cancelled a repair that 0 cannot answer: the read ends, nothing of it is kept or saved.
    struct RepairCancelled { };

    enum class Next { Continue, Stop };

    explicit ConditionsReader(platform::FieldReader& in)
        : m_in(in)
    {
    }

    // First pass over the whole file (on its own stream): the school type and the number of grade blocks
    // with classes (gConditionsReadState(0)), which the second pass needs before it reaches them.
    static void readFirstPass(platform::FieldReader& in);

    // Header, term and school-year start, stage years, school name, weekdays, periods of a day and the
    // regular-lesson range with its repair.
    Next readFrame();
    // Course table with its checks, the research flag, the eight course rule lists and the two
    // consecutive-lesson settings.
    Next readCourses();
    // Special rooms, school type and grade range, grade blocks with their classes, class-name checks.
    Next readRoomsAndClasses();
    // Do-not-schedule entries with their repairs and teacher marks, then the stage flags of the
    // course-based research entries.
    Next readTeacherBlocks();
    // Unified lessons: their lines, the scopes of old files, the question of the new school year, the
    // checks and repairs, and the per-teacher and per-room tallies.
    Next readUnifiedLessons();
    // Teachers' special requirements (four lists, two pair lists), the daily limit, the research flag, the
    // bell schedule and the last flags, with the conversions of old files; then the end of the read and
    // the removal of a teacher whose deletion is pending.
    Next readTeacherRequirements();

    // True once the user cancelled a repair: the later repairs of the read took 0 without asking.
    bool repairsCancelled() const { return m_repairsCancelled; }
    // What the read changed without the user's answer, in the user's words; "" when nothing.
    QString repairText() const;

private:
    using PromptFor = std::function<QString(const QString& shownValue)>;
    // Asks in an input box until the value of the answer lies in lo..hi. The prompt shows the value in
    // question: first the one read, then the value of the last answer. A Cancel (or an empty answer) is 0:
    // where 0 lies in lo..hi it is the answer, and every later repair of this read takes 0 without asking;
    // where it does not, the read ends (RepairCancelled). A range without any value (no teacher loaded)
    // is told in a message and answered 0, as a Cancel would be.
    int askNumber(int lo, int hi, const QString& readValue, const PromptFor& prompt);
    int askNumber(const QString& prompt, int lo, int hi);

    void readCourseLines(int& lastCode);
    void reportCourseNameFaults(int lastCode);
    void readCourseRules();
    void readRooms();
    void setGradeRange();
    Next readGradeBlocks(bool& blocksEndedEarly);
    void checkClassNames();
    void padClassNames();
    Next readTeacherBlock(int entry);
    void recordCourseResearchBlock(int entry, const QString& prompt);
    void markTeachers(const QString& dayPeriods, const QString& blockCode, int teacher);
    void readUnifiedLesson(int i);
    void moveUnifiedLessonsToNextYear();
    Next checkUnifiedLesson(int i);
    void checkUnifiedTeachers(int i);
    void repairUnifiedTeachers(int i);
    void repairUnifiedRooms(int i);
    void tallyUnifiedLessons();
    Next readTeacherList(int list, const QString& name, bool keepsOnlyTeachers);
    Next readTeacherPairs(IntArray2& table, int& count, const QString& name);
    void finishRead();
    void applyPendingDeletion();

    platform::FieldReader& m_in;
    bool m_oneCharGradeName = false;
    bool m_gradeOrClassLessons = false;
    bool m_repairsCancelled = false;
    int m_voidedValues = 0; // values with no value to ask for, recorded as 0
    int m_cutCourseNames = 0; // course names of more than 9 characters, cut
};

} // namespace Module1
