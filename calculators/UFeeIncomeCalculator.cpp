// UFeeIncomeCalculator: labour and author's remuneration, royalties and property rental under the
// 2011 law, per payment.
#include "calculators/UFeeIncomeCalculator.h"

#include "calculators/UCalcSteps.h"
#include "core/UMessages.h"
#include "core/UNumberText.h"
#include "core/UTranslation.h"
#include "rules/ULaoWuManager.h"
#include "rules/ULicenseManager.h"
#include "rules/URentManager.h"
#include "rules/UWritingManager.h"

namespace {

// The income as it is read on each of these calculators.
TCalcInput IncomeInput(const char* help, std::vector<const char*> aliases)
{
    // Each fee calculator's income input shares the key "income" and the caption; only the help
    // and the aliases differ.
    return {"income", QS_TR_NOOP("UFeeIncomeCalculator", "收入金额"), help, TInputKind::Amount, std::move(aliases)};
}

// Royalties, rental and author's remuneration show the same six results, and only when every one
// is finite; otherwise the income is at fault.
template <typename TInfo> bool ShowFeeIncome(TCalcReader& read, std::size_t income, const TInfo& info, std::string rate)
{
    // Any non-finite result is laid on the income field, with MsgInvalid as the message.
    if (!read.RequireFinite(income, {info.Income, info.DeductFee, info.TaxableIncome, info.Tax, info.IncomeAfterTax},
                            MsgInvalid))
        return false;
    // Six values in the order of FeeIncomeOutputs. Unlike labour, there is no quick deduction.
    read.Show(FormatMoney(info.Income), FormatMoney(info.DeductFee), FormatMoney(info.TaxableIncome), std::move(rate),
              FormatMoney(info.Tax), FormatMoney(info.IncomeAfterTax));
    return true;
}

// The fee of one payment: the fixed fee up to the threshold, the ratio above it (a payment of the
// threshold itself takes the same either way).
void FeeStep(TCalcSteps& steps, std::size_t fee, double income)
{
    // Income equal to Threshold takes the fixed-fee fact. Only above it is the fee shown as income
    // × Ratio.
    if (income <= Fee2011.Threshold)
        steps.Fact(fee, FixedFeeWords(Fee2011));
    else
        steps.Formula(fee, Join(Times, {FormatMoney(income), FormatRate(Fee2011.Ratio)}), RatioFeeWords(Fee2011));
}

// Author's remuneration, royalties and rental: the fee, the taxable income, the flat rate, the tax.
template <typename TInfo>
void FlatFeeSteps(const TCalculator& calculator, TCalcResult& result, const TInfo& info, std::string_view rateNote)
{
    // The outputs of the three are alike: income, fee, taxable income, rate, tax, after tax.
    using namespace Royalty;
    // The results are already shown by the caller; only the explanation depends on WithSteps.
    if (!result.WithSteps) return;
    TCalcSteps steps(calculator, result);
    // Covers the untaxed info built by the callers. Its note names Fee2011.FixedFee, not the
    // calculator's own fixed-fee constant.
    if (!(info.TaxableIncome > 0)) {
        steps.Fact(TaxableIncome, FillIn(QS_TR("UFeeIncomeCalculator", "收入金额不超过%1元，不纳税"),
                                         {std::to_string(Fee2011.FixedFee)}));
        steps.Fact(Tax);
        steps.Fact(IncomeAfterTax, QS_TR_NOOP("UFeeIncomeCalculator", "不纳税，即收入金额"));
        return;
    }
    FeeStep(steps, DeductFee, info.Income);
    // steps[Income2] is the shown income; Income2 is the name of the income output.
    steps.Formula(TaxableIncome, Join(Minus, {steps[Income2], steps[DeductFee]}));
    // A flat rate has no formula, only a note: empty for royalties, the housing note for personal
    // housing, the reduction note for authors.
    steps.Fact(Rate, rateNote);
    // A flat rate has no quick deduction, so the tax is a plain product.
    steps.Formula(Tax, Join(Times, {steps[TaxableIncome], steps[Rate]}));
    steps.Formula(IncomeAfterTax, Join(Minus, {steps[Income2], steps[Tax]}));
}

// Labour is the one fee income with a progressive table, so it also shows the quick deduction:
// seven outputs instead of six.
void CalcLabour(TInputTexts texts, TCalcResult& result)
{
    using namespace Labour;
    TCalcReader read(LabourCalculator(), texts, result);
    const auto income = read.Amount(Income, AboveZero);
    if (!income) return;
    // At or below the fixed fee nothing is taxable: the income is kept whole, every other result
    // is 0 and the rate shows with its cents.
    const bool taxed = *income > LaoWuFixedFee;
    // The untaxed info is built here instead of calling the rules, so that only the income and the
    // after-tax income are set.
    const TLaoWuTaxInfo info =
        taxed ? TLaoWuManager().Calc(*income) : TLaoWuTaxInfo{.Income = *income, .IncomeAfterTax = *income};
    if (!read.RequireFinite(Income, {info.Tax, info.Income, info.DeductFee, info.TaxableIncome, info.IncomeAfterTax},
                            MsgInvalid))
        return;
    // Untaxed, the rate shows NoTaxRateText instead of formatting the rate of the default info.
    read.Show(FormatMoney(info.Income), FormatMoney(info.DeductFee), FormatMoney(info.TaxableIncome),
              taxed ? FormatRate(info.Rate) : NoTaxRateText, FormatMoney(info.Deduct), FormatMoney(info.Tax),
              FormatMoney(info.IncomeAfterTax));
    result.FocusAt = Income;
    if (!result.WithSteps) return;
    TCalcSteps steps(LabourCalculator(), result);
    if (!taxed) {
        steps.Fact(TaxableIncome, FillIn(QS_TR("UFeeIncomeCalculator", "收入金额不超过%1元，不纳税"),
                                         {std::to_string(LaoWuFixedFee)}));
        steps.Fact(Tax);
        steps.Fact(IncomeAfterTax, QS_TR_NOOP("UFeeIncomeCalculator", "不纳税，即收入金额"));
        return;
    }
    FeeStep(steps, DeductFee, info.Income);
    steps.Formula(TaxableIncome, Join(Minus, {steps[Income2], steps[DeductFee]}));
    // The bracket of the taxable income on the Labour2011 table writes the Rate and Deduct lines
    // that the next formula uses.
    steps.Level(Labour2011, TLaoWuManager().GetLevel(info.TaxableIncome),
                QS_TR_NOOP("UFeeIncomeCalculator", "应纳税所得额"), Rate, Deduct);
    steps.Formula(Tax, Join(Minus, {Join(Times, {steps[TaxableIncome], steps[Rate]}), steps[Deduct]}));
    steps.Formula(IncomeAfterTax, Join(Minus, {steps[Income2], steps[Tax]}));
}

// The Forward entry goes to CalcLabour; the other entry works back from an after-tax amount.
void RunLabour(std::size_t entry, TInputTexts texts, TCalcResult& result)
{
    using namespace Labour;
    if (entry == Forward) return CalcLabour(texts, result);
    TCalcReader read(LabourCalculator(), texts, result);
    const auto afterTax = read.Amount(AfterTax, LaoWuAfterTaxCheck);
    if (!afterTax) return;
    // At or below the fixed fee no tax falls due: the after-tax amount is the income.
    double income = *afterTax;
    if (*afterTax > LaoWuFixedFee) {
        const TLaoWuManager rules;
        // Inverted in two stages: the after-tax amount to the taxable income, then the taxable
        // income to the income.
        income = rules.AntiIncome(rules.AntiTaxableIncome(*afterTax));
    }
    // An amount beyond any income's after-tax income has no answer.
    if (!read.RequireFinite(AfterTax, {income}, MsgInvalid)) return;
    // The forward run recomputes and shows every result from the found income, so shown figures
    // come from the forward rules; the reverse lines below only explain.
    RunForwardFrom(LabourCalculator(), Income, income, texts, result);
    if (result.Refused()) return;
    // Focus returns to the typed after-tax field.
    result.FocusAt = AfterTax;
    // How the income was found, ahead of the forward lines.
    if (!result.WithSteps) return;
    TCalcSteps steps(LabourCalculator(), result, true);
    const std::string typed = FormatMoney(*afterTax);
    // The same test as the inversion above, so the explanation follows the branch that found the
    // income.
    if (*afterTax <= LaoWuFixedFee)
        return steps.Fact(FillIn(QS_TR("UFeeIncomeCalculator", "反算：已知%1"), {Tr(steps.Caption(IncomeAfterTax))}),
                          typed,
                          FillIn(QS_TR("UFeeIncomeCalculator", "不超过%1元，不纳税，收入金额即税后收入"),
                                 {std::to_string(LaoWuFixedFee)}));
    steps.Fact(FillIn(QS_TR("UFeeIncomeCalculator", "反算：已知%1"), {Tr(steps.Caption(IncomeAfterTax))}), typed);
    const TLaoWuManager rules;
    const double taxable = rules.AntiTaxableIncome(*afterTax);
    const std::string share = FormatRate(LaoWuIncomeShare);
    // Compares the cent-rounded amount, so an amount that rounds to LaoWuAfterTaxAtThreshold takes
    // the fixed-fee explanation.
    if (SnapToCent(*afterTax) <= LaoWuAfterTaxAtThreshold) {
        steps.Formula(TaxableIncome, Join(DividedBy, {Group(Join(Minus, {typed, FormatMoney(LaoWuFixedFee)})), share}),
                      FillIn(QS_TR("UFeeIncomeCalculator", "税后收入不超过%1元：%2，税率%3"),
                             {std::to_string(LaoWuAfterTaxAtThreshold), FixedFeeWords(Fee2011),
                              FormatRate(Labour2011.Rates[0])}));
        steps.Formula(Income2, Join(Plus, {steps[TaxableIncome], FormatMoney(LaoWuFixedFee)}));
        return;
    }
    // The bracket is found from the rules' taxable income and written before the formula, which
    // refers to its Rate and Deduct.
    const int level = rules.GetLevel(taxable);
    steps.Level(Labour2011, level, QS_TR_NOOP("UFeeIncomeCalculator", "应纳税所得额"), Rate, Deduct);
    // From income = taxable ÷ share and after-tax = income − (taxable × rate − deduct) follows
    // taxable = (after-tax − deduct) × share ÷ (1 − rate × share).
    steps.Formula(TaxableIncome,
                  Join(DividedBy, {Join(Times, {Group(Join(Minus, {typed, steps[Deduct]})), share}),
                                   Group(Join(Minus, {"1", Join(Times, {steps[Rate], share})}))}),
                  RatioFeeWords(Fee2011));
    // Reverses the ratio fee: the taxable income is the share of the income left after the fee.
    steps.Formula(Income2, Join(DividedBy, {steps[TaxableIncome], share}));
}

void CalcWriting(TInputTexts texts, TCalcResult& result)
{
    using namespace Writing;
    TCalcReader read(WritingCalculator(), texts, result);
    const auto income = read.Amount(Income, AboveZero);
    if (!income) return;
    // At or below the fixed fee nothing is taxable: the income is kept whole, every other result
    // is 0 and the rate shows with its cents.
    const bool taxed = *income > WritingFixedFee;
    const TWritingInfo info =
        taxed ? TWritingManager().Calc(*income) : TWritingInfo{.Income = *income, .IncomeAfterTax = *income};
    // Untaxed, the rate shows NoTaxRateText, as in labour.
    if (!ShowFeeIncome(read, Income, info, taxed ? FormatRate(info.Rate) : NoTaxRateText)) return;
    result.FocusAt = Income;
    // The rate's note names the flat rate and the author's reduction.
    FlatFeeSteps(WritingCalculator(), result, info,
                 FillIn(QS_TR("UFeeIncomeCalculator", "按%1的税率减征%2"),
                        {FormatRate(FlatRate2011), FormatRate(AuthorReduction2011)}));
}

// Three entries: Forward, FromTax, and any other one, which starts from the after-tax amount.
void RunWriting(std::size_t entry, TInputTexts texts, TCalcResult& result)
{
    using namespace Writing;
    if (entry == Forward) return CalcWriting(texts, result);
    TCalcReader read(WritingCalculator(), texts, result);
    // The input the amount is read from, and later where focus and any refusal land.
    const std::size_t start = entry == FromTax ? Tax : AfterTax;
    const auto amount = read.Amount(start, WritingReverseCheck);
    if (!amount) return;
    const TWritingManager rules;
    // At or below the fixed fee no tax falls due: the after-tax amount is the income.
    const double income = entry == FromTax            ? rules.AntiTax(*amount)
                          : *amount > WritingFixedFee ? rules.AntiIncomeAfterTax(*amount)
                                                      : *amount;
    // A tax or an after-tax amount beyond any income's has no answer.
    if (!read.RequireFinite(start, {income}, MsgInvalid)) return;
    RunForwardFrom(WritingCalculator(), Income, income, texts, result);
    if (result.Refused()) return;
    result.FocusAt = static_cast<int>(start);
    // How the income was found, ahead of the forward lines.
    if (!result.WithSteps) return;
    TCalcSteps steps(WritingCalculator(), result, true);
    const std::string typed = FormatMoney(*amount);
    const std::string fixedFee = FormatMoney(WritingFixedFee);
    const std::string rate = FormatRate(AuthorRate2011);
    // The part of the income left after the ratio fee.
    const std::string share = FormatRate(1 - Fee2011.Ratio);
    if (entry == FromTax) {
        steps.Fact(FillIn(QS_TR("UFeeIncomeCalculator", "反算：已知%1"), {Tr(steps.Caption(TaxOut))}), typed);
        // The author's tax is a flat product, so the taxable income is tax ÷ AuthorRate2011.
        steps.Formula(TaxableIncome, Join(DividedBy, {typed, rate}));
        // The cent-rounded tax decides which fee explains the income: the ratio fee above
        // WritingTaxAtThreshold, the fixed fee at or below it.
        if (SnapToCent(*amount) > WritingTaxAtThreshold)
            steps.Formula(Income2, Join(DividedBy, {steps[TaxableIncome], share}),
                          FillIn(QS_TR("UFeeIncomeCalculator", "应纳税额超过%1元：%2"),
                                 {std::to_string(WritingTaxAtThreshold), RatioFeeWords(Fee2011)}));
        else
            steps.Formula(Income2, Join(Plus, {steps[TaxableIncome], fixedFee}),
                          FillIn(QS_TR("UFeeIncomeCalculator", "应纳税额不超过%1元：%2"),
                                 {std::to_string(WritingTaxAtThreshold), FixedFeeWords(Fee2011)}));
        return;
    }
    if (*amount <= WritingFixedFee)
        return steps.Fact(FillIn(QS_TR("UFeeIncomeCalculator", "反算：已知%1"), {Tr(steps.Caption(IncomeAfterTax))}),
                          typed,
                          FillIn(QS_TR("UFeeIncomeCalculator", "不超过%1元，不纳税，收入金额即税后收入"),
                                 {std::to_string(Fee2011.FixedFee)}));
    steps.Fact(FillIn(QS_TR("UFeeIncomeCalculator", "反算：已知%1"), {Tr(steps.Caption(IncomeAfterTax))}), typed);
    // Above the threshold, after-tax = income − income × share × rate gives income = after-tax ÷
    // (1 − share × rate). At or below it, after-tax = income − (income − fixed fee) × rate gives
    // the other formula.
    if (SnapToCent(*amount) > WritingAfterTaxAtThreshold)
        steps.Formula(Income2, Join(DividedBy, {typed, Group(Join(Minus, {"1", Join(Times, {share, rate})}))}),
                      FillIn(QS_TR("UFeeIncomeCalculator", "税后收入超过%1元：%2"),
                             {std::to_string(WritingAfterTaxAtThreshold), RatioFeeWords(Fee2011)}));
    else
        steps.Formula(Income2,
                      Join(Plus, {fixedFee, Join(DividedBy, {Group(Join(Minus, {typed, fixedFee})),
                                                             Group(Join(Minus, {"1", rate}))})}),
                      FillIn(QS_TR("UFeeIncomeCalculator", "税后收入不超过%1元：%2"),
                             {std::to_string(WritingAfterTaxAtThreshold), FixedFeeWords(Fee2011)}));
}

// A single entry, so the entry index is ignored.
void RunRoyalty(std::size_t, TInputTexts texts, TCalcResult& result)
{
    using namespace Royalty;
    TCalcReader read(RoyaltyCalculator(), texts, result);
    const auto income = read.Amount(Income, AboveZero);
    if (!income) return;
    // Up to the fixed fee nothing is taxable: the income is kept whole and no rate applies.
    const TLicenseInfo info = *income > LicenseFixedFee ? TLicenseManager().Calc(*income)
                                                        : TLicenseInfo{.Income = *income, .IncomeAfterTax = *income};
    // Untaxed, the rate is still formatted from the info, which has only Income and IncomeAfterTax
    // set.
    if (!ShowFeeIncome(read, Income, info, FormatRate(info.Rate))) return;
    result.FocusAt = Income;
    // Royalties take a rate with no note.
    FlatFeeSteps(RoyaltyCalculator(), result, info, "");
}

// Whether the rental is personal housing is passed to the rules, which pick the rate from it.
void RunRent(std::size_t, TInputTexts texts, TCalcResult& result)
{
    using namespace Rent;
    TCalcReader read(RentCalculator(), texts, result);
    const auto income = read.Amount(Income, AboveZero);
    if (!income) return;
    const auto isHousing = read.Flag(Housing);
    // Flag gives an optional: empty means the flag did not read, while false is a valid answer.
    if (!isHousing) return;
    // Up to the fixed fee nothing is taxable, housing or not: the income is kept whole and no
    // rate applies.
    const TRentInfo info = *income > RentFixedFee ? TRentManager().Calc(*isHousing, *income)
                                                  : TRentInfo{.Income = *income, .IncomeAfterTax = *income};
    if (!ShowFeeIncome(read, Income, info, FormatRate(info.Rate))) return;
    result.FocusAt = Income;
    // Only personal housing gets a note on its rate.
    FlatFeeSteps(RentCalculator(), result, info, *isHousing ? QS_TR_NOOP("UFeeIncomeCalculator", "个人出租住房") : "");
}

// FlatFeeSteps names the outputs of all three calculators through Royalty, so their Tax and Rate
// indices must match Royalty's.
static_assert(std::size_t{Writing::TaxOut} == Royalty::Tax && std::size_t{Rent::Tax} == Royalty::Tax &&
              std::size_t{Writing::Rate} == Royalty::Rate);

// Author's remuneration, royalties and rental name the fee 减除费用, labour 费用减除.
std::vector<TCalcOutput> FeeIncomeOutputs()
{
    // The order must match the six values ShowFeeIncome passes to Show.
    return {{"income2", QS_TR_NOOP("UFeeIncomeCalculator", "收入金额")},
            {"deduct_fee", QS_TR_NOOP("UFeeIncomeCalculator", "减除费用")},
            {"taxable_income", QS_TR_NOOP("UFeeIncomeCalculator", "应纳税所得额")},
            {"rate", QS_TR_NOOP("UFeeIncomeCalculator", "适用税率")},
            {"tax", QS_TR_NOOP("UFeeIncomeCalculator", "应纳税额")},
            {"income_after_tax", QS_TR_NOOP("UFeeIncomeCalculator", "税后收入")}};
}

} // namespace

const TCalculator& LabourCalculator()
{
    using namespace Labour;
    // Inputs follow the Labour enum, Income then AfterTax. Entries pair them with Forward and the
    // reverse entry in the order RunLabour tests.
    static const TCalculator calculator{
        .Name = "labour",
        .Law = Law2011,
        .Summary = QS_TR_NOOP("UFeeIncomeCalculator",
                              "劳务报酬（每次收入，减除800元或20%费用，应纳税所得额超过2万元加成征收）"),
        .Inputs = {IncomeInput(QS_TR_NOOP("UFeeIncomeCalculator", "每次劳务报酬收入"),
                               {"remuneration", "gross", QS_TR_NOOP("UFeeIncomeCalculator", "劳务报酬")}),
                   {"after_tax",
                    QS_TR_NOOP("UFeeIncomeCalculator", "税后收入"),
                    QS_TR_NOOP("UFeeIncomeCalculator", "反算：由税后收入求税前收入"),
                    TInputKind::Amount,
                    {"net", "income_after_tax", QS_TR_NOOP("UFeeIncomeCalculator", "税后金额")}}},
        .Outputs = {{"income2", QS_TR_NOOP("UFeeIncomeCalculator", "收入金额")},
                    {"deduct_fee", QS_TR_NOOP("UFeeIncomeCalculator", "费用减除")},
                    {"taxable_income", QS_TR_NOOP("UFeeIncomeCalculator", "应纳税所得额")},
                    {"rate", QS_TR_NOOP("UFeeIncomeCalculator", "适用税率")},
                    {"deduct", QS_TR_NOOP("UFeeIncomeCalculator", "速算扣除数")},
                    {"tax", QS_TR_NOOP("UFeeIncomeCalculator", "应纳税额")},
                    {"income_after_tax", QS_TR_NOOP("UFeeIncomeCalculator", "税后收入")}},
        .Entries = {{QS_TR_NOOP("UFeeIncomeCalculator", "由收入金额计算"), {Income}},
                    {QS_TR_NOOP("UFeeIncomeCalculator", "由税后收入反算收入金额"), {AfterTax}}},
        .Example = "labour --income 5000",
        .Run = RunLabour};
    return calculator;
}

const TCalculator& WritingCalculator()
{
    using namespace Writing;
    // Inputs follow the Writing enum: Income, Tax, AfterTax. The entries' order decides what
    // RunWriting reads as Forward and FromTax.
    static const TCalculator calculator{
        .Name = "writing",
        .Law = Law2011,
        .Summary =
            QS_TR_NOOP("UFeeIncomeCalculator", "稿酬（每次收入，减除800元或20%费用，按应纳税额减征30%即14%计税）"),
        .Inputs = {IncomeInput(QS_TR_NOOP("UFeeIncomeCalculator", "每次稿酬收入"),
                               {"remuneration", "gross", QS_TR_NOOP("UFeeIncomeCalculator", "稿酬")}),
                   {"tax",
                    QS_TR_NOOP("UFeeIncomeCalculator", "应纳税额"),
                    QS_TR_NOOP("UFeeIncomeCalculator", "反算：由应纳税额求税前收入"),
                    TInputKind::Amount,
                    {QS_TR_NOOP("UFeeIncomeCalculator", "个税")}},
                   {"after_tax",
                    QS_TR_NOOP("UFeeIncomeCalculator", "税后收入"),
                    QS_TR_NOOP("UFeeIncomeCalculator", "反算：由税后收入求税前收入"),
                    TInputKind::Amount,
                    {"net", "income_after_tax", QS_TR_NOOP("UFeeIncomeCalculator", "税后金额")}}},
        .Outputs = FeeIncomeOutputs(),
        .Entries = {{QS_TR_NOOP("UFeeIncomeCalculator", "由收入金额计算"), {Income}},
                    {QS_TR_NOOP("UFeeIncomeCalculator", "由应纳税额反算收入金额"), {Tax}},
                    {QS_TR_NOOP("UFeeIncomeCalculator", "由税后收入反算收入金额"), {AfterTax}}},
        .Example = "writing --income 5000",
        .Run = RunWriting};
    return calculator;
}

const TCalculator& RoyaltyCalculator()
{
    using namespace Royalty;
    static const TCalculator calculator{
        .Name = "royalty",
        .Law = Law2011,
        .Summary = QS_TR_NOOP("UFeeIncomeCalculator", "特许权使用费（每次收入，减除800元或20%费用，税率20%）"),
        .Inputs = {IncomeInput(QS_TR_NOOP("UFeeIncomeCalculator", "每次特许权使用费收入"),
                               {"royalty", "gross", QS_TR_NOOP("UFeeIncomeCalculator", "特许权使用费")})},
        .Outputs = FeeIncomeOutputs(),
        .Entries = {{QS_TR_NOOP("UFeeIncomeCalculator", "由收入金额计算"), {Income}}},
        .Example = "royalty --income 10000",
        .Run = RunRoyalty};
    return calculator;
}

const TCalculator& RentCalculator()
{
    using namespace Rent;
    // Housing is a Flag input, so it is read with Flag, and both entries' lists name it beside the
    // income.
    static const TCalculator calculator{
        .Name = "rent",
        .Law = Law2011,
        .Summary =
            QS_TR_NOOP("UFeeIncomeCalculator", "财产租赁（每次收入，减除800元或20%费用，税率20%，个人住房出租10%）"),
        .Inputs = {IncomeInput(QS_TR_NOOP("UFeeIncomeCalculator", "每次租金收入，去掉相关成本、费用及损失后的金额"),
                               {"rent", "rental", "gross", QS_TR_NOOP("UFeeIncomeCalculator", "租金")}),
                   {"housing",
                    QS_TR_NOOP("UFeeIncomeCalculator", "住房出租"),
                    QS_TR_NOOP("UFeeIncomeCalculator", "个人住房出租（税率10%）"),
                    TInputKind::Flag,
                    {"is_housing", "residential", QS_TR_NOOP("UFeeIncomeCalculator", "个人住房出租")}}},
        .Outputs = FeeIncomeOutputs(),
        .Entries = {{QS_TR_NOOP("UFeeIncomeCalculator", "由收入金额计算"), {Income, Housing}}},
        .Example = "rent --income 10000 --housing",
        .Run = RunRent};
    return calculator;
}
