// UPayroll2019Calculator: a payroll row's reading, its month stepped through the one cumulative
// withholding, and the words of its results.
#include "calculators/UPayroll2019Calculator.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "calculators/UTaxYear.h"
#include "core/UMessages.h"
#include "core/UNumberText.h"
#include "core/UTranslation.h"
#include "rules/ULaw2018.h"
#include "rules/UWithholding2019Manager.h"

namespace Payroll2019 {

namespace {

// Each message is marked for translation under this calculator's context with QS_TR_NOOP. The
// readers below hand it to read.Stop, which pins it on one column, or to read.Refuse.
constexpr const char* MsgMonthRange = QS_TR_NOOP("UPayroll2019Calculator", "应为1至12的月份，请重新输入。");
constexpr const char* MsgBeforeJoining = QS_TR_NOOP("UPayroll2019Calculator", "早于入职月份，请核对。");
constexpr const char* MsgExemptAboveIncome = QS_TR_NOOP("UPayroll2019Calculator", "不能大于本期收入，请重新输入。");
constexpr const char* MsgDeductMode =
    QS_TR_NOOP("UPayroll2019Calculator", "应为normal、first-job或60000，请重新输入。");
constexpr const char* MsgBothWays = QS_TR_NOOP("UPayroll2019Calculator", "与分项列只能填一种，请重新输入。");
// MsgBeforeMissing and MsgBeforeMissingEnd bracket the list of blank year-to-date column keys that
// ReadRow builds between them.
constexpr const char* MsgBeforeMissing = QS_TR_NOOP("UPayroll2019Calculator", "上月累计数不全，以下列为空：");
constexpr const char* MsgBeforeMissingEnd =
    QS_TR_NOOP("UPayroll2019Calculator", "。请补全，或者全部留空（本年第一个月）。");
constexpr const char* MsgBeforeDeduction =
    QS_TR_NOOP("UPayroll2019Calculator", "与月份、入职月份、减除费用方式或其他累计数不符，请核对。");
constexpr const char* MsgPensionToDate =
    QS_TR_NOOP("UPayroll2019Calculator",
               "一个月的文件无法从上月累计其他扣除中分出已扣的个人养老金，请把本月新增的个人养老金填在其他列。");

// To cents; an amount beyond what a double holds stays infinite (RoundMoney would give 0), so
// that the finite check sees it.
double Cents(long double value)
{
    // The narrowed value is tested rather than the long double itself, because a long double sum
    // can be finite and still too large for a double.
    const double wide = static_cast<double>(value);
    return std::isfinite(wide) ? RoundMoney(value) : wide;
}

// The rate and quick deduction of a level as shown, made once: a payroll shows one of them on
// every row. None taxed shows "0%" and 0.00.
struct TLevelTexts
{
    // Both fields hold finished display text, so each row reuses the strings instead of formatting
    // them again.
    std::string Rate, Deduct;
};

// Returns levels[k + 1] for the table rate at index k, and levels[0] for any other rate. So a rate
// that equals no table entry, including 0, shows as none taxed.
const TLevelTexts& LevelTexts(double rate)
{
    // A function-local static, so the table is built once, on the first call, and shared by every
    // later row. Entry 0 is the none-taxed pair, which shifts each table level up by one.
    static const std::vector<TLevelTexts> levels = [] {
        std::vector<TLevelTexts> texts{{FormatRate(0), FormatMoney(0)}};
        for (std::size_t k = 0; k < ComprehensiveAnnual.Rates.size(); ++k)
            texts.push_back({FormatRate(ComprehensiveAnnual.Rates[k]), FormatMoney(ComprehensiveAnnual.Deducts[k])});
        return texts;
    }();
    // The match is by exact equality, so only a rate taken from ComprehensiveAnnual.Rates itself
    // finds its level.
    for (std::size_t k = 0; k < ComprehensiveAnnual.Rates.size(); ++k)
        if (rate == ComprehensiveAnnual.Rates[k]) return levels[k + 1];
    return levels[0];
}

// Not blank, as TrimView sees blanks; a row asks it of thirty columns.
bool Given(std::string_view text)
{
    // The unsigned cast makes bytes of 0x80 and above count as text, so a cell holding only
    // Chinese characters is given. Spaces, tabs and other control characters count as blank.
    return std::any_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) > ' '; });
}

// An amount column read as a page reads an optional amount: empty is 0, below 0 is refused.
bool ReadAmount(TCalcReader& read, std::size_t input, double& value)
{
    // On refusal the reader has already recorded the fault and value is left untouched. An empty
    // cell comes back as 0.
    const std::optional<double> amount = read.Amount(input, OptionalNotBelowZero);
    if (!amount) return false;
    value = *amount;
    return true;
}

// A total or its parts, not both: the parts are added.
bool ReadTotalOrParts(TCalcReader& read, std::size_t total, std::size_t first, std::size_t last, double& value,
                      bool& partsGiven)
{
    // Any one part column with text switches to parts mode. partsGiven reports this to the caller
    // even when reading later fails.
    partsGiven = false;
    for (std::size_t input = first; input <= last; ++input) partsGiven = partsGiven || Given(read.Text(input));
    if (!partsGiven) return ReadAmount(read, total, value);
    // Both ways at once is refused at the total's column. For example, a 1000 total together with
    // an 800 pension part stops with MsgBothWays.
    if (Given(read.Text(total))) return read.Stop(total, MsgBothWays);
    // The parts are added in long double and rounded to cents once. For example, pension 800 and
    // medical 200 give Golds 1000.00. A blank part reads as 0.
    long double sum = 0;
    for (std::size_t input = first; input <= last; ++input) {
        double part = 0;
        if (!ReadAmount(read, input, part)) return false;
        sum += part;
    }
    value = Cents(sum);
    return true;
}

// The trimmed text must match an English word or a name in DeductModeNames exactly, with case
// mattering. The index found becomes the mode, so both arrays must stay in TBasicDeductionMode's
// order. Blank text matches nothing here, because callers only pass given text.
std::optional<TBasicDeductionMode> ReadDeductModeText(std::string_view text)
{
    const std::string_view trimmed = TrimView(text);
    for (std::size_t k = 0; k < std::size(DeductModeWords); ++k)
        if (trimmed == DeductModeWords[k] || trimmed == DeductModeNames[k]) return static_cast<TBasicDeductionMode>(k);
    return std::nullopt;
}

// The month from which a file of one month counts the basic deduction, from the year to date the
// row carries, or none when that year to date cannot belong to the row's month.
std::optional<int> JoinFromBefore(const TPayrollRow& row, TBasicDeductionMode mode)
{
    // Precondition: row.Before holds a value. Run only calls this after checking it.
    const TWithholdingState& before = *row.Before;
    const double basic = before.Basic;
    // Nothing counted before: no earlier month, so no other figure either.
    if (basic == 0) {
        const bool nothing = before.Income == 0 && before.Exempt == 0 && before.Golds == 0 && before.Additional == 0 &&
                             before.Other == 0 && before.Relief == 0 && before.Withheld == 0;
        if (!nothing) return std::nullopt;
        // With no deduction counted, this month is the first one counted. That is the given month
        // of joining, or else the row's own month.
        return row.JoinMonth ? row.JoinMonth : row.Month;
    }
    if (mode == TBasicDeductionMode::FullYear)
        return basic == BasicDeductionAnnual && row.Month > 1 ? std::optional<int>(row.JoinMonth ? row.JoinMonth : 1)
                                                              : std::nullopt;
    // 5000 for each month counted, and at most the months before this one.
    const double months = basic / BasicDeductionMonthly;
    // Example: month 4 with 15000 counts 3 whole months, which is allowed. 12500 gives 2.5 and is
    // refused. 20000 gives 4, more than the 3 months before April, and is refused.
    if (months != std::floor(months) || months > row.Month - 1) return std::nullopt;
    const int counted = static_cast<int>(months);
    // First-job mode counts from January whatever the month of joining, so any whole count up to
    // Month - 1 fits.
    if (mode == TBasicDeductionMode::FirstJob) return row.JoinMonth ? row.JoinMonth : 1;
    // Months employed run from the month of joining, so the months counted before this one say
    // when that was; a given month of joining must leave room for them.
    if (!row.JoinMonth) return row.Month - counted;
    // Example: month 4, 15000 counted and joining month 2 is refused, since 3 counts are more than
    // the 2 months from February to April. Joining month 1 leaves room for 3 and is kept.
    return counted <= row.Month - row.JoinMonth ? std::optional<int>(row.JoinMonth) : std::nullopt;
}

// The vector is indexed by the Input enum, both here and through Payroll2019Calculator().Inputs.
// Its order must therefore follow that enum exactly, ending with the tax year input as Year.
std::vector<TCalcInput> Inputs()
{
    // Amount columns take an optional alias list. The text helper builds Choice inputs and always
    // needs its aliases spelled out.
    const auto amount = [](const char* key, const char* caption, const char* help,
                           std::vector<const char*> aliases = {}) {
        return TCalcInput{key, caption, help, TInputKind::Amount, std::move(aliases)};
    };
    const auto text = [](const char* key, const char* caption, const char* help, std::vector<const char*> aliases) {
        return TCalcInput{key, caption, help, TInputKind::Choice, std::move(aliases)};
    };
    std::vector<TCalcInput> inputs{
        text("employee", QS_TR_NOOP("UPayroll2019Calculator", "工号"),
             QS_TR_NOOP("UPayroll2019Calculator", "员工的工号或证件号码，连接同一员工各月的行"),
             {QS_TR_NOOP("UPayroll2019Calculator", "证件号码")}),
        text("month", QS_TR_NOOP("UPayroll2019Calculator", "月份"),
             QS_TR_NOOP("UPayroll2019Calculator", "所属月份，1至12"),
             {QS_TR_NOOP("UPayroll2019Calculator", "所属月份")}),
        amount("income", QS_TR_NOOP("UPayroll2019Calculator", "本期收入"),
               QS_TR_NOOP("UPayroll2019Calculator", "本月工资薪金收入（含免税收入）"), {"wage"}),
        amount("exempt", QS_TR_NOOP("UPayroll2019Calculator", "本期免税收入"),
               QS_TR_NOOP("UPayroll2019Calculator", "本月收入中的免税收入")),
        amount("golds", QS_TR_NOOP("UPayroll2019Calculator", "专项扣除"),
               QS_TR_NOOP("UPayroll2019Calculator",
                          "本月个人缴纳的基本养老保险、基本医疗保险、失业保险和住房公积金，或分填以下四列"),
               {"contributions", QS_TR_NOOP("UPayroll2019Calculator", "五险一金"),
                QS_TR_NOOP("UPayroll2019Calculator", "三险一金"),
                QS_TR_NOOP("UPayroll2019Calculator", "社保及公积金")}),
        amount("pension_insurance", QS_TR_NOOP("UPayroll2019Calculator", "基本养老保险费"),
               QS_TR_NOOP("UPayroll2019Calculator", "专项扣除分项：基本养老保险费")),
        amount("medical_insurance", QS_TR_NOOP("UPayroll2019Calculator", "基本医疗保险费"),
               QS_TR_NOOP("UPayroll2019Calculator", "专项扣除分项：基本医疗保险费")),
        amount("unemployment_insurance", QS_TR_NOOP("UPayroll2019Calculator", "失业保险费"),
               QS_TR_NOOP("UPayroll2019Calculator", "专项扣除分项：失业保险费")),
        amount("housing_fund", QS_TR_NOOP("UPayroll2019Calculator", "住房公积金"),
               QS_TR_NOOP("UPayroll2019Calculator", "专项扣除分项：住房公积金")),
        amount("additional", QS_TR_NOOP("UPayroll2019Calculator", "专项附加扣除"),
               QS_TR_NOOP("UPayroll2019Calculator", "本月专项附加扣除，或分填以下六列本年累计数"),
               {QS_TR_NOOP("UPayroll2019Calculator", "本期专项附加扣除")}),
        amount("cum_child_edu", QS_TR_NOOP("UPayroll2019Calculator", "累计子女教育"),
               QS_TR_NOOP("UPayroll2019Calculator", "本年累计子女教育（含本月）")),
        amount("cum_cont_edu", QS_TR_NOOP("UPayroll2019Calculator", "累计继续教育"),
               QS_TR_NOOP("UPayroll2019Calculator", "本年累计继续教育（含本月）")),
        amount("cum_housing_loan", QS_TR_NOOP("UPayroll2019Calculator", "累计住房贷款利息"),
               QS_TR_NOOP("UPayroll2019Calculator", "本年累计住房贷款利息（含本月）")),
        amount("cum_housing_rent", QS_TR_NOOP("UPayroll2019Calculator", "累计住房租金"),
               QS_TR_NOOP("UPayroll2019Calculator", "本年累计住房租金（含本月）")),
        amount("cum_elderly", QS_TR_NOOP("UPayroll2019Calculator", "累计赡养老人"),
               QS_TR_NOOP("UPayroll2019Calculator", "本年累计赡养老人（含本月）")),
        amount("cum_infant_care", QS_TR_NOOP("UPayroll2019Calculator", "累计3岁以下婴幼儿照护"),
               QS_TR_NOOP("UPayroll2019Calculator", "本年累计3岁以下婴幼儿照护（含本月）")),
        amount("other", QS_TR_NOOP("UPayroll2019Calculator", "其他扣除"),
               QS_TR_NOOP("UPayroll2019Calculator", "本月依法确定的其他扣除，或分填以下五列"),
               {QS_TR_NOOP("UPayroll2019Calculator", "本期其他扣除")}),
        amount("annuity", QS_TR_NOOP("UPayroll2019Calculator", "企业(职业)年金"),
               QS_TR_NOOP("UPayroll2019Calculator", "其他扣除分项：个人缴付的企业(职业)年金，由单位从工资中代扣"),
               {QS_TR_NOOP("UPayroll2019Calculator", "企业（职业）年金")}),
        amount("health_insurance", QS_TR_NOOP("UPayroll2019Calculator", "商业健康保险"),
               QS_TR_NOOP("UPayroll2019Calculator", "其他扣除分项：商业健康保险")),
        amount("deferred_pension", QS_TR_NOOP("UPayroll2019Calculator", "税延养老保险"),
               QS_TR_NOOP("UPayroll2019Calculator", "其他扣除分项：税收递延型商业养老保险")),
        amount("cum_private_pension", QS_TR_NOOP("UPayroll2019Calculator", "累计个人养老金"),
               QS_TR_NOOP("UPayroll2019Calculator", "其他扣除分项：本年累计个人养老金（含本月）")),
        amount("other_items", QS_TR_NOOP("UPayroll2019Calculator", "其他"),
               QS_TR_NOOP("UPayroll2019Calculator", "其他扣除分项：其他")),
        amount("relief", QS_TR_NOOP("UPayroll2019Calculator", "减免税额"),
               QS_TR_NOOP("UPayroll2019Calculator", "本月减免税额")),
        text("join_month", QS_TR_NOOP("UPayroll2019Calculator", "入职月份"),
             QS_TR_NOOP("UPayroll2019Calculator", "本年在本单位入职的月份；空为该员工最早的月份"), {}),
        text("deduct_mode", QS_TR_NOOP("UPayroll2019Calculator", "减除费用"),
             QS_TR_NOOP("UPayroll2019Calculator",
                        "减除费用的累计方式：normal 按月累计（空）、first-job 本年首次取得工资薪金、60000 "
                        "上年同一单位且全年工资不超过6万元"),
             {QS_TR_NOOP("UPayroll2019Calculator", "减除费用方式")}),
        amount("ytd_income", QS_TR_NOOP("UPayroll2019Calculator", "累计收入"),
               QS_TR_NOOP("UPayroll2019Calculator", "上月为止的累计收入")),
        amount("ytd_exempt", QS_TR_NOOP("UPayroll2019Calculator", "累计免税收入"),
               QS_TR_NOOP("UPayroll2019Calculator", "上月为止的累计免税收入")),
        amount("ytd_deduction", QS_TR_NOOP("UPayroll2019Calculator", "累计减除费用"),
               QS_TR_NOOP("UPayroll2019Calculator", "上月为止的累计减除费用")),
        amount("ytd_golds", QS_TR_NOOP("UPayroll2019Calculator", "累计专项扣除"),
               QS_TR_NOOP("UPayroll2019Calculator", "上月为止的累计专项扣除")),
        amount("ytd_additional", QS_TR_NOOP("UPayroll2019Calculator", "累计专项附加扣除"),
               QS_TR_NOOP("UPayroll2019Calculator", "上月为止的累计专项附加扣除")),
        amount("ytd_other", QS_TR_NOOP("UPayroll2019Calculator", "累计其他扣除"),
               QS_TR_NOOP("UPayroll2019Calculator", "上月为止的累计其他扣除")),
        amount("ytd_tax", QS_TR_NOOP("UPayroll2019Calculator", "累计预扣预缴税额"),
               QS_TR_NOOP("UPayroll2019Calculator", "上月为止累计已预扣预缴的税额")),
        amount("ytd_relief", QS_TR_NOOP("UPayroll2019Calculator", "累计减免税额"),
               QS_TR_NOOP("UPayroll2019Calculator", "上月为止的累计减免税额（可不填）")),
        TaxYearInput(),
    };
    // These rules tie the two columns to the years that have those deductions. ReadRow reads the
    // year first, so an amount given in a year without them is refused as it is read.
    inputs[CumInfantCare].Applies = &InfantCareRule;
    inputs[CumPrivatePension].Applies = &PensionRule;
    return inputs;
}

std::vector<TCalcOutput> Outputs()
{
    return {{"ytd_income", QS_TR_NOOP("UPayroll2019Calculator", "累计收入")},
            {"ytd_exempt", QS_TR_NOOP("UPayroll2019Calculator", "累计免税收入")},
            {"ytd_deduction", QS_TR_NOOP("UPayroll2019Calculator", "累计减除费用")},
            {"ytd_golds", QS_TR_NOOP("UPayroll2019Calculator", "累计专项扣除")},
            {"ytd_additional", QS_TR_NOOP("UPayroll2019Calculator", "累计专项附加扣除")},
            {"ytd_other", QS_TR_NOOP("UPayroll2019Calculator", "累计其他扣除")},
            {"ytd_taxable", QS_TR_NOOP("UPayroll2019Calculator", "累计应纳税所得额")},
            {"rate", QS_TR_NOOP("UPayroll2019Calculator", "预扣率")},
            {"deduct", QS_TR_NOOP("UPayroll2019Calculator", "速算扣除数")},
            {"ytd_tax_due", QS_TR_NOOP("UPayroll2019Calculator", "累计应纳税额")},
            {"ytd_relief", QS_TR_NOOP("UPayroll2019Calculator", "累计减免税额")},
            {"withheld_before", QS_TR_NOOP("UPayroll2019Calculator", "已预扣预缴税额")},
            {"tax", QS_TR_NOOP("UPayroll2019Calculator", "本期应预扣预缴税额")},
            {"ytd_tax", QS_TR_NOOP("UPayroll2019Calculator", "累计预扣预缴税额")},
            {"net_pay", QS_TR_NOOP("UPayroll2019Calculator", "实发工资")}};
}

// A file of one month: the year to date on the row (or nothing) gives the month.
void Run(std::size_t, TInputTexts texts, TCalcResult& result)
{
    // The leading index is ignored: every row is handled alone, from its own columns.
    TCalcReader read(Payroll2019Calculator(), texts, result);
    TPayrollRow row;
    if (!ReadRow(read, row)) return;
    // A blank mode means monthly counting, both for JoinFromBefore and for the step.
    const TBasicDeductionMode mode = row.DeductMode.value_or(TBasicDeductionMode::Monthly);
    TPayrollChain before;
    // With no year to date, the given month of joining is used, or else the row's own month, which
    // makes this the first month counted.
    int joinMonth = row.JoinMonth ? row.JoinMonth : row.Month;
    if (row.Before) {
        const std::optional<int> join = JoinFromBefore(row, mode);
        if (!join) {
            // A year to date that no month of joining and mode can explain is refused at the
            // deduction column. Nothing is computed from it.
            read.Stop(BeforeDeduction, MsgBeforeDeduction);
            return;
        }
        joinMonth = *join;
        // before.PrivatePension stays 0, because a single row cannot say how much of its earlier
        // other deductions was private pension.
        before.State = *row.Before;
        // The private pension counted so far is part of the other deductions to date and cannot
        // be told from them, unless there are none.
        if (row.PensionToDate && *row.PensionToDate != 0 && before.State.Other != 0) {
            read.Stop(CumPrivatePension, MsgPensionToDate);
            return;
        }
    }
    TPayrollChain after;
    // The after chain is discarded: a file of one month has no next row to carry it to. Any
    // failure from ShowMonth is already recorded in the result.
    ShowMonth(read, row, StepMonth(row, joinMonth, mode, before, after));
}

} // namespace

bool ReadRow(TCalcReader& read, TPayrollRow& row)
{
    // Field by field: a batch reads millions of rows into one record.
    row.Month = 0;
    row.JoinMonth = 0;
    row.DeductMode.reset();
    row.Amounts = {};
    row.AdditionalToDate.reset();
    row.PensionToDate.reset();
    row.PaidFromWage = 0;
    row.Before.reset();
    // The year first: the amounts a year lacks are refused as they are read.
    const std::optional<int> year = read.TaxYear(Year);
    if (!year) return false;
    row.Year = *year;
    // The employee column must be filled, but its value is not kept in the row.
    if (!Given(read.Text(Employee))) return read.Stop(Employee, MsgEmpty);
    const std::optional<int> month = ReadMonthText(read.Text(Month));
    // A blank month gets MsgEmpty, while text outside 1 to 12 gets the range message.
    if (!month) return read.Stop(Month, Given(read.Text(Month)) ? Tr(MsgMonthRange) : MsgEmpty);
    row.Month = *month;
    TWithholdingAmounts& amounts = row.Amounts;
    if (!ReadAmount(read, Income, amounts.Income) || !ReadAmount(read, Exempt, amounts.Exempt)) return false;
    // Exempt income is part of income, so it cannot exceed it. For example, income 8000 with
    // exempt 9000 is refused.
    if (amounts.Exempt > amounts.Income) return read.Stop(Exempt, MsgExemptAboveIncome);
    bool parts = false;
    if (!ReadTotalOrParts(read, Golds, PensionInsurance, HousingFund, amounts.Golds, parts)) return false;
    double additional = 0;
    // The six additional parts are year-to-date figures, so their sum goes to AdditionalToDate and
    // StepMonth later takes the month's share. A total, by contrast, is the month's own amount.
    // parts now reflects this second call only.
    if (!ReadTotalOrParts(read, Additional, CumChildEdu, CumInfantCare, additional, parts)) return false;
    if (parts)
        row.AdditionalToDate = additional;
    else
        amounts.Additional = additional;
    // The other deductions: the month's total, or its parts with the private pension to date.
    bool otherParts = false;
    // CumPrivatePension lies inside Annuity to OtherItems, so a pension to date alone also
    // switches to parts mode.
    for (std::size_t input = Annuity; input <= OtherItems; ++input) otherParts = otherParts || Given(read.Text(input));
    double other = 0, annuity = 0;
    if (!otherParts) {
        if (!ReadAmount(read, Other, other)) return false;
    } else {
        if (Given(read.Text(Other))) return read.Stop(Other, MsgBothWays);
        double health = 0, deferred = 0, items = 0, pension = 0;
        if (!ReadAmount(read, Annuity, annuity) || !ReadAmount(read, HealthInsurance, health) ||
            !ReadAmount(read, DeferredPension, deferred) || !ReadAmount(read, CumPrivatePension, pension) ||
            !ReadAmount(read, OtherItems, items))
            return false;
        // The pension to date is kept out of the month's sum, because StepMonth adds only its
        // increase over what the chain has already counted.
        other = Cents(static_cast<long double>(annuity) + health + deferred + items);
        // PensionToDate stays unset when its cell is blank. StepMonth then carries the chain's
        // pension unchanged.
        if (Given(read.Text(CumPrivatePension))) row.PensionToDate = pension;
    }
    amounts.Other = other;
    // The annuity is the employee's own contribution, which the employer keeps back from the wage;
    // the other parts the employee pays elsewhere.
    row.PaidFromWage = Cents(static_cast<long double>(amounts.Golds) + annuity);
    if (!ReadAmount(read, Relief, amounts.Relief)) return false;
    if (Given(read.Text(JoinMonth))) {
        const std::optional<int> join = ReadMonthText(read.Text(JoinMonth));
        if (!join) return read.Stop(JoinMonth, MsgMonthRange);
        row.JoinMonth = *join;
        // A month before joining is refused at the Month column, not the join column.
        if (row.Month < row.JoinMonth) return read.Stop(Month, MsgBeforeJoining);
    }
    if (Given(read.Text(DeductMode))) {
        row.DeductMode = ReadDeductModeText(read.Text(DeductMode));
        if (!row.DeductMode) return read.Stop(DeductMode, MsgDeductMode);
        // Without a month of joining the row's own month is the latest the employee can have joined.
        const std::string refusal =
            BasicModeRefusal(*row.DeductMode, DeductModeNames[static_cast<int>(*row.DeductMode)], row.Year,
                             row.JoinMonth ? row.JoinMonth : row.Month);
        if (!refusal.empty()) return read.Stop(DeductMode, refusal);
    }

    // The year to date before the month: all of it or none (the relief may be left out).
    std::size_t given = 0;
    // Seven columns, from BeforeIncome to BeforeTax, must be all given or all blank. BeforeRelief
    // lies outside the range and may be left out.
    for (std::size_t input = BeforeIncome; input <= BeforeTax; ++input) given += Given(read.Text(input));
    // Only when all seven are blank and relief is blank too does the row carry no year to date. A
    // lone relief figure falls through and is refused, listing all seven columns.
    if (given == 0 && !Given(read.Text(BeforeRelief))) return true;
    if (given < BeforeTax - BeforeIncome + 1) {
        std::string missing;
        for (std::size_t input = BeforeIncome; input <= BeforeTax; ++input)
            if (!Given(read.Text(input)))
                missing += (missing.empty() ? "" : QS_TR("UPayroll2019Calculator", "、")) +
                           std::string(Payroll2019Calculator().Inputs[input].Key);
        // Refuse rather than Stop: the fault lies in several columns, not one.
        return read.Refuse(Tr(MsgBeforeMissing) + missing + Tr(MsgBeforeMissingEnd));
    }
    TWithholdingState before;
    // A blank relief reads as 0. Every other cell is known to be given, but each can still be
    // refused as an amount.
    if (!ReadAmount(read, BeforeIncome, before.Income) || !ReadAmount(read, BeforeExempt, before.Exempt) ||
        !ReadAmount(read, BeforeDeduction, before.Basic) || !ReadAmount(read, BeforeGolds, before.Golds) ||
        !ReadAmount(read, BeforeAdditional, before.Additional) || !ReadAmount(read, BeforeOther, before.Other) ||
        !ReadAmount(read, BeforeTax, before.Withheld) || !ReadAmount(read, BeforeRelief, before.Relief))
        return false;
    row.Before = before;
    return true;
}

// A column to date that went down (a deduction withdrawn, an earlier month corrected) gives a
// month's amount below 0: the cumulative figures then follow the columns, as the law's sums do.
TWithholdingStepInfo StepMonth(const TPayrollRow& row, int joinMonth, TBasicDeductionMode mode,
                               const TPayrollChain& before, TPayrollChain& after)
{
    TWithholdingAmounts amounts = row.Amounts;
    if (row.AdditionalToDate)
        amounts.Additional = Cents(static_cast<long double>(*row.AdditionalToDate) - before.State.Additional);
    // The pension to date is carried forward even when this row does not give it, so a later month
    // still subtracts the right amount.
    after.PrivatePension = before.PrivatePension;
    if (row.PensionToDate) {
        // Example: chain pension 2000, pension to date 3000 and other parts of 500 give a month's
        // Other of 1500.
        amounts.Other = Cents(static_cast<long double>(amounts.Other) + *row.PensionToDate - before.PrivatePension);
        after.PrivatePension = *row.PensionToDate;
    }
    // The cumulative withholding itself is done by TWithholding2019Manager::Step. This function
    // only turns the row's columns into that month's amounts and passes the chain in and out.
    const TWithholdingStepInfo step = TWithholding2019Manager().Step(before.State, row.Month, joinMonth, mode, amounts);
    after.State = step.State;
    return step;
}

bool ShowMonth(TCalcReader& read, const TPayrollRow& row, const TWithholdingStepInfo& step)
{
    const TWithholdingState& state = step.State;
    // Net pay is the whole income, exempt part included, minus what the employer keeps back and
    // the month's tax. For example, 10000 - 1200 - 100 = 8700.
    const double netPay = Cents(static_cast<long double>(row.Amounts.Income) - row.PaidFromWage - step.Tax);
    // A non-finite figure is refused with the fault pinned on Income, the column every figure
    // grows from.
    if (!read.RequireFinite(Income, {state.Income, state.Exempt, state.Golds, state.Additional, state.Other,
                                     state.Relief, step.Taxable, step.TaxDue, step.Tax, state.Withheld, netPay}))
        return false;
    const TLevelTexts& level = LevelTexts(step.Rate);
    // Values must follow the order of Outputs.
    read.Show(TMoneyText{state.Income}, TMoneyText{state.Exempt}, TMoneyText{state.Basic}, TMoneyText{state.Golds},
              TMoneyText{state.Additional}, TMoneyText{state.Other}, TMoneyText{step.Taxable}, level.Rate, level.Deduct,
              TMoneyText{step.TaxDue}, TMoneyText{state.Relief}, TMoneyText{step.WithheldBefore}, TMoneyText{step.Tax},
              TMoneyText{state.Withheld}, TMoneyText{netPay});
    return true;
}

} // namespace Payroll2019

const TCalculator& Payroll2019Calculator()
{
    using namespace Payroll2019;
    // Built on first call and shared by later calls. Inputs and Outputs are generated once, here.
    static const TCalculator calculator{
        .Name = "payroll-2019",
        .Law = CurrentLaw,
        .Summary = QS_TR_NOOP("UPayroll2019Calculator",
                              "工资表（累计预扣法）：每名员工每月的预扣税额和本年累计，同一员工的各月按月份累计"),
        .Inputs = Inputs(),
        .Outputs = Outputs(),
        .Entries = {{QS_TR_NOOP("UPayroll2019Calculator", "由本期收入和上月累计计算"),
                     [] {
                         // The single entry reads every input, from 0 to InputCount - 1, because
                         // each column can change the month's result.
                         std::vector<std::size_t> reads;
                         for (std::size_t input = 0; input < InputCount; ++input) reads.push_back(input);
                         return reads;
                     }()}},
        .Example = QS_TR_NOOP("UPayroll2019Calculator", "batch payroll-2019 工资表.csv -o 结果.csv"),
        .Run = Run};
    return calculator;
}
