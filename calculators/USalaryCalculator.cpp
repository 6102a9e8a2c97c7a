// USalaryCalculator: monthly wages under the 2011 table and the earlier 2000 table.
#include "calculators/USalaryCalculator.h"

#include <cmath>

#include "calculators/UCalcSteps.h"
#include "core/UMessages.h"
#include "core/UNumberText.h"
#include "core/UTranslation.h"
#include "rules/USalaryOldManager.h"
#include "rules/USalaryTaxManager.h"

namespace {

using namespace Salary;

// Both calculators share the first three inputs. With reverse, the tax and after-tax inputs are
// added at indexes 3 and 4, the places the Tax and AfterTax enum values name, so the old
// calculator has only indexes 0 to 2.
std::vector<TCalcInput> WageInputs(bool reverse)
{
    std::vector<TCalcInput> inputs{
        {"income",
         QS_TR_NOOP("USalaryCalculator", "收入金额"),
         QS_TR_NOOP("USalaryCalculator", "税前月收入"),
         TInputKind::Amount,
         {"wage", "salary", "gross", QS_TR_NOOP("USalaryCalculator", "工资"),
          QS_TR_NOOP("USalaryCalculator", "月收入")}},
        {"golds",
         QS_TR_NOOP("USalaryCalculator", "五险一金"),
         QS_TR_NOOP("USalaryCalculator", "个人缴纳的社保及公积金"),
         TInputKind::Amount,
         {"contributions", "insurance", QS_TR_NOOP("USalaryCalculator", "社保及公积金"),
          QS_TR_NOOP("USalaryCalculator", "社保公积金")}},
        {"foreign",
         QS_TR_NOOP("USalaryCalculator", "纳税类型"),
         QS_TR_NOOP("USalaryCalculator", "外籍人士（起征额4800元）"),
         TInputKind::Flag,
         {"nationality", QS_TR_NOOP("USalaryCalculator", "外籍")},
         {QS_TR_NOOP("USalaryCalculator", "国内人士"), QS_TR_NOOP("USalaryCalculator", "外籍人士")}}};
    if (reverse) {
        inputs.push_back({"tax",
                          QS_TR_NOOP("USalaryCalculator", "应纳税额"),
                          QS_TR_NOOP("USalaryCalculator", "反算：由应纳税额求税前收入"),
                          TInputKind::Amount,
                          {QS_TR_NOOP("USalaryCalculator", "个税")}});
        inputs.push_back({"after_tax",
                          QS_TR_NOOP("USalaryCalculator", "税后收入"),
                          QS_TR_NOOP("USalaryCalculator", "反算：由税后收入求税前收入"),
                          TInputKind::Amount,
                          {"net", "income_after_tax", QS_TR_NOOP("USalaryCalculator", "实发工资")}});
    }
    return inputs;
}

// One output list serves both calculators, in the Output enum's order, which is also the order of
// the values passed to Show.
std::vector<TCalcOutput> WageOutputs()
{
    return {{"income2", QS_TR_NOOP("USalaryCalculator", "收入金额")},
            {"golds2", QS_TR_NOOP("USalaryCalculator", "社保及公积金")},
            {"start_point", QS_TR_NOOP("USalaryCalculator", "起征额")},
            {"taxable_income", QS_TR_NOOP("USalaryCalculator", "应纳税所得额")},
            {"rate", QS_TR_NOOP("USalaryCalculator", "适用税率")},
            {"deduct", QS_TR_NOOP("USalaryCalculator", "速算扣除数")},
            {"tax", QS_TR_NOOP("USalaryCalculator", "应纳税额")},
            {"income_after_tax", QS_TR_NOOP("USalaryCalculator", "税后收入")}};
}

// Both tables read a wage row alike: the income, the contributions, the nationality.
struct TWageRow
{
    // Filled only after all three reads have passed.
    double Income = 0, Golds = 0;
    bool IsForeign = false;
};

// Reads the income (above zero), the contributions (optional, not below zero) and the foreign
// flag, in that order. It gives nothing as soon as one is refused, leaving the refusal in the
// reader.
std::optional<TWageRow> ReadWageRow(TCalcReader& read)
{
    const auto income = read.Amount(Income, AboveZero);
    if (!income) return std::nullopt;
    const auto golds = read.Amount(Golds, OptionalNotBelowZero);
    if (!golds) return std::nullopt;
    const auto isForeign = read.Flag(Foreign);
    if (!isForeign) return std::nullopt;
    return TWageRow{*income, *golds, *isForeign};
}

// The working of a month's wage on a table: the taxable income, its level, the tax, what is left.
template <std::size_t Levels>
void WageSteps(const TCalculator& calculator, TCalcResult& result, const TTaxInfo& info, int32_t startPoint,
               const TBracketTable<Levels>& table)
{
    if (!result.WithSteps) return;
    TCalcSteps steps(calculator, result);
    const std::string rest = Join(Minus, {steps[Income2], steps[Golds2], steps[StartPoint]});
    // The taxable income is worked out again from the inputs and snapped to the cent, so the step
    // text matches the money shown. Income 10000, contributions 1000 and start point 3500 give
    // 5500.
    const double taxable = SnapToCent(info.Income - info.Golds - startPoint);
    // Written as !(taxable > 0) so that a NaN also takes the untaxed path.
    if (!(taxable > 0)) {
        steps.Formula(QS_TR_NOOP("USalaryCalculator", "减除后余额"), rest, FormatMoney(taxable));
        steps.Fact(TaxableIncome, QS_TR_NOOP("USalaryCalculator", "余额不超过0，不纳税"));
        // The tax line shows only its value, with no note.
        steps.Fact(TaxOut);
        steps.Fact(IncomeAfterTax, QS_TR_NOOP("USalaryCalculator", "不纳税，即收入金额"));
        return;
    }
    steps.Formula(TaxableIncome, rest);
    // The level is looked up in the table passed in, so the same steps serve the 2011 table and
    // the old one.
    steps.Level(table, FindLevel(table, taxable), QS_TR_NOOP("USalaryCalculator", "应纳税所得额"), Rate, Deduct);
    steps.Formula(TaxOut, Join(Minus, {Join(Times, {steps[TaxableIncome], steps[Rate]}), steps[Deduct]}));
    steps.Formula(IncomeAfterTax, Join(Minus, {steps[Income2], steps[Golds2], steps[TaxOut]}));
}

// How the reverse run found the income, ahead of the forward run's lines.
void ReverseSteps(TCalcResult& result, bool fromTax, double amount, bool isForeign)
{
    if (!result.WithSteps) return;
    TCalcSteps steps(SalaryCalculator(), result, true);
    const int32_t startPoint = isForeign ? StartPointForeign : StartPointChina;
    const std::string typed = FormatMoney(amount);
    // An after-tax amount at or below the start point needs no inversion: one fact, followed by
    // the forward run's lines.
    if (!fromTax && amount <= startPoint) {
        steps.Fact(FillIn(QS_TR("USalaryCalculator", "反算：已知%1"), {Tr(steps.Caption(IncomeAfterTax))}), typed,
                   FillIn(QS_TR("USalaryCalculator", "不超过起征额%1元，不纳税，收入金额即税后收入"),
                          {std::to_string(startPoint)}));
        return;
    }
    const std::string startText = FormatMoney(startPoint);
    std::string taxable;
    if (fromTax) {
        steps.Fact(FillIn(QS_TR("USalaryCalculator", "反算：已知%1"), {Tr(steps.Caption(TaxOut))}), typed);
        // From a tax, the level is found by where the tax falls among the tax values at the level
        // bounds. The taxable income is then (tax + quick deduction) ÷ rate: a tax of 400 at rate
        // 10% and deduction 100 gives 500 ÷ 0.1 = 5000.
        steps.Level(Wage2011, GetLevelByTax(amount), WageTaxAtBounds, QS_TR_NOOP("USalaryCalculator", "应纳税额"), Rate,
                    Deduct);
        taxable = Group(Join(Plus, {typed, steps[Deduct]})) + std::string(DividedBy) + steps[Rate];
    } else {
        steps.Fact(FillIn(QS_TR("USalaryCalculator", "反算：已知%1"), {Tr(steps.Caption(IncomeAfterTax))}), typed);
        const std::string net = FormatMoney(amount - startPoint);
        steps.Formula(QS_TR_NOOP("USalaryCalculator", "税后收入减起征额"), Join(Minus, {typed, startText}), net);
        // After-tax income less the start point equals taxable × (1 − rate) + deduction, so
        // taxable = (net − deduction) ÷ (1 − rate). A net of 5000 at rate 10% and deduction 100
        // gives 4900 ÷ 0.9, about 5444.44.
        steps.Level(Wage2011, FindLevel(WageAfterTaxBounds, amount - startPoint), WageAfterTaxBounds,
                    QS_TR_NOOP("USalaryCalculator", "税后收入减起征额"), Rate, Deduct);
        taxable =
            Group(Join(Minus, {net, steps[Deduct]})) + std::string(DividedBy) + Group(Join(Minus, {"1", steps[Rate]}));
    }
    steps.Formula(TaxableIncome, taxable);
    // The income is the taxable income with the contributions and the start point added back.
    steps.Formula(Income2, Join(Plus, {steps[TaxableIncome], steps[Golds2], startText}));
}

void CalcForward(const TCalculator& calculator, TInputTexts texts, TCalcResult& result)
{
    TCalcReader read(calculator, texts, result);
    const auto row = ReadWageRow(read);
    if (!row) return;
    const TTaxInfo info = TSalaryTaxManager().Calc(row->IsForeign, row->Income, row->Golds);
    // With nothing taxable the after-tax income is the gross income, contributions not taken off.
    const bool taxed = info.TaxableIncome > 0;
    // With nothing taxable, the taxable income shows 0 even if info holds a negative balance.
    read.Show(FormatMoney(info.Income), FormatMoney(info.Golds),
              FormatMoney(info.IsForeign ? StartPointForeign : StartPointChina),
              FormatMoney(taxed ? info.TaxableIncome : 0), FormatRate(info.Rate), FormatMoney(info.Deduct),
              FormatMoney(info.Tax), FormatMoney(taxed ? info.IncomeAfterTax : info.Income));
    result.FocusAt = Income;
    // The steps use the same start point as the value shown under StartPoint.
    WageSteps(calculator, result, info, info.IsForeign ? StartPointForeign : StartPointChina, Wage2011);
}

void Run(std::size_t entry, TInputTexts texts, TCalcResult& result)
{
    const TCalculator& calculator = SalaryCalculator();
    // The forward entry has its own reader; the two reverse entries share the rest of this
    // function.
    if (entry == Forward) return CalcForward(calculator, texts, result);
    TCalcReader read(calculator, texts, result);
    const bool fromTax = entry == FromTax;
    // The typed amount sits on the Tax or the AfterTax input, and refusals and the final focus go
    // there.
    const std::size_t start = fromTax ? Tax : AfterTax;
    const auto amount = read.Amount(start, fromTax ? SalaryTaxCheck : SalaryAfterTaxCheck);
    if (!amount) return;
    const auto golds = read.Amount(Golds, SalaryReverseGoldsCheck);
    if (!golds) return;
    const auto isForeign = read.Flag(Foreign);
    if (!isForeign) return;
    // At or below the start point no tax falls due: the after-tax amount is the income, and the
    // page goes on from the income as after a forward calculation.
    if (!fromTax && *amount <= (*isForeign ? StartPointForeign : StartPointChina)) {
        // The typed amount is used as the income. The reverse lines are added only if the forward
        // run was accepted.
        RunForwardFrom(calculator, Income, *amount, texts, result);
        if (!result.Refused()) ReverseSteps(result, fromTax, *amount, *isForeign);
        return;
    }
    // The managers invert the table to find the income; a non-finite result means the typed amount
    // has no income that gives it.
    const double income = fromTax ? TSalaryTaxManager().AntiTax(*isForeign, *amount, *golds)
                                  : TSalaryTaxManager().AntiIncomeAfterTax(*isForeign, *amount, *golds);
    // A tax too large for any income has no answer.
    if (!std::isfinite(income)) {
        read.Stop(start, fromTax ? Tr(MsgTaxInvalid) : MsgAfterTaxInvalid, false);
        return;
    }
    // The found income goes through the forward run, so every output is filled by the same path as
    // a typed income. The focus then returns to the field that was typed.
    RunForwardFrom(calculator, Income, income, texts, result);
    if (result.Refused()) return;
    result.FocusAt = static_cast<int>(start);
    ReverseSteps(result, fromTax, *amount, *isForeign);
}

// Same path as the forward run, but with the old manager. When nothing is taxable, the rate,
// deduction and tax show 0 rather than what info holds.
void RunOld(std::size_t, TInputTexts texts, TCalcResult& result)
{
    TCalcReader read(SalaryOldCalculator(), texts, result);
    const auto row = ReadWageRow(read);
    if (!row) return;
    const TTaxInfo info = TSalaryOldManager().Calc(row->IsForeign, row->Income, row->Golds);
    // With nothing taxable the after-tax income is the gross income.
    const bool taxed = info.TaxableIncome > 0;
    read.Show(FormatMoney(info.Income), FormatMoney(info.Golds),
              FormatMoney(info.IsForeign ? OldStartPointForeign : OldStartPointChina),
              FormatMoney(taxed ? info.TaxableIncome : 0), FormatRate(taxed ? info.Rate : 0),
              FormatMoney(taxed ? info.Deduct : 0), FormatMoney(taxed ? info.Tax : 0),
              FormatMoney(taxed ? info.IncomeAfterTax : info.Income));
    result.FocusAt = Income;
    // The steps take the start point from info.
    WageSteps(SalaryOldCalculator(), result, info, info.StartPoint, OldWage);
}

} // namespace

// Entries are in the order of the Entry enum, which Run compares the entry index with.
const TCalculator& SalaryCalculator()
{
    static const TCalculator calculator{
        .Name = "salary",
        .Law = Law2011,
        .Summary = QS_TR_NOOP("USalaryCalculator", "工资薪金（月薪，起征额3500元，外籍人士4800元）"),
        .Inputs = WageInputs(true),
        .Outputs = WageOutputs(),
        .Entries = {{QS_TR_NOOP("USalaryCalculator", "由税前收入计算"), {Income, Golds, Foreign}},
                    {QS_TR_NOOP("USalaryCalculator", "由应纳税额反算税前收入"), {Tax, Golds, Foreign}},
                    {QS_TR_NOOP("USalaryCalculator", "由税后收入反算税前收入"), {AfterTax, Golds, Foreign}}},
        .Example = "salary --income 10000 --golds 1000",
        .Run = Run};
    return calculator;
}

// There are no reverse entries, so the inputs are built without the tax and after-tax fields.
const TCalculator& SalaryOldCalculator()
{
    static const TCalculator calculator{
        .Name = "salary-old",
        .Law = Law2011,
        .Summary = QS_TR_NOOP("USalaryCalculator", "工资薪金旧版（2011年9月1日前，起征额2000元）"),
        .Inputs = WageInputs(false),
        .Outputs = WageOutputs(),
        .Entries = {{QS_TR_NOOP("USalaryCalculator", "由税前收入计算"), {Income, Golds, Foreign}}},
        .Example = "salary-old --income 5000",
        .Run = RunOld};
    return calculator;
}
