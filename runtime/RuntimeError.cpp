/*
 * Raises run-time errors as RuntimeError exceptions, turns a nonzero Status into the error it
 * numbers, and maps error numbers to the report's text.
 */
#include "RuntimeError.h"

#include "Integer.h"

namespace runtime {

void Raise(ErrorNumber number) {
    throw RuntimeError(number);
}

void RaiseOverflow() {
    Raise(ErrorNumber::Overflow);
}

void Check(Status status) {
    // A status is the error number itself, so a status of 380 raises InvalidPropertyValue.
    if (status != kStatusOk) Raise(static_cast<ErrorNumber>(status));
}

std::wstring_view ErrorText(ErrorNumber number) {
    switch (number) {
        case ErrorNumber::InvalidProcedureCall:
            return L"无效的过程调用或参数";
        case ErrorNumber::Overflow:
            return L"溢出";
        case ErrorNumber::SubscriptOutOfRange:
            return L"下标越界";
        case ErrorNumber::DivisionByZero:
            return L"除数为零";
        case ErrorNumber::DllLoadFailed:
            return L"加载 DLL 错误";
        case ErrorNumber::ControlArrayElementMissing:
            return L"控件数组元素不存在";
        case ErrorNumber::InvalidPropertyValue:
            return L"无效的属性值";
        case ErrorNumber::DllEntryPointMissing:
            return L"找不到 DLL 入口点";
        case ErrorNumber::MethodFailed:
            return L"对象的方法失败";
    }
    // Any number outside the listed cases, such as one cast from an unexpected status, gets this
    // generic text.
    return L"应用程序定义的错误或对象定义的错误";
}

}  // namespace runtime
