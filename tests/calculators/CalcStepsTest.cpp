// The working (计算过程) of every calculator: each line can be redone from the figures the page
// shows. A figure under a result's caption is that result as shown, and every "名称 = 算式 = 结果"
// holds when the formula is recomputed, given that a figure with cents may be rounded from more.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <iterator>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "calculators/UCalcSteps.h"
#include "calculators/UCalculators.h"
#include "calculators/UYearPlan2019Calculator.h"
#include "settings/UFileManager.h"

namespace {

// A command line after "qingsuan-cli " read as the subcommand reads it: options by input key, a
// check box given alone, the calculation chosen by the first starting amount given; the year
// planner's --month N:income,exempt,golds,additional,other counting on to the next month given,
// the first month given being the month of joining.
struct TCommand
{
    // Null when the first word names no calculator; ReadCommand then returns at once with Texts
    // empty.
    const TCalculator* Calculator = nullptr;
    // Index into Calculator->Entries: which starting amount the run begins from; 0 when no entry's
    // first input was given.
    std::size_t Entry = 0;
    // One text per input, by input index; an input not given stays empty.
    std::vector<std::string> Texts;
};

// Words are split at single spaces, and the empty words between repeated spaces are skipped, so no
// value may contain a space. "--settings-dir" and its value are passed over, because the fixture
// points TFileManager at its own folder instead.
TCommand ReadCommand(std::string_view line)
{
    std::vector<std::string> words;
    // For example "salary  --income 10" gives salary, --income and 10; at moves one past each
    // space, ending the loop once it passes the end.
    for (std::size_t at = 0; at < line.size();) {
        const std::size_t end = std::min(line.find(' ', at), line.size());
        if (end > at) words.emplace_back(line.substr(at, end - at));
        at = end + 1;
    }
    TCommand command;
    command.Calculator = FindCalculator(words.at(0));
    if (!command.Calculator) ADD_FAILURE() << "no calculator " << words[0];
    if (!command.Calculator) return command;
    const TCalculator& calculator = *command.Calculator;
    command.Texts.assign(calculator.Inputs.size(), "");
    std::vector<bool> given(calculator.Inputs.size(), false);
    std::map<int, std::vector<std::string>> months;
    for (std::size_t i = 1; i < words.size(); ++i) {
        if (words[i] == "--settings-dir") {
            ++i;
            continue;
        }
        // --month is read as monthly columns only by a calculator without an input keyed "month";
        // salary-2019 has one and takes --month 3 as an ordinary option.
        if (words[i] == "--month" && calculator.InputIndex("month") < 0) {
            const std::string& value = words.at(++i);
            const std::size_t colon = value.find(':');
            // For example "7:12000,500,1200" adds "12000", "500" and "1200" under month 7. The
            // same month given twice appends to the same list.
            std::vector<std::string>& amounts = months[std::stoi(value.substr(0, colon))];
            for (std::size_t at = colon + 1;;) {
                const std::size_t comma = value.find(',', at);
                amounts.push_back(value.substr(at, comma == std::string::npos ? comma : comma - at));
                if (comma == std::string::npos) break;
                at = comma + 1;
            }
            continue;
        }
        // Removes the leading "--" and turns dashes into underscores, so "--after-tax" looks up
        // "after_tax".
        std::string key = words[i].substr(2);
        for (char& c : key)
            if (c == '-') c = '_';
        const int input = calculator.InputIndex(key);
        if (input < 0) ADD_FAILURE() << line << ": no input " << key;
        if (input < 0) continue;
        given[input] = true;
        // A flag takes "1" and uses no value; any other input takes the next word, and words.at
        // throws when that word is missing.
        command.Texts[input] = calculator.Inputs[input].Kind == TInputKind::Flag ? "1" : words.at(++i);
    }
    // The k-th amount of a month fills the column columns[k] followed by the month number, e.g.
    // the third amount for month 7 fills golds_7.
    const char* const columns[] = {"income_", "exempt_", "golds_", "additional_", "other_"};
    for (auto month = months.begin(); month != months.end(); ++month) {
        // A month's amounts run up to the month before the next month given, and the last month's
        // run up to 12. "--month 1:10000 --month 7:12000,500,1200" fills income_1 to income_6 with
        // 10000, then months 7 to 12 with all three amounts, leaving exempt and golds of months 1
        // to 6 empty.
        const int until = std::next(month) == months.end() ? 12 : std::next(month)->first - 1;
        for (int m = month->first; m <= until; ++m)
            for (std::size_t k = 0; k < month->second.size(); ++k) {
                const int input = calculator.InputIndex(columns[k] + std::to_string(m));
                if (input < 0) ADD_FAILURE() << line << ": no month " << m;
                if (input < 0) continue;
                given[input] = true;
                command.Texts[input] = month->second[k];
            }
    }
    // An explicit --join-month wins; otherwise the first month given is the month of joining, e.g.
    // 4 for "--month 4:10000".
    if (const int join = calculator.InputIndex("join_month"); !months.empty() && join >= 0 && !given[join])
        command.Texts[join] = std::to_string(months.begin()->first);
    // The entry chosen is the first whose first read input was given, e.g. "salary --tax 545" runs
    // the entry that starts from the tax.
    for (std::size_t e = 0; e < calculator.Entries.size(); ++e)
        if (given[calculator.Entries[e].Reads.front()]) {
            command.Entry = e;
            break;
        }
    return command;
}

// Start, when the calculator has one, is called before each run. The views borrow command.Texts'
// storage and are used only while Run is running.
TCalcResult RunCommand(const TCommand& command)
{
    const std::vector<std::string_view> views(command.Texts.begin(), command.Texts.end());
    TCalcResult result;
    if (command.Calculator->Start) command.Calculator->Start();
    command.Calculator->Run(command.Entry, views, result);
    return result;
}

// A number's possible values: a figure with two decimals may be rounded from anything within half
// a cent; a count, a constant or a rate is exact.
struct TRange
{
    // Inclusive bounds; an exact number has Low equal to High.
    long double Low = 0, High = 0;
};

// "a op b op c" with + − × ÷ and brackets, evaluated over ranges. Nothing when it does not parse.
class TFormula
{
public:
    // Keeps only a view, so the text must outlive the formula; CheckSteps keeps the segment string
    // alive while evaluating.
    explicit TFormula(std::string_view text) : Text(text) {}

    // The whole text must be used up: a number after a complete formula, such as "5500.00 × 20%
    // 1", makes it not parse. The binary minus is the Unicode "−"; an ASCII "-" is read only as a
    // number's sign.
    std::optional<TRange> Evaluate()
    {
        const std::optional<TRange> value = Sum();
        Skip();
        if (!value || At != Text.size()) return std::nullopt;
        return value;
    }

private:
    void Skip()
    {
        while (At < Text.size() && Text[At] == ' ') ++At;
    }

    // Spaces are skipped before matching, and the token is compared as UTF-8 bytes, so "×", "÷"
    // and "−" match whole.
    bool Take(std::string_view token)
    {
        Skip();
        if (Text.substr(At, token.size()) != token) return false;
        At += token.size();
        return true;
    }

    // A sum adds the lower bounds and the upper bounds; a difference pairs each bound with the
    // other's opposite one. For 10000.00 − 1000.00 that gives [9999.995 − 1000.005, 10000.005 −
    // 999.995] = [8999.99, 9000.01], so the slacks add up.
    std::optional<TRange> Sum()
    {
        std::optional<TRange> value = Product();
        while (value) {
            if (Take("+")) {
                const std::optional<TRange> next = Product();
                if (!next) return std::nullopt;
                value = TRange{value->Low + next->Low, value->High + next->High};
            } else if (Take("−")) {
                const std::optional<TRange> next = Product();
                if (!next) return std::nullopt;
                value = TRange{value->Low - next->High, value->High - next->Low};
            } else
                break;
        }
        return value;
    }

    // A product takes the least and greatest of the four bound products, which holds for either
    // sign; a quotient multiplies by the inverted range. A divisor range that contains 0, such as
    // "÷ 0", makes the formula not parse. For example 5500.00 × 20% gives [5499.995 × 0.2,
    // 5500.005 × 0.2] = [1099.999, 1100.001].
    std::optional<TRange> Product()
    {
        std::optional<TRange> value = Factor();
        while (value) {
            // Take consumes the "×" when it is there; the "÷" is tried only when it is not.
            const bool times = Take("×");
            if (!times && !Take("÷")) break;
            std::optional<TRange> next = Factor();
            if (!next) return std::nullopt;
            if (!times) {
                if (next->Low <= 0 && next->High >= 0) return std::nullopt;
                next = TRange{1 / next->High, 1 / next->Low};
            }
            const long double products[] = {value->Low * next->Low, value->Low * next->High, value->High * next->Low,
                                            value->High * next->High};
            value = TRange{*std::min_element(std::begin(products), std::end(products)),
                           *std::max_element(std::begin(products), std::end(products))};
        }
        return value;
    }

    // A factor is a bracketed sum or a number: an optional sign, then digits and points. A "%"
    // after it makes an exact fraction (20% is 0.2). Only a number with exactly two digits after
    // its last point gets half a cent either way: "3500.00" does, "0.5" and "12" are exact.
    std::optional<TRange> Factor()
    {
        if (Take("(")) {
            const std::optional<TRange> value = Sum();
            if (!value || !Take(")")) return std::nullopt;
            return value;
        }
        Skip();
        const std::size_t start = At;
        if (At < Text.size() && Text[At] == '-') ++At;
        std::size_t point = std::string_view::npos;
        while (At < Text.size() && (std::isdigit(static_cast<unsigned char>(Text[At])) || Text[At] == '.')) {
            if (Text[At] == '.') point = At;
            ++At;
        }
        // Neither a bracket nor a digit nor a sign: no factor, so the formula does not parse.
        if (At == start) return std::nullopt;
        const long double number = std::stold(std::string(Text.substr(start, At - start)));
        const bool cents = point != std::string_view::npos && At - point == 3;
        if (Take("%")) return TRange{number / 100, number / 100};
        const long double slack = cents ? 0.005L : 0;
        return TRange{number - slack, number + slack};
    }

    std::string_view Text;
    std::size_t At = 0;
};

// Removes ASCII spaces only.
std::string_view Trim(std::string_view text)
{
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

// The line without its notes in full-width brackets, cut at the full-width comma, semicolon and colon.
std::vector<std::string> Segments(const std::string& line)
{
    // Text inside full-width brackets is dropped, with nesting counted, while ASCII brackets stay
    // so a formula such as "(4955.00 − 555.00) ÷ (1 − 20%)" is kept whole. "适用税率 20%，速算扣除数
    // 555.00（…的部分）" gives "适用税率 20%" and "速算扣除数 555.00".
    std::string plain;
    int depth = 0;
    for (std::size_t i = 0; i < line.size();) {
        const std::string_view rest = std::string_view(line).substr(i);
        if (rest.starts_with("（")) {
            ++depth;
            i += std::string_view("（").size();
        } else if (rest.starts_with("）")) {
            --depth;
            i += std::string_view("）").size();
        } else {
            if (depth == 0) plain += line[i];
            ++i;
        }
    }
    // Starting with one empty segment means a line without marks is a single segment, while a mark
    // at the start leaves an empty first one that neither check in CheckSteps picks up.
    std::vector<std::string> segments{""};
    for (std::size_t i = 0; i < plain.size();) {
        bool cut = false;
        for (const std::string_view mark : {"，", "；", "："})
            if (std::string_view(plain).substr(i).starts_with(mark)) {
                segments.emplace_back();
                i += mark.size();
                cut = true;
                break;
            }
        if (!cut) segments.back() += plain[i++];
    }
    return segments;
}

// The checks of one run's working; the captions it names are added to `named`.
void CheckSteps(const TCalculator& calculator, const TCalcResult& result, const std::string& where,
                std::set<std::string>& named)
{
    // Finds the shown value under a caption by the output's index; null for a name that is no
    // output caption, in which case the line's arithmetic is still checked but no figure is
    // compared.
    const auto shown = [&](std::string_view name) -> const std::string* {
        for (std::size_t i = 0; i < calculator.Outputs.size(); ++i)
            if (name == calculator.Outputs[i].Caption) return &result.Values[i];
        return nullptr;
    };
    for (const std::string& line : result.Steps) {
        SCOPED_TRACE(where + " | " + line);
        EXPECT_FALSE(line.empty());
        // These catch a double printed as not-a-number or infinite.
        EXPECT_EQ(line.find("nan"), std::string::npos);
        EXPECT_EQ(line.find("inf"), std::string::npos);
        for (const std::string& segment : Segments(line)) {
            const std::string_view text = Trim(segment);
            // Only " = " with its spaces makes a formula line, and it must be exactly 名称 = 算式 =
            // 结果. The result is parsed like a formula and its midpoint used, so its own slack
            // drops out. For 5500.00 × 20% − 555.00 the range is [544.994, 545.006]; 545.00
            // passes, while 546.00 lies beyond it even with the half cent.
            if (text.find(" = ") != std::string_view::npos) {
                std::vector<std::string_view> parts;
                for (std::size_t at = 0;;) {
                    const std::size_t next = text.find(" = ", at);
                    parts.push_back(text.substr(at, next == std::string_view::npos ? next : next - at));
                    if (next == std::string_view::npos) break;
                    at = next + 3;
                }
                // A fatal assertion returns from CheckSteps, so the rest of the run's lines go
                // unchecked after the first malformed one.
                ASSERT_EQ(parts.size(), 3u) << "名称 = 算式 = 结果";
                const std::optional<TRange> range = TFormula(parts[1]).Evaluate();
                ASSERT_TRUE(range) << "formula does not parse: " << parts[1];
                const std::optional<TRange> value = TFormula(parts[2]).Evaluate();
                ASSERT_TRUE(value) << "result is no number: " << parts[2];
                const long double figure = (value->Low + value->High) / 2;
                // The result is the formula's value rounded to the cent.
                EXPECT_GE(figure, range->Low - 0.005L - 1e-9L) << parts[1] << " is " << (double)range->Low;
                EXPECT_LE(figure, range->High + 0.005L + 1e-9L) << parts[1] << " is " << (double)range->High;
                if (const std::string* value = shown(parts[0])) {
                    // The figure must match the shown text exactly, with the same decimals.
                    EXPECT_EQ(parts[2], *value) << "the figure named " << parts[0];
                    named.emplace(parts[0]);
                }
            } else if (text.find_first_of("0123456789") != std::string_view::npos) {
                const std::size_t blank = text.rfind(' ');
                ASSERT_NE(blank, std::string_view::npos) << "neither 名称 数值 nor a formula: " << text;
                const std::string_view name = Trim(text.substr(0, blank));
                ASSERT_FALSE(name.empty()) << text;
                if (const std::string* value = shown(name)) {
                    EXPECT_EQ(text.substr(blank + 1), *value) << "the figure named " << name;
                    named.emplace(name);
                }
            }
        }
    }
}

// Every entry and the main branches of each calculator: below and at the levels, untaxed amounts,
// reverse calculations from each starting amount, the blind zones, each way of drawing or holding.
const char* const Commands[] = {
    "salary --income 10000 --golds 1000",
    "salary --income 3000",
    "salary --income 100000 --foreign",
    "salary --tax 545 --golds 1000",
    "salary --tax 0.02",
    "salary --after-tax 8455 --golds 1000",
    "salary --after-tax 3000",
    "salary --after-tax 60000 --foreign",
    "salary-old --income 5000",
    "salary-old --income 1500 --golds 100",
    "year-award --award 24000 --income 5000",
    "year-award --award 18500 --income 5000",
    "year-award --award 17000 --income 5000",
    "year-award --award 20000 --income 2000 --golds 200",
    "year-award --award 1000 --income 1000",
    "annual-salary --annual-salary 120000 --month-income 6000 --golds 1000",
    "annual-salary --annual-salary 50000 --month-income 3000 --other-award 1000",
    "severance --income 200000 --average 40000 --golds 500 --years 5",
    "severance --income 100000 --average 40000 --golds 100",
    "severance --income 130000 --average 40000 --golds 100 --years 12",
    "severance --income 1000000 --average 40000 --golds 300 --years 7",
    "labour --income 5000",
    "labour --income 3000",
    "labour --income 600",
    "labour --income 100000",
    "labour --income 5000.03",
    "labour --after-tax 4200",
    "labour --after-tax 3000",
    "labour --after-tax 500",
    "labour --after-tax 70000",
    "writing --income 5000",
    "writing --income 3000",
    "writing --income 500",
    "writing --tax 560",
    "writing --tax 300",
    "writing --after-tax 4440",
    "writing --after-tax 3000",
    "writing --after-tax 700",
    "royalty --income 10000",
    "royalty --income 3000",
    "royalty --income 500",
    "rent --income 10000 --housing",
    "rent --income 3000",
    "transfer --income 10000",
    "business --income 100000",
    "business --income 10000.01",
    "contract --income 100000 --months 12",
    "contract --income 30000 --months 12",
    "interest --income 5000",
    "incidental --income 50000",
    "others --income 20000",
    "late-fee --tax 1000 --from 2024-01-01 --to 2024-02-01",
    "late-fee --tax 3.60 --days 25",
    "contributions --income 8000",
    "contributions --income 1000",
    "contributions --income 50000.55",
    "capitals --amount 1234.56",
    "capitals --amount 1004.5",
    "capitals --amount 100000000",
    "capitals --amount 0",
    "salary-2019 --month 3 --income 30000 --golds 4500 --child-edu 1",
    "salary-2019 --month 1 --income 8000",
    "salary-2019 --month 2 --income 6000 --full-year-basic",
    "salary-2019 --month 5 --income 4000",
    "salary-2019 --month 6 --income 9000 --cert-edu --cert-month 6",
    "salary-2019 --month 12 --income 60000 --golds 5000 --child-edu 2 --child-edu-half --infant-care 1 "
    "--degree-edu --housing 住房租金(直辖市、省会、计划单列市等) --elderly 非独生子女 --elderly-share 1000 --other 100",
    "year-award-2019 --year-award 38000 --annual-income 240000 --annual-golds 54000",
    "year-award-2019 --year-award 30000",
    "year-award-2019 --year-award 35000",
    "year-award-2019 --year-award 40000 --annual-income 30000",
    "year-award-2019 --year-award 150000 --annual-income 0",
    "remuneration-2019 --income 10000 --kind 稿酬所得",
    "remuneration-2019 --income 3000",
    "remuneration-2019 --income 500",
    "remuneration-2019 --income 70000",
    "remuneration-2019 --income 10000 --kind 特许权使用费所得 --non-resident",
    "remuneration-2019 --income 3000 --kind 稿酬所得",
    "remuneration-2019 --after-tax 8400",
    "remuneration-2019 --after-tax 3000",
    "remuneration-2019 --after-tax 3000 --kind 稿酬所得",
    "remuneration-2019 --after-tax 700",
    "remuneration-2019 --after-tax 805.81 --non-resident",
    "remuneration-2019 --after-tax 30000 --kind 稿酬所得",
    "remuneration-2019 --after-tax 60000",
    "settlement-2019 --wages 72000 --golds 6000 --cont-edu 3600 --paid 165",
    "settlement-2019 --wages 200000 --labour 10000 --author 5000 --royalty 3000 --golds 20000 --child-edu 24000 "
    "--medical 100000 --pension 15000 --other 100 --paid 5000",
    "settlement-2019 --wages 50000 --paid 100",
    "settlement-2019 --wages 80000 --medical 10000 --paid 600",
    "settlement-2019 --wages 90000 --medical 20000",
    "business-2019 --income 2400000 --relief 6000",
    "business-2019 --income 100000 --deduct-basic --deductions 20000",
    "business-2019 --income 50000 --deduct-basic",
    "business-2019 --income 500000 --other-business --relief 1000",
    "business-2019 --income 20000 --relief 5000",
    "non-resident-2019 --income 30000 --golds 3150",
    "non-resident-2019 --income 4000",
    "non-resident-2019 --income 30000 --golds 3000 --golds-deductible",
    "severance-2019 --income 400000 --average 120000",
    "severance-2019 --income 300000 --average 120000",
    "severance-2019 --income 400000 --average 100000 --golds 5000",
    "early-retirement-2019 --income 200000 --years 2",
    "early-retirement-2019 --income 100000 --years 5",
    "equity-2019 --income 100000",
    "equity-2019 --income 100000 --prior-income 50000 --prior-tax 2480",
    "equity-2019 --kind 股票期权 --price 20 --exercise-price 10 --shares 1000",
    "equity-2019 --kind 股票增值权 --price 15.5 --exercise-price 10 --shares 333",
    "equity-2019 --kind 限制性股票 --registration-price 10 --release-price 20 --released 1000 --paid 5000 --granted "
    "3000",
    "equity-2019 --kind 股权奖励 --price 20 --shares 500",
    "annuity-2019 --income 9000 --mode quarterly",
    "annuity-2019 --income 9000",
    "annuity-2019 --income 100000 --mode annual --deductible 1000",
    "annuity-2019 --income 500000 --mode lump-special",
    "annuity-2019 --income 50000 --mode lump-other",
    "annuity-2019 --income 1000 --deductible 2000",
    "pension-2019 --income 12000",
    "pension-saving-2019 --taxable 200000 --contribution 12000",
    "pension-saving-2019 --taxable 5000 --contribution 12000",
    "pension-saving-2019 --taxable 0 --contribution 1000",
    "rent-2019 --income 5000 --taxes 200 --housing",
    "rent-2019 --income 3000 --repair 1000",
    "rent-2019 --income 800",
    "dividend-2019 --income 10000 --holding 1y",
    "dividend-2019 --income 10000",
    "dividend-2019 --income 10000 --holding over1y",
    "dividend-2019 --income 10000 --holding unlisted",
    "incidental-2019 --income 10000.01 --lottery",
    "incidental-2019 --income 10000 --lottery",
    "incidental-2019 --income 500",
    "transfer-2019 --income 1000000 --original 600000 --fees 50000",
    "transfer-2019 --income 100 --original 200",
    // The standards of the tax year.
    "salary-2019 --year 2021 --month 12 --income 20000 --child-edu 1 --elderly 独生子女",
    "settlement-2019 --year 2022 --wages 200000 --pension 15000 --paid 100",
    "business-2019 --year 2020 --income 1200000 --relief 6000",
    "business-2019 --year 2021 --income 1200000 --relief 6000",
    "business-2019 --year 2023 --income 1200000 --relief 6000",
    // The year planner: months of their own, a later month of joining, each way of deducting,
    // the bonus each way, other income, a refund and a payment at the reconciliation.
    "year-plan --month 1:10000",
    "year-plan --month 4:10000",
    "year-plan --month 4:10000 --deduct-mode 本年首次取得工资薪金",
    "year-plan --month 1:5000 --deduct-mode 上年同一单位且全年工资不超过6万元",
    "year-plan --month 1:3000",
    "year-plan --month 1:10000 --month 7:12000,500,1200 --join-month 1",
    "year-plan --month 1:20000,0,4500 --bonus 38000",
    "year-plan --month 1:20000,0,4500 --bonus 60000 --bonus-mode 并入综合所得",
    "year-plan --month 1:20000 --bonus 30000 --bonus-mode 单独计税 --bonus-month 6",
    "year-plan --month 1:4000 --bonus 30000",
    "year-plan --month 1:30000,1000,4500,3000,1000 --labour 50000 --author 20000 --royalty 10000 --other-withheld 9000",
    "year-plan --year 2021 --month 1:15000,0,2000,2000 --bonus 50000",
};

// Each test gets its own settings folder, filled before it runs and removed after it.
class CalcSteps : public ::testing::Test
{
protected:
    // The contributions read their rates from a settings folder of the test's own.
    void SetUp() override
    {
        // A random suffix keeps runs at the same time apart. SetFolder is static, so every
        // TFileManager in the process uses this folder until TearDown clears it.
        Folder = std::filesystem::temp_directory_path() / ("qs_steps_" + std::to_string(std::random_device()()));
        std::filesystem::create_directories(Folder);
        TFileManager::SetFolder(Folder.string());
        TGoldsSetupInfo setup;
        // These are the rates the contributions calculator reads. For "contributions --income
        // 8000" ContributionBase keeps 8000 (between 3000 and 30000), so the 8% pension is 640.00
        // and the 12% fund 960.00.
        setup.SMin = 3000, setup.SMax = 30000, setup.PMin = 2000, setup.PMax = 25000;
        setup.PPension = 8, setup.PMedical = 2, setup.PLostJob = 0.5, setup.PFund = 12;
        setup.UPension = 16, setup.UMedical = 9.5, setup.ULostJob = 0.5, setup.Injury = 0.4, setup.GiveBirth = 0.8,
        setup.UFund = 12;
        // An EWriteError thrown here fails the test in SetUp, before any command runs.
        TFileManager().WriteGoldsSetup(setup);
    }

    void TearDown() override
    {
        TFileManager::SetFolder("");
        std::filesystem::remove_all(Folder);
    }

    // Runs the command and checks its working; the results whose figures every working must name
    // are the tax and what is left after it.
    void Check(const std::string& line)
    {
        // A fatal assertion returns only from Check, so the next command is still run; Covered
        // then misses this calculator unless another line reaches its end.
        const TCommand command = ReadCommand(line);
        ASSERT_NE(command.Calculator, nullptr);
        const TCalcResult result = RunCommand(command);
        ASSERT_FALSE(result.Refused()) << line << ": " << result.Message;
        ASSERT_FALSE(result.Steps.empty()) << line;
        std::set<std::string> named;
        CheckSteps(*command.Calculator, result, line, named);
        for (std::size_t i = 0; i < command.Calculator->Outputs.size(); ++i) {
            const TCalcOutput& output = command.Calculator->Outputs[i];
            // Only outputs keyed tax and income_after_tax must be named; any other caption is
            // compared when a line names it but may be left out.
            if (std::string_view(output.Key) == "tax" || std::string_view(output.Key) == "income_after_tax") {
                EXPECT_TRUE(named.contains(output.Caption)) << line << ": the working never names " << output.Caption;
            }
        }
        Covered.insert(command.Calculator->Name);
    }

    std::filesystem::path Folder;
    std::set<std::string> Covered;
};

// Each calculator's own example, as its --help shows it, and the table above.
TEST_F(CalcSteps, EveryFigureIsTheShownOneAndEveryLineAddsUp)
{
    // Covered holds names, so the count matches only when every calculator, each under its own
    // name, got through Check at least once.
    for (const TCalculator* calculator : Calculators()) Check(calculator->Example);
    for (const char* line : Commands) Check(line);
    EXPECT_EQ(Covered.size(), Calculators().size());
}

// The example of the wage page, line by line as a reader sees it.
TEST_F(CalcSteps, SalaryReadsAsTheWorkingOnPaper)
{
    // 10000 − 1000 − 3500 = 5500 lies in the 4500–9000 level, so 5500 × 20% − 555 = 545 and 10000
    // − 1000 − 545 = 8455.
    const TCalcResult result = RunCommand(ReadCommand("salary --income 10000 --golds 1000"));
    EXPECT_EQ(result.Steps, (std::vector<std::string>{
                                "应纳税所得额 = 10000.00 − 1000.00 − 3500.00 = 5500.00",
                                "适用税率 20%，速算扣除数 555.00（应纳税所得额超过4500至9000元的部分）",
                                "应纳税额 = 5500.00 × 20% − 555.00 = 545.00",
                                "税后收入 = 10000.00 − 1000.00 − 545.00 = 8455.00",
                            }));
    // A reverse run says how it found the income, then works forwards.
    const TCalcResult reverse = RunCommand(ReadCommand("salary --after-tax 8455 --golds 1000"));
    ASSERT_GE(reverse.Steps.size(), 5u);
    // Working backwards from 8455: 8455 − 3500 = 4955, then (4955 − 555) ÷ 0.8 = 5500, and 5500 +
    // 1000 + 3500 = 10000 gives the forward run's income back.
    EXPECT_EQ(reverse.Steps[1], "税后收入减起征额 = 8455.00 − 3500.00 = 4955.00");
    EXPECT_EQ(reverse.Steps[3], "应纳税所得额 = (4955.00 − 555.00) ÷ (1 − 20%) = 5500.00");
    EXPECT_EQ(reverse.Steps[4], "收入金额 = 5500.00 + 1000.00 + 3500.00 = 10000.00");
}

// The year planner's working: each month's cumulative withholding, the bonus each way and the
// choice between them, the reconciliation, and the result of every line a result the page shows.
TEST_F(CalcSteps, YearPlanWorksEachMonthThenTheYear)
{
    // January's 20000 income and 4500 golds run through December. In April: 80000 − 4 × 5000 − 4 ×
    // 4500 = 42000, taxed at 10% less 2520 = 1680; March's 31500 at 3% was 945, leaving 735. The
    // bonus taxed alone (38000 ÷ 12 falls in the 10% level) gives 3590.
    const TCommand command = ReadCommand("year-plan --year 2024 --month 1:20000,0,4500 --bonus 38000");
    const TCalcResult result = RunCommand(command);
    const std::vector<std::string>& lines = result.Steps;
    const auto has = [&](std::string_view line) { return std::ranges::find(lines, line) != lines.end(); };
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "纳税年度 2024（年度汇算的扣除标准与规定按该年度）");
    EXPECT_TRUE(has("4月累计应纳税所得额 = 80000.00 − 20000.00 − 18000.00 − 0.00 − 0.00 = 42000.00"));
    EXPECT_TRUE(has("4月预扣率 10%，4月速算扣除数 2520.00（累计预扣预缴应纳税所得额超过36000至144000元的部分）"));
    EXPECT_TRUE(has("4月本月应预扣预缴税额 = 1680.00 − 945.00 = 735.00（减去此前各月已预扣预缴税额）"));
    EXPECT_TRUE(has("年终奖单独计税税额 = 38000.00 × 10% − 210.00 = 3590.00"));
    EXPECT_TRUE(has("并入综合所得全年税额 = 164000.00 × 20% − 16920.00 = 15880.00（年终奖并入12月工资预扣，全年按综合"
                    "所得汇算：应纳税所得额 × 税率 − 速算扣除数）"));
    EXPECT_TRUE(has("年终奖计税方式 单独计税（自动选优：单独计税全年税额不多于并入综合所得）"));
    EXPECT_TRUE(has("年度汇算应纳税额 = 126000.00 × 10% − 2520.00 = 10080.00"));
    EXPECT_TRUE(has("比当前方案少缴 = 13670.00 − 11360.00 = 2310.00"));
    std::set<std::string> named;
    // On top of the exact lines, every planner line must also add up, and each listed output's
    // caption must be named by some line.
    CheckSteps(*command.Calculator, result, "", named);
    using namespace YearPlan2019;
    for (const std::size_t output :
         {Wages, WageTax, BonusTax, AfterTax, TaxableIncome, YearTax, Paid, TotalTax, Cash, BestBonus, BestTax, Saving})
        EXPECT_TRUE(named.contains(command.Calculator->Outputs[output].Caption))
            << command.Calculator->Outputs[output].Caption;

    // Merged, the bonus is part of its month's income, and its own tax is worked only to compare.
    const TCalcResult merged =
        RunCommand(ReadCommand("year-plan --year 2024 --month 1:20000,0,4500 --bonus 60000 --bonus-mode 并入综合所得"));
    const auto mergedHas = [&](std::string_view line) {
        return std::ranges::find(merged.Steps, line) != merged.Steps.end();
    };
    // Merged, December's cumulative income is 12 × 20000 + 60000 = 300000, and the deductions
    // 60000 and 54000 leave 186000.
    EXPECT_TRUE(mergedHas("12月累计应纳税所得额 = 300000.00 − 60000.00 − 54000.00 − 0.00 − 0.00 = 186000.00"
                          "（本月收入含并入的年终奖60000.00）"));
    EXPECT_TRUE(mergedHas("单独计税时年终奖税额 = 60000.00 × 10% − 210.00 = 5790.00"));
    EXPECT_TRUE(mergedHas("全年税额合计 20280.00（即年度汇算应纳税额）"));
}

// A standard the tax year sets is that year's in the working, and says so.
TEST_F(CalcSteps, StandardsAreTheTaxYears)
{
    // The same inputs under different years give different deductions or halved amounts, and each
    // line names the year it used.
    const std::pair<const char*, const char*> cases[] = {
        {"salary-2019 --year 2021 --month 1 --income 20000 --child-edu 1 --elderly 独生子女",
         "每月专项附加扣除 = 1000.00 + 2000.00 = 3000.00（子女教育、赡养老人，按2021年度标准）"},
        {"salary-2019 --year 2023 --month 1 --income 20000 --child-edu 1 --elderly 独生子女",
         "每月专项附加扣除 = 2000.00 + 3000.00 = 5000.00（子女教育、赡养老人，按2023年度标准）"},
        {"settlement-2019 --year 2022 --wages 200000 --pension 15000",
         "个人养老金扣除额 12000.00（2022年度最多扣除12000元）"},
        {"business-2019 --year 2022 --income 1200000",
         "减半征收的应纳税所得额 1000000.00（2022年度不超过1000000元的部分）"},
        {"business-2019 --year 2023 --income 3000000",
         "减半征收的应纳税所得额 2000000.00（2023年度不超过2000000元的部分）"},
        {"business-2019 --year 2019 --income 100000", "减半征收减免税额 0.00（2019年度个体工商户不减半征收）"},
    };
    for (const auto& [line, expected] : cases) {
        const TCalcResult result = RunCommand(ReadCommand(line));
        EXPECT_NE(std::ranges::find(result.Steps, std::string(expected)), result.Steps.end()) << line;
    }
}

// A refused run has no working, even when the run before it had one.
TEST_F(CalcSteps, RefusedRunHasNone)
{
    // The same result object is run again, so Steps can only be empty if the refused run clears
    // what the earlier run left.
    TCommand command = ReadCommand("salary --income 10000");
    TCalcResult result = RunCommand(command);
    ASSERT_FALSE(result.Steps.empty());
    command.Texts[0] = "abc";
    const std::vector<std::string_view> views(command.Texts.begin(), command.Texts.end());
    command.Calculator->Run(0, views, result);
    EXPECT_TRUE(result.Refused());
    EXPECT_TRUE(result.Steps.empty());
}

// The checker itself catches a line that does not add up, a figure unlike the shown one, and a
// line it cannot read.
TEST_F(CalcSteps, CheckerCatchesWrongLines)
{
    const TCommand command = ReadCommand("salary --income 10000 --golds 1000");
    TCalcResult result = RunCommand(command);
    // Each line must fail somehow: 5500.01 and 546.00 fall outside their ranges, 8455.00 + 1 comes
    // to about 8456, 556.00 is compared with the shown value, and "适用税率20%" has no space to split
    // at.
    for (const char* wrong :
         {"应纳税所得额 = 10000.00 − 1000.00 − 3500.00 = 5500.01", "应纳税额 = 5500.00 × 20% − 555.00 = 546.00",
          "税后收入 = 8455.00 + 0.00 = 8455.00 + 1", "速算扣除数 556.00", "适用税率20%"}) {
        result.Steps = {wrong};
        ::testing::TestPartResultArray failures;
        {
            ::testing::ScopedFakeTestPartResultReporter reporter(
                ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
            std::set<std::string> named;
            CheckSteps(*command.Calculator, result, "", named);
        }
        EXPECT_GT(failures.size(), 0) << wrong;
    }
}

TEST(CalcStepsText, LevelWordsFollowTheTable)
{
    // With three bounds, index 0 is the lowest level, 1 and 2 lie between bounds, and index 3 (the
    // count) is the open top level.
    const int32_t bounds[] = {1500, 4500, 9000};
    EXPECT_EQ(LevelWords(bounds, 0), "不超过1500元的部分");
    EXPECT_EQ(LevelWords(bounds, 2), "超过4500至9000元的部分");
    EXPECT_EQ(LevelWords(bounds, 3), "超过9000元的部分");
}

} // namespace
