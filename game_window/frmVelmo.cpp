// frmVelmo as stored: the window's settings, then its controls in creation order, which is also
// their stacking order (first row on top); then the handlers in the order of the table.
#include "frmVelmo.h"

#include "BoardGeometry.h"
#include "BoardGrid.h"
#include "RestoreTiles.h"
#include "TileDrag.h"
#include "User32.h"
#include "app/resource.h"
#include "runtime/Form.h"
#include "runtime/Program.h"

using runtime::ControlDescription;
using runtime::ControlKind;
using runtime::Form;
using runtime::Integer;
using runtime::MouseEvent;

namespace lumavik {
namespace {

// kControls below names these handlers before their bodies appear, so they are declared here
// first.
void Form_Load(Form& me);
void Command2_Click(Form& me);
void Command1_Click(Form& me);
void Pic1_MouseDown(Form& me, Integer index, const MouseEvent& event);
void Pic2_MouseDown(Form& me, Integer index, const MouseEvent& event);
void Pic3_MouseDown(Form& me, Integer index, const MouseEvent& event);
void Pic4_MouseDown(Form& me, Integer index, const MouseEvent& event);
void Pic5_MouseDown(Form& me, Integer index, const MouseEvent& event);

// What every row has: its kind, name, place, size and tab order.
constexpr ControlDescription Placed(ControlKind kind, std::string_view name, int left, int top, int width,
                                    int height, int tabIndex) {
    // Fields not named here keep the ControlDescription defaults: no copy index (kNoIndex), no
    // picture, a single fixed border, the default pointer and no handlers.
    return {.kind = kind,
            .name = name,
            .left = left,
            .top = top,
            .width = width,
            .height = height,
            .tabIndex = tabIndex};
}

// A button row gets its caption and click handler; Form::OnCommand calls onClick when the button
// sends BN_CLICKED.
constexpr ControlDescription CommandButton(std::string_view name, int left, int top, int width, int height,
                                           int tabIndex, std::wstring_view caption,
                                           runtime::FormHandler onClick) {
    ControlDescription row = Placed(ControlKind::CommandButton, name, left, top, width, height, tabIndex);
    row.caption = caption;
    row.onClick = onClick;
    return row;
}

// A picture box row shows a bitmap resource, without a border and with autoSize set.
constexpr ControlDescription PictureBox(std::string_view name, int left, int top, int width, int height,
                                        int tabIndex, int picture) {
    ControlDescription row = Placed(ControlKind::PictureBox, name, left, top, width, height, tabIndex);
    row.picture = picture;
    row.autoSize = true;
    row.borderStyle = runtime::BorderStyle::None;
    return row;
}

// A tile is such a picture box in a control array; all tiles carry the same further settings.
constexpr ControlDescription Tile(std::string_view name, int index, int left, int top, int width, int height,
                                  int tabIndex, int picture, runtime::MouseDownHandler onMouseDown) {
    // The index makes the row a copy of a control array, found later through
    // Form::Array(name)(index).
    ControlDescription row = PictureBox(name, left, top, width, height, tabIndex, picture);
    row.index = index;
    // The tooltip tells the player that the left button drags the tile, matching the button == 1
    // test in DragTile.
    row.toolTipText = L"按下鼠标左键可拖动";
    // Custom pointer, so the cursor resource IDC_TILE is shown over every tile.
    row.mousePointer = runtime::MousePointer::Custom;
    row.mouseIcon = IDC_TILE;
    row.backColor = runtime::kColorWindow;
    row.foreColor = runtime::kColorWindowText;
    row.onMouseDown = onMouseDown;
    return row;
}

// clang-format off
constexpr ControlDescription kControls[] = {
    //            control     copy left             top               width      height     tab
    CommandButton("Command2",      686,             380,              87,        41,        26, L"退 出", Command2_Click),
    CommandButton("Command1",      686,             264,              87,        41,        25, L"恢 复", Command1_Click),
    Tile(         "Pic5",     4,   TrayHome::kLeft, TrayHome::Top(5), kTileSize, kTileSize, 24, IDB_TILE5, Pic5_MouseDown),
    Tile(         "Pic5",     3,   TrayHome::kLeft, TrayHome::Top(5), kTileSize, kTileSize, 23, IDB_TILE5, Pic5_MouseDown),
    Tile(         "Pic5",     2,   TrayHome::kLeft, TrayHome::Top(5), kTileSize, kTileSize, 22, IDB_TILE5, Pic5_MouseDown),
    Tile(         "Pic5",     1,   TrayHome::kLeft, TrayHome::Top(5), kTileSize, kTileSize, 21, IDB_TILE5, Pic5_MouseDown),
    Tile(         "Pic4",     4,   TrayHome::kLeft, TrayHome::Top(4), kTileSize, kTileSize, 20, IDB_TILE4, Pic4_MouseDown),
    Tile(         "Pic4",     3,   TrayHome::kLeft, TrayHome::Top(4), kTileSize, kTileSize, 19, IDB_TILE4, Pic4_MouseDown),
    Tile(         "Pic4",     2,   TrayHome::kLeft, TrayHome::Top(4), kTileSize, kTileSize, 18, IDB_TILE4, Pic4_MouseDown),
    Tile(         "Pic4",     1,   TrayHome::kLeft, TrayHome::Top(4), kTileSize, kTileSize, 17, IDB_TILE4, Pic4_MouseDown),
    Tile(         "Pic3",     4,   TrayHome::kLeft, TrayHome::Top(3), kTileSize, kTileSize, 16, IDB_TILE3, Pic3_MouseDown),
    Tile(         "Pic3",     3,   TrayHome::kLeft, TrayHome::Top(3), kTileSize, kTileSize, 15, IDB_TILE3, Pic3_MouseDown),
    Tile(         "Pic3",     2,   TrayHome::kLeft, TrayHome::Top(3), kTileSize, kTileSize, 14, IDB_TILE3, Pic3_MouseDown),
    Tile(         "Pic3",     1,   TrayHome::kLeft, TrayHome::Top(3), kTileSize, kTileSize, 13, IDB_TILE3, Pic3_MouseDown),
    Tile(         "Pic2",     4,   TrayHome::kLeft, TrayHome::Top(2), kTileSize, kTileSize, 12, IDB_TILE2, Pic2_MouseDown),
    Tile(         "Pic2",     3,   TrayHome::kLeft, TrayHome::Top(2), kTileSize, kTileSize, 11, IDB_TILE2, Pic2_MouseDown),
    Tile(         "Pic2",     2,   TrayHome::kLeft, TrayHome::Top(2), kTileSize, kTileSize, 10, IDB_TILE2, Pic2_MouseDown),
    Tile(         "Pic2",     1,   TrayHome::kLeft, TrayHome::Top(2), kTileSize, kTileSize,  9, IDB_TILE2, Pic2_MouseDown),
    Tile(         "Pic1",     4,   TrayHome::kLeft, TrayHome::Top(1), kTileSize, kTileSize,  8, IDB_TILE1, Pic1_MouseDown),
    Tile(         "Pic1",     3,   TrayHome::kLeft, TrayHome::Top(1), kTileSize, kTileSize,  7, IDB_TILE1, Pic1_MouseDown),
    Tile(         "Pic1",     2,   TrayHome::kLeft, TrayHome::Top(1), kTileSize, kTileSize,  6, IDB_TILE1, Pic1_MouseDown),
    Tile(         "Pic1",     1,   TrayHome::kLeft, TrayHome::Top(1), kTileSize, kTileSize,  5, IDB_TILE1, Pic1_MouseDown),
    Tile(         "Pic5",     0,   TrayHome::kLeft, TrayHome::Top(5), kTileSize, kTileSize,  4, IDB_TILE5, Pic5_MouseDown),
    Tile(         "Pic4",     0,   TrayHome::kLeft, TrayHome::Top(4), kTileSize, kTileSize,  3, IDB_TILE4, Pic4_MouseDown),
    Tile(         "Pic3",     0,   TrayHome::kLeft, TrayHome::Top(3), kTileSize, kTileSize,  2, IDB_TILE3, Pic3_MouseDown),
    Tile(         "Pic2",     0,   TrayHome::kLeft, TrayHome::Top(2), kTileSize, kTileSize,  1, IDB_TILE2, Pic2_MouseDown),
    Tile(         "Pic1",     0,   TrayHome::kLeft, TrayHome::Top(1), kTileSize, kTileSize,  0, IDB_TILE1, Pic1_MouseDown),
    PictureBox(   "Picture1",      150,             10,               550,       100,       27, IDB_RULES),
};
// clang-format on

User32 gUser32;

// With autoRedraw set, Form::Line draws into the form's persistent image, so the grid survives
// repaints. Form::LoadAndShow runs this handler before the window is shown. Vertical lines fall at
// x = 200 + 82·i for i = 0..5, which gives 200 up to 610, and run from y 120 to 530.
void Form_Load(Form& me) {
    DrawBoardGrid(me, BoardGeometry::kOriginX, BoardGeometry::kOriginY);
}

// Ends the program through the runtime; no tile state is kept.
void Command2_Click(Form&) {
    runtime::End();
}

// Puts copies 0 to 4 of every kind back on their stack at left 22, for example Pic3 at top 224.
void Command1_Click(Form& me) {
    RestoreTiles(me);
}

// Each kind's handler passes its own array name, so DragTile finds the pressed copy by the index
// from the event. Worked example: if a tile is let go at (285, 198), the nearest grid point is
// (282, 202). There dx is −3 and dy is 4, so the distance is 5. That is under the radius of 20, so
// the tile moves to (282, 202).
void Pic5_MouseDown(Form& me, Integer index, const MouseEvent& event) {
    DragTile(me, "Pic5", index, event.button, gUser32);
}
void Pic4_MouseDown(Form& me, Integer index, const MouseEvent& event) {
    DragTile(me, "Pic4", index, event.button, gUser32);
}
void Pic3_MouseDown(Form& me, Integer index, const MouseEvent& event) {
    DragTile(me, "Pic3", index, event.button, gUser32);
}
void Pic2_MouseDown(Form& me, Integer index, const MouseEvent& event) {
    DragTile(me, "Pic2", index, event.button, gUser32);
}
void Pic1_MouseDown(Form& me, Integer index, const MouseEvent& event) {
    DragTile(me, "Pic1", index, event.button, gUser32);
}

}  // namespace

// The layout fits the 792×566 client area. The tray runs from x 22 to 104, and its last stack ends
// at 434 + 82 = 516. The board spans 200..610 × 120..530. The rules picture ends at y 110, above
// the board. The buttons end at 686 + 87 = 773. That client size applies only when the window is
// not maximised, and here it opens maximised.
const runtime::FormDescription frmVelmo{
    .name = "frmVelmo",
    .caption = L"Pellorin",
    .backColor = runtime::Rgb(255, 255, 255),
    .windowState = runtime::WindowState::Maximized,
    .scaleMode = runtime::ScaleMode::Pixel,
    .autoRedraw = true,
    .clientWidth = 792,
    .clientHeight = 566,
    .startUpPosition = runtime::StartUpPosition::WindowsDefault,
    .icon = IDI_LUMAVIK,
    .controls = kControls,
    .onLoad = Form_Load,
};

}  // namespace lumavik
