// UFeeIncomeCalculator: labour and author's remuneration, royalties and property rental under the
// 2011 law, per payment.
#include "calculators/UFeeIncomeCalculator.h"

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
    return {"income", QS_TR_NOOP("UFeeIncomeCalculator", "收入金额"), help, TInputKind::Amount, std::move(aliases)};
}

// Royalties, rental and author's remuneration show the same six results, and only when every one
// is finite; otherwise the income is at fault.
template <typename TInfo> bool ShowFeeIncome(TCalcReader& read, std::size_t income, const TInfo& info, std::string rate)
{
    if (!read.RequireFinite(income, {info.Income, info.DeductFee, info.TaxableIncome, info.Tax, info.IncomeAfterTax},
                            MsgInvalid))
        return false;
    read.Show(FormatMoney(info.Income), FormatMoney(info.DeductFee), FormatMoney(info.TaxableIncome), std::move(rate),
              FormatMoney(info.Tax), FormatMoney(info.IncomeAfterTax));
    return true;
}

void CalcLabour(TInputTexts texts, TCalcResult& result)
{
    using namespace Labour;
    TCalcReader read(LabourCalculator(), texts, result);
    const auto income = read.Amount(Income, AboveZero);
    if (!income) return;
    // At or below the fixed fee nothing is taxable: the income is kept whole, every other result
    // is 0 and the rate shows with its cents.
    const bool taxed = *income > LaoWuFixedFee;
    const TLaoWuTaxInfo info =
        taxed ? TLaoWuManager().Calc(*income) : TLaoWuTaxInfo{.Income = *income, .IncomeAfterTax = *income};
    if (!read.RequireFinite(Income, {info.Tax, info.Income, info.DeductFee, info.TaxableIncome, info.IncomeAfterTax},
                            MsgInvalid))
        return;
    read.Show(FormatMoney(info.Income), FormatMoney(info.DeductFee), FormatMoney(info.TaxableIncome),
              taxed ? FormatRate(info.Rate) : NoTaxRateText, FormatMoney(info.Deduct), FormatMoney(info.Tax),
              FormatMoney(info.IncomeAfterTax));
    result.FocusAt = Income;
}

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
        income = rules.AntiIncome(rules.AntiTaxableIncome(*afterTax));
    }
    // An amount beyond any income's after-tax income has no answer.
    if (!read.RequireFinite(AfterTax, {income}, MsgInvalid)) return;
    RunForwardFrom(LabourCalculator(), Income, income, texts, result);
    if (!result.Refused()) result.FocusAt = AfterTax;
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
    if (ShowFeeIncome(read, Income, info, taxed ? FormatRate(info.Rate) : NoTaxRateText)) result.FocusAt = Income;
}

void RunWriting(std::size_t entry, TInputTexts texts, TCalcResult& result)
{
    using namespace Writing;
    if (entry == Forward) return CalcWriting(texts, result);
    TCalcReader read(WritingCalculator(), texts, result);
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
    if (!result.Refused()) result.FocusAt = static_cast<int>(start);
}

void RunRoyalty(std::size_t, TInputTexts texts, TCalcResult& result)
{
    using namespace Royalty;
    TCalcReader read(RoyaltyCalculator(), texts, result);
    const auto income = read.Amount(Income, AboveZero);
    if (!income) return;
    // Up to the fixed fee nothing is taxable: the income is kept whole and no rate applies.
    const TLicenseInfo info = *income > LicenseFixedFee ? TLicenseManager().Calc(*income)
                                                        : TLicenseInfo{.Income = *income, .IncomeAfterTax = *income};
    if (ShowFeeIncome(read, Income, info, FormatRate(info.Rate))) result.FocusAt = Income;
}

void RunRent(std::size_t, TInputTexts texts, TCalcResult& result)
{
    using namespace Rent;
    TCalcReader read(RentCalculator(), texts, result);
    const auto income = read.Amount(Income, AboveZero);
    if (!income) return;
    const auto isHousing = read.Flag(Housing);
    if (!isHousing) return;
    // Up to the fixed fee nothing is taxable, housing or not: the income is kept whole and no
    // rate applies.
    const TRentInfo info = *income > RentFixedFee ? TRentManager().Calc(*isHousing, *income)
                                                  : TRentInfo{.Income = *income, .IncomeAfterTax = *income};
    if (ShowFeeIncome(read, Income, info, FormatRate(info.Rate))) result.FocusAt = Income;
}

// Author's remuneration, royalties and rental name the fee 减除费用, labour 费用减除.
std::vector<TCalcOutput> FeeIncomeOutputs()
{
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
