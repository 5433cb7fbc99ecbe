#pragma once
// The small generated school the invigilation tests work on: a junior school of grades 07 and 08, loaded
// into a fresh window state, with its exam sequences confirmed when asked.
#include "exams/InvigilationCounts.h"
#include "exams/InvigilationLists.h"

#include "SchoolGenerator.h"

#include <gtest/gtest.h>

namespace examstest {

// Builds the school with the classes a grade and the teachers and loads it into the state.
inline void buildSmallSchool(exams::InvigilationState& s, int classesPerGrade, int teachers)
{
    schoolgen::SchoolParams p;
    p.schoolType = 4;
    p.grades = 2;
    p.classesPerGrade = classesPerGrade;
    p.teachers = teachers;
    ASSERT_TRUE(schoolgen::BuildSchool(p).isEmpty());
    s = exams::InvigilationState {};
    exams::loadInvigilationState(s);
}

// The number of exam sequences typed and confirmed with the room exams proposed, the first subject chosen.
inline void confirmSequences(exams::InvigilationState& s, int sequences)
{
    s.TxtZcs = QString::number(sequences);
    ASSERT_TRUE(exams::TxtZcs_Change(s));
    exams::Zccqd(s, true);
    s.Cmb[0].choose(0);
}

} // namespace examstest
