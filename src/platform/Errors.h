#pragma once
// Run-time failures in the program's own classes (5, 6, 9, 13, 53, 62, ...) and the controlled end of the
// program. Every event handler and public entry point catches RuntimeError and calls ShowRuntimeError.
#include <QString>
#include <exception>

namespace platform {

// Failure classes used across the program.
enum ErrorCode : int {
    kInvalidCall = 5, // invalid procedure call or argument
    kOverflow = 6, // a number does not fit
    kSubscriptRange = 9, // index outside an array's bounds
    kTypeMismatch = 13, // a text is not the number or date that was expected
    kFileNotFound = 53, // a file does not exist
    kInputPastEnd = 62, // a reader ran past the end of a file
    kPathAccess = 75, // a file or folder cannot be written or created
};

struct RuntimeError : std::exception {
    explicit RuntimeError(int c, QString d = {})
        : code(c)
        , detail(std::move(d))
    {
    }
    const char* what() const noexcept override { return "Kelvora run-time error"; }
    int code;
    QString detail; // where or what, for logs and tests; never shown instead of the worded message
};

// "Ends the program": thrown after the message has been shown. It unwinds to the top, where the program
// quits without saving; files close on the way through RAII.
struct ProgramEndRequested : std::exception {
    explicit ProgramEndRequested(QString r = {})
        : reason(std::move(r))
    {
    }
    const char* what() const noexcept override { return "program end requested"; }
    QString reason;
};

} // namespace platform
