/*
 * Ties a swap engine to its timetable store.
 */
#include "schedule/SwapEngine.h"

namespace schedule {

// Only a reference is kept, so the store must outlive the engine.
SwapEngine::SwapEngine(TimetableStore& store)
    : m_store(store)
{
}

} // namespace schedule
