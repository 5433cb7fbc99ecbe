/*
 * Sends each internal-error message to the innermost live ExpectRuntimeErrors, or fails the
 * running test when there is none. Scopes form a stack linked through m_outer, so they must end in
 * the reverse order of their start.
 */
#include "support/RuntimeErrors.h"

#include "core/Messages.h"

#include <gtest/gtest.h>

namespace testkit {

namespace {
// Null while no scope is alive.
ExpectRuntimeErrors* innermostExpectation = nullptr;
} // namespace

void failOnRuntimeErrors()
{
    Module1::SetRuntimeErrorObserver([](const QString& place, int code) {
        if (innermostExpectation) {
            innermostExpectation->m_seen.emplace_back(place, code);
            return;
        }
        ADD_FAILURE() << "internal-error message, code " << code << ": " << place.toStdString()
                      << " (hold a testkit::ExpectRuntimeErrors where a test provokes one on purpose)";
    });
}

ExpectRuntimeErrors::ExpectRuntimeErrors()
    : m_outer(innermostExpectation)
{
    innermostExpectation = this;
}

ExpectRuntimeErrors::~ExpectRuntimeErrors()
{
    innermostExpectation = m_outer;
}

} // namespace testkit
