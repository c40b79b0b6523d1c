/*
 * The program's version, as four numbers and as display text.
 */
#pragma once

#define LUMAVIK_VERSION_NUMBERS 1, 0, 0, 0
#define LUMAVIK_VERSION_TEXT "1.00"
