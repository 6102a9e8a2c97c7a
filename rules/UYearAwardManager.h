// UYearAwardManager: year-end bonus tax, and the blind zone a taxable bonus may fall in.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "rules/UYearAwardInfo.h"

// The bonus bracket table, looked up by the monthly average (taxable bonus / 12). A bracket runs
// from its lower bound (exclusive) to the next bracket's bound (inclusive); bracket 6 has no
// upper bound. The quick deduction is taken once from the tax on the whole bonus.
constexpr std::array<double, 7> AwardRates = {0.03, 0.10, 0.20, 0.25, 0.30, 0.35, 0.45};
constexpr std::array<int32_t, 7> AwardDeducts = {0, 105, 555, 1005, 2755, 5505, 13505};
constexpr std::array<int32_t, 7> AwardAverageBounds = {0, 1500, 4500, 9000, 35000, 55000, 80000};
constexpr int32_t AwardStartPointChina = 3500;
constexpr int32_t AwardStartPointForeign = 4800;

// A blind zone: taxable bonuses above Lower (12 times a bracket bound) up to and including Upper,
// where a larger bonus leaves less after tax than a bonus of exactly Lower.
struct TBlindZone
{
    double Lower = 0;
    double Upper = 0;
    const char* Text = "";
};

constexpr std::array<TBlindZone, 6> BlindZones = {{
    {18000, 19283.33, "(18000,19283.33]"},
    {54000, 60187.5, "(54000,60187.50]"},
    {108000, 114600, "(108000,114600]"},
    {420000, 447500, "(420000,447500]"},
    {660000, 706538.46, "(660000,706538.46]"},
    {960000, 1120000, "(960000,1120000]"},
}};

// Callers pass amounts rounded to cents and none of them negative.
class TYearAwardManager
{
public:
    TYearAwardInfo Calc(bool isForeign, double yearAward, double income, double golds) const;
    // The bracket whose lower bound lies strictly below the value; -1 for a value <= 0.
    int FindLevel(std::span<const int32_t> bounds, double value) const;
    // The text of the blind zone holding the taxable bonus, or the empty text.
    std::string GetBlindZone(bool isForeign, double yearAward, double income, double golds) const;
};
