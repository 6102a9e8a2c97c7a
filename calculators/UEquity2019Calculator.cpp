// UEquity2019Calculator: equity incentives of listed companies under the law in force from 2019.
#include "calculators/UEquity2019Calculator.h"

#include "calculators/UCalcSteps.h"
#include "calculators/UTaxYear.h"
#include "core/UMessages.h"
#include "core/UNumberText.h"
#include "core/UTranslation.h"
#include "rules/ULaw2018.h"
#include "rules/USeparateTax2019Manager.h"

namespace {

using namespace Equity2019;

// A price of 0 is possible (an award's exercise price), an empty field is not.
const TAmountCheck RequiredNotBelowZero{
    .AboveZero = false, .EmptyMessage = MsgEmpty, .InvalidMessage = MsgInvalid, .RangeMessage = MsgNotBelowZero};
// A number of shares is a count, not money: it stays as it was typed.
const TAmountCheck SharesCheck{
    .EmptyMessage = MsgEmpty, .InvalidMessage = MsgInvalid, .RangeMessage = MsgAboveZero, .WriteBack = false};

// The list's order is the rules' kinds.
static_assert(static_cast<int>(TEquityKind::Option) == 0 && static_cast<int>(TEquityKind::AppreciationRight) == 1 &&
              static_cast<int>(TEquityKind::RestrictedShare) == 2 && static_cast<int>(TEquityKind::ShareAward) == 3);

// Reads the year, this grant's income (above zero), then prior income and prior tax (both
// optional, not below zero), stopping at the first one that fails. The rules then add up the year
// and tax the total on the annual table.
void CalcForward(TInputTexts texts, TCalcResult& result)
{
    TCalcReader read(Equity2019Calculator(), texts, result);
    if (!read.TaxYear(Year)) return;
    const auto income = read.Amount(Income, AboveZero);
    if (!income) return;
    const auto priorIncome = read.Amount(PriorIncome, OptionalNotBelowZero);
    if (!priorIncome) return;
    const auto priorTax = read.Amount(PriorTax, OptionalNotBelowZero);
    if (!priorTax) return;
    const TEquity2019Info info = TSeparateTax2019Manager().Equity(*income, *priorIncome, *priorTax);
    // Any non-finite result is laid on the income field.
    if (!read.RequireFinite(Income, {info.TotalIncome, info.TotalTax, info.Tax, info.IncomeAfterTax})) return;
    // More paid before than the whole year's grants owe cannot be right.
    if (*priorTax > info.TotalTax) {
        // The refusal points at the prior tax, the field that must change.
        read.Stop(PriorTax, MsgPriorTaxTooLarge);
        return;
    }
    // Values go in the order of the Output enum: total income, rate, deduct, total tax, tax, after
    // tax.
    read.Show(FormatMoney(info.TotalIncome), FormatRate(info.Rate), FormatMoney(info.Deduct),
              FormatMoney(info.TotalTax), FormatMoney(info.Tax), FormatMoney(info.IncomeAfterTax));
    result.FocusAt = Income;
    if (!result.WithSteps) return;
    TCalcSteps steps(Equity2019Calculator(), result);
    const std::string incomeText = FormatMoney(info.Income);
    // The year's grants are taxed together. For example, 100000 now plus 50000 earlier gives
    // 150000 to look up in the table.
    steps.Formula(TotalIncome, Join(Plus, {incomeText, FormatMoney(info.PriorIncome)}),
                  QS_TR_NOOP("UEquity2019Calculator", "本年多次取得的合并计税"));
    steps.Level(ComprehensiveAnnual, FindLevel(ComprehensiveAnnual, info.TotalIncome),
                QS_TR_NOOP("UEquity2019Calculator", "全年应纳税所得额"), Rate, Deduct);
    // The tax on the whole year's grants, by the quick-deduction form.
    steps.Formula(TotalTax, Join(Minus, {Join(Times, {steps[TotalIncome], steps[Rate]}), steps[Deduct]}));
    // This grant's share of the tax is the total less what was already paid. The prior-tax check
    // above keeps this subtraction from going below zero.
    steps.Formula(Tax, Join(Minus, {steps[TotalTax], FormatMoney(info.PriorTax)}),
                  QS_TR_NOOP("UEquity2019Calculator", "减去此前已缴税额"));
    // This grant's income less this grant's tax; prior income plays no part here.
    steps.Formula(IncomeAfterTax, Join(Minus, {incomeText, steps[Tax]}));
}

// The fields each kind reads, in the page's order; the first is where a grant with no income stops.
void CalcFromGrant(TInputTexts texts, TCalcResult& result)
{
    // Held once, because the same calculator goes to the reader, to RunForwardFrom and to the
    // steps.
    const TCalculator& calculator = Equity2019Calculator();
    TCalcReader read(calculator, texts, result);
    if (!read.TaxYear(Year)) return;
    const auto kind = read.Choice(Kind);
    if (!kind) return;
    TEquityGrant grant;
    // The cast relies on the static_assert above, which ties the choice list's order to
    // TEquityKind.
    grant.Kind = static_cast<TEquityKind>(*kind);
    // The field that a non-finite or zero income is laid on, and where focus lands afterwards. It
    // is Price for every kind except restricted shares.
    std::size_t first = Price;
    // Reads one input with its check and stores it into the grant only when it reads, returning
    // whether it did. Chained with ||, the reading stops at the first bad field in page order, and
    // later fields stay unread.
    const auto amount = [&](std::size_t input, const TAmountCheck& check, double& field) {
        const auto value = read.Amount(input, check);
        if (value) field = *value;
        return value.has_value();
    };
    switch (grant.Kind) {
    case TEquityKind::Option:
    case TEquityKind::AppreciationRight:
        // Options and appreciation rights need a market price above zero, an exercise price that
        // may be 0, and a share count.
        if (!amount(Price, AboveZero, grant.Price) ||
            !amount(ExercisePrice, RequiredNotBelowZero, grant.ExercisePrice) ||
            !amount(Shares, SharesCheck, grant.Shares))
            return;
        break;
    case TEquityKind::RestrictedShare:
        first = RegistrationPrice;
        // Restricted shares read five fields of their own; Price, ExercisePrice and Shares go
        // unread.
        if (!amount(RegistrationPrice, AboveZero, grant.RegistrationPrice) ||
            !amount(ReleasePrice, AboveZero, grant.ReleasePrice) || !amount(Released, SharesCheck, grant.Released) ||
            !amount(Paid, RequiredNotBelowZero, grant.Paid) || !amount(Granted, SharesCheck, grant.Granted))
            return;
        // More shares released than granted cannot be, for example 3000 released of 2000 granted.
        // The refusal points at Released.
        if (grant.Released > grant.Granted) {
            read.Stop(Released, MsgReleasedAboveGranted);
            return;
        }
        break;
    case TEquityKind::ShareAward:
        // A share award needs only the market price and the share count.
        if (!amount(Price, AboveZero, grant.Price) || !amount(Shares, SharesCheck, grant.Shares)) return;
        break;
    }
    // The grant's income by the rules of its kind.
    const double income = TSeparateTax2019Manager().EquityIncome(grant);
    if (!read.RequireFinite(first, {income})) return;
    // An option under water, or a release below what was paid for it, yields nothing to tax.
    if (!(income > 0)) {
        // Laid on the first field of the kind, since its inputs together yield no income.
        read.Stop(first, MsgEquityNoIncome);
        return;
    }
    // The forward calculation taxes the income found here as its Income input, together with the
    // prior amounts and year from the same texts.
    RunForwardFrom(calculator, Income, income, texts, result);
    // If the forward part refused, for example because the prior tax is too large, no grant line
    // is added.
    if (result.Refused()) return;
    // Moves the focus from Income, where the forward part put it, back to the first grant field.
    result.FocusAt = static_cast<int>(first);
    if (!result.WithSteps) return;
    // The income of the grant, ahead of the forward lines.
    const std::string shares = FormatGeneral(grant.Shares);
    std::string expression, note;
    switch (grant.Kind) {
    case TEquityKind::Option:
    case TEquityKind::AppreciationRight:
        // For example, (12 − 8) × 1000 = 4000, with the same expression for both kinds and only
        // the note telling them apart.
        expression =
            Join(Times, {Group(Join(Minus, {FormatMoney(grant.Price), FormatMoney(grant.ExercisePrice)})), shares});
        note = grant.Kind == TEquityKind::Option
                   ? QS_TR_NOOP("UEquity2019Calculator", "(行权日股票价格 − 施权价) × 股票数量")
                   : QS_TR_NOOP("UEquity2019Calculator", "(行权日股票价格 − 授权日股票价格) × 股票数量");
        break;
    case TEquityKind::RestrictedShare:
        // The average of the two closing prices times the released shares, less the released share
        // of the money paid. For example, (10 + 14) ÷ 2 × 1000 − 6000 × 1000 ÷ 2000 = 12000 − 3000
        // = 9000.
        expression =
            Join(Minus, {Join(Times, {Join(DividedBy, {Group(Join(Plus, {FormatMoney(grant.RegistrationPrice),
                                                                         FormatMoney(grant.ReleasePrice)})),
                                                       "2"}),
                                      FormatGeneral(grant.Released)}),
                         Join(DividedBy, {Join(Times, {FormatMoney(grant.Paid), FormatGeneral(grant.Released)}),
                                          FormatGeneral(grant.Granted)})});
        note = QS_TR_NOOP(
            "UEquity2019Calculator",
            "(登记日收盘价 + 解禁日收盘价) ÷ 2 × 解禁股票份数 − 实际支付资金总额 × 解禁股票份数 ÷ 获授总份数");
        break;
    case TEquityKind::ShareAward:
        expression = Join(Times, {FormatMoney(grant.Price), shares});
        note = QS_TR_NOOP("UEquity2019Calculator", "取得股票时的市场价格 × 股票数量");
        break;
    }
    // Captioned with the Income input's caption rather than an output, since the derived value is
    // what the forward part takes as its income.
    TCalcSteps(calculator, result, true)
        .Formula(calculator.Inputs[Income].Caption, expression, FormatMoney(income), note);
}

// The Forward entry goes to CalcForward, and any other entry index goes to the grant calculation.
void Run(std::size_t entry, TInputTexts texts, TCalcResult& result)
{
    if (entry == Forward) return CalcForward(texts, result);
    CalcFromGrant(texts, result);
}

} // namespace

const TCalculator& Equity2019Calculator()
{
    // Inputs must follow the Input enum, because the reader and the grant code address them by
    // those indices. The kind list's four items must follow TEquityKind. Entries name the fields
    // each entry shows.
    static const TCalculator calculator{
        .Name = "equity-2019",
        .Law = CurrentLaw,
        .Summary = QS_TR_NOOP("UEquity2019Calculator",
                              "上市公司股权激励（股票期权、股票增值权、限制性股票、股权奖励，单独计税）"),
        .Inputs = {{"income",
                    QS_TR_NOOP("UEquity2019Calculator", "本次股权激励所得"),
                    QS_TR_NOOP("UEquity2019Calculator", "本次股权激励的应纳税所得额"),
                    TInputKind::Amount,
                    {"equity_income", QS_TR_NOOP("UEquity2019Calculator", "股权激励所得"),
                     QS_TR_NOOP("UEquity2019Calculator", "股权激励收入")}},
                   {"prior_income",
                    QS_TR_NOOP("UEquity2019Calculator", "本年此前股权激励所得"),
                    QS_TR_NOOP("UEquity2019Calculator", "本年度此前已取得的股权激励所得（可选）"),
                    TInputKind::Amount,
                    {"previous_income", QS_TR_NOOP("UEquity2019Calculator", "此前所得")}},
                   {"prior_tax",
                    QS_TR_NOOP("UEquity2019Calculator", "此前已缴税额"),
                    QS_TR_NOOP("UEquity2019Calculator", "本年度此前股权激励已缴纳的税额（可选）"),
                    TInputKind::Amount,
                    {"previous_tax", QS_TR_NOOP("UEquity2019Calculator", "已缴税额")}},
                   {"kind",
                    QS_TR_NOOP("UEquity2019Calculator", "激励方式"),
                    QS_TR_NOOP("UEquity2019Calculator", "由激励方式计算所得：激励方式"),
                    TInputKind::Choice,
                    {"instrument", QS_TR_NOOP("UEquity2019Calculator", "激励类型")},
                    {QS_TR_NOOP("UEquity2019Calculator", "股票期权"), QS_TR_NOOP("UEquity2019Calculator", "股票增值权"),
                     QS_TR_NOOP("UEquity2019Calculator", "限制性股票"),
                     QS_TR_NOOP("UEquity2019Calculator", "股权奖励")}},
                   {"price",
                    QS_TR_NOOP("UEquity2019Calculator", "股票市价"),
                    QS_TR_NOOP("UEquity2019Calculator",
                               "股票期权、股票增值权：行权日股票价格；股权奖励：取得股票时的市场价格"),
                    TInputKind::Amount,
                    {"market_price", QS_TR_NOOP("UEquity2019Calculator", "行权日股票市价")}},
                   {"exercise_price",
                    QS_TR_NOOP("UEquity2019Calculator", "行权价"),
                    QS_TR_NOOP("UEquity2019Calculator", "股票期权：每股施权价；股票增值权：授权日股票价格"),
                    TInputKind::Amount,
                    {"grant_price", QS_TR_NOOP("UEquity2019Calculator", "施权价"),
                     QS_TR_NOOP("UEquity2019Calculator", "授权日股票价格")}},
                   {"shares",
                    QS_TR_NOOP("UEquity2019Calculator", "股票数量"),
                    QS_TR_NOOP("UEquity2019Calculator", "行权或奖励的股票数量"),
                    TInputKind::Amount,
                    {"quantity", QS_TR_NOOP("UEquity2019Calculator", "行权股票数量"),
                     QS_TR_NOOP("UEquity2019Calculator", "奖励股票数量")}},
                   {"registration_price",
                    QS_TR_NOOP("UEquity2019Calculator", "股票登记日收盘价"),
                    QS_TR_NOOP("UEquity2019Calculator", "限制性股票：股票登记日的股票收盘价"),
                    TInputKind::Amount,
                    {QS_TR_NOOP("UEquity2019Calculator", "登记日收盘价")}},
                   {"release_price",
                    QS_TR_NOOP("UEquity2019Calculator", "解禁日收盘价"),
                    QS_TR_NOOP("UEquity2019Calculator", "限制性股票：本批次解禁当日的股票收盘价"),
                    TInputKind::Amount,
                    {QS_TR_NOOP("UEquity2019Calculator", "解禁当日收盘价")}},
                   {"released",
                    QS_TR_NOOP("UEquity2019Calculator", "本批次解禁股票份数"),
                    QS_TR_NOOP("UEquity2019Calculator", "限制性股票：本批次解禁的股票份数"),
                    TInputKind::Amount,
                    {"released_shares"}},
                   {"paid",
                    QS_TR_NOOP("UEquity2019Calculator", "实际支付资金总额"),
                    QS_TR_NOOP("UEquity2019Calculator", "限制性股票：被激励对象为获取限制性股票实际支付的资金总额"),
                    TInputKind::Amount,
                    {"amount_paid", QS_TR_NOOP("UEquity2019Calculator", "支付资金总额")}},
                   {"granted",
                    QS_TR_NOOP("UEquity2019Calculator", "获授限制性股票总份数"),
                    QS_TR_NOOP("UEquity2019Calculator", "限制性股票：被激励对象获授的限制性股票总份数"),
                    TInputKind::Amount,
                    {"granted_shares", QS_TR_NOOP("UEquity2019Calculator", "限制性股票总份数")}},
                   TaxYearInput()},
        .Outputs = {{"total_income", QS_TR_NOOP("UEquity2019Calculator", "本年合计所得")},
                    {"rate", QS_TR_NOOP("UEquity2019Calculator", "适用税率")},
                    {"deduct", QS_TR_NOOP("UEquity2019Calculator", "速算扣除数")},
                    {"total_tax", QS_TR_NOOP("UEquity2019Calculator", "合计应纳税额")},
                    {"tax", QS_TR_NOOP("UEquity2019Calculator", "本次应纳税额")},
                    {"income_after_tax", QS_TR_NOOP("UEquity2019Calculator", "本次税后所得")}},
        .Entries = {{QS_TR_NOOP("UEquity2019Calculator", "由本次股权激励所得计算"),
                     {Income, PriorIncome, PriorTax, Year}},
                    {QS_TR_NOOP("UEquity2019Calculator", "由激励方式和股票价格计算所得，再计算税额"),
                     {Kind, Price, ExercisePrice, Shares, RegistrationPrice, ReleasePrice, Released, Paid, Granted,
                      PriorIncome, PriorTax, Year}}},
        .Example = "equity-2019 --income 100000",
        .Run = Run};
    return calculator;
}
