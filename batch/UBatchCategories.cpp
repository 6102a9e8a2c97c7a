// UBatchCategories: what each batch category reads and shows, as its page does.
#include <chrono>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <optional>
#include <string>

#include "batch/UBatch.h"
#include "core/UAmountCheck.h"
#include "core/UMessages.h"
#include "core/UNumberText.h"
#include "rules/UCompanyManager.h"
#include "rules/ULaoWuManager.h"
#include "rules/ULateFeeManager.h"
#include "rules/ULicenseManager.h"
#include "rules/UMakeUpManager.h"
#include "rules/UMoneyManager.h"
#include "rules/UOthersManager.h"
#include "rules/URentManager.h"
#include "rules/USalaryOldManager.h"
#include "rules/USalaryTaxManager.h"
#include "rules/UTPersonalManager.h"
#include "rules/UTransferManager.h"
#include "rules/UWritingManager.h"
#include "rules/UYearAwardManager.h"
#include "settings/UFileManager.h"

namespace {

// A check box or radio column: empty, 0, false, no or 否 is off, 1, true, yes or 是 on, and so is
// the page's own caption for either, when it has one.
const char* ReadFlag(std::string_view text, bool& on, const char* offCaption = nullptr, const char* onCaption = nullptr)
{
    // Returns nullptr when the cell is read and a message otherwise; the comma expression sets the
    // flag and then yields nullptr. A caption left null is skipped by the word test, so a column
    // without captions takes only the general words. Example: " yes " trims to "yes" and sets on
    // to true.
    const std::string_view trimmed = TrimView(text);
    // The off words are tried first, and the empty string is among them, so a blank or all-space
    // cell reads as off.
    for (const char* word : {"", "0", "false", "no", "否", offCaption})
        if (word && trimmed == word) return on = false, nullptr;
    for (const char* word : {"1", "true", "yes", "是", onCaption})
        if (word && trimmed == word) return on = true, nullptr;
    // Any other text, such as "2" or "Y", gives MsgInvalid and leaves the flag as it was.
    return MsgInvalid;
}

// The nationality column: 国内人士 is resident, 外籍人士 a foreign national.
const char* ReadForeign(std::string_view text, bool& isForeign)
{
    // The two captions are added to the general words, so "外籍人士" and "yes" both mark a foreign
    // national and a blank cell marks a resident.
    return ReadFlag(text, isForeign, "国内人士", "外籍人士");
}

// A monthly wage row, old or current table, forwards or back: the amount it starts from,
// contributions, nationality, in that order, each read by the page's check for it.
struct TWageRow
{
    // Amount is whichever column the row starts from: the income going forwards, or the tax or
    // after-tax amount going back. Golds holds the contributions.
    double Amount = 0, Golds = 0;
    bool IsForeign = false;
};

// Reads in[0], in[1] and in[2] with no size check, so a caller must pass at least three cells.
// Each calculator passes its own two checks, and those checks decide which amounts are accepted.
const char* ReadWageRow(const std::vector<std::string_view>& in, const TAmountCheck& amountCheck,
                        const TAmountCheck& goldsCheck, TWageRow& row)
{
    // The first column that fails gives the message, and the amounts are stored only once both
    // have passed.
    const TAmountReading amount = ReadAmountText(in[0], amountCheck);
    if (amount.Message) return amount.Message;
    const TAmountReading golds = ReadAmountText(in[1], goldsCheck);
    if (golds.Message) return golds.Message;
    row.Amount = amount.Value;
    row.Golds = golds.Value;
    // The nationality is read last. A bad nationality cell still returns its message, but Amount
    // and Golds are already filled in by then.
    return ReadForeign(in[2], row.IsForeign);
}

const char* CalcSalary(const std::vector<std::string_view>& in, std::vector<std::string>& out)
{
    TWageRow row;
    // Going forwards the income must be above zero, and the contributions may be blank but not
    // negative.
    if (const char* message = ReadWageRow(in, AboveZero, OptionalNotBelowZero, row)) return message;
    // The result's own IsForeign decides which start point is shown in the third cell.
    const TTaxInfo info = TSalaryTaxManager().Calc(row.IsForeign, row.Amount, row.Golds);
    // As the page: with nothing taxable the after-tax income is the gross income.
    const bool taxed = info.TaxableIncome > 0;
    // The eight cells follow SalaryResults in order. Rate and deduction are shown as the
    // calculation gives them, even when nothing is taxable.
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
    // The reverse result is turned into text and read again by CalcSalary, so it passes through
    // the same check and rounding as an income typed into a cell. incomeText outlives the call,
    // and the string_view built from it points into it.
    const std::string incomeText = FormatMoney(income);
    // The original contributions and nationality cells are passed on unchanged. They are read a
    // second time under the forward checks, not under the reverse ones used above.
    return CalcSalary({incomeText, golds, foreign}, out);
}

const char* CalcSalaryFromTax(const std::vector<std::string_view>& in, std::vector<std::string>& out)
{
    TWageRow tax;
    // The tax and the contributions are read under their own reverse checks, which are stricter
    // than or different from the forward ones.
    if (const char* message = ReadWageRow(in, SalaryTaxCheck, SalaryReverseGoldsCheck, tax)) return message;
    // AntiTax gives a non-finite value when no income produces the tax, and the check below turns
    // that into MsgTaxInvalid.
    const double income = TSalaryTaxManager().AntiTax(tax.IsForeign, tax.Amount, tax.Golds);
    // A tax too large for any income has no answer.
    if (!std::isfinite(income)) return MsgTaxInvalid;
    // in[1] and in[2] are the contributions and nationality cells, in the forward order that
    // CalcSalary expects.
    return CalcSalaryFromIncome(income, in[1], in[2], out);
}

const char* CalcSalaryFromAfterTax(const std::vector<std::string_view>& in, std::vector<std::string>& out)
{
    TWageRow afterTax;
    // The after-tax amount is read under SalaryAfterTaxCheck, and the contributions under the same
    // reverse check the tax row uses.
    if (const char* message = ReadWageRow(in, SalaryAfterTaxCheck, SalaryReverseGoldsCheck, afterTax)) return message;
    // At or below the start point no tax falls due: the after-tax amount is the income.
    const double income =
        afterTax.Amount <= (afterTax.IsForeign ? StartPointForeign : StartPointChina)
            ? afterTax.Amount
            : TSalaryTaxManager().AntiIncomeAfterTax(afterTax.IsForeign, afterTax.Amount, afterTax.Golds);
    // An after-tax amount that no income can reach gives a non-finite income. It reports
    // MsgAfterTaxInvalid, the message for this reverse direction, not the tax one.
    if (!std::isfinite(income)) return MsgAfterTaxInvalid;
    return CalcSalaryFromIncome(income, in[1], in[2], out);
}

const char* CalcYearAward(const std::vector<std::string_view>& in, std::vector<std::string>& out)
{
    // The four cells are award, month's wage, contributions and nationality. They are read in that
    // order, and the first failure gives the row's message.
    const TAmountReading yearAward = ReadAmountText(in[0], YearAwardCheck);
    if (yearAward.Message) return yearAward.Message;
    const TAmountReading income = ReadAmountText(in[1], OptionalNotBelowZero);
    if (income.Message) return income.Message;
    const TAmountReading golds = ReadAmountText(in[2], OptionalNotBelowZero);
    if (golds.Message) return golds.Message;
    bool isForeign = false;
    if (const char* message = ReadForeign(in[3], isForeign)) return message;
    // One manager serves both the calculation and the blind-zone check, and both take the same
    // four values.
    const TYearAwardManager manager;
    const TYearAwardInfo info = manager.Calc(isForeign, yearAward.Value, income.Value, golds.Value);
    // The page's blind-zone box becomes a column: advice only, the figures stand.
    const std::string zone = manager.GetBlindZone(isForeign, yearAward.Value, income.Value, golds.Value);
    // The nine cells match the year-award columns. The warning cell is empty when GetBlindZone
    // returns an empty string, and otherwise holds BlindZoneText followed by the zone text.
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
    // A single NaN or infinity fails the whole set, and an empty list passes. Each caller lists
    // only the fields it shows, and Rate is never among them.
    for (const double value : values)
        if (!std::isfinite(value)) return false;
    return true;
}


// Royalties and rental: nothing is taxable up to the fixed fee, the income is kept whole.
template <typename TInfo> void ShowFeeIncome(const TInfo& info, std::vector<std::string>& out)
{
    // The six cells are income, fee, taxable income, rate, tax and after-tax income, in the order
    // of FeeIncomeResults and the royalty and rent column lists. CalcWriting relies on the rate
    // being index 3.
    out = {FormatMoney(info.Income),        FormatMoney(info.DeductFee), FormatMoney(info.TaxableIncome),
           FormatRate(info.Rate),           FormatMoney(info.Tax),       FormatMoney(info.IncomeAfterTax)};
}

const char* CalcRoyalty(const std::vector<std::string_view>& in, std::vector<std::string>& out)
{
    const TAmountReading income = ReadAmountText(in[0], AboveZero);
    if (income.Message) return income.Message;
    // The manager is called only above the fixed fee. At or below it, only Income and
    // IncomeAfterTax are set, and every other member takes its default. The deduction, taxable
    // income and tax then show as those defaults.
    const TLicenseInfo info = income.Value > LicenseFixedFee
                                  ? TLicenseManager().Calc(income.Value)
                                  : TLicenseInfo{.Income = income.Value, .IncomeAfterTax = income.Value};
    // A non-finite field from the manager fails the row with MsgInvalid instead of writing "inf"
    // or "nan" text.
    if (!AllFinite({info.Income, info.DeductFee, info.TaxableIncome, info.Tax, info.IncomeAfterTax})) return MsgInvalid;
    ShowFeeIncome(info, out);
    return nullptr;
}

const char* CalcRent(const std::vector<std::string_view>& in, std::vector<std::string>& out)
{
    const TAmountReading income = ReadAmountText(in[0], AboveZero);
    if (income.Message) return income.Message;
    bool isHousing = false;
    // The housing column has no captions, so only the general yes and no words are read there.
    if (const char* message = ReadFlag(in[1], isHousing)) return message;
    // The housing flag reaches the manager only above RentFixedFee. At or below the fee, the
    // income is kept whole whatever the flag says.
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
    // Transfer income has no fee branch: the manager runs for every income above zero.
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
    // Business income likewise always goes through the manager. Its cells put the deduction before
    // the rate, as the business column list does.
    const TPersonalInfo info = TPersonalManager().Calc(income.Value);
    if (!AllFinite({info.Tax, info.Income, info.TaxableIncome, info.Deduct, info.IncomeAfterTax})) return MsgInvalid;
    out = {FormatMoney(info.Income), FormatMoney(info.TaxableIncome), FormatMoney(info.Deduct),
           FormatRate(info.Rate),    FormatMoney(info.Tax),           FormatMoney(info.IncomeAfterTax)};
    return nullptr;
}

// The flat rate on the whole amount, the income read by the page's own check.
const char* CalcFlatRateBy(const TAmountCheck& check, const std::vector<std::string_view>& in,
                           std::vector<std::string>& out)
{
    // The check both gates the income and supplies the failure message. A non-finite result
    // therefore returns check.InvalidMessage, not the general MsgInvalid.
    const TAmountReading income = ReadAmountText(in[0], check);
    if (income.Message) return income.Message;
    // The same flat-rate manager serves interest, incidental and other income; only the input
    // check differs.
    const TOthersInfo info = TOthersManager().Calc(income.Value);
    if (!AllFinite({info.Tax, info.IncomeAfterTax, info.TaxableIncome, info.Income})) return check.InvalidMessage;
    out = {FormatMoney(info.Income), FormatMoney(info.TaxableIncome), FormatRate(info.Rate), FormatMoney(info.Tax),
           FormatMoney(info.IncomeAfterTax)};
    return nullptr;
}

// Interest and incidental income.
const char* CalcFlatRate(const std::vector<std::string_view>& in, std::vector<std::string>& out)
{
    // Interest and incidental rows share this calculator and its AboveZero check, so they give the
    // same figures for the same income.
    return CalcFlatRateBy(AboveZero, in, out);
}

// Labour, writing, other income, contracted operation, old-law salary.

const char* CalcLabour(const std::vector<std::string_view>& in, std::vector<std::string>& out)
{
    const TAmountReading income = ReadAmountText(in[0], AboveZero);
    if (income.Message) return income.Message;
    // As the page: up to the fixed fee nothing is taxable, the income is kept whole.
    const bool taxed = income.Value > LaoWuFixedFee;
    // The untaxed branch leaves DeductFee, TaxableIncome, Deduct and Tax at their defaults.
    const TLaoWuTaxInfo info = taxed ? TLaoWuManager().Calc(income.Value)
                                     : TLaoWuTaxInfo{.Income = income.Value, .IncomeAfterTax = income.Value};
    if (!AllFinite({info.Tax, info.Income, info.DeductFee, info.TaxableIncome, info.IncomeAfterTax})) return MsgInvalid;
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
    // The after-tax amount is read under LaoWuAfterTaxCheck, which may bound it differently from a
    // forward income.
    const TAmountReading afterTax = ReadAmountText(in[0], LaoWuAfterTaxCheck);
    if (afterTax.Message) return afterTax.Message;
    // At or below the fixed fee no tax falls due: the after-tax amount is the income.
    double income = afterTax.Value;
    if (afterTax.Value > LaoWuFixedFee) {
        // The reverse runs in two steps on one rules object. First the taxable income is found
        // from the after-tax amount, then the income from that taxable income.
        const TLaoWuManager rules;
        income = rules.AntiIncome(rules.AntiTaxableIncome(afterTax.Value));
    }
    // The income is checked for finiteness before it is formatted, so text such as "inf" never
    // reaches CalcLabour.
    if (!std::isfinite(income)) return MsgInvalid;
    const std::string incomeText = FormatMoney(income);
    // The braces build a one-cell vector from a view into incomeText. CalcLabour reads only in[0],
    // and the forward run then fills every cell.
    return CalcLabour({incomeText}, out);
}

const char* CalcWriting(const std::vector<std::string_view>& in, std::vector<std::string>& out)
{
    const TAmountReading income = ReadAmountText(in[0], AboveZero);
    if (income.Message) return income.Message;
    // As with labour, taxed picks both the calculation and the rate text.
    const bool taxed = income.Value > WritingFixedFee;
    const TWritingInfo info = taxed ? TWritingManager().Calc(income.Value)
                                    : TWritingInfo{.Income = income.Value, .IncomeAfterTax = income.Value};
    if (!AllFinite({info.Income, info.DeductFee, info.TaxableIncome, info.Tax, info.IncomeAfterTax})) return MsgInvalid;
    ShowFeeIncome(info, out);
    // Index 3 is the rate cell in ShowFeeIncome's order. Below the fee it shows NoTaxRateText, as
    // the labour rows do.
    if (!taxed) out[3] = NoTaxRateText;
    return nullptr;
}

const char* CalcWritingFromTax(const std::vector<std::string_view>& in, std::vector<std::string>& out)
{
    // The tax and the after-tax amount are both read under WritingReverseCheck.
    const TAmountReading tax = ReadAmountText(in[0], WritingReverseCheck);
    if (tax.Message) return tax.Message;
    // Unlike the after-tax reverse, this one has no fixed-fee branch: every tax that passes the
    // check goes to AntiTax.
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
    // An after-tax amount at or below WritingFixedFee is taken as the income itself, since no tax
    // falls due there.
    const double income =
        afterTax.Value > WritingFixedFee ? TWritingManager().AntiIncomeAfterTax(afterTax.Value) : afterTax.Value;
    if (!std::isfinite(income)) return MsgInvalid;
    // The forward run on the found income fills all six cells and sets the rate text, so the
    // reverse adds no cells of its own.
    const std::string incomeText = FormatMoney(income);
    return CalcWriting({incomeText}, out);
}

const char* CalcOthers(const std::vector<std::string_view>& in, std::vector<std::string>& out)
{
    // OthersIncomeCheck both gates the income and supplies the message for a non-finite result.
    return CalcFlatRateBy(OthersIncomeCheck, in, out);
}

// A drop-down list of counts from 1 (months, years): a whole number the list holds; empty is its
// first item.
const char* ReadListCount(std::string_view text, int32_t most, int32_t& count)
{
    // Example with most 12: "" gives 1, " 6 " gives 6, and "0", "13" or "6.5" give MsgInvalid.
    // This assumes ParseWholeNumber returns no value for "6.5", which its optional result allows.
    const std::string_view trimmed = TrimView(text);
    if (trimmed.empty()) return count = 1, nullptr;
    const std::optional<int32_t> value = ParseWholeNumber(trimmed);
    // Count is written only when the value lies in 1..most, so a bad cell leaves the caller's
    // starting value in place.
    if (!value || *value < 1 || *value > most) return MsgInvalid;
    count = *value;
    return nullptr;
}

const char* CalcContract(const std::vector<std::string_view>& in, std::vector<std::string>& out)
{
    const TAmountReading income = ReadAmountText(in[0], AboveZero);
    if (income.Message) return income.Message;
    int32_t months = 1;
    // The month list holds 1 to 12, so twelve is the most a row may give.
    if (const char* message = ReadListCount(in[1], 12, months)) return message;
    const TCompanyInfo info = TCompanyManager().Calc(months, income.Value);
    if (!AllFinite({info.Tax, info.IncomeAfterTax, info.Income, info.TaxableIncome})) return MsgInvalid;
    // The months cell shows info.Months from the manager, followed by MonthsSuffix, not the text
    // that was read.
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
    TWageRow row;
    if (const char* message = ReadWageRow(in, AboveZero, OptionalNotBelowZero, row)) return message;
    // The older table is called with the same three values as the current one. Only its start
    // points and table differ.
    const TTaxInfo info = TSalaryOldManager().Calc(row.IsForeign, row.Amount, row.Golds);
    // As the page: with nothing taxable the after-tax income is the gross income.
    const bool taxed = info.TaxableIncome > 0;
    // Unlike CalcSalary, every taxed figure here shows zero when nothing is taxable, the rate and
    // deduction included.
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

// Annual salary, severance, late fee, contributions, capitals.

const char* CalcAnnualSalary(const std::vector<std::string_view>& in, std::vector<std::string>& out)
{
    const TAmountReading annualSalary = ReadAmountText(in[0], AnnualSalaryCheck);
    if (annualSalary.Message) return annualSalary.Message;
    const TAmountReading monthIncome = ReadAmountText(in[1], OptionalNotBelowZero);
    if (monthIncome.Message) return monthIncome.Message;
    const TAmountReading golds = ReadAmountText(in[2], OptionalNotBelowZero);
    if (golds.Message) return golds.Message;
    const TAmountReading otherAward = ReadAmountText(in[3], OptionalNotBelowZero);
    if (otherAward.Message) return otherAward.Message;
    // As the page: snapped to the cent so that twelve months can use up the annual salary exactly.
    const double leftAnnualSalary = SnapToCent(annualSalary.Value - monthIncome.Value * 12);
    if (leftAnnualSalary < 0) {
        // The message names the most a month may take; it is kept for the thread until the row
        // is written, as a message of its own has no other home.
        thread_local std::string message;
        message = MsgMonthMostBefore + FormatMoney(annualSalary.Value / 12) + MsgMonthMostAfter;
        return message.c_str();
    }
    // The bonus is what the twelve months leave plus the other award. With 0 left and 5000 other,
    // the bonus is 5000.
    const double yearAward = leftAnnualSalary + otherAward.Value;
    // Both the month and the bonus are worked out for a resident. No nationality column is read
    // for this category.
    const TTaxInfo month = TSalaryTaxManager().Calc(false, monthIncome.Value, golds.Value);
    // The bonus calculation is given the month's wage and contributions, so a month below the
    // start point can change the bonus tax.
    const TYearAwardInfo award = TYearAwardManager().Calc(false, yearAward, monthIncome.Value, golds.Value);
    // The month's taxable income and the award's other fields are not checked here. Only the six
    // shown values and those behind the test below are listed.
    if (!AllFinite({leftAnnualSalary, yearAward, month.Tax, month.IncomeAfterTax, award.Tax, award.IncomeAfterTax}))
        return MsgInvalid;
    // With nothing taxable a month keeps its whole amount, contributions not taken off.
    const bool taxed = month.TaxableIncome > 0;
    // The month figures are zeroed or kept whole by taxed. The bonus figures are shown as
    // calculated.
    out = {FormatMoney(taxed ? month.Tax : 0),
           FormatMoney(taxed ? month.IncomeAfterTax : monthIncome.Value),
           FormatMoney(leftAnnualSalary),
           FormatMoney(yearAward),
           FormatMoney(award.Tax),
           FormatMoney(award.IncomeAfterTax)};
    return nullptr;
}

const char* CalcSeverance(const std::vector<std::string_view>& in, std::vector<std::string>& out)
{
    // The compensation, average wage and contributions all go through MakeUpCheck, and the first
    // that fails gives the message.
    const TAmountReading income = ReadAmountText(in[0], MakeUpCheck);
    if (income.Message) return income.Message;
    const TAmountReading average = ReadAmountText(in[1], MakeUpCheck);
    if (average.Message) return average.Message;
    const TAmountReading golds = ReadAmountText(in[2], MakeUpCheck);
    if (golds.Message) return golds.Message;
    int32_t years = 1;
    // Years come from a list capped at MakeUpMostYears. A blank cell counts as one year.
    if (const char* message = ReadListCount(in[3], MakeUpMostYears, years)) return message;
    // No finiteness test follows, so the two cells show whatever the manager returns.
    const TMakeUpInfo info = TMakeUpManager().Calc(years, income.Value, average.Value, golds.Value);
    out = {FormatMoney(info.Tax), FormatMoney(info.IncomeAfterTax)};
    return nullptr;
}

// A date column: YYYY-MM-DD or YYYY/MM/DD, the month and day of one or two digits; empty gives
// no date. A date the page's pickers cannot be given is invalid.
const char* ReadDate(std::string_view text, std::optional<std::chrono::sys_days>& date)
{
    const std::string_view trimmed = TrimView(text);
    // The date is cleared first, so a row that fails leaves no date behind from an earlier call.
    date.reset();
    if (trimmed.empty()) return nullptr;
    std::size_t at = 0;
    // Reads up to `most` digits from `at` onwards and moves `at` past them. It succeeds if at
    // least `least` digits were read, and value holds their number.
    const auto number = [&](std::size_t least, std::size_t most, unsigned& value) {
        const std::size_t start = at;
        value = 0;
        while (at < trimmed.size() && at - start < most && trimmed[at] >= '0' && trimmed[at] <= '9')
            value = value * 10 + static_cast<unsigned>(trimmed[at++] - '0');
        return at - start >= least;
    };
    unsigned year = 0, month = 0, day = 0;
    // The year must be exactly four digits followed by a separator. "20201-01-01" stops after
    // "2020" and fails because '1' is not a separator.
    if (!number(4, 4, year) || at >= trimmed.size()) return MsgInvalid;
    const char separator = trimmed[at++];
    if (separator != '-' && separator != '/') return MsgInvalid;
    // The second separator must match the first, so "2020-01/05" fails while "2020/1/5" passes.
    if (!number(1, 2, month) || at >= trimmed.size() || trimmed[at++] != separator) return MsgInvalid;
    // Anything after the day fails, so "2020-01-05x" is rejected.
    if (!number(1, 2, day) || at != trimmed.size()) return MsgInvalid;
    const std::chrono::year_month_day read{std::chrono::year(static_cast<int>(year)), std::chrono::month(month),
                                           std::chrono::day(day)};
    // ok() rejects days the calendar lacks, such as 2021-02-30. Dates outside
    // LateFeeFirstDate..LateFeeLastDate are rejected too.
    if (!read.ok() || read < LateFeeFirstDate || read > LateFeeLastDate) return MsgInvalid;
    date = std::chrono::sys_days(read);
    return nullptr;
}

const char* CalcLateFee(const std::vector<std::string_view>& in, std::vector<std::string>& out)
{
    const TAmountReading tax = ReadAmountText(in[0], LateFeeTaxCheck);
    if (tax.Message) return tax.Message;
    std::optional<std::chrono::sys_days> from, to;
    if (const char* message = ReadDate(in[1], from)) return message;
    if (const char* message = ReadDate(in[2], to)) return message;
    // The page's day count is filled in from the two dates and may then be typed over, so a
    // count given wins over the dates. Without one both dates are needed: a batch row does not
    // take today for a missing date as the page's untouched picker does.
    const std::string_view daysText = TrimView(in[3]);
    // Example: 2020-01-01 to 2020-01-31 with a blank count gives 30 days. "45" in the count gives
    // 45 whatever the dates say.
    std::optional<int32_t> days;
    if (!daysText.empty())
        days = ParseWholeNumber(daysText);
    else if (from && to)
        days = static_cast<int32_t>((*to - *from).count()); // within the pickers' range: a few million
    else
        return MsgEmpty;
    // A count that is not a whole number, or a negative one, fails. So does a second date earlier
    // than the first when no count is given.
    if (!days || *days < 0) return MsgInvalid;
    // The manager takes the day count and the tax, and the cells show its Tax and Days, not the
    // text that was read.
    const TLateFeeInfo info = TLateFeeManager().Calc(*days, tax.Value);
    if (!AllFinite({info.LateFee, info.Total})) return MsgInvalid;
    out = {FormatMoney(info.Tax), std::to_string(info.Days) + DaysUnit, FormatRate(info.Rate),
           FormatMoney(info.LateFee), FormatMoney(info.Total)};
    return nullptr;
}

// The contribution settings as the page loads them, read once when the batch starts, so that
// every row of a run uses the same rates.
TGoldsSetupInfo BatchGoldsSetup;

// CalcContributions reads only the settings stored here, so this has to run before the first
// contributions row. Until it runs, BatchGoldsSetup holds its default value.
void StartContributions() { BatchGoldsSetup = TFileManager().ReadGoldsSetup(); }

const char* CalcContributions(const std::vector<std::string_view>& in, std::vector<std::string>& out)
{
    const TAmountReading income = ReadAmountText(in[0], AboveZero);
    if (income.Message) return income.Message;
    const TGoldsSetupInfo& setup = BatchGoldsSetup;
    // The insurance items share one base and the two fund items use another. Each base is worked
    // out from the income and the setup's own pair of bounds.
    const double insuranceBase = ContributionBase(income.Value, setup.SMin, setup.SMax);
    const double fundBase = ContributionBase(income.Value, setup.PMin, setup.PMax);
    // There are four employee amounts and six employer amounts. Their order is the order of the
    // output columns.
    const double employee[] = {Contribution(setup.PPension, insuranceBase), Contribution(setup.PMedical, insuranceBase),
                               Contribution(setup.PLostJob, insuranceBase), Contribution(setup.PFund, fundBase)};
    const double employer[] = {Contribution(setup.UPension, insuranceBase), Contribution(setup.UMedical, insuranceBase),
                               Contribution(setup.ULostJob, insuranceBase), Contribution(setup.Injury, insuranceBase),
                               Contribution(setup.GiveBirth, insuranceBase), Contribution(setup.UFund, fundBase)};
    // As the page: the totals add the unrounded amounts, in the order shown.
    double employeeTotal = 0;
    // The totals add the amounts before any formatting, so a shown total can differ by a cent from
    // the sum of the shown parts.
    for (const double amount : employee) employeeTotal += amount;
    double employerTotal = 0;
    for (const double amount : employer) employerTotal += amount;
    // All fourteen shown values are tested, and any non-finite one fails the row.
    if (!AllFinite({insuranceBase, fundBase, employeeTotal, employerTotal, employee[0], employee[1], employee[2],
                    employee[3], employer[0], employer[1], employer[2], employer[3], employer[4], employer[5]}))
        return MsgInvalid;
    // out is cleared before the pushes, so the row ends with exactly fourteen cells. These are
    // four employee amounts, six employer amounts, the two bases and the two totals.
    out.clear();
    for (const double amount : employee) out.push_back(FormatMoney(amount));
    for (const double amount : employer) out.push_back(FormatMoney(amount));
    for (const double amount : {insuranceBase, fundBase, employeeTotal, employerTotal})
        out.push_back(FormatMoney(amount));
    return nullptr;
}

// The converter shows the capitals and writes the amount back in its shortest form.
const char* CalcCapitals(const std::vector<std::string_view>& in, std::vector<std::string>& out)
{
    // An amount that fails MoneyLowercaseCheck gives that check's message. One that passes but
    // reaches CapitalsAmountLimit gives MsgLowercaseInvalid.
    const TAmountReading amount = ReadAmountText(in[0], MoneyLowercaseCheck);
    if (amount.Message) return amount.Message;
    if (amount.Value >= CapitalsAmountLimit) return MsgLowercaseInvalid;
    // The first cell writes the amount back through FormatGeneral, and the second holds the
    // capitals from TMoneyManager.
    out = {FormatGeneral(amount.Value), TMoneyManager::ToCapitals(amount.Value)};
    return nullptr;
}

// One column per cell written by the three monthly-wage calculators and by CalcSalaryOld, each as
// a name and a caption, in cell order.
std::vector<TBatchColumn> SalaryResults()
{
    return {{"income2", "收入金额"}, {"golds2", "社保及公积金"}, {"start_point", "起征额"},
            {"taxable_income", "应纳税所得额"}, {"rate", "适用税率"}, {"deduct", "速算扣除数"},
            {"tax", "应纳税额"}, {"income_after_tax", "税后收入"}};
}

// These seven columns serve both labour categories. The rate cell may hold NoTaxRateText.
std::vector<TBatchColumn> LabourResults()
{
    return {{"income2", "收入金额"}, {"deduct_fee", "费用减除"}, {"taxable_income", "应纳税所得额"},
            {"rate", "适用税率"},    {"deduct", "速算扣除数"},   {"tax", "应纳税额"},
            {"income_after_tax", "税后收入"}};
}

// Author's remuneration: as royalties, the fee off the income.
std::vector<TBatchColumn> FeeIncomeResults()
{
    // These six columns match ShowFeeIncome's cell order and serve the three writing categories.
    return {{"income2", "收入金额"}, {"deduct_fee", "减除费用"}, {"taxable_income", "应纳税所得额"},
            {"rate", "适用税率"},    {"tax", "应纳税额"},        {"income_after_tax", "税后收入"}};
}

} // namespace

const std::vector<TBatchCategory>& BatchCategories()
{
    // The table is built once, on first use, as a function-local static. Several entries share a
    // name: salary appears three times, and labour and writing each more than once. They differ by
    // their first input column.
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
        {"annual-salary",
         "annual salary split into monthly pay and a bonus",
         {{"annual_salary", "年薪收入"}, {"month_income", "每月领取"}, {"golds", "月缴社保"}, {"other_award", "其它奖金"}},
         {{"month_tax", "月缴个税"},
          {"month_income_after_tax", "月税后收入"},
          {"left_annual_salary", "剩余年薪"},
          {"year_award", "年终奖金"},
          {"year_award_tax", "年终奖缴税"},
          {"year_award_income_after_tax", "年终奖税后收入"}},
         CalcAnnualSalary},
        {"severance",
         "severance compensation",
         {{"income", "补偿金额"}, {"average", "平均工资"}, {"golds", "月缴四金"}, {"years", "工作年限"}},
         {{"tax", "应纳税额"}, {"income_after_tax", "税后收入"}},
         CalcSeverance},
        {"late-fee",
         "late fee on overdue tax",
         {{"tax", "应缴税额"}, {"from", "届满日期"}, {"to", "实缴日期"}, {"days", "滞纳天数"}},
         {{"tax2", "应缴税额"},
          {"days2", "滞纳天数"},
          {"rate", "滞纳金率"},
          {"late_fee", "滞纳金额"},
          {"total", "金额合计"}},
         CalcLateFee},
        {"contributions",
         "social insurance and housing fund (rates from init.ini)",
         {{"income", "收入金额"}},
         {{"employee_pension", "个人部分 养老"},
          {"employee_medical", "个人部分 医疗"},
          {"employee_unemployment", "个人部分 失业"},
          {"employee_fund", "个人部分 公积金"},
          {"employer_pension", "单位部分 养老"},
          {"employer_medical", "单位部分 医疗"},
          {"employer_unemployment", "单位部分 失业"},
          {"employer_injury", "单位部分 工伤"},
          {"employer_maternity", "单位部分 生育"},
          {"employer_fund", "单位部分 公积金"},
          {"insurance_base", "社保缴费基数"},
          {"fund_base", "公积金缴费基数"},
          {"employee_total", "个人缴费合计"},
          {"employer_total", "单位缴费合计"}},
         CalcContributions,
         StartContributions},
        {"capitals",
         "an RMB amount in Chinese capital numerals",
         {{"amount", "人民币小写金额"}},
         {{"amount2", "人民币小写金额"}, {"capitals", "人民币大写金额"}},
         CalcCapitals},
    };
    // The reference stays valid for the whole run, so pointers into the table returned by the
    // finders stay valid too.
    return categories;
}

// The table is searched in order and the first category with the name is returned, so "salary"
// alone gives the forward monthly-wage entry. An unknown name gives nullptr.
const TBatchCategory* FindBatchCategory(std::string_view name)
{
    for (const TBatchCategory& category : BatchCategories())
        if (name == category.Name) return &category;
    return nullptr;
}

// Both the name and the first input column must match, the column judged by its Names test on
// firstInput. This lets a shared name reach its reverse entries. No match gives nullptr.
const TBatchCategory* FindBatchCategory(std::string_view name, std::string_view firstInput)
{
    for (const TBatchCategory& category : BatchCategories())
        if (name == category.Name && category.Inputs[0].Names(firstInput))
            return &category;
    return nullptr;
}
