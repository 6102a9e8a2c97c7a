// UPropertyIncome2019Calculator: rent, dividends, incidental income and the transfer of property
// under the law in force from 2019.
#include "calculators/UPropertyIncome2019Calculator.h"

#include <algorithm>
#include <iterator>

#include "calculators/UCalcSteps.h"
#include "calculators/UTaxYear.h"
#include "core/UMessages.h"
#include "core/UNumberText.h"
#include "core/UTranslation.h"
#include "rules/ULaw2018.h"
#include "rules/UPropertyIncome2019Manager.h"

// Captions of the four holding periods as the page shows them, indexed by THolding (see the
// static_assert below). They serve twice: as the second half of the holding choice's items and as
// the opening words of the dividend note.
const char* const HoldingCaptions[4] = {QS_TR_NOOP("UPropertyIncome2019Calculator", "持股1个月以内(含1个月)"),
                                        QS_TR_NOOP("UPropertyIncome2019Calculator", "持股1个月以上至1年(含1年)"),
                                        QS_TR_NOOP("UPropertyIncome2019Calculator", "持股1年以上"),
                                        QS_TR_NOOP("UPropertyIncome2019Calculator", "非上市公司股息红利")};

namespace {

using namespace PropertyIncome2019;

// The original value of what is sold may be 0, but not left out.
const TAmountCheck OriginalCheck{
    .AboveZero = false, .EmptyMessage = MsgEmpty, .InvalidMessage = MsgInvalid, .RangeMessage = MsgNotBelowZero};

// A holding period is named by its short word or by the page's caption: the words first, so that an
// empty field is the first period.
constexpr const char* HoldingWords[] = {"1m", "1y", "over1y", "unlisted"};
// Four periods, the size of the word list. RunDividend takes chosen item indexes modulo this
// count.
constexpr std::size_t HoldingCount = std::size(HoldingWords);
// Words and captions must name the same periods at the same index, or the modulo in RunDividend
// would map a caption to the wrong period.
static_assert(std::size(HoldingCaptions) == HoldingCount);
// Each index of HoldingWords and HoldingCaptions, cast to THolding, must give the period it names.
// Casting back to int then indexes DividendTaxableShares and HoldingCaptions for that same period.
static_assert(static_cast<int>(THolding::UpToAMonth) == 0 && static_cast<int>(THolding::UpToAYear) == 1 &&
              static_cast<int>(THolding::OverAYear) == 2 && static_cast<int>(THolding::Unlisted) == 3);

// Builds the choice list: the four short words first, then the four captions, eight items in all.
// Item i and item i + HoldingCount name one period. For example, the caption at index 6 gives 6 %
// 4 = 2, OverAYear.
std::vector<const char*> HoldingItems()
{
    std::vector<const char*> items(std::begin(HoldingWords), std::end(HoldingWords));
    items.insert(items.end(), std::begin(HoldingCaptions), std::end(HoldingCaptions));
    return items;
}

// Every result finite, or the income is at fault; then the four texts.
bool Show(TCalcReader& read, const TPropertyIncome2019Info& info, TCalcResult& result)
{
    // Index 0 is Income in all four Input enums, so any non-finite taxable income, tax or
    // after-tax amount stops the run at the income field. The rate is not checked.
    if (!read.RequireFinite(0, {info.TaxableIncome, info.Tax, info.IncomeAfterTax})) return false;
    // The four texts follow PropertyIncome2019::Output: taxable income, rate, tax, income after
    // tax.
    read.Show(FormatMoney(info.TaxableIncome), FormatRate(info.Rate), FormatMoney(info.Tax),
              FormatMoney(info.IncomeAfterTax));
    // Index 0, the income field in each of the four calculators.
    result.FocusAt = 0;
    return true;
}

// The lines after the taxable income, alike for the four: the flat rate, the tax, what is left.
void RateSteps(TCalcSteps& steps, const TPropertyIncome2019Info& info, std::string_view rateNote = {})
{
    // Each of the four callers first writes its own TaxableIncome line. Tax and IncomeAfterTax
    // then refer to it through steps[TaxableIncome].
    steps.Fact(Rate, rateNote);
    // Tax is taxable income times the flat rate. There is no quick deduction, unlike the
    // remuneration tables.
    steps.Formula(Tax, Join(Times, {steps[TaxableIncome], steps[Rate]}));
    // Uses info.Income, the manager's income, rather than a line of the steps, so the subtraction
    // starts from the whole income, not the taxable part.
    steps.Formula(IncomeAfterTax, Join(Minus, {FormatMoney(info.Income), steps[Tax]}));
}

// Year, income (above zero), taxes and repair (both optional, not below zero) and the housing flag
// are read in turn. Each empty result means the reader has already refused, so the run just
// returns. The steps then rebuild the manager's base so that each figure can be shown.
void RunRent(std::size_t, TInputTexts texts, TCalcResult& result)
{
    using namespace Rent2019;
    TCalcReader read(Rent2019Calculator(), texts, result);
    if (!read.TaxYear(Year)) return;
    const auto income = read.Amount(Income, AboveZero);
    if (!income) return;
    const auto taxes = read.Amount(Taxes, OptionalNotBelowZero);
    if (!taxes) return;
    const auto repair = read.Amount(Repair, OptionalNotBelowZero);
    if (!repair) return;
    const auto isHousing = read.Flag(Housing);
    if (!isHousing) return;
    const TPropertyIncome2019Info info = TPropertyIncome2019Manager().Rent(*income, *taxes, *repair, *isHousing);
    if (!Show(read, info, result)) return;
    if (!result.WithSteps) return;
    TCalcSteps steps(Rent2019Calculator(), result);
    // Only the monthly cap of repair costs counts this month. With a cap of 800, a repair of 1000
    // takes 800, and the note says the rest is deducted in later months. The note appears only
    // when the cap bites.
    const double repairTaken = std::min(*repair, double(RentRepairMonthlyCap));
    if (*repair > RentRepairMonthlyCap)
        steps.Fact(QS_TR_NOOP("UPropertyIncome2019Calculator", "可扣除的修缮费用"), FormatMoney(repairTaken),
                   FillIn(QS_TR("UPropertyIncome2019Calculator", "每月最多扣除%1元，其余在以后月份扣除"),
                          {std::to_string(RentRepairMonthlyCap)}));
    // The base is rounded to money before it is compared or shown. For example, income 5000 less
    // taxes 200 and no repair gives 4800.
    const double base = RoundMoney(*income - *taxes - repairTaken);
    const std::string baseText = FormatMoney(base);
    steps.Formula(QS_TR_NOOP("UPropertyIncome2019Calculator", "减除税费和修缮费用后的余额"),
                  Join(Minus, {FormatMoney(*income), FormatMoney(*taxes), FormatMoney(repairTaken)}), baseText);
    // Three cases. Above the fee threshold, a ratio of the base is kept: with a Ratio of 0.2, 4800
    // × 0.8 = 3840. The fixed-fee case is chosen by the manager's positive taxable income, not by
    // the base. Otherwise the base does not exceed the fixed fee and no tax is due.
    if (base > RentFee2018.Threshold)
        steps.Formula(TaxableIncome, Join(Times, {baseText, FormatRate(1 - RentFee2018.Ratio)}),
                      RatioFeeWords(RentFee2018, QS_TR_NOOP("UPropertyIncome2019Calculator", "余额")));
    else if (info.TaxableIncome > 0)
        steps.Formula(TaxableIncome, Join(Minus, {baseText, FormatMoney(RentFee2018.FixedFee)}),
                      FixedFeeWords(RentFee2018, QS_TR_NOOP("UPropertyIncome2019Calculator", "余额")));
    else
        steps.Fact(TaxableIncome, FillIn(QS_TR("UPropertyIncome2019Calculator", "余额不超过%1元，不纳税"),
                                         {std::to_string(RentFee2018.FixedFee)}));
    // Only rented housing gets a note on the rate line; other rentals pass an empty note.
    RateSteps(steps, info, *isHousing ? QS_TR_NOOP("UPropertyIncome2019Calculator", "个人出租住房") : "");
}

// Reads the year, an income above zero and the holding choice. It then maps the choice to a
// period, lets the manager tax it, and explains the taxable share.
void RunDividend(std::size_t, TInputTexts texts, TCalcResult& result)
{
    using namespace Dividend2019;
    TCalcReader read(Dividend2019Calculator(), texts, result);
    if (!read.TaxYear(Year)) return;
    const auto income = read.Amount(Income, AboveZero);
    if (!income) return;
    const auto item = read.Choice(Holding);
    if (!item) return;
    // Both a short word and a caption select the same period. For example, "1y" is item 1 and its
    // caption is item 5, and both give UpToAYear.
    const auto holding = static_cast<THolding>(static_cast<std::size_t>(*item) % HoldingCount);
    const TPropertyIncome2019Info info = TPropertyIncome2019Manager().Dividend(*income, holding);
    if (!Show(read, info, result)) return;
    if (!result.WithSteps) return;
    TCalcSteps steps(Dividend2019Calculator(), result);
    // DividendTaxableShares is indexed only for listed holdings. An unlisted company's dividend
    // counts in full, with a share of 1.
    const double share = holding == THolding::Unlisted ? 1.0 : DividendTaxableShares[static_cast<int>(holding)];
    std::string note = Tr(HoldingCaptions[static_cast<int>(holding)]);
    // A share of 0 is explained as a temporary exemption. Otherwise the note gives the share: with
    // 50%, an income of 10000 shows 10000 × 50% in the formula.
    note += share == 0 ? std::string(QS_TR("UPropertyIncome2019Calculator", "，暂免征收"))
                       : FillIn(QS_TR("UPropertyIncome2019Calculator", "，按%1计入应纳税所得额"), {FormatRate(share)});
    steps.Formula(TaxableIncome, Join(Times, {FormatMoney(info.Income), FormatRate(share)}), note);
    RateSteps(steps, info);
}

// Reads the year, a prize above zero and the lottery flag, then writes one TaxableIncome line
// before the shared rate lines.
void RunIncidental(std::size_t, TInputTexts texts, TCalcResult& result)
{
    using namespace Incidental2019;
    TCalcReader read(Incidental2019Calculator(), texts, result);
    if (!read.TaxYear(Year)) return;
    const auto income = read.Amount(Income, AboveZero);
    if (!income) return;
    const auto isLottery = read.Flag(Lottery);
    if (!isLottery) return;
    const TPropertyIncome2019Info info = TPropertyIncome2019Manager().Incidental(*income, *isLottery);
    if (!Show(read, info, result)) return;
    if (!result.WithSteps) return;
    TCalcSteps steps(Incidental2019Calculator(), result);
    // The choice rests on the manager's result. A positive taxable income is the full amount; zero
    // is explained as the lottery exemption up to LotteryExemptLimit.
    steps.Fact(TaxableIncome,
               info.TaxableIncome > 0
                   ? std::string(QS_TR_NOOP("UPropertyIncome2019Calculator", "全额计税"))
                   : FillIn(QS_TR("UPropertyIncome2019Calculator", "福利彩票、体育彩票一次中奖不超过%1元，免税"),
                            {std::to_string(LotteryExemptLimit)}));
    RateSteps(steps, info);
}

// Reads the year, proceeds above zero, an original value that may be 0 (OriginalCheck) and
// optional fees. The taxable income is what remains of the proceeds.
void RunTransfer(std::size_t, TInputTexts texts, TCalcResult& result)
{
    using namespace Transfer2019;
    TCalcReader read(Transfer2019Calculator(), texts, result);
    if (!read.TaxYear(Year)) return;
    const auto income = read.Amount(Income, AboveZero);
    if (!income) return;
    const auto original = read.Amount(Original, OriginalCheck);
    if (!original) return;
    const auto fees = read.Amount(Fees, OptionalNotBelowZero);
    if (!fees) return;
    const TPropertyIncome2019Info info = TPropertyIncome2019Manager().Transfer(*income, *original, *fees);
    if (!Show(read, info, result)) return;
    if (!result.WithSteps) return;
    TCalcSteps steps(Transfer2019Calculator(), result);
    // Used in both branches. For the calculator's example, 1000000 − 600000 − 50000 gives a
    // taxable income of 350000.
    const std::string rest = Join(Minus, {FormatMoney(*income), FormatMoney(*original), FormatMoney(*fees)});
    // A positive remainder is the taxable income itself, so one line suffices.
    if (info.TaxableIncome > 0)
        steps.Formula(TaxableIncome, rest,
                      QS_TR_NOOP("UPropertyIncome2019Calculator", "转让收入减除财产原值和合理费用"));
    else {
        // A remainder at or below zero is shown with its real value, which may be negative, before
        // the zero taxable income is stated.
        steps.Formula(QS_TR_NOOP("UPropertyIncome2019Calculator", "减除后余额"), rest,
                      FormatMoney(RoundMoney(*income - *original - *fees)));
        steps.Fact(TaxableIncome, QS_TR_NOOP("UPropertyIncome2019Calculator", "余额不超过0，不纳税"));
    }
    RateSteps(steps, info);
}

// Shared by the four calculators. The order must match PropertyIncome2019::Output and the order of
// texts in Show.
std::vector<TCalcOutput> Outputs()
{
    return {{"taxable_income", QS_TR_NOOP("UPropertyIncome2019Calculator", "应纳税所得额")},
            {"rate", QS_TR_NOOP("UPropertyIncome2019Calculator", "适用税率")},
            {"tax", QS_TR_NOOP("UPropertyIncome2019Calculator", "应纳税额")},
            {"income_after_tax", QS_TR_NOOP("UPropertyIncome2019Calculator", "税后收入")}};
}

} // namespace

// The function-local static is built on the first call, and every later call returns the same
// object. The input order must match Rent2019::Input, with TaxYearInput last as Year.
const TCalculator& Rent2019Calculator()
{
    using namespace Rent2019;
    static const TCalculator calculator{
        .Name = "rent-2019",
        .Law = CurrentLaw,
        .Summary = QS_TR_NOOP("UPropertyIncome2019Calculator",
                              "财产租赁（按月，减除税费、修缮费用后减除800元或20%，税率20%，个人出租住房10%）"),
        .Inputs = {{"income",
                    QS_TR_NOOP("UPropertyIncome2019Calculator", "月租金收入"),
                    QS_TR_NOOP("UPropertyIncome2019Calculator", "一个月内取得的租金收入"),
                    TInputKind::Amount,
                    {"rent", "rental", QS_TR_NOOP("UPropertyIncome2019Calculator", "租金"),
                     QS_TR_NOOP("UPropertyIncome2019Calculator", "租金收入")}},
                   {"taxes",
                    QS_TR_NOOP("UPropertyIncome2019Calculator", "出租缴纳的税费"),
                    QS_TR_NOOP("UPropertyIncome2019Calculator", "出租财产时缴纳的税金和教育费附加等（可选）"),
                    TInputKind::Amount,
                    {"taxes_paid", QS_TR_NOOP("UPropertyIncome2019Calculator", "税费")}},
                   {"repair",
                    QS_TR_NOOP("UPropertyIncome2019Calculator", "修缮费用"),
                    QS_TR_NOOP("UPropertyIncome2019Calculator",
                               "本月由出租人负担的修缮费用，每月最多扣除800元（可选）"),
                    TInputKind::Amount,
                    {"repairs", QS_TR_NOOP("UPropertyIncome2019Calculator", "修缮费")}},
                   {"housing",
                    QS_TR_NOOP("UPropertyIncome2019Calculator", "个人出租住房"),
                    QS_TR_NOOP("UPropertyIncome2019Calculator", "出租的是住房（税率10%），否则税率20%"),
                    TInputKind::Flag,
                    {"is_housing", "residential", QS_TR_NOOP("UPropertyIncome2019Calculator", "住房出租"),
                     QS_TR_NOOP("UPropertyIncome2019Calculator", "住房")}},
                   TaxYearInput()},
        .Outputs = Outputs(),
        .Entries = {{QS_TR_NOOP("UPropertyIncome2019Calculator", "由月租金收入计算"),
                     {Income, Taxes, Repair, Housing, Year}}},
        .Example = "rent-2019 --income 5000 --taxes 200 --housing",
        .Run = RunRent};
    // The reference stays valid for the program's life, since the object is static.
    return calculator;
}

// The holding input offers HoldingItems(), so "--holding 1y" in the example chooses item 1,
// UpToAYear. Inputs follow Dividend2019::Input.
const TCalculator& Dividend2019Calculator()
{
    using namespace Dividend2019;
    static const TCalculator calculator{
        .Name = "dividend-2019",
        .Law = CurrentLaw,
        .Summary =
            QS_TR_NOOP("UPropertyIncome2019Calculator", "股息、红利（上市公司、新三板按持股期限差别化计税，税率20%）"),
        .Inputs = {{"income",
                    QS_TR_NOOP("UPropertyIncome2019Calculator", "股息红利金额"),
                    QS_TR_NOOP("UPropertyIncome2019Calculator", "取得的股息、红利"),
                    TInputKind::Amount,
                    {"dividend", "dividends", QS_TR_NOOP("UPropertyIncome2019Calculator", "股息"),
                     QS_TR_NOOP("UPropertyIncome2019Calculator", "红利"),
                     QS_TR_NOOP("UPropertyIncome2019Calculator", "股息红利")}},
                   {"holding",
                    QS_TR_NOOP("UPropertyIncome2019Calculator", "持股期限"),
                    QS_TR_NOOP("UPropertyIncome2019Calculator", "持股期限，默认1个月以内"),
                    TInputKind::Choice,
                    {"holding_period", "period", QS_TR_NOOP("UPropertyIncome2019Calculator", "持股时间")},
                    HoldingItems()},
                   TaxYearInput()},
        .Outputs = Outputs(),
        .Entries = {{QS_TR_NOOP("UPropertyIncome2019Calculator", "由股息红利金额计算"), {Income, Holding, Year}}},
        .Example = "dividend-2019 --income 10000 --holding 1y",
        .Run = RunDividend};
    // Same static object on every call.
    return calculator;
}

// The example amount lies just above the 10000 exemption named in the summary, so the exemption
// does not apply. Inputs follow Incidental2019::Input.
const TCalculator& Incidental2019Calculator()
{
    using namespace Incidental2019;
    static const TCalculator calculator{
        .Name = "incidental-2019",
        .Law = CurrentLaw,
        .Summary = QS_TR_NOOP("UPropertyIncome2019Calculator",
                              "偶然所得（中奖、中彩等，税率20%；福利彩票、体育彩票一次中奖不超过1万元免税）"),
        .Inputs = {{"income",
                    QS_TR_NOOP("UPropertyIncome2019Calculator", "偶然所得"),
                    QS_TR_NOOP("UPropertyIncome2019Calculator", "每次取得的偶然所得（如中奖金额）"),
                    TInputKind::Amount,
                    {"prize", "winnings", QS_TR_NOOP("UPropertyIncome2019Calculator", "中奖金额"),
                     QS_TR_NOOP("UPropertyIncome2019Calculator", "收入金额")}},
                   {"lottery",
                    QS_TR_NOOP("UPropertyIncome2019Calculator", "福利彩票、体育彩票中奖"),
                    QS_TR_NOOP("UPropertyIncome2019Calculator",
                               "福利彩票、体育彩票中奖（一次中奖不超过10000元的免税）"),
                    TInputKind::Flag,
                    {"is_lottery", QS_TR_NOOP("UPropertyIncome2019Calculator", "彩票")}},
                   TaxYearInput()},
        .Outputs = Outputs(),
        .Entries = {{QS_TR_NOOP("UPropertyIncome2019Calculator", "由偶然所得计算"), {Income, Lottery, Year}}},
        .Example = "incidental-2019 --income 10000.01 --lottery",
        .Run = RunIncidental};
    // Same static object on every call.
    return calculator;
}

// Inputs follow Transfer2019::Input. The original value input uses OriginalCheck, so 0 is allowed.
const TCalculator& Transfer2019Calculator()
{
    using namespace Transfer2019;
    static const TCalculator calculator{
        .Name = "transfer-2019",
        .Law = CurrentLaw,
        .Summary =
            QS_TR_NOOP("UPropertyIncome2019Calculator", "财产转让（转让收入减除财产原值和合理费用后的余额，税率20%）"),
        .Inputs = {{"income",
                    QS_TR_NOOP("UPropertyIncome2019Calculator", "转让收入"),
                    QS_TR_NOOP("UPropertyIncome2019Calculator", "转让财产取得的收入"),
                    TInputKind::Amount,
                    {"proceeds", QS_TR_NOOP("UPropertyIncome2019Calculator", "转让收入额"),
                     QS_TR_NOOP("UPropertyIncome2019Calculator", "收入")}},
                   {"original",
                    QS_TR_NOOP("UPropertyIncome2019Calculator", "财产原值"),
                    QS_TR_NOOP("UPropertyIncome2019Calculator", "被转让财产的原值"),
                    TInputKind::Amount,
                    {"original_value", "cost", QS_TR_NOOP("UPropertyIncome2019Calculator", "原值")}},
                   {"fees",
                    QS_TR_NOOP("UPropertyIncome2019Calculator", "合理费用"),
                    QS_TR_NOOP("UPropertyIncome2019Calculator", "转让时按规定支付的有关税费等合理费用（可选）"),
                    TInputKind::Amount,
                    {"expenses", QS_TR_NOOP("UPropertyIncome2019Calculator", "合理税费")}},
                   TaxYearInput()},
        .Outputs = Outputs(),
        .Entries = {{QS_TR_NOOP("UPropertyIncome2019Calculator", "由转让收入计算"), {Income, Original, Fees, Year}}},
        .Example = "transfer-2019 --income 1000000 --original 600000 --fees 50000",
        .Run = RunTransfer};
    // Same static object on every call.
    return calculator;
}
