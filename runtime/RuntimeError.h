// Run-time errors: raised by the runtime's operations and by checked arithmetic, caught either by a
// handler's own trap (RunTrapped) or by the event dispatcher, which reports them and ends the program.
#pragma once

#include <exception>
#include <string_view>

namespace runtime {

enum class ErrorNumber : int {
    InvalidProcedureCall = 5,
    Overflow = 6,
    SubscriptOutOfRange = 9,
    DivisionByZero = 11,
    DllLoadFailed = 48,
    ControlArrayElementMissing = 340,
    InvalidPropertyValue = 380,
    DllEntryPointMissing = 453,
    MethodFailed = 1004,
};

// The outcome of a runtime method that reports failure by value: 0 for success, else an error number.
using Status = int;
constexpr Status kStatusOk = 0;

class RuntimeError : public std::exception {
  public:
    explicit RuntimeError(ErrorNumber number) : number_(number) {}
    ErrorNumber Number() const { return number_; }
    const char* what() const noexcept override { return "run-time error"; }

  private:
    ErrorNumber number_;
};

[[noreturn]] void Raise(ErrorNumber number);

// Raises the error that a failure status names.
void Check(Status status);

// The runtime's own description of an error, in Chinese, as the report shows it.
std::wstring_view ErrorText(ErrorNumber number);

// A handler's error trap aimed at its own end: a run-time error anywhere in body, also in what it
// calls, ends body and the handler goes on after the trap as if nothing had happened.
template <class Body>
void RunTrapped(Body&& body) {
    try {
        body();
    } catch (const RuntimeError&) {
    }
}

}  // namespace runtime
