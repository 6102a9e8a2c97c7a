// UYearAwardManager: year-end bonus tax, and the blind zone a taxable bonus may fall in.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "rules/ULaw2011.h"
#include "rules/UYearAwardInfo.h"

// The bonus is looked up by its monthly average (taxable bonus / 12) in the wage table, and the
// quick deduction is taken once from the tax on the whole bonus (国税发〔2005〕9号).
inline constexpr std::array<int32_t, 7> AwardAverageBounds = LowerBounds(Wage2011);
inline constexpr int32_t AwardStartPointChina = WageDeduction2011;
inline constexpr int32_t AwardStartPointForeign = ForeignWageDeduction2011;

inline constexpr std::array<TBlindZone, 6> BlindZones = BonusBlindZones(Wage2011);
static_assert(BlindZones[0].Lower == 18000 && BlindZones[0].Upper == 19283.33);
static_assert(BlindZones[1].Lower == 54000 && BlindZones[1].Upper == 60187.5);
static_assert(BlindZones[2].Lower == 108000 && BlindZones[2].Upper == 114600);
static_assert(BlindZones[3].Lower == 420000 && BlindZones[3].Upper == 447500);
static_assert(BlindZones[4].Lower == 660000 && BlindZones[4].Upper == 706538.46);
static_assert(BlindZones[5].Lower == 960000 && BlindZones[5].Upper == 1120000);

// Callers pass amounts rounded to cents and none of them negative.
class TYearAwardManager
{
public:
    TYearAwardInfo Calc(bool isForeign, double yearAward, double income, double golds) const;
    // The bracket whose lower bound lies strictly below the value; -1 for a value <= 0.
    int FindLevel(std::span<const int32_t> bounds, double value) const;
    // The text of the blind zone holding the taxable bonus, or the empty text.
    std::string GetBlindZone(bool isForeign, double yearAward, double income, double golds) const;
    // The blind zones as bonuses paid: the taxable bonus's zones moved up by what the month's
    // salary after contributions falls short of the start point, and so is what is left at Lower.
    std::array<TBlindZone, BlindZones.size()> GetBonusBlindZones(bool isForeign, double income, double golds) const;
};
