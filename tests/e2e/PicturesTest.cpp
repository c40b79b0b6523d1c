// The pictures a player sees: the tiles and the rules, the tile cursor, the drag hint and the icon.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>

#include "AssetImages.h"
#include "GameTest.h"
#include "ToolTips.h"

namespace e2e {
namespace {

constexpr wchar_t kDragHint[] = L"按下鼠标左键可拖动";

struct PicturePlace {
    const char* file;
    int left, top;
};

constexpr PicturePlace kTrayPictures[] = {{"tile1.bmp", 22, 14},
                                          {"tile2.bmp", 22, 118},
                                          {"tile3.bmp", 22, 224},
                                          {"tile4.bmp", 22, 328},
                                          {"tile5.bmp", 22, 434}};

// Checks that a capture shows the picture at that place; returns how many pixels differ.
int ExpectPictureAt(const Capture& shown, const Picture& picture, int left, int top) {
    int wrong = 0;
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) {
            const COLORREF pixel = shown.At(left + x, top + y);
            if (pixel != picture.At(x, y) && wrong++ < 5)
                ADD_FAILURE() << "pixel " << x << "," << y << " is " << std::hex << pixel << ", not "
                              << picture.At(x, y);
        }
    EXPECT_EQ(wrong, 0);
    return wrong;
}

// What an icon of this process draws over a plain background.
Capture DrawIcon(HICON icon, int size, COLORREF background) {
    Canvas canvas(size, size);
    RECT all{0, 0, size, size};
    HBRUSH brush = CreateSolidBrush(background);
    FillRect(canvas.Dc(), &all, brush);
    DeleteObject(brush);
    DrawIconEx(canvas.Dc(), 0, 0, icon, size, size, 0, nullptr, DI_NORMAL);
    return canvas.Pixels();
}

// Keeps what a failing test saw, for looking at.
void SaveForLooking(const Capture& capture, const wchar_t* name) {
    const std::filesystem::path path = std::filesystem::temp_directory_path() / name;
    capture.Save(path.wstring());
    ADD_FAILURE() << "what the screen showed is in " << path.string();
}

HCURSOR CursorShown() {
    CURSORINFO info{.cbSize = sizeof(CURSORINFO)};
    return GetCursorInfo(&info) ? info.hCursor : nullptr;
}

class PicturesTest : public GameTest {
  protected:
    // Somewhere no control is, so that no hint covers a picture.
    void ParkPointer() {
        MovePointer(400, 600);
        Settle(form);
        ASSERT_TRUE(WaitUntil([&] { return ShownToolTip() == nullptr; }));
    }

    // Wine's desktop takes the X pointer's crossing of the last move only after the next one and
    // then reports the pointer back where it was; a last pixel's step keeps that report on the place.
    void MovePointer(int x, int y) {
        MoveMouse(ScreenPoint(x + 1, y + 1));
        MoveMouse(ScreenPoint(x, y));
    }

    // The cursor at a place once the game has taken the move there: the same for a quarter second.
    HCURSOR CursorAt(int x, int y) {
        MovePointer(x, y);
        Settle(form);
        HCURSOR last = nullptr;
        int same = 0;
        WaitUntil(
            [&] {
                const HCURSOR now = CursorShown();
                same = now == last ? same + 1 : 0;
                last = now;
                return same >= 12;
            },
            3s);
        return last;
    }

    HWND ShownToolTip() const { return e2e::ShownToolTip(game->Id()); }

    static std::wstring ToolTipText(HWND toolTip) {
        wchar_t text[128] = {};
        DWORD_PTR length = 0;
        SendMessageTimeoutW(toolTip, WM_GETTEXT, std::size(text), reinterpret_cast<LPARAM>(text), SMTO_NORMAL,
                            static_cast<UINT>(Scaled(5s).count()), &length);
        return text;
    }
};

TEST_F(PicturesTest, TrayAndRulesShowTheirPicturesPixelForPixel) {
    ParkPointer();
    const Capture capture = CaptureClient(form);
    int wrong = 0;
    for (const PicturePlace& place : kTrayPictures) {
        SCOPED_TRACE(place.file);
        const Picture tile = DecodeBmp(ReadAsset(place.file));
        ASSERT_EQ(tile.width, 82);
        ASSERT_EQ(tile.height, 82);
        wrong += ExpectPictureAt(capture, tile, place.left, place.top);
    }
    const Picture rules = DecodeBmp(ReadAsset("rules.bmp"));
    ASSERT_EQ(rules.width, 550);
    ASSERT_EQ(rules.height, 100);
    wrong += ExpectPictureAt(capture, rules, 150, 10);
    if (wrong != 0) SaveForLooking(capture, L"PicturesTest-tray.bmp");
}

TEST_F(PicturesTest, TilesShowTheTileCursorAndEverythingElseTheArrow) {
    // Wine gives each process its own handle of the system's arrow, so the game's cannot be told from
    // this process's LoadCursor(IDC_ARROW): it is the one cursor of the background and the buttons.
    const HCURSOR arrow = CursorAt(400, 600);
    ASSERT_NE(arrow, nullptr);
    const HCURSOR tileCursor = CursorAt(40, 30);
    EXPECT_NE(tileCursor, nullptr);
    EXPECT_NE(tileCursor, arrow);
    for (const PicturePlace& place : kTrayPictures)
        EXPECT_EQ(CursorAt(place.left + 41, place.top + 41), tileCursor) << place.file;
    struct Place {
        const char* what;
        int x, y;
    };
    for (const Place& place : {Place{"background", 150, 300}, Place{"Command1", 729, 284},
                               Place{"Command2", 729, 400}, Place{"Picture1", 425, 60}})
        EXPECT_EQ(CursorAt(place.x, place.y), arrow) << place.what;
}

TEST_F(PicturesTest, RestingOnATileShowsTheDragHint) {
    ParkPointer();
    for (const PicturePlace& place : kTrayPictures) {
        SCOPED_TRACE(place.file);
        MovePointer(place.left + 30, place.top + 30);
        HWND toolTip = nullptr;
        ASSERT_TRUE(WaitUntil([&] { return (toolTip = ShownToolTip()) != nullptr; }, 5s));
        EXPECT_EQ(ToolTipText(toolTip), kDragHint);
        ParkPointer();
    }
    // Neither the rules picture nor a button has a hint; three times the usual half-second delay
    // is long enough to tell.
    for (POINT point : {POINT{425, 60}, POINT{729, 284}}) {
        MovePointer(point.x, point.y);
        EXPECT_FALSE(WaitUntil([&] { return ShownToolTip() != nullptr; }, 1500ms))
            << point.x << "," << point.y;
    }
}

// The hint of every copy, the ones beneath the top of their stack too, read from the game's tooltip.
TEST_F(PicturesTest, EveryTileAndNothingElseHasTheDragHint) {
    const std::map<HWND, std::wstring> tools = ToolTexts(game->Id());
    for (std::size_t row = 0; row < kStartLayout.size(); ++row) {
        const ExpectedControl& control = kStartLayout[row];
        SCOPED_TRACE(Label(control));
        const auto tool = tools.find(Control(row));
        if (control.index < 0)
            EXPECT_TRUE(tool == tools.end()) << "has a hint";
        else if (tool == tools.end())
            ADD_FAILURE() << "has no hint";
        else
            EXPECT_EQ(tool->second, kDragHint);
    }
    EXPECT_EQ(tools.size(), 25u);
}

// Wine answers neither WM_GETICON nor GetIconInfo for another process's window or icon, so the small
// icon is looked for where the caption shows it.
TEST_F(PicturesTest, CaptionShowsTheSmallRulerIcon) {
    const IconImage icon = DecodeIconImage(ReadAsset("lumavik.ico"), 782);
    ASSERT_EQ(icon.colours.width, 16);
    RECT window;
    GetWindowRect(form, &window);
    POINT client = ScreenPoint(0, 0);
    // The left end of the caption, as far as the screen shows it.
    const RECT caption{std::max(0L, window.left), std::max(0L, window.top), client.x + 48, client.y};
    const Capture capture = CaptureScreen(caption);
    auto shownAt = [&](int left, int top) {
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) {
                const std::size_t i = static_cast<std::size_t>(y) * 16 + x;
                if (!icon.transparent[i] && capture.At(left + x, top + y) != icon.colours.pixels[i])
                    return false;
            }
        return true;
    };
    bool found = false;
    for (int top = 0; top + 16 <= capture.height && !found; ++top)
        for (int left = 0; left + 16 <= capture.width && !found; ++left) found = shownAt(left, top);
    if (!found) SaveForLooking(capture, L"PicturesTest-caption.bmp");
    EXPECT_TRUE(found) << "the caption does not show the 16 x 16 icon";
}

// The same loads as the game's own, from its file: the pictures behind the cursor and icons it shows.
class PicturesFromTheExe : public testing::Test {
  protected:
    void SetUp() override {
        module_ = LoadLibraryExW(WindowsPath(GameExe()).c_str(), nullptr,
                                 LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
        ASSERT_NE(module_, nullptr) << GetLastError();
    }
    void TearDown() override {
        if (module_ != nullptr) FreeLibrary(module_);
    }

    HANDLE Load(int id, UINT type, int size) const {
        return LoadImageW(module_, MAKEINTRESOURCEW(id), type, size, size, 0);
    }

    HMODULE module_ = nullptr;
};

TEST_F(PicturesFromTheExe, TileCursorIsTheCursorFilesHandAndHotSpot) {
    const CursorImage expected = DecodeCursor(ReadAsset("tile.cur"));
    auto cursor = static_cast<HCURSOR>(Load(120, IMAGE_CURSOR, 0));
    ASSERT_NE(cursor, nullptr) << GetLastError();
    ICONINFO info{};
    ASSERT_TRUE(GetIconInfo(cursor, &info));
    EXPECT_FALSE(info.fIcon);
    EXPECT_EQ(info.xHotspot, 5u);
    EXPECT_EQ(info.yHotspot, 0u);
    EXPECT_EQ(info.hbmColor, nullptr);
    BITMAP mask{};
    GetObjectW(info.hbmMask, sizeof mask, &mask);
    ASSERT_EQ(mask.bmWidth, 32);
    ASSERT_EQ(mask.bmHeight, 64);  // a monochrome cursor: the AND mask above the XOR mask

    struct {
        BITMAPINFOHEADER header;
        RGBQUAD colours[2];
    } format{.header = {.biSize = sizeof(BITMAPINFOHEADER),
                        .biWidth = 32,
                        .biHeight = -64,
                        .biPlanes = 1,
                        .biBitCount = 1,
                        .biCompression = BI_RGB}};
    Bytes bits(64 * 4);
    HDC screen = GetDC(nullptr);
    EXPECT_EQ(GetDIBits(screen, info.hbmMask, 0, 64, bits.data(), reinterpret_cast<BITMAPINFO*>(&format),
                        DIB_RGB_COLORS),
              64);
    ReleaseDC(nullptr, screen);
    EXPECT_EQ(Bytes(bits.begin(), bits.begin() + 128), expected.andMask);
    EXPECT_EQ(Bytes(bits.begin() + 128, bits.end()), expected.xorMask);
    DeleteObject(info.hbmMask);
    DestroyCursor(cursor);
}

TEST_F(PicturesFromTheExe, IconGroupGivesTheRulerAtBothSizes) {
    const Bytes ico = ReadAsset("lumavik.ico");
    struct Case {
        int size;
        std::size_t offsetInIco;
    };
    for (const Case& c : {Case{32, 38}, Case{16, 782}}) {
        SCOPED_TRACE(c.size);
        auto icon = static_cast<HICON>(Load(1, IMAGE_ICON, c.size));
        ASSERT_NE(icon, nullptr) << GetLastError();
        const IconImage expected = DecodeIconImage(ico, c.offsetInIco);
        ASSERT_EQ(expected.colours.width, c.size);
        // Two backgrounds tell a transparent pixel from one of the background's colour.
        for (COLORREF background : {RGB(255, 0, 255), RGB(0, 128, 0)}) {
            SCOPED_TRACE(testing::Message() << "over " << std::hex << background);
            ExpectPictureAt(DrawIcon(icon, c.size, background), expected.Over(background), 0, 0);
        }
        DestroyIcon(icon);
    }
}

}  // namespace
}  // namespace e2e
