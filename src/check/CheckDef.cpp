// The table of the checking window's checks.
#include "check/CheckDef.h"

#include "check/CountChecks.h"
#include "check/RequirementChecks.h"
#include "check/SimultaneousChecks.h"
#include "check/SubjectGradeChecks.h"
#include "check/TimePatternChecks.h"
#include "core/Formatting.h"

namespace check {

namespace {

// Eight rows of the table share this runner, so the item number goes along with the selected
// teachers.
CheckRun timePatterns(const CheckInput& in)
{
    return runTimePatternCheck(in.item, in.sets.teacherCodes, in.busyThreshold, in.model, in.parameters);
}

// Serves the three subject and grade rows and the three half-day rows as well: a row's group and
// its runner are set independently of each other.
CheckRun subjectsAndGrades(const CheckInput& in)
{
    return runSubjectGradeCheck(in.item, in.sets.teacherCodes, in.busyThreshold, in.model, in.parameters);
}

// Shared by the common-busy and the common-free row. No busy threshold is passed on, which fits
// rows that do not offer the meetings option.
CheckRun commonTeacherPeriods(const CheckInput& in)
{
    return runSimultaneousCheck(in.item, in.sets.teacherCodes, in.model);
}

CheckRun commonRoomPeriods(const CheckInput& in)
{
    return runSimultaneousCheck(in.item, in.sets.roomCodes, in.model);
}

// All four requirement rows come here with the class codes, the teachers' requests included, since
// that row too has classes as its objects.
CheckRun requirements(const CheckInput& in)
{
    return runRequirementCheck(in.item, in.sets.classCodes, in.model, in.sets.week);
}

// Only one row uses this runner, so it gets no item number.
CheckRun makeUpCounts(const CheckInput& in)
{
    return runMakeUpCountCheck(in.sets.classCodes, in.model, in.sets.week);
}

// Takes neither an item nor a selection: the model and the week are its whole input.
CheckRun weeklyCounts(const CheckInput& in)
{
    return runWeeklyCountCheck(in.model, in.sets.week);
}

// Starts from the defaults that checkOn gives for the objects and then fills in what is the row's
// own. Whatever else differs, such as an export style or a hint, has to be changed on the returned
// row, as the helpers below and the t.back() lines do.
CheckDef row(CheckId id, const char16_t* caption, CheckObjects objects, CheckGroup group, CheckRunnerFn run)
{
    CheckDef def = checkOn(objects);
    def.id = id;
    def.caption = QString::fromUtf16(caption);
    def.group = group;
    def.run = std::move(run);
    return def;
}

// A time-pattern or half-day check that counts meetings and activities as busy when asked.
CheckDef withMeetings(CheckDef def)
{
    def.meetingsOption = true;
    return def;
}

// A check that reads the periods marked on the picker.
CheckDef marking(CheckDef def, const char16_t* mark)
{
    // A marking check offers the meetings option too, so it needs no withMeetings around it.
    def.meetingsOption = true;
    def.pickerMark = QString::fromUtf16(mark);
    def.pickerLabel = QStringLiteral("选择节次");
    return def;
}

// A check that paints the common periods of its objects on the picker and sets its hint itself.
CheckDef commonPeriods(CheckDef def, const char16_t* heading, bool busy)
{
    // With a heading of its own the check gets an empty preambleHeading, so the list line does not
    // take its place. Teacher rows also lose the default hint from checkOn, while room rows keep
    // theirs.
    def.heading = QString::fromUtf16(heading);
    def.pickerLabel = busy ? QStringLiteral("同时有课的节次") : QStringLiteral("同时无课的节次");
    if (def.objects == CheckObjects::Teachers)
        def.hint.clear();
    return def;
}

// The order of the push_back calls is the list order and so decides each row's item and number. A
// t.back() line changes the row pushed just before it; a new row must not be put between the two,
// or it would take the change instead.
std::vector<CheckDef> builtInChecks()
{
    using O = CheckObjects;
    using G = CheckGroup;
    using I = CheckId;
    std::vector<CheckDef> t;
    t.push_back(
        row(I::WeeklyPeriodExcess, u"一周内第n节过多的教师", O::Teachers, G::TimePatterns, timePatterns));
    t.push_back(
        row(I::DailyLessonExcess, u"一天内节数过多的教师", O::Teachers, G::TimePatterns, timePatterns));
    t.push_back(withMeetings(row(I::LessonsInChosenPeriods, u"某几天的某几节内共有n节课的教师", O::Teachers,
        G::TimePatterns, timePatterns)));
    t.push_back(withMeetings(row(I::MorningAfternoonJoin, u"一天内上午末节和下午首节都有课的教师",
        O::Teachers, G::TimePatterns, timePatterns)));
    t.push_back(withMeetings(row(I::AfternoonEveningJoin, u"一天内下午末节和晚上首节都有课的教师",
        O::Teachers, G::TimePatterns, timePatterns)));
    t.push_back(withMeetings(row(I::HalfOrWholeDays, u"一天内只有半天有课或全天有课的教师", O::Teachers,
        G::TimePatterns, timePatterns)));
    t.push_back(marking(
        row(I::BusyInMarkedPeriods, u"某些节次有课的教师", O::Teachers, G::TimePatterns, timePatterns),
        u"●"));
    t.push_back(marking(
        row(I::FreeInMarkedPeriods, u"某些节次无课的教师", O::Teachers, G::TimePatterns, timePatterns),
        u"×"));
    t.push_back(
        row(I::CrossSubject, u"跨学科任课的教师", O::Teachers, G::SubjectsAndGrades, subjectsAndGrades));
    // The result of this check starts with a wide blank after the name; this style lets
    // writeResultSheet drop it.
    t.back().exportStyle = ExportStyle::TeachersSeparated;
    t.push_back(
        row(I::CrossGrade, u"跨年级任课的教师", O::Teachers, G::SubjectsAndGrades, subjectsAndGrades));
    t.back().exportStyle = ExportStyle::TeachersSeparated;
    t.push_back(row(I::UnevenProgress, u"同年级同课程的各班级进度不同的教师", O::Teachers,
        G::SubjectsAndGrades, subjectsAndGrades));
    t.push_back(withMeetings(
        row(I::BrokenHalfDays, u"半天内有不连续课的教师", O::Teachers, G::HalfDays, subjectsAndGrades)));
    t.push_back(withMeetings(
        row(I::HalfDayCount, u"半天内节数等于或大于n的教师", O::Teachers, G::HalfDays, subjectsAndGrades)));
    t.push_back(withMeetings(
        row(I::HalfDayRun, u"半天内连续上n节的教师", O::Teachers, G::HalfDays, subjectsAndGrades)));
    t.push_back(commonPeriods(row(I::CommonBusyTeachers, u"同时有课的教师和节次", O::Teachers,
                                  G::CommonPeriods, commonTeacherPeriods),
        u"同时有课的教师", true));
    t.push_back(commonPeriods(row(I::CommonFreeTeachers, u"同时无课的教师和节次", O::Teachers,
                                  G::CommonPeriods, commonTeacherPeriods),
        u"同时无课的教师", false));
    t.push_back(commonPeriods(
        row(I::CommonBusyRooms, u"同时有课的教室和节次", O::Rooms, G::CommonPeriods, commonRoomPeriods),
        u"同时有课的教室", true));
    t.push_back(commonPeriods(
        row(I::CommonFreeRooms, u"同时无课的教室和节次", O::Rooms, G::CommonPeriods, commonRoomPeriods),
        u"同时无课的教室", false));
    // The teachers' requests are checked over the whole school; the findings are a text report.
    t.push_back(row(I::TeacherRequests, u"教师在指定位置要求不排的节次排了课的教师", O::Classes,
        G::Requirements, requirements));
    // Makes copiesText true for this item, so its findings are taken as text and not as a
    // worksheet.
    t.back().exportStyle = ExportStyle::TextToClipboard;
    t.back().nothingFoundIn = QStringLiteral("在全校的教师");
    t.push_back(row(I::CourseAvoidances, u"课程在指定位置尽量不排的节次排了课的班级", O::Classes,
        G::Requirements, requirements));
    t.push_back(
        row(I::SameDayPairs, u"不符合两科尽量排在同天要求的班级", O::Classes, G::Requirements, requirements));
    t.push_back(row(
        I::ApartDayPairs, u"不符合两科尽量不排同天要求的班级", O::Classes, G::Requirements, requirements));
    t.push_back(
        row(I::MakeUpCounts, u"某课程补课节数不合要求的班级", O::WholeSchool, G::Consistency, makeUpCounts));
    // Clears the class hint that checkOn put in, so findingsHint is empty for this check.
    t.back().hint.clear();
    // The nullptr becomes an empty run function. runCheck tests for that and returns an empty
    // CheckRun, and needsSchedulingWindow marks the row as one that runs elsewhere.
    t.push_back(row(I::SamePeriodCounts, u"全年级或全校同节同课程的班数大于设定值", O::WholeSchool,
        G::Consistency, nullptr));
    t.back().needsSchedulingWindow = true;
    t.push_back(row(I::TimetableConsistency, u"班级课表和教师、教室课表不一致的班级", O::WholeSchool,
        G::Consistency, nullptr));
    t.back().needsSchedulingWindow = true;
    t.push_back(row(I::WeeklyCounts, u"课表中各科节数和班级数据的设置不一致的班级", O::WholeSchool,
        G::Consistency, weeklyCounts));
    return t;
}

// Each row's list number is its place + 1.
void numberRows(std::vector<CheckDef>& t)
{
    for (size_t i = 0; i < t.size(); ++i)
        t[i].number = int(i) + 1;
}

// The one table behind every lookup here. It can be changed because ScopedCheck adds and removes
// rows; other code gets it as const through checkDefs.
std::vector<CheckDef>& table()
{
    // Built on the first call and kept from then on, so it is ready even for a caller that runs
    // during static initialization. The rows are numbered before anyone can see them.
    static std::vector<CheckDef> checks = [] {
        std::vector<CheckDef> t = builtInChecks();
        numberRows(t);
        return t;
    }();
    return checks;
}

} // namespace

const std::vector<CheckDef>& checkDefs()
{
    return table();
}

int checkCount()
{
    return int(table().size());
}

// Points into the vector, so the pointer must not be kept while a ScopedCheck is made or
// destroyed: inserting or erasing moves rows. The 26 built-in rows are items 0 to 25; item 26 or
// -1 gives nullptr.
const CheckDef* checkDef(int item)
{
    return item >= 0 && item < checkCount() ? &table()[size_t(item)] : nullptr;
}

// Searches by id instead of using the enum value, because the two can differ: with a check
// inserted at item 0, CrossSubject has the value 8 but stands at item 9. None gives -1, even when
// an added row carries it.
int checkItem(CheckId id)
{
    const std::vector<CheckDef>& t = table();
    for (size_t i = 0; i < t.size(); ++i)
        if (t[i].id == id && id != CheckId::None)
            return int(i);
    return -1;
}

// The id must not be None, since checkItem then gives -1, which is no place in the table.
const CheckDef& checkDef(CheckId id)
{
    // Every id but None has its row: the table is built from them (CheckIdentityTest).
    return table()[size_t(checkItem(id))];
}

CheckId checkIdAt(int item)
{
    const CheckDef* def = checkDef(item);
    return def ? def->id : CheckId::None;
}

// None is ruled out first because checkIdAt returns it both for an added check and for an item
// without a row; comparing alone would make those two look like the same check.
bool isCheck(int item, CheckId id)
{
    return id != CheckId::None && checkIdAt(item) == id;
}

// Item 6 has number 7 and gives "( 7)" before its caption; the padding keeps one- and two-digit
// numbers equally wide.
QString checkListLine(const CheckDef& def)
{
    return QStringLiteral("(") + Module1::NumberBlankPadded(2, def.number) + QStringLiteral(")")
        + def.caption;
}

QString checkListLine(CheckId id)
{
    return checkListLine(checkDef(id));
}

CheckObjects checkObjectsOf(int item)
{
    const CheckDef* def = checkDef(item);
    return def ? def->objects : CheckObjects::Teachers;
}

CheckGroup checkGroupOf(int item)
{
    const CheckDef* def = checkDef(item);
    return def ? def->group : CheckGroup::TimePatterns;
}

// Whole-school checks count as well because checkOn gives them the class as finding object. An
// item without a row falls back to teachers and so gives false.
bool findsClasses(int item)
{
    const CheckObjects objects = checkObjectsOf(item);
    return objects == CheckObjects::Classes || objects == CheckObjects::WholeSchool;
}

// Classes and the whole school share one branch, so a whole-school row gets the class wording and
// the class export unless it is changed afterwards.
CheckDef checkOn(CheckObjects objects)
{
    CheckDef def;
    def.objects = objects;
    switch (objects) {
    case CheckObjects::Teachers:
        def.finding = FindingObject::Teacher;
        def.exportStyle = ExportStyle::Teachers;
        def.nothingFoundIn = QStringLiteral("在被选的教师");
        def.hint = QStringLiteral("选择上框中某教师则显示该教师课表");
        break;
    case CheckObjects::Rooms:
        def.finding = FindingObject::Room;
        def.exportStyle = ExportStyle::Rooms;
        def.nothingFoundIn = QStringLiteral("在被选的教室");
        def.hint = QStringLiteral("选择上框中某教室则显示该教室课表");
        break;
    case CheckObjects::Classes:
    case CheckObjects::WholeSchool:
        def.finding = FindingObject::Class;
        def.exportStyle = ExportStyle::Classes;
        def.nothingFoundIn = QStringLiteral("在被选的班级");
        def.hint = QStringLiteral("选择上框中某班级则显示该班级课表");
        break;
    }
    return def;
}

ScopedCheck::ScopedCheck(CheckDef def, int at)
{
    // Worked out before the insertion, while checkCount is still the old size. With 26 rows, -1 or
    // 40 gives item 26, the end; 3 gives item 3, and the former item 3 becomes item 4 with number
    // 5.
    mItem = at >= 0 && at < checkCount() ? at : checkCount();
    // A passed id is dropped, so checkItem goes on finding the built-in row, and the destructor
    // can tell the added row by its None.
    def.id = CheckId::None;
    table().insert(table().begin() + mItem, std::move(def));
    numberRows(table());
}

ScopedCheck::~ScopedCheck()
{
    // Erases only if an added row still stands at the remembered place, so a built-in row is never
    // removed. The rows after it move up and get their old numbers back.
    if (mItem >= 0 && mItem < checkCount() && table()[size_t(mItem)].id == CheckId::None) {
        table().erase(table().begin() + mItem);
        numberRows(table());
    }
}

} // namespace check
