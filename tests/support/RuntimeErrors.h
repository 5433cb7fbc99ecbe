#pragma once
// Internal-error messages ("...出错！") in tests: every test program's main makes each one a failure of
// the running test, naming its place and code. A test that provokes one on purpose holds an
// ExpectRuntimeErrors while it does; the messages it sees are kept for the test to check.
#include <QString>
#include <utility>
#include <vector>

namespace testkit {

// Installs the observer that fails the running test on an internal-error message (TestMain does).
void failOnRuntimeErrors();

// While alive, internal-error messages are expected: kept, not failures. Scopes nest.
class ExpectRuntimeErrors {
public:
    ExpectRuntimeErrors();
    ~ExpectRuntimeErrors();
    ExpectRuntimeErrors(const ExpectRuntimeErrors&) = delete;
    ExpectRuntimeErrors& operator=(const ExpectRuntimeErrors&) = delete;

    // The place and code of each message seen in this scope, in order.
    const std::vector<std::pair<QString, int>>& seen() const { return m_seen; }

private:
    friend void failOnRuntimeErrors();
    std::vector<std::pair<QString, int>> m_seen;
    ExpectRuntimeErrors* m_outer = nullptr;
};

} // namespace testkit
