// The user texts that state a rule's amount or end date state the one the rules apply.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/UMessages.h"
#include "rules/ULaw2018.h"
#include "rules/USettlement2019Manager.h"

namespace {

// 20271231 -> "2027年12月31日".
std::string ChineseDate(int32_t date)
{
    // The year comes from date / 10000, the month from date / 100 % 100 and the day from date %
    // 100. std::to_string writes no leading zeros, so 20270105 gives "2027年1月5日".
    return std::to_string(date / 10000) + "年" + std::to_string(date / 100 % 100) + "月" + std::to_string(date % 100) +
           "日";
}

// Writes the integer with no grouping or decimals, then the 元 suffix.
std::string Yuan(int32_t amount) { return std::to_string(amount) + "元"; }

// Each note must contain the same last day that its rule's To field holds. Changing one without
// the other fails here.
TEST(RuleTexts, NotesStateTheLastDayOfEachRelief)
{
    EXPECT_NE(std::string(BonusRuleNote).find(ChineseDate(SeparateBonusRule.To)), std::string::npos);
    EXPECT_NE(std::string(NoFilingRuleNote).find(ChineseDate(NoFilingRule.To)), std::string::npos);
    EXPECT_NE(std::string(HalvingRuleNote).find(ChineseDate(HalvingRule.To)), std::string::npos);
    EXPECT_NE(std::string(EquityRuleNote).find(ChineseDate(EquityIncentiveRule.To)), std::string::npos);
}

TEST(RuleTexts, MessagesStateTheLimits)
{
    // The caps are int32_t, so the text must show them as whole yuan with no decimals.
    EXPECT_NE(std::string(MsgContEduCap).find(Yuan(ContEduCap)), std::string::npos);
    EXPECT_NE(std::string(MsgHousingCap).find(Yuan(HousingCap)), std::string::npos);
    // Limits that can change by year are checked for every tax year from FirstTaxYear to
    // LastTaxYear inclusive.
    for (int year = FirstTaxYear; year <= LastTaxYear; ++year) {
        // The income limit is shown in units of ten thousand. It is cast to int and divided with
        // integer division, so the text carries only the whole ten-thousands.
        EXPECT_NE(std::string(FilingTexts[FilingSmallIncome])
                      .find(std::to_string(static_cast<int>(AmountIn(NoFilingIncomeLimit, year)) / 10000) + "万元"),
                  std::string::npos);
        EXPECT_NE(std::string(FilingTexts[FilingSmallBalance])
                      .find(Yuan(static_cast<int32_t>(AmountIn(NoFilingTaxLimit, year)))),
                  std::string::npos);
    }
    // Only the pension cap of LastTaxYear is checked.
    EXPECT_NE(
        std::string(MsgPensionContributionCap).find(Yuan(static_cast<int32_t>(AmountIn(PensionCap, LastTaxYear)))),
        std::string::npos);
    // The whole message must match exactly, with both years taken from the same constants as the
    // loop above.
    EXPECT_EQ(MsgTaxYearRange,
              "纳税年度须在" + std::to_string(FirstTaxYear) + "至" + std::to_string(LastTaxYear) + "之间。");
}

} // namespace
