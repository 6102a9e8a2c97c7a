// UCalcSteps: the lines of a run's working.
#include "calculators/UCalcSteps.h"

#include <cmath>

#include "core/UTranslation.h"

namespace {

std::string WithNote(std::string text, std::string_view note)
{
    // An empty note adds nothing; otherwise the translated note follows in translated full-width
    // parentheses.
    if (!note.empty()) {
        text += Tr(QS_TR_NOOP("UCalcSteps", "（"));
        text += Tr(note);
        text += Tr(QS_TR_NOOP("UCalcSteps", "）"));
    }
    return text;
}

} // namespace

std::string Join(std::string_view op, std::initializer_list<std::string_view> terms)
{
    std::string text;
    for (const std::string_view term : terms) {
        // The operator goes in only once the text is non-empty, so an empty leading term adds no
        // operator. For example, terms "a" and "b" give "a", then the operator, then "b".
        if (!text.empty()) text += op;
        text += term;
    }
    return text;
}

std::string Group(std::string_view term)
{
    std::string text = "(";
    text += term;
    text += ')';
    return text;
}

std::string LevelWords(std::span<const int32_t> bounds, int level)
{
    // Level 0 or below is the part up to the first bound, and a level past the last bound is the
    // part above it. In between, level k runs from bounds[k-1] to bounds[k]; for example, bounds
    // {1500, 4500} at level 1 give 1500 to 4500. The bounds must not be empty.
    if (level <= 0) return FillIn(QS_TR("UCalcSteps", "不超过%1元的部分"), {std::to_string(bounds.front())});
    if (level >= static_cast<int>(bounds.size()))
        return FillIn(QS_TR("UCalcSteps", "超过%1元的部分"), {std::to_string(bounds.back())});
    return FillIn(QS_TR("UCalcSteps", "超过%1至%2元的部分"),
                  {std::to_string(bounds[level - 1]), std::to_string(bounds[level])});
}

std::string FixedFeeWords(const TFeeRule& rule, std::string_view subject)
{
    return FillIn(QS_TR("UCalcSteps", "%1不超过%2元的，减除%3元"),
                  {Tr(subject), std::to_string(rule.Threshold), std::to_string(rule.FixedFee)});
}

std::string RatioFeeWords(const TFeeRule& rule, std::string_view subject)
{
    return FillIn(QS_TR("UCalcSteps", "%1%2元以上的，减除%3"),
                  {Tr(subject), std::to_string(rule.Threshold), FormatRate(rule.Ratio)});
}

TCalcSteps::TCalcSteps(const TCalculator& calculator, TCalcResult& result, bool before)
    : Calculator(calculator), Result(result), At(before ? 0 : result.Steps.size())
{
}

void TCalcSteps::Formula(std::size_t output, std::string_view expression, std::string_view note)
{
    // The value shown is the output's text in Result.Values, so it must be filled before the line
    // is written.
    Formula(Caption(output), expression, Result.Values[output], note);
}

void TCalcSteps::Formula(std::string_view name, std::string_view expression, std::string_view value,
                         std::string_view note)
{
    // The line reads "name = expression = value", followed by the note in parentheses when there
    // is one.
    std::string text(Tr(name));
    text += " = ";
    text += expression;
    text += " = ";
    text += value;
    Line(WithNote(std::move(text), note));
}

void TCalcSteps::Fact(std::size_t output, std::string_view note) { Fact(Caption(output), Result.Values[output], note); }

void TCalcSteps::Fact(std::string_view name, std::string_view value, std::string_view note)
{
    std::string text(Tr(name));
    text += ' ';
    text += value;
    Line(WithNote(std::move(text), note));
}

void TCalcSteps::LevelLine(std::span<const int32_t> bounds, int level, std::string_view subject,
                           std::string_view rateName, const std::string& rate, std::string_view deductName,
                           const std::string& deduct)
{
    std::string text(Tr(rateName));
    text += ' ';
    text += rate;
    text += Tr(QS_TR_NOOP("UCalcSteps", "，"));
    text += Tr(deductName);
    text += ' ';
    text += deduct;
    // With no bounds the level words are left off, and the line gives only the rate and the
    // deduction.
    Line(bounds.empty() ? std::move(text)
                        : WithNote(std::move(text), std::string(Tr(subject)) + LevelWords(bounds, level)));
}

void TCalcSteps::Line(std::string text)
{
    // Each line goes in at At and At moves past it, so lines keep their call order even when
    // inserted ahead of older steps.
    Result.Steps.insert(Result.Steps.begin() + static_cast<std::ptrdiff_t>(At), std::move(text));
    ++At;
}

void TCalcSteps::BlindZoneLines(const std::string& bounds, const TBlindZone& zone, std::string_view name, double amount,
                                double tax, const std::string& rate, const std::string& deduct, double taxAtLower)
{
    const std::string amountText = FormatMoney(amount);
    // An amount at or below the lower bound, or above the upper one, gets a single line saying it
    // is outside the zone.
    if (amount <= zone.Lower)
        return Fact(name, amountText, FillIn(QS_TR("UCalcSteps", "未超过盲区%1的下限，不在盲区内"), {bounds}));
    if (amount > zone.Upper)
        return Fact(name, amountText, FillIn(QS_TR("UCalcSteps", "超过盲区%1的上限，不在盲区内"), {bounds}));
    const std::string lower = FormatMoney(zone.Lower);
    // The zone's lower bound is 12 times a bound of the table: whole yuan.
    Fact(name, amountText,
         FillIn(QS_TR("UCalcSteps", "处于盲区%1：超过%2元后整笔适用高一级税率"),
                {bounds, std::to_string(std::llround(zone.Lower))}));
    const std::string taxAtLowerText = FormatMoney(taxAtLower);
    Formula(QS_TR_NOOP("UCalcSteps", "盲区下限的应纳税额"), Join(Minus, {Join(Times, {lower, rate}), deduct}),
            taxAtLowerText);
    const std::string keptAtLower = FormatMoney(zone.AfterTaxAtLower);
    Formula(QS_TR_NOOP("UCalcSteps", "盲区下限的税后金额"), Join(Minus, {lower, taxAtLowerText}), keptAtLower);
    // The shortfall is the after-tax amount at the lower bound minus the amount net of its rounded
    // tax. For example, 9000 − (9100 − 200) = 100. Rounding the tax keeps this figure consistent
    // with the rounded figures on the line.
    Formula(QS_TR_NOOP("UCalcSteps", "比盲区下限少得"),
            Join(Minus, {keptAtLower, Group(Join(Minus, {amountText, FormatMoney(tax)}))}),
            FormatMoney(RoundMoney(zone.AfterTaxAtLower - (amount - RoundMoney(tax)))));
}
