// UBatchCategories: what each batch category reads and shows, as its page does.
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <optional>

#include "cli/UBatch.h"
#include "common/UAmountCheck.h"
#include "common/UMessages.h"
#include "common/UNumberText.h"
#include "rules/UCompanyManager.h"
#include "rules/ULaoWuManager.h"
#include "rules/ULicenseManager.h"
#include "rules/UOthersManager.h"
#include "rules/URentManager.h"
#include "rules/USalaryOldManager.h"
#include "rules/USalaryTaxManager.h"
#include "rules/UTPersonalManager.h"
#include "rules/UTransferManager.h"
#include "rules/UWritingManager.h"
#include "rules/UYearAwardManager.h"

namespace {

// The nationality column: empty, 0 or 国内人士 is resident, 1 or 外籍人士 a foreign national.
const char* ReadForeign(std::string_view text, bool& isForeign)
{
    // The text is trimmed before matching and each match is exact and case-sensitive, so "Yes" or
    // "TRUE" is refused. Besides the words named above, false, no and 否 also mean resident.
    const std::string trimmed = TrimText(text);
    // The empty word in this list makes a blank cell resident, so the column may be left empty.
    // Each success sets the flag and returns null in one comma expression.
    for (const char* word : {"", "0", "false", "no", "否", "国内人士"})
        if (trimmed == word) return isForeign = false, nullptr;
    for (const char* word : {"1", "true", "yes", "是", "外籍人士"})
        if (trimmed == word) return isForeign = true, nullptr;
    // On unknown text isForeign keeps whatever value the caller gave it, and the row fails with
    // MsgInvalid.
    return MsgInvalid;
}

// Needs at least three inputs, in the order income, golds, nationality. They are checked in that
// order and the first faulty one gives the row's message, so a row with a bad income and a bad
// nationality reports only the income. On success, out holds eight texts in the order of
// SalaryResults.
const char* CalcSalary(const std::vector<std::string_view>& in, std::vector<std::string>& out)
{
    const TAmountReading income = ReadAmountText(in[0], AboveZero);
    if (income.Message) return income.Message;
    const TAmountReading golds = ReadAmountText(in[1], OptionalNotBelowZero);
    if (golds.Message) return golds.Message;
    bool isForeign = false;
    if (const char* message = ReadForeign(in[2], isForeign)) return message;
    const TTaxInfo info = TSalaryTaxManager().Calc(isForeign, income.Value, golds.Value);
    // As the page: with nothing taxable the after-tax income is the gross income.
    const bool taxed = info.TaxableIncome > 0;
    // A taxable income that is not positive is shown as 0, not as the rules class's figure. The
    // rate, quick deduction and tax are still shown as returned; CalcSalaryOld zeroes them
    // instead. The start point follows the nationality echoed back in info.
    out = {FormatMoney(info.Income),
           FormatMoney(info.Golds),
           FormatMoney(info.IsForeign ? StartPointForeign : StartPointChina),
           FormatMoney(taxed ? info.TaxableIncome : 0),
           FormatRate(info.Rate),
           FormatMoney(info.Deduct),
           FormatMoney(info.Tax),
           FormatMoney(taxed ? info.IncomeAfterTax : info.Income)};
    return nullptr;
}

// Reverse: as the page, the income found is shown with "0.00" and the forward calculation runs on it.
const char* CalcSalaryFromIncome(double income, std::string_view golds, std::string_view foreign,
                                 std::vector<std::string>& out)
{
    // Passing through money text means the forward calculation runs on the income rounded as it is
    // shown, not on the unrounded solution. The text is then read again with the forward AboveZero
    // check, and the golds and nationality texts are read again too.
    const std::string incomeText = FormatMoney(income);
    // incomeText must outlive this call, because the braced list holds only views into it.
    return CalcSalary({incomeText, golds, foreign}, out);
}

// The reverse reads the tax and golds with its own checks, SalaryTaxCheck and
// SalaryReverseGoldsCheck. The forward step then reads the same golds text again with
// OptionalNotBelowZero, so a golds value must pass both checks.
const char* CalcSalaryFromTax(const std::vector<std::string_view>& in, std::vector<std::string>& out)
{
    const TAmountReading tax = ReadAmountText(in[0], SalaryTaxCheck);
    if (tax.Message) return tax.Message;
    const TAmountReading golds = ReadAmountText(in[1], SalaryReverseGoldsCheck);
    if (golds.Message) return golds.Message;
    bool isForeign = false;
    if (const char* message = ReadForeign(in[2], isForeign)) return message;
    const double income = TSalaryTaxManager().AntiTax(isForeign, tax.Value, golds.Value);
    // A tax too large for any income has no answer.
    if (!std::isfinite(income)) return MsgTaxInvalid;
    return CalcSalaryFromIncome(income, in[1], in[2], out);
}

const char* CalcSalaryFromAfterTax(const std::vector<std::string_view>& in, std::vector<std::string>& out)
{
    const TAmountReading afterTax = ReadAmountText(in[0], SalaryAfterTaxCheck);
    if (afterTax.Message) return afterTax.Message;
    const TAmountReading golds = ReadAmountText(in[1], SalaryReverseGoldsCheck);
    if (golds.Message) return golds.Message;
    bool isForeign = false;
    if (const char* message = ReadForeign(in[2], isForeign)) return message;
    // At or below the start point no tax falls due: the after-tax amount is the income.
    const double income = afterTax.Value <= (isForeign ? StartPointForeign : StartPointChina)
                              ? afterTax.Value
                              : TSalaryTaxManager().AntiIncomeAfterTax(isForeign, afterTax.Value, golds.Value);
    // Only the AntiIncomeAfterTax branch can produce a non-finite value; the shortcut passes the
    // read amount through unchanged. In the shortcut the golds play no part in finding the income.
    if (!std::isfinite(income)) return MsgAfterTaxInvalid;
    return CalcSalaryFromIncome(income, in[1], in[2], out);
}

// Four inputs are checked in order: award, the month's wage, golds and nationality. The nine
// result texts match the year-award columns; the last is empty when there is no blind-zone advice.
const char* CalcYearAward(const std::vector<std::string_view>& in, std::vector<std::string>& out)
{
    const TAmountReading yearAward = ReadAmountText(in[0], YearAwardCheck);
    if (yearAward.Message) return yearAward.Message;
    // The month's wage and the golds use the optional not-below-zero check, while the award has
    // its own YearAwardCheck.
    const TAmountReading income = ReadAmountText(in[1], OptionalNotBelowZero);
    if (income.Message) return income.Message;
    const TAmountReading golds = ReadAmountText(in[2], OptionalNotBelowZero);
    if (golds.Message) return golds.Message;
    bool isForeign = false;
    if (const char* message = ReadForeign(in[3], isForeign)) return message;
    const TYearAwardManager manager;
    const TYearAwardInfo info = manager.Calc(isForeign, yearAward.Value, income.Value, golds.Value);
    // The page's blind-zone box becomes a column: advice only, the figures stand.
    const std::string zone = manager.GetBlindZone(isForeign, yearAward.Value, income.Value, golds.Value);
    // Here the start point follows the parsed flag rather than a field of info. Non-empty advice
    // is prefixed with BlindZoneText; empty advice leaves the cell empty instead of showing the
    // prefix alone.
    out = {FormatMoney(info.YearAward),
           FormatMoney(info.TaxableIncome),
           FormatMoney(isForeign ? AwardStartPointForeign : AwardStartPointChina),
           FormatMoney(info.Average),
           FormatRate(info.Rate),
           FormatMoney(info.Deduct),
           FormatMoney(info.Tax),
           FormatMoney(info.IncomeAfterTax),
           zone.empty() ? std::string() : BlindZoneText + zone};
    return nullptr;
}

// As the page: results are shown only when every one is finite.
bool AllFinite(std::initializer_list<double> values)
{
    // Stops at the first infinity or NaN; an empty list counts as all finite.
    for (const double value : values)
        if (!std::isfinite(value)) return false;
    return true;
}

// The housing column: empty, 0 or 否 is not a dwelling, 1 or 是 is one.
const char* ReadHousing(std::string_view text, bool& isHousing)
{
    // Matches as ReadForeign does: trimmed, exact and case-sensitive. On unknown text isHousing is
    // left as given and MsgInvalid is returned.
    const std::string trimmed = TrimText(text);
    for (const char* word : {"", "0", "false", "no", "否"})
        if (trimmed == word) return isHousing = false, nullptr;
    for (const char* word : {"1", "true", "yes", "是"})
        if (trimmed == word) return isHousing = true, nullptr;
    return MsgInvalid;
}

// Royalties and rental: nothing is taxable up to the fixed fee, the income is kept whole.
template <typename TInfo> void ShowFeeIncome(const TInfo& info, std::vector<std::string>& out)
{
    // Six texts, in the order income, fee deducted, taxable income, rate, tax and after-tax
    // income. This is the order of the royalty, rent and writing columns, and CalcWriting relies
    // on the rate sitting at index 3.
    out = {FormatMoney(info.Income),        FormatMoney(info.DeductFee), FormatMoney(info.TaxableIncome),
           FormatRate(info.Rate),           FormatMoney(info.Tax),       FormatMoney(info.IncomeAfterTax)};
}

const char* CalcRoyalty(const std::vector<std::string_view>& in, std::vector<std::string>& out)
{
    const TAmountReading income = ReadAmountText(in[0], AboveZero);
    if (income.Message) return income.Message;
    // At or below LicenseFixedFee the rules class is not called. Instead, a designated-initializer
    // info sets only the income and the after-tax income, and the other members take their default
    // initial values. Designated initializers must follow declaration order, so Income must be
    // declared before IncomeAfterTax.
    const TLicenseInfo info = income.Value > LicenseFixedFee
                                  ? TLicenseManager().Calc(income.Value)
                                  : TLicenseInfo{.Income = income.Value, .IncomeAfterTax = income.Value};
    // Any non-finite figure fails the row with MsgInvalid before anything is formatted.
    if (!AllFinite({info.Income, info.DeductFee, info.TaxableIncome, info.Tax, info.IncomeAfterTax})) return MsgInvalid;
    ShowFeeIncome(info, out);
    return nullptr;
}

// The income is checked before the housing flag, so a row faulty in both reports the income. The
// flag reaches the rules class only above RentFixedFee; at or below it, both kinds of letting give
// the same untaxed result.
const char* CalcRent(const std::vector<std::string_view>& in, std::vector<std::string>& out)
{
    const TAmountReading income = ReadAmountText(in[0], AboveZero);
    if (income.Message) return income.Message;
    bool isHousing = false;
    if (const char* message = ReadHousing(in[1], isHousing)) return message;
    const TRentInfo info = income.Value > RentFixedFee
                               ? TRentManager().Calc(isHousing, income.Value)
                               : TRentInfo{.Income = income.Value, .IncomeAfterTax = income.Value};
    if (!AllFinite({info.Income, info.DeductFee, info.TaxableIncome, info.Tax, info.IncomeAfterTax})) return MsgInvalid;
    ShowFeeIncome(info, out);
    return nullptr;
}

const char* CalcTransfer(const std::vector<std::string_view>& in, std::vector<std::string>& out)
{
    const TAmountReading income = ReadAmountText(in[0], AboveZero);
    if (income.Message) return income.Message;
    // There is no fee threshold here: every accepted income goes through TTransferManager, and the
    // five texts match the transfer columns.
    const TTransferInfo info = TTransferManager().Calc(income.Value);
    if (!AllFinite({info.Income, info.TaxableIncome, info.Tax, info.IncomeAfterTax})) return MsgInvalid;
    out = {FormatMoney(info.Income), FormatMoney(info.TaxableIncome), FormatRate(info.Rate), FormatMoney(info.Tax),
           FormatMoney(info.IncomeAfterTax)};
    return nullptr;
}

const char* CalcBusiness(const std::vector<std::string_view>& in, std::vector<std::string>& out)
{
    const TAmountReading income = ReadAmountText(in[0], AboveZero);
    if (income.Message) return income.Message;
    const TPersonalInfo info = TPersonalManager().Calc(income.Value);
    if (!AllFinite({info.Tax, info.Income, info.TaxableIncome, info.Deduct, info.IncomeAfterTax})) return MsgInvalid;
    // The quick deduction comes before the rate here, matching the business columns, whose order
    // differs from the labour ones.
    out = {FormatMoney(info.Income), FormatMoney(info.TaxableIncome), FormatMoney(info.Deduct),
           FormatRate(info.Rate),    FormatMoney(info.Tax),           FormatMoney(info.IncomeAfterTax)};
    return nullptr;
}

// The flat rate on the whole amount, the income read by the page's own check.
const char* CalcFlatRateBy(const TAmountCheck& check, const std::vector<std::string_view>& in,
                           std::vector<std::string>& out)
{
    const TAmountReading income = ReadAmountText(in[0], check);
    if (income.Message) return income.Message;
    // TOthersManager calculates for all three flat-rate categories; only the input check differs
    // between them.
    const TOthersInfo info = TOthersManager().Calc(income.Value);
    // The caller's check also supplies the failure message. Interest and incidental rows therefore
    // fail with AboveZero's message, and other-income rows with OthersIncomeCheck's.
    if (!AllFinite({info.Tax, info.IncomeAfterTax, info.TaxableIncome, info.Income})) return check.InvalidMessage;
    out = {FormatMoney(info.Income), FormatMoney(info.TaxableIncome), FormatRate(info.Rate), FormatMoney(info.Tax),
           FormatMoney(info.IncomeAfterTax)};
    return nullptr;
}

// Interest and incidental income.
const char* CalcFlatRate(const std::vector<std::string_view>& in, std::vector<std::string>& out)
{
    // Interest and incidental share this function, so the same income gives the same figures in
    // both.
    return CalcFlatRateBy(AboveZero, in, out);
}

// Labour, writing, other income, contracted operation, old-law salary.

const char* CalcLabour(const std::vector<std::string_view>& in, std::vector<std::string>& out)
{
    const TAmountReading income = ReadAmountText(in[0], AboveZero);
    if (income.Message) return income.Message;
    // As the page: up to the fixed fee nothing is taxable, the income is kept whole.
    const bool taxed = income.Value > LaoWuFixedFee;
    // At or below LaoWuFixedFee, info is built by hand with only the income and the after-tax
    // income. The rate cell then shows NoTaxRateText instead of a percentage, while the deduction
    // and tax show their default values.
    const TLaoWuTaxInfo info = taxed ? TLaoWuManager().Calc(income.Value)
                                     : TLaoWuTaxInfo{.Income = income.Value, .IncomeAfterTax = income.Value};
    if (!AllFinite({info.Tax, info.Income, info.DeductFee, info.TaxableIncome, info.IncomeAfterTax})) return MsgInvalid;
    // Seven texts, in the order of LabourResults.
    out = {FormatMoney(info.Income),
           FormatMoney(info.DeductFee),
           FormatMoney(info.TaxableIncome),
           taxed ? FormatRate(info.Rate) : NoTaxRateText,
           FormatMoney(info.Deduct),
           FormatMoney(info.Tax),
           FormatMoney(info.IncomeAfterTax)};
    return nullptr;
}

const char* CalcLabourFromAfterTax(const std::vector<std::string_view>& in, std::vector<std::string>& out)
{
    const TAmountReading afterTax = ReadAmountText(in[0], LaoWuAfterTaxCheck);
    if (afterTax.Message) return afterTax.Message;
    // At or below the fixed fee no tax falls due: the after-tax amount is the income.
    double income = afterTax.Value;
    // Above LaoWuFixedFee the income is found in two steps: the after-tax amount gives a taxable
    // income, and that gives the gross income.
    if (afterTax.Value > LaoWuFixedFee) {
        const TLaoWuManager rules;
        income = rules.AntiIncome(rules.AntiTaxableIncome(afterTax.Value));
    }
    if (!std::isfinite(income)) return MsgInvalid;
    // As with salary, the found income becomes money text and is read again by CalcLabour. The
    // shown figures therefore come from the rounded income, which must also pass AboveZero.
    const std::string incomeText = FormatMoney(income);
    return CalcLabour({incomeText}, out);
}

const char* CalcWriting(const std::vector<std::string_view>& in, std::vector<std::string>& out)
{
    const TAmountReading income = ReadAmountText(in[0], AboveZero);
    if (income.Message) return income.Message;
    // Whether tax falls due is decided by WritingFixedFee. Below it, info is built by hand as in
    // the labour case.
    const bool taxed = income.Value > WritingFixedFee;
    const TWritingInfo info = taxed ? TWritingManager().Calc(income.Value)
                                    : TWritingInfo{.Income = income.Value, .IncomeAfterTax = income.Value};
    if (!AllFinite({info.Income, info.DeductFee, info.TaxableIncome, info.Tax, info.IncomeAfterTax})) return MsgInvalid;
    ShowFeeIncome(info, out);
    // The writing columns have no quick deduction, so ShowFeeIncome fills all six. Only the rate
    // cell, index 3, is replaced when nothing is taxed.
    if (!taxed) out[3] = NoTaxRateText;
    return nullptr;
}

const char* CalcWritingFromTax(const std::vector<std::string_view>& in, std::vector<std::string>& out)
{
    // The tax reverse and the after-tax reverse both read their amount with WritingReverseCheck.
    const TAmountReading tax = ReadAmountText(in[0], WritingReverseCheck);
    if (tax.Message) return tax.Message;
    // There is no small-amount shortcut here, unlike the after-tax reverse; every accepted tax
    // goes to AntiTax.
    const double income = TWritingManager().AntiTax(tax.Value);
    // A tax beyond any income's tax has no answer.
    if (!std::isfinite(income)) return MsgInvalid;
    const std::string incomeText = FormatMoney(income);
    return CalcWriting({incomeText}, out);
}

const char* CalcWritingFromAfterTax(const std::vector<std::string_view>& in, std::vector<std::string>& out)
{
    const TAmountReading afterTax = ReadAmountText(in[0], WritingReverseCheck);
    if (afterTax.Message) return afterTax.Message;
    // At or below WritingFixedFee no tax falls due, so the after-tax amount is the income. Above
    // it, AntiIncomeAfterTax finds the gross income.
    const double income =
        afterTax.Value > WritingFixedFee ? TWritingManager().AntiIncomeAfterTax(afterTax.Value) : afterTax.Value;
    if (!std::isfinite(income)) return MsgInvalid;
    const std::string incomeText = FormatMoney(income);
    return CalcWriting({incomeText}, out);
}

const char* CalcOthers(const std::vector<std::string_view>& in, std::vector<std::string>& out)
{
    // Other income is read with OthersIncomeCheck instead of AboveZero, so that check decides both
    // what is accepted and the failure message.
    return CalcFlatRateBy(OthersIncomeCheck, in, out);
}

// The months column: the list's 1 to 12; empty is the page's first entry, 1.
const char* ReadMonths(std::string_view text, int32_t& months)
{
    // Only blank text gets the default. For example, "12" gives 12, while "0" or "13" fails with
    // MsgInvalid and months keeps its earlier value.
    if (TrimText(text).empty()) return months = 1, nullptr;
    // An empty optional, meaning text that did not parse as a whole number, fails the same way as
    // a number outside 1 to 12.
    const std::optional<int32_t> value = ParseWholeNumber(text);
    if (!value || *value < 1 || *value > 12) return MsgInvalid;
    months = *value;
    return nullptr;
}

const char* CalcContract(const std::vector<std::string_view>& in, std::vector<std::string>& out)
{
    const TAmountReading income = ReadAmountText(in[0], AboveZero);
    if (income.Message) return income.Message;
    int32_t months = 1;
    if (const char* message = ReadMonths(in[1], months)) return message;
    const TCompanyInfo info = TCompanyManager().Calc(months, income.Value);
    if (!AllFinite({info.Tax, info.IncomeAfterTax, info.Income, info.TaxableIncome})) return MsgInvalid;
    // The months cell shows info.Months, the value the rules class returned, with MonthsSuffix
    // appended, not the parsed months directly.
    out = {FormatMoney(info.Income),
           std::to_string(info.Months) + MonthsSuffix,
           FormatMoney(info.TaxableIncome),
           FormatRate(info.Rate),
           FormatMoney(info.Deduct),
           FormatMoney(info.Tax),
           FormatMoney(info.IncomeAfterTax)};
    return nullptr;
}

const char* CalcSalaryOld(const std::vector<std::string_view>& in, std::vector<std::string>& out)
{
    const TAmountReading income = ReadAmountText(in[0], AboveZero);
    if (income.Message) return income.Message;
    const TAmountReading golds = ReadAmountText(in[1], OptionalNotBelowZero);
    if (golds.Message) return golds.Message;
    bool isForeign = false;
    if (const char* message = ReadForeign(in[2], isForeign)) return message;
    // Takes the same inputs and gives the same columns as CalcSalary, but is calculated by
    // TSalaryOldManager and shown with the old start points.
    const TTaxInfo info = TSalaryOldManager().Calc(isForeign, income.Value, golds.Value);
    // As the page: with nothing taxable the after-tax income is the gross income.
    const bool taxed = info.TaxableIncome > 0;
    // When nothing is taxable, the rate, deduction and tax are all shown as 0 and the after-tax
    // income is the gross income.
    out = {FormatMoney(info.Income),
           FormatMoney(info.Golds),
           FormatMoney(info.IsForeign ? OldStartPointForeign : OldStartPointChina),
           FormatMoney(taxed ? info.TaxableIncome : 0),
           FormatRate(taxed ? info.Rate : 0),
           FormatMoney(taxed ? info.Deduct : 0),
           FormatMoney(taxed ? info.Tax : 0),
           FormatMoney(taxed ? info.IncomeAfterTax : info.Income)};
    return nullptr;
}

std::vector<TBatchColumn> SalaryResults()
{
    // The list is built afresh on each call, so each salary category holds its own copy. Its eight
    // columns match the eight texts of CalcSalary and CalcSalaryOld. Result names such as income2
    // differ from the input names.
    return {{"income2", "收入金额"}, {"golds2", "社保及公积金"}, {"start_point", "起征额"},
            {"taxable_income", "应纳税所得额"}, {"rate", "适用税率"}, {"deduct", "速算扣除数"},
            {"tax", "应纳税额"}, {"income_after_tax", "税后收入"}};
}

std::vector<TBatchColumn> LabourResults()
{
    // Seven columns matching CalcLabour's texts, shared by the forward labour category and the
    // after-tax reverse.
    return {{"income2", "收入金额"}, {"deduct_fee", "费用减除"}, {"taxable_income", "应纳税所得额"},
            {"rate", "适用税率"},    {"deduct", "速算扣除数"},   {"tax", "应纳税额"},
            {"income_after_tax", "税后收入"}};
}

// Author's remuneration: as royalties, the fee off the income.
std::vector<TBatchColumn> FeeIncomeResults()
{
    // Six columns in ShowFeeIncome's order, used by all three writing categories.
    return {{"income2", "收入金额"}, {"deduct_fee", "减除费用"}, {"taxable_income", "应纳税所得额"},
            {"rate", "适用税率"},    {"tax", "应纳税额"},        {"income_after_tax", "税后收入"}};
}

} // namespace

const std::vector<TBatchCategory>& BatchCategories()
{
    // Built once on the first call as a function-local static, so the pointers FindBatchCategory
    // returns stay valid for the rest of the run. Names repeat: salary, labour and writing each
    // have a forward entry followed by reverse ones, told apart by their first input. Each entry's
    // result columns must match its Calc's output in count and order. Every entry has at least one
    // input, which the two-argument lookup reads.
    static const std::vector<TBatchCategory> categories{
        {"salary",
         "monthly wages",
         {{"income", "收入金额"}, {"golds", "五险一金"}, {"foreign", "纳税类型"}},
         SalaryResults(),
         CalcSalary},
        {"salary",
         "monthly wages from the tax",
         {{"tax", "应纳税额"}, {"golds", "五险一金"}, {"foreign", "纳税类型"}},
         SalaryResults(),
         CalcSalaryFromTax},
        {"salary",
         "monthly wages from the income after tax",
         {{"after_tax", "税后收入"}, {"golds", "五险一金"}, {"foreign", "纳税类型"}},
         SalaryResults(),
         CalcSalaryFromAfterTax},
        {"year-award",
         "year-end bonus",
         {{"award", "年终奖金"}, {"income", "当月工资"}, {"golds", "五险一金"}, {"foreign", "纳税类型"}},
         {{"award2", "年终奖金额"},
          {"taxable_income", "应纳税所得额"},
          {"start_point", "起征额"},
          {"average", "年终奖平均数"},
          {"rate", "适用税率"},
          {"deduct", "速算扣除数"},
          {"tax", "应纳税额"},
          {"income_after_tax", "税后收入"},
          {"warning", "友情提醒"}},
         CalcYearAward},
        {"royalty",
         "royalties",
         {{"income", "收入金额"}},
         {{"income2", "收入金额"},
          {"deduct_fee", "减除费用"},
          {"taxable_income", "应纳税所得额"},
          {"rate", "适用税率"},
          {"tax", "应纳税额"},
          {"income_after_tax", "税后收入"}},
         CalcRoyalty},
        {"rent",
         "property rental",
         {{"income", "收入金额"}, {"housing", "住房出租"}},
         {{"income2", "收入金额"},
          {"deduct_fee", "减除费用"},
          {"taxable_income", "应纳税所得额"},
          {"rate", "适用税率"},
          {"tax", "应纳税额"},
          {"income_after_tax", "税后收入"}},
         CalcRent},
        {"transfer",
         "property transfer",
         {{"income", "收入金额"}},
         {{"income2", "收入金额"},
          {"taxable_income", "应纳税所得额"},
          {"rate", "适用税率"},
          {"tax", "应纳税额"},
          {"income_after_tax", "税后收入"}},
         CalcTransfer},
        {"business",
         "individual business income",
         {{"income", "收入金额"}},
         {{"income2", "收入金额"},
          {"taxable_income", "应纳税所得额"},
          {"deduct", "速算扣除数"},
          {"rate", "适用税率"},
          {"tax", "应纳税额"},
          {"income_after_tax", "税后收入"}},
         CalcBusiness},
        {"interest",
         "interest, dividends and bonuses",
         {{"income", "收入金额"}},
         {{"income2", "收入金额"},
          {"taxable_income", "应纳税所得额"},
          {"rate", "适用税率"},
          {"tax", "应纳税额"},
          {"income_after_tax", "税后收入"}},
         CalcFlatRate},
        {"incidental",
         "incidental income",
         {{"income", "收入金额"}},
         {{"income2", "收入金额"},
          {"taxable_income", "应纳税所得额"},
          {"rate", "适用税率"},
          {"tax", "应纳税额"},
          {"income_after_tax", "税后收入"}},
         CalcFlatRate},
        {"labour",
         "labour remuneration",
         {{"income", "收入金额"}},
         LabourResults(),
         CalcLabour},
        {"labour",
         "labour remuneration from the income after tax",
         {{"after_tax", "税后收入"}},
         LabourResults(),
         CalcLabourFromAfterTax},
        {"writing",
         "author's remuneration",
         {{"income", "收入金额"}},
         FeeIncomeResults(),
         CalcWriting},
        {"writing",
         "author's remuneration from the tax",
         {{"tax", "应纳税额"}},
         FeeIncomeResults(),
         CalcWritingFromTax},
        {"writing",
         "author's remuneration from the income after tax",
         {{"after_tax", "税后收入"}},
         FeeIncomeResults(),
         CalcWritingFromAfterTax},
        {"others",
         "other taxable income",
         {{"income", "收入金额"}},
         {{"income2", "收入金额"},
          {"taxable_income", "应纳税所得额"},
          {"rate", "适用税率"},
          {"tax", "应纳税额"},
          {"income_after_tax", "税后收入"}},
         CalcOthers},
        {"contract",
         "contracted or leased operation of an enterprise",
         {{"income", "收入总额"}, {"months", "经营时间"}},
         {{"income2", "收入金额"},
          {"months2", "经营时间"},
          {"taxable_income", "应纳税所得额"},
          {"rate", "适用税率"},
          {"deduct", "速算扣除数"},
          {"tax", "应纳税额"},
          {"income_after_tax", "税后收入"}},
         CalcContract},
        {"salary-old",
         "monthly wages, earlier table (start point 2000)",
         {{"income", "收入金额"}, {"golds", "五险一金"}, {"foreign", "纳税类型"}},
         SalaryResults(),
         CalcSalaryOld},
    };
    return categories;
}

const TBatchCategory* FindBatchCategory(std::string_view name)
{
    // Returns the first entry with that name. For salary, labour and writing this is the forward
    // calculation, because it is listed first.
    for (const TBatchCategory& category : BatchCategories())
        if (name == category.Name) return &category;
    return nullptr;
}

const TBatchCategory* FindBatchCategory(std::string_view name, std::string_view firstInput)
{
    // Picks among entries of the same name by the first input column, matched on either its
    // English name or its caption. For example, salary with after_tax or 税后收入 gives the after-tax
    // reverse.
    for (const TBatchCategory& category : BatchCategories())
        if (name == category.Name && (firstInput == category.Inputs[0].Name || firstInput == category.Inputs[0].Caption))
            return &category;
    // Null when no pair matches, including a known name with an unknown first column.
    return nullptr;
}
