// UCalcSteps: the working (计算过程) of a run as lines of Chinese and figures. A line is a formula
// "名称 = 算式 = 结果", a fact "名称 数值", or the rate and quick deduction a legal table gives,
// each with an optional note in full-width brackets. The figures are the texts the run shows, so a
// reader can redo every line with what the page displays.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "calculators/UCalculator.h"
#include "core/UNumberText.h"
#include "core/UTranslation.h"
#include "rules/UTaxTable.h"

// The operators of a formula, with the blanks around them.
inline constexpr std::string_view Plus = " + ";
inline constexpr std::string_view Minus = " − ";
inline constexpr std::string_view Times = " × ";
inline constexpr std::string_view DividedBy = " ÷ ";

// The terms with the operator between them: Join(Minus, {"10000.00", "1000.00"}) is
// "10000.00 − 1000.00".
std::string Join(std::string_view op, std::initializer_list<std::string_view> terms);
// A sum or difference inside a product: "(545.00 + 555.00)".
std::string Group(std::string_view term);

// A level of a table as the law words it, by the upper bounds of its levels: "不超过1500元的部分",
// "超过4500至9000元的部分", "超过80000元的部分".
std::string LevelWords(std::span<const int32_t> bounds, int level);

// A fee rule as the law words it: "每次收入不超过4000元的，减除800元", "每次收入4000元以上的，减除20%".
std::string FixedFeeWords(const TFeeRule& rule, std::string_view subject = QS_TR_NOOP("UCalcSteps", "每次收入"));
std::string RatioFeeWords(const TFeeRule& rule, std::string_view subject = QS_TR_NOOP("UCalcSteps", "每次收入"));

class TCalcSteps
{
public:
    // Lines go after those the result holds, or, with `before`, ahead of them in the order
    // written: a reverse run tells how it found the amount before the forward run's lines.
    TCalcSteps(const TCalculator& calculator, TCalcResult& result, bool before = false);

    // The text the run shows for an output.
    const std::string& operator[](std::size_t output) const { return Result.Values[output]; }

    // "应纳税所得额 = 10000.00 − 1000.00 − 3500.00 = 5500.00": under an output's caption with its
    // shown text, or under a name of the step's own with its figure.
    void Formula(std::size_t output, std::string_view expression, std::string_view note = {});
    void Formula(std::string_view name, std::string_view expression, std::string_view value,
                 std::string_view note = {});
    // "应纳税所得额 0.00（…）": an output as shown, or a figure of the step's own.
    void Fact(std::size_t output, std::string_view note = {});
    void Fact(std::string_view name, std::string_view value, std::string_view note = {});
    // "适用税率 20%，速算扣除数 555.00（应纳税所得额超过4500至9000元的部分）": the rate and quick
    // deduction of the table's level, under the captions of two outputs or under two names; a
    // table of one level has no note. `subject` is what the table's bounds measure.
    template <std::size_t Levels>
    void Level(const TBracketTable<Levels>& table, int level, std::string_view subject, std::size_t rate,
               std::size_t deduct)
    {
        Level(table, level, subject, Caption(rate), Caption(deduct));
    }
    template <std::size_t Levels>
    void Level(const TBracketTable<Levels>& table, int level, std::string_view subject,
               std::string_view rateName = QS_TR_NOOP("UCalcSteps", "适用税率"),
               std::string_view deductName = QS_TR_NOOP("UCalcSteps", "速算扣除数"))
    {
        LevelLine(std::span<const int32_t>(table.Bounds), level, subject, rateName, FormatRate(table.Rates[level]),
                  deductName, FormatMoney(table.Deducts[level]));
    }
    // The same with the note by other bounds derived from the table (the tax on each bound, what
    // each bound leaves after tax), as a reverse calculation finds its level.
    template <std::size_t Levels>
    void Level(const TBracketTable<Levels>& table, int level, std::span<const int32_t> bounds, std::string_view subject,
               std::size_t rate, std::size_t deduct)
    {
        LevelLine(bounds, level, subject, Caption(rate), FormatRate(table.Rates[level]), Caption(deduct),
                  FormatMoney(table.Deducts[level]));
    }
    // A line as it is.
    void Line(std::string text);

    const char* Caption(std::size_t output) const { return Calculator.Outputs[output].Caption; }

    // A bonus taxed whole at the level of its twelfth, near one of the table's blind zones (within
    // the zone's width below or above it): the zone's bounds; inside it, what a bonus of the zone's
    // lower bound would leave and how much more that is than `amount` less `tax` leaves.
    template <std::size_t Levels, std::size_t Zones>
    void BlindZone(const TBracketTable<Levels>& monthly, const std::array<TBlindZone, Zones>& zones,
                   std::string_view name, double amount, double tax)
    {
        for (std::size_t k = 0; k < Zones; ++k) {
            const TBlindZone& zone = zones[k];
            const double width = zone.Upper - zone.Lower;
            if (amount < zone.Lower - width || amount > zone.Upper + width) continue;
            const double taxAtLower = RoundMoney(zone.Lower * monthly.Rates[k] - monthly.Deducts[k]);
            BlindZoneLines(FormatBlindZone(zone), zone, name, amount, tax, FormatRate(monthly.Rates[k]),
                           FormatMoney(monthly.Deducts[k]), taxAtLower);
            return;
        }
    }

private:
    void BlindZoneLines(const std::string& bounds, const TBlindZone& zone, std::string_view name, double amount,
                        double tax, const std::string& rate, const std::string& deduct, double taxAtLower);
    void LevelLine(std::span<const int32_t> bounds, int level, std::string_view subject, std::string_view rateName,
                   const std::string& rate, std::string_view deductName, const std::string& deduct);

    const TCalculator& Calculator;
    TCalcResult& Result;
    std::size_t At;
};
