// ULateFeeCalculator: the late fee on overdue tax, by days given or counted between two dates.
#include "calculators/ULateFeeCalculator.h"

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>

#include "calculators/UCalcSteps.h"
#include "core/UMessages.h"
#include "core/UNumberText.h"
#include "core/UTranslation.h"
#include "rules/ULateFeeManager.h"

namespace {

using namespace LateFee;

std::string DateText(std::chrono::sys_days day)
{
    const std::chrono::year_month_day date(day);
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
    return text;
}

void Run(std::size_t, TInputTexts texts, TCalcResult& result)
{
    TCalcReader read(LateFeeCalculator(), texts, result);
    const auto tax = read.Amount(Tax, LateFeeTaxCheck);
    if (!tax) return;
    // A date the page's pickers cannot be given is invalid.
    const auto from = read.Date(From, LateFeeFirstDate, LateFeeLastDate);
    if (!from) return;
    const auto to = read.Date(To, LateFeeFirstDate, LateFeeLastDate);
    if (!to) return;
    // The page's day count is filled in from the two dates and may then be typed over, so a count
    // given wins over the dates. Without one both dates are needed: a missing date is not taken
    // as today, as the page's untouched picker would be.
    const std::string_view daysText = TrimView(read.Text(Days));
    std::optional<int32_t> days;
    if (!daysText.empty())
        days = ParseWholeNumber(daysText);
    else if (*from && *to)
        days = static_cast<int32_t>((**to - **from).count()); // within the pickers' range: a few million
    else {
        read.Stop(Days, MsgEmpty);
        return;
    }
    if (!days || *days < 0) {
        read.Stop(Days, MsgInvalid);
        return;
    }
    // The day field shows the count used, a typed "030" as "30".
    read.WriteBack(Days, *days);
    const TLateFeeInfo info = TLateFeeManager().Calc(*days, *tax);
    // Only a tax in exponent form can carry the fee past the largest double.
    if (!read.RequireFinite(Tax, {info.LateFee, info.Total}, MsgInvalid)) return;
    read.Show(FormatMoney(info.Tax), std::to_string(info.Days) + Tr(DaysUnit), FormatRate(info.Rate),
              FormatMoney(info.LateFee), FormatMoney(info.Total));
    result.FocusAt = Tax;
    if (!result.WithSteps) return;
    TCalcSteps steps(LateFeeCalculator(), result);
    steps.Fact(Days2, !daysText.empty() ? std::string(QS_TR_NOOP("ULateFeeCalculator", "按填写的滞纳天数"))
                                        : FillIn(QS_TR("ULateFeeCalculator", "自%1至%2，不含届满日"),
                                                 {DateText(**from), DateText(**to)}));
    steps.Formula(Fee, Join(Times, {steps[Tax2], steps[Rate], std::to_string(info.Days)}),
                  QS_TR_NOOP("ULateFeeCalculator", "每日万分之五"));
    steps.Formula(Total, Join(Plus, {steps[Tax2], steps[Fee]}));
}

} // namespace

const TCalculator& LateFeeCalculator()
{
    static const TCalculator calculator{
        .Name = "late-fee",
        .Law = NoLaw,
        .Summary = QS_TR_NOOP("ULateFeeCalculator", "税收滞纳金（每日万分之五）"),
        .Inputs = {{"tax",
                    QS_TR_NOOP("ULateFeeCalculator", "应缴税额"),
                    QS_TR_NOOP("ULateFeeCalculator", "逾期未缴的税额"),
                    TInputKind::Amount,
                    {"overdue_tax", QS_TR_NOOP("ULateFeeCalculator", "税额"),
                     QS_TR_NOOP("ULateFeeCalculator", "欠缴税额")}},
                   {"from",
                    QS_TR_NOOP("ULateFeeCalculator", "届满日期"),
                    QS_TR_NOOP("ULateFeeCalculator", "缴款期限届满日"),
                    TInputKind::Date,
                    {"deadline", "due_date", QS_TR_NOOP("ULateFeeCalculator", "届满日")}},
                   {"to",
                    QS_TR_NOOP("ULateFeeCalculator", "实缴日期"),
                    QS_TR_NOOP("ULateFeeCalculator", "实际缴纳日"),
                    TInputKind::Date,
                    {"paid", "payment_date", QS_TR_NOOP("ULateFeeCalculator", "缴纳日期")}},
                   // Written back in its shortest form: a whole number of days.
                   {"days",
                    QS_TR_NOOP("ULateFeeCalculator", "滞纳天数"),
                    QS_TR_NOOP("ULateFeeCalculator", "滞纳天数（给出时不按日期计算）"),
                    TInputKind::Amount,
                    {"days_overdue", "overdue_days", QS_TR_NOOP("ULateFeeCalculator", "天数")},
                    {},
                    true}},
        .Outputs = {{"tax2", QS_TR_NOOP("ULateFeeCalculator", "应缴税额")},
                    {"days2", QS_TR_NOOP("ULateFeeCalculator", "滞纳天数")},
                    {"rate", QS_TR_NOOP("ULateFeeCalculator", "滞纳金率")},
                    {"late_fee", QS_TR_NOOP("ULateFeeCalculator", "滞纳金额")},
                    {"total", QS_TR_NOOP("ULateFeeCalculator", "金额合计")}},
        .Entries = {{QS_TR_NOOP("ULateFeeCalculator", "由应缴税额和滞纳天数（或两个日期）计算"),
                     {Tax, From, To, Days}}},
        .Example = "late-fee --tax 1000 --from 2024-01-01 --to 2024-02-01",
        .Run = Run};
    return calculator;
}
