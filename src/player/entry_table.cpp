// The entry codes. A passage code is the area left followed by the area entered; 88153 and
// 88315 are the bonus teleports, 9990 the new game and 999x the continues at the save points.
#include "player/entry_table.h"

#include <algorithm>
#include <iterator>

#include "state/names.h"

namespace kelso {
namespace {

// The area column is needed because the digits alone can be split two ways: 112 could be 1 to 12
// or 11 to 2, and its area 12 settles it as the passage from 1 to 12, while 121 with area 1 is the
// way back. Codes must stay unique, since the lookup stops at the first match. Only 121 and 9990
// name an extra object; the other rows leave `extra` null.
const EntryRow kEntries[] = {
    {12, 2, {72, 0.71f, 22.6f}},
    {21, 1, {285, 0.71f, 173.2f}},
    {32, 2, {609.27f, 0.71f, 279.8f}},
    {23, 3, {88.4f, 0.71f, 124.8f}},
    {34, 4, {72, 0.71f, 36.3f}},
    {43, 3, {359.4f, 0.71f, 61.36f}},
    {45, 5, {75.2f, 0.71f, 26.5f}},
    {54, 4, {38.8f, 0.71f, 274.1f}},
    {46, 6, {283.02f, 0.71f, 37.5f}},
    {64, 4, {192.1f, 0.71f, 278.4f}},
    {76, 6, {327, 0.71f, 262.9f}},
    {67, 7, {628.8f, 0.71f, 9.2f}},
    {68, 8, {338.75f, 0.71f, 122.5f}},
    {86, 6, {34.66f, 0.71f, 215.09f}},
    {89, 9, {338, 0.71f, 116.5f}},
    {98, 8, {12.5f, 0.71f, 130.4f}},
    {83, 3, {278.1f, 0.71f, 132.7f}},
    {38, 8, {28, 0.71f, 23.6f}},
    {910, 10, {75.07f, 0.71f, 13.04f}},
    {109, 9, {276.4f, 0.71f, 178.8f}},
    {411, 11, {24.57f, 0.71f, 19.76f}},
    {114, 4, {356.9f, 0.71f, 226.22f}},
    {112, 12, {125.47f, 0.71f, 19.32f}},
    {121, 1, {23.77f, 24.18f, 319.82f}, names::kSdoor, {133.92f, 2.02f, -10.6f}},
    {813, 13, {75.1f, 0.3f, 18.4f}},
    {138, 8, {224.4f, 0.71f, 25.8f}},
    {914, 14, {276.45f, 0.71f, 16.1f}},
    {149, 9, {25.51f, 0.71f, 189.3f}},
    {1415, 15, {115.8f, 0.71f, 21.9f}},
    {88153, 3, {345.06f, 0.71f, 66.85f}},
    {88315, 15, {289.02f, 0.71f, 36.67f}},
    {1516, 16, {175.73f, 0.71f, 19.15f}},
    {1615, 15, {74.95f, 28.01f, 175.89f}},
    {1617, 17, {57.1f, 0.3f, 390.52f}},
    {9990, 1, {72, 0.71f, 22.6f}, names::kLockInPref, {149.04f, -1.46f, 226.7f}},
    {9991, 1, {87.45f, 0.7f, 231.07f}},
    {9992, 2, {388.87f, 34.5f, 289.46f}},
    {9993, 3, {232.73f, 0.2f, 130.34f}},
    {9996, 6, {187.75f, 0.2f, 231.24f}},
    {9998, 8, {212.02f, 0.2f, 34.21f}},
    {9999, 9, {228.05f, 0.2f, 186.68f}},
    {9915, 15, {244.01f, 23.81f, 126.61f}},
};

}  // namespace

// The span views the static table in its written order, so it stays valid for the whole run and
// owns nothing.
std::span<const EntryRow> entryRows() {
  return kEntries;
}

// Scans the table from the top and returns a pointer into it, which callers may keep but not free.
// For example, 9915 gives the row of area 15, while 444 matches no row and gives null, so test the
// result before reading it.
const EntryRow* entryRow(int code) {
  auto it = std::find_if(std::begin(kEntries), std::end(kEntries), [code](const EntryRow& e) { return e.code == code; });
  return it == std::end(kEntries) ? nullptr : &*it;
}

}  // namespace kelso
