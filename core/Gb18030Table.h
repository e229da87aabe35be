#pragma once

// GB18030's codes that stand for a character of the Basic Multilingual Plane, taken once from
// ICU's decoder (tools/Gb18030Table.cpp): Windows and Linux decode from the same table.

// Two-byte codes: lead 0x81–0xFE, trail 0x40–0x7E or 0x80–0xFE, each lead's 190 trails in a row.
constexpr int kGb18030TwoByteTrails = 190;
constexpr int kGb18030TwoByteCount = 126 * kGb18030TwoByteTrails;
extern const char16_t kGb18030TwoByte[];

// Four-byte codes 0x81308130–0x8431A439, numbered from 0, as runs that begin at `index` with the
// character `first` and count up one by one until the next run.
constexpr int kGb18030FourByteBmpCount = 39420;
struct Gb18030Run
{
    int index;
    char16_t first;
};
extern const Gb18030Run kGb18030FourByteRuns[];
extern const int kGb18030FourByteRunCount;
