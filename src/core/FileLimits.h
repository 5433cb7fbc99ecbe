#pragma once
// The largest counts and codes that the data files may give, beside the model's own limits
// (ModelValues.h): a file that gives more is damaged, and its reader says so before anything is sized.
namespace Module1 {

inline constexpr int kMaxRoomCode = 999; // room codes are written in 3 digits
inline constexpr int kMaxUnifiedLessons = 999; // unified lessons are numbered in 3 digits
// Entries of a list a file gives one by one (do-not-schedule entries, teacher pairs, joint-teaching
// records): far more than any school needs, and each still has to stand in the file.
inline constexpr int kMaxListEntries = 99999;
// Days and periods a timetable file may announce: the model's day and period tables.
inline constexpr int kMaxTimetableDays = 15;

} // namespace Module1
