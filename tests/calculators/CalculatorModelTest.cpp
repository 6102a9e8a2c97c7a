// The calculator model: how inputs are read, what a reverse run leaves in the edits, and the
// descriptions every front end relies on.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "calculators/UCalculators.h"
#include "calculators/USalaryCalculator.h"

namespace {

TCalcResult RunOnce(const TCalculator& calculator, std::size_t entry, const std::vector<std::string_view>& texts)
{
    TCalcResult result;
    calculator.Run(entry, texts, result);
    return result;
}

TEST(CalculatorModel, FlagTakesWordsAndThePagesCaptions)
{
    const std::pair<const char*, std::optional<bool>> cases[] = {
        {"", false},   {" 0 ", false}, {"否", false},      {"国内人士", false}, {"1", true},
        {"yes", true}, {"是", true},   {"外籍人士", true}, {"2", std::nullopt}, {"外籍", std::nullopt}};
    for (const auto& [text, expected] : cases) EXPECT_EQ(ReadFlagText(text, "国内人士", "外籍人士"), expected) << text;
}

TEST(CalculatorModel, RefusalNamesTheFirstFaultyInputAndKeepsWhatWasReadBefore)
{
    const TCalcResult result = RunOnce(SalaryCalculator(), Salary::Forward, {"1.005", "abc", "0", "", ""});
    EXPECT_TRUE(result.Refused());
    EXPECT_EQ(result.Message, "数据无效，请重新输入。");
    EXPECT_EQ(result.MessageAt, Salary::Golds);
    EXPECT_TRUE(result.Values.empty());
    // The income read before the fault is written back rounded, as the page shows it.
    ASSERT_TRUE(result.WriteBack[Salary::Income]);
    EXPECT_DOUBLE_EQ(*result.WriteBack[Salary::Income], 1.01);
    EXPECT_FALSE(result.WriteBack[Salary::Golds]);
}

TEST(CalculatorModel, ReverseRunWritesTheIncomeFoundAndFocusesItsOwnAmount)
{
    const TCalcResult result = RunOnce(SalaryCalculator(), Salary::FromTax, {"", "1000", "0", "545", ""});
    ASSERT_FALSE(result.Refused()) << result.Message;
    EXPECT_EQ(result.Value(Salary::Income2), "10000.00");
    ASSERT_TRUE(result.WriteBack[Salary::Income]);
    EXPECT_DOUBLE_EQ(*result.WriteBack[Salary::Income], 10000);
    EXPECT_EQ(result.FocusAt, Salary::Tax);
    // The same run reused: a refusal leaves no figures of the run before.
    TCalcResult reused = result;
    SalaryCalculator().Run(Salary::FromTax, std::vector<std::string_view>{"", "", "", "1e308", ""}, reused);
    EXPECT_EQ(reused.Message, "应纳税额数据无效，请重新输入。");
    EXPECT_EQ(reused.MessageAt, Salary::Tax);
    EXPECT_FALSE(reused.SelectOnStop);
    EXPECT_TRUE(reused.Values.empty());
}

TEST(CalculatorModel, DescriptionsAreWhatTheFrontEndsNeed)
{
    std::set<std::string> names;
    for (const TCalculator* calculator : Calculators()) {
        const std::string name = calculator->Name;
        EXPECT_TRUE(names.insert(name).second) << "two calculators named " << name;
        EXPECT_NE(calculator->Run, nullptr) << name;
        ASSERT_FALSE(calculator->Entries.empty()) << name;
        std::set<std::string> keys;
        for (const TCalcInput& input : calculator->Inputs)
            EXPECT_TRUE(keys.insert(input.Key).second) << name << ": input " << input.Key << " twice";
        std::set<std::string> starts;
        for (const TCalcEntry& entry : calculator->Entries) {
            ASSERT_FALSE(entry.Reads.empty()) << name;
            for (const std::size_t input : entry.Reads) EXPECT_LT(input, calculator->Inputs.size()) << name;
            // The starting amount chooses the entry: two entries cannot start from one input.
            EXPECT_TRUE(starts.insert(calculator->Inputs[entry.Reads.front()].Key).second) << name;
        }
        std::set<std::string> outputs;
        for (const TCalcOutput& output : calculator->Outputs)
            EXPECT_TRUE(outputs.insert(output.Key).second) << name << ": result " << output.Key << " twice";
        // An input's other names must not name another input of the same calculator.
        for (const TCalcInput& input : calculator->Inputs)
            for (const TCalcInput& other : calculator->Inputs)
                if (&input != &other) {
                    EXPECT_FALSE(other.Names(input.Key)) << name << ": " << input.Key;
                    EXPECT_FALSE(other.Names(input.Caption)) << name << ": " << input.Caption;
                }
    }
}

} // namespace
