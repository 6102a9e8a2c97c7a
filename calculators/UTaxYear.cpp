// UTaxYear: the tax year input and its default by the clock.
#include "calculators/UTaxYear.h"

#include <algorithm>
#include <string>

#include "core/UToday.h"
#include "rules/ULaw2018.h"

namespace {

// The list's texts, made once from the law's range of years.
const std::vector<const char*>& YearItems()
{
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
    return static_cast<std::size_t>(std::clamp(year, FirstTaxYear, LastTaxYear) - FirstTaxYear);
}

} // namespace

std::size_t ThisTaxYearItem() { return ItemOf(static_cast<int>(TodayDate().year())); }

std::size_t YearBeforeTaxYearItem() { return ItemOf(static_cast<int>(TodayDate().year()) - 1); }

bool IsTaxYearInput(const TCalcInput& input)
{
    return input.DefaultItem == &ThisTaxYearItem || input.DefaultItem == &YearBeforeTaxYearItem;
}

TCalcInput TaxYearInput(TDefaultYear opensOn)
{
    const bool yearBefore = opensOn == TDefaultYear::YearBefore;
    return {.Key = "year",
            .Caption = "纳税年度",
            .Help = yearBefore ? "按该年度的扣除标准和政策计算，空为上一年度（按系统日期）"
                               : "按该年度的扣除标准和政策计算，空为本年度（按系统日期）",
            .Kind = TInputKind::Choice,
            .Aliases = {"tax_year", "税款所属年度", "年度"},
            .Items = YearItems(),
            .DefaultItem = yearBefore ? &YearBeforeTaxYearItem : &ThisTaxYearItem,
            .NotListedMessage = MsgTaxYearRange};
}
