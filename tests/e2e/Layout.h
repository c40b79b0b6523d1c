// The start layout that a player must see, row by row from the top of the stacking order.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace e2e {

struct ExpectedControl {
    std::string_view name;
    int index;  // -1: not in an array
    int left, top, width, height;
    int tabIndex;
    const wchar_t* caption;  // buttons only
};

inline constexpr std::array<ExpectedControl, 28> kStartLayout{{
    {"Command2", -1, 686, 380, 87, 41, 26, L"退 出"}, {"Command1", -1, 686, 264, 87, 41, 25, L"恢 复"},
    {"Pic5", 4, 22, 434, 82, 82, 24, nullptr},        {"Pic5", 3, 22, 434, 82, 82, 23, nullptr},
    {"Pic5", 2, 22, 434, 82, 82, 22, nullptr},        {"Pic5", 1, 22, 434, 82, 82, 21, nullptr},
    {"Pic4", 4, 22, 328, 82, 82, 20, nullptr},        {"Pic4", 3, 22, 328, 82, 82, 19, nullptr},
    {"Pic4", 2, 22, 328, 82, 82, 18, nullptr},        {"Pic4", 1, 22, 328, 82, 82, 17, nullptr},
    {"Pic3", 4, 22, 224, 82, 82, 16, nullptr},        {"Pic3", 3, 22, 224, 82, 82, 15, nullptr},
    {"Pic3", 2, 22, 224, 82, 82, 14, nullptr},        {"Pic3", 1, 22, 224, 82, 82, 13, nullptr},
    {"Pic2", 4, 22, 118, 82, 82, 12, nullptr},        {"Pic2", 3, 22, 118, 82, 82, 11, nullptr},
    {"Pic2", 2, 22, 118, 82, 82, 10, nullptr},        {"Pic2", 1, 22, 118, 82, 82, 9, nullptr},
    {"Pic1", 4, 22, 14, 82, 82, 8, nullptr},          {"Pic1", 3, 22, 14, 82, 82, 7, nullptr},
    {"Pic1", 2, 22, 14, 82, 82, 6, nullptr},          {"Pic1", 1, 22, 14, 82, 82, 5, nullptr},
    {"Pic5", 0, 22, 434, 82, 82, 4, nullptr},         {"Pic4", 0, 22, 328, 82, 82, 3, nullptr},
    {"Pic3", 0, 22, 224, 82, 82, 2, nullptr},         {"Pic2", 0, 22, 118, 82, 82, 1, nullptr},
    {"Pic1", 0, 22, 14, 82, 82, 0, nullptr},          {"Picture1", -1, 150, 10, 550, 100, 27, nullptr},
}};

// How the tests name a control: "Pic3(2)" for a copy of an array, "Command1(-1)" for the rest.
inline std::string Label(std::string_view name, int index) {
    return std::string(name) + "(" + std::to_string(index) + ")";
}

inline std::string Label(const ExpectedControl& control) {
    return Label(control.name, control.index);
}

// The row of a tile in the start layout.
constexpr int RowOf(std::string_view name, int index) {
    for (int row = 0; row < static_cast<int>(kStartLayout.size()); ++row)
        if (kStartLayout[row].name == name && kStartLayout[row].index == index) return row;
    return -1;
}

// Pixels of the board grid: twelve lines, x 200 to 610 and y 120 to 530, both ends drawn.
constexpr bool IsGridPixel(int x, int y) {
    const bool onColumn = x >= 200 && x <= 610 && (x - 200) % 82 == 0;
    const bool onRow = y >= 120 && y <= 530 && (y - 120) % 82 == 0;
    return (onColumn && y >= 120 && y <= 530) || (onRow && x >= 200 && x <= 610);
}

}  // namespace e2e
