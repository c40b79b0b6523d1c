// 16-bit signed integer arithmetic with the overflow test: every result that does not fit raises
// the Overflow run-time error instead of wrapping.
#pragma once

#include <compare>
#include <cstdint>

namespace runtime {

[[noreturn]] void RaiseOverflow();

class Integer {
  public:
    constexpr Integer() = default;
    // Not explicit: literals in handlers read as in the language they stand in for.
    constexpr Integer(int value) : value_(Narrow(value)) {}

    constexpr std::int16_t Value() const { return value_; }
    constexpr float ToSingle() const { return static_cast<float>(value_); }
    constexpr double ToDouble() const { return static_cast<double>(value_); }

    friend constexpr Integer operator+(Integer a, Integer b) { return Integer(a.value_ + b.value_); }
    friend constexpr Integer operator-(Integer a, Integer b) { return Integer(a.value_ - b.value_); }
    friend constexpr Integer operator*(Integer a, Integer b) { return Integer(a.value_ * b.value_); }
    friend constexpr Integer operator-(Integer a) { return Integer(-a.value_); }
    constexpr Integer& operator+=(Integer b) { return *this = *this + b; }
    friend constexpr bool operator==(Integer a, Integer b) = default;
    friend constexpr auto operator<=>(Integer a, Integer b) = default;

  private:
    static constexpr std::int16_t Narrow(int value) {
        if (value < INT16_MIN || value > INT16_MAX) RaiseOverflow();
        return static_cast<std::int16_t>(value);
    }

    std::int16_t value_ = 0;
};

}  // namespace runtime
