#pragma once

// Icon group: the executable's icon and the window's
#define IDI_LUMAVIK 1

// Icon images of that group, stored raw so that their numbers stay fixed
#define IDI_IMAGE32 30001
#define IDI_IMAGE16 30002

// Tile pictures, one per kind, and the rules picture
#define IDB_TILE1 101
#define IDB_TILE2 102
#define IDB_TILE3 103
#define IDB_TILE4 104
#define IDB_TILE5 105
#define IDB_RULES 110

// Tile cursor
#define IDC_TILE 120

// Version information
#define IDV_VERSION 1
