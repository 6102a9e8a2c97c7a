// UCalcSteps: the lines of a run's working.
#include "calculators/UCalcSteps.h"

#include <cmath>

namespace {

std::string WithNote(std::string text, std::string_view note)
{
    if (!note.empty()) {
        text += "（";
        text += note;
        text += "）";
    }
    return text;
}

} // namespace

std::string Join(std::string_view op, std::initializer_list<std::string_view> terms)
{
    std::string text;
    for (const std::string_view term : terms) {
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
    if (level <= 0) return "不超过" + std::to_string(bounds.front()) + "元的部分";
    if (level >= static_cast<int>(bounds.size())) return "超过" + std::to_string(bounds.back()) + "元的部分";
    return "超过" + std::to_string(bounds[level - 1]) + "至" + std::to_string(bounds[level]) + "元的部分";
}

std::string FixedFeeWords(const TFeeRule& rule, std::string_view subject)
{
    return std::string(subject) + "不超过" + std::to_string(rule.Threshold) + "元的，减除" +
           std::to_string(rule.FixedFee) + "元";
}

std::string RatioFeeWords(const TFeeRule& rule, std::string_view subject)
{
    return std::string(subject) + std::to_string(rule.Threshold) + "元以上的，减除" + FormatRate(rule.Ratio);
}

TCalcSteps::TCalcSteps(const TCalculator& calculator, TCalcResult& result, bool before)
    : Calculator(calculator), Result(result), At(before ? 0 : result.Steps.size())
{
}

void TCalcSteps::Formula(std::size_t output, std::string_view expression, std::string_view note)
{
    Formula(Caption(output), expression, Result.Values[output], note);
}

void TCalcSteps::Formula(std::string_view name, std::string_view expression, std::string_view value,
                         std::string_view note)
{
    std::string text(name);
    text += " = ";
    text += expression;
    text += " = ";
    text += value;
    Line(WithNote(std::move(text), note));
}

void TCalcSteps::Fact(std::size_t output, std::string_view note) { Fact(Caption(output), Result.Values[output], note); }

void TCalcSteps::Fact(std::string_view name, std::string_view value, std::string_view note)
{
    std::string text(name);
    text += ' ';
    text += value;
    Line(WithNote(std::move(text), note));
}

void TCalcSteps::LevelLine(std::span<const int32_t> bounds, int level, std::string_view subject,
                           std::string_view rateName, const std::string& rate, std::string_view deductName,
                           const std::string& deduct)
{
    std::string text(rateName);
    text += ' ';
    text += rate;
    text += "，";
    text += deductName;
    text += ' ';
    text += deduct;
    Line(bounds.empty() ? std::move(text)
                        : WithNote(std::move(text), std::string(subject) + LevelWords(bounds, level)));
}

void TCalcSteps::Line(std::string text)
{
    Result.Steps.insert(Result.Steps.begin() + static_cast<std::ptrdiff_t>(At), std::move(text));
    ++At;
}

void TCalcSteps::BlindZoneLines(const std::string& bounds, const TBlindZone& zone, std::string_view name, double amount,
                                double tax, const std::string& rate, const std::string& deduct, double taxAtLower)
{
    const std::string amountText = FormatMoney(amount);
    if (amount <= zone.Lower) return Fact(name, amountText, "未超过盲区" + bounds + "的下限，不在盲区内");
    if (amount > zone.Upper) return Fact(name, amountText, "超过盲区" + bounds + "的上限，不在盲区内");
    const std::string lower = FormatMoney(zone.Lower);
    // The zone's lower bound is 12 times a bound of the table: whole yuan.
    Fact(name, amountText,
         "处于盲区" + bounds + "：超过" + std::to_string(std::llround(zone.Lower)) + "元后整笔适用高一级税率");
    const std::string taxAtLowerText = FormatMoney(taxAtLower);
    Formula("盲区下限的应纳税额", Join(Minus, {Join(Times, {lower, rate}), deduct}), taxAtLowerText);
    const std::string keptAtLower = FormatMoney(zone.AfterTaxAtLower);
    Formula("盲区下限的税后金额", Join(Minus, {lower, taxAtLowerText}), keptAtLower);
    Formula("比盲区下限少得", Join(Minus, {keptAtLower, Group(Join(Minus, {amountText, FormatMoney(tax)}))}),
            FormatMoney(RoundMoney(zone.AfterTaxAtLower - (amount - RoundMoney(tax)))));
}
