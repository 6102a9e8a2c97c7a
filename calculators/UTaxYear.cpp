// UTaxYear: the tax year input and its default by the clock.
#include "calculators/UTaxYear.h"

#include <algorithm>
#include <string>

#include "core/UMessages.h"
#include "core/UToday.h"
#include "core/UTranslation.h"
#include "rules/ULaw2018.h"

namespace {

// The list's texts, made once from the law's range of years.
const std::vector<const char*>& YearItems()
{
    // The strings are static so that the pointers in items, built next from them, stay valid for
    // the program's life. texts is initialised first because it is declared first in the function.
    static const std::vector<std::string> texts = [] {
        std::vector<std::string> years;
        for (int year = FirstTaxYear; year <= LastTaxYear; ++year) years.push_back(std::to_string(year));
        return years;
    }();
    static const std::vector<const char*> items = [] {
        std::vector<const char*> pointers;
        for (const std::string& text : texts) pointers.push_back(text.c_str());
        return pointers;
    }();
    return items;
}

std::size_t ItemOf(int year)
{
    // Clamps the year into the list and turns it into an index from 0: a year before FirstTaxYear
    // gives 0, and one after LastTaxYear gives the last index.
    return static_cast<std::size_t>(std::clamp(year, FirstTaxYear, LastTaxYear) - FirstTaxYear);
}

} // namespace

std::size_t ThisTaxYearItem() { return ItemOf(static_cast<int>(TodayDate().year())); }

std::size_t YearBeforeTaxYearItem() { return ItemOf(static_cast<int>(TodayDate().year()) - 1); }

bool IsTaxYearInput(const TCalcInput& input)
{
    // An input counts as a tax year input by its default function, so only inputs made by
    // TaxYearInput are recognised.
    return input.DefaultItem == &ThisTaxYearItem || input.DefaultItem == &YearBeforeTaxYearItem;
}

TCalcInput TaxYearInput(TDefaultYear opensOn)
{
    // Only the help text and the default function change with opensOn; the key, the items and the
    // refusal message are the same for both.
    const bool yearBefore = opensOn == TDefaultYear::YearBefore;
    return {.Key = "year",
            .Caption = QS_TR_NOOP("UTaxYear", "纳税年度"),
            .Help = yearBefore ? QS_TR_NOOP("UTaxYear", "按该年度的扣除标准和政策计算，空为上一年度（按系统日期）")
                               : QS_TR_NOOP("UTaxYear", "按该年度的扣除标准和政策计算，空为本年度（按系统日期）"),
            .Kind = TInputKind::Choice,
            .Aliases = {"tax_year", QS_TR_NOOP("UTaxYear", "税款所属年度"), QS_TR_NOOP("UTaxYear", "年度")},
            .Items = YearItems(),
            .DefaultItem = yearBefore ? &YearBeforeTaxYearItem : &ThisTaxYearItem,
            .NotListedMessage = MsgTaxYearRange};
}

std::string BasicModeRefusal(TBasicDeductionMode mode, const std::string& caption, int year, int joinMonth)
{
    const TDatedRule* rule = mode == TBasicDeductionMode::FirstJob   ? &FirstJobBasicRule
                             : mode == TBasicDeductionMode::FullYear ? &FullYearBasicRule
                                                                     : nullptr;
    if (!rule) return "";
    // From holds a date as digits, read here as year and month: 20200701 gives 2020 and 7.
    const int fromYear = rule->From / 10000;
    const int fromMonth = rule->From / 100 % 100;
    // There is no refusal when the year is after the rule's first year, or is that year with a
    // join month at or after the rule's month. For a rule from 2020-07, year 2020 with month 6 is
    // refused and month 7 is accepted.
    if (year > fromYear || (year == fromYear && joinMonth >= fromMonth)) return "";
    // "2021年度起适用，", or "2020年7月起适用，" for a rule from within a year.
    const std::string from = fromMonth == 1 ? std::to_string(fromYear) + Tr(MsgNotInYearUntil)
                                            : std::to_string(fromYear) + QS_TR("UTaxYear", "年") +
                                                  std::to_string(fromMonth) + QS_TR("UTaxYear", "月起适用，");
    return std::string(MsgNotInYearBefore) + Tr(caption) + Tr(MsgNotInYearFrom) + from + std::to_string(year) +
           Tr(MsgNotInYearAfter);
}
