/*
 * Names the icon glyphs the interface draws and turns one into text that QPainter can show. The
 * constants are inline constexpr, so the header can be included in many places without duplicate
 * definitions. The values lie in Unicode's private use area, where ordinary fonts have no agreed
 * shape, so the string from glyph() has to be painted with the icon font set, as the card and
 * comparison painters do with iconFont().
 */
#pragma once

#include <QString>

// Code points of the bundled icon font (Material Icons).
namespace corvalen::icons {

inline constexpr char16_t flame = 0xef55; // local_fire_department
inline constexpr char16_t folderOpen = 0xe2c8;
inline constexpr char16_t folder = 0xe2c7;
inline constexpr char16_t save = 0xe161;
inline constexpr char16_t add = 0xe145;
inline constexpr char16_t addCircle = 0xe147;
inline constexpr char16_t wand = 0xe663; // auto_fix_high
inline constexpr char16_t moreVert = 0xe5d4;
inline constexpr char16_t search = 0xe8b6;
inline constexpr char16_t close = 0xe5cd;
inline constexpr char16_t restaurantMenu = 0xe561;
inline constexpr char16_t edit = 0xe3c9;
inline constexpr char16_t copy = 0xe14d;
inline constexpr char16_t deleteBin = 0xe872;
inline constexpr char16_t timer = 0xe425;
inline constexpr char16_t timerOff = 0xe426;
inline constexpr char16_t play = 0xe037;
inline constexpr char16_t stop = 0xe047;
inline constexpr char16_t thermostat = 0xf076;
inline constexpr char16_t touchApp = 0xe913;
inline constexpr char16_t history = 0xe889;
inline constexpr char16_t download = 0xf090;
inline constexpr char16_t upload = 0xf09b;
inline constexpr char16_t checkCircle = 0xe86c;
inline constexpr char16_t coffee = 0xefef;
inline constexpr char16_t info = 0xe88e;
inline constexpr char16_t archive = 0xe149;
inline constexpr char16_t sweep = 0xf0ff; // cleaning_services
inline constexpr char16_t restore = 0xe8b3;
// Same code point as save, so both names draw the same glyph.
inline constexpr char16_t floppy = 0xe161;
inline constexpr char16_t arrowBack = 0xe5c4;
inline constexpr char16_t arrowForward = 0xe5c8;
inline constexpr char16_t check = 0xe5ca;
inline constexpr char16_t remove = 0xe15b;
inline constexpr char16_t infinity = 0xeb3d; // all_inclusive
inline constexpr char16_t dragIndicator = 0xe945;
inline constexpr char16_t sort = 0xe164;
inline constexpr char16_t sortByAlpha = 0xe053;
inline constexpr char16_t chevronRight = 0xe5cc;
inline constexpr char16_t expandMore = 0xe5cf;
inline constexpr char16_t undo = 0xe166;
inline constexpr char16_t redo = 0xe15a;
inline constexpr char16_t usb = 0xe1e0;
inline constexpr char16_t schedule = 0xe8b5;

// A char16_t holds one UTF-16 unit, which is enough because every code point above is below
// 0x10000; a larger one would need a surrogate pair.
inline QString glyph(char16_t codePoint) {
    return QString(QChar(codePoint));
}

} // namespace corvalen::icons
