// UContributionsCalculator: contributions of an income by the saved rates and base limits.
#include "calculators/UContributionsCalculator.h"

#include "calculators/UCalcSteps.h"
#include "core/UMessages.h"
#include "core/UNumberText.h"
#include "core/UTranslation.h"
#include "settings/UFileManager.h"

namespace {

using namespace Contributions;

// Read once when a run of calculations starts, so that every row of a batch uses the same rates.
TGoldsSetupInfo Settings;
// What is wrong with the settings file, when it cannot be used.
std::string Problem;

std::string Start()
{
    Settings = TFileManager().CheckGoldsSetup(Problem);
    return Problem;
}

// Why the base is what it is: the income within the limits, or the limit it passed.
std::string BaseNote(double income, double lower, double upper)
{
    if (income <= lower)
        return FillIn(QS_TR("UContributionsCalculator", "收入金额不超过下限%1，按下限"), {FormatMoney(lower)});
    if (income >= upper)
        return FillIn(QS_TR("UContributionsCalculator", "收入金额不低于上限%1，按上限"), {FormatMoney(upper)});
    return QS_TR("UContributionsCalculator", "即收入金额");
}

// Each amount as its base times its rate, then the two totals.
void Steps(TCalcResult& result, const TGoldsSetupInfo& setup, double income)
{
    if (!result.WithSteps) return;
    TCalcSteps steps(ContributionsCalculator(), result);
    steps.Fact(InsuranceBase, BaseNote(income, setup.SMin, setup.SMax));
    steps.Fact(FundBase, BaseNote(income, setup.PMin, setup.PMax));
    const std::pair<std::size_t, double> amounts[] = {
        {EmployeePension, setup.PPension},      {EmployeeMedical, setup.PMedical},
        {EmployeeUnemployment, setup.PLostJob}, {EmployeeFund, setup.PFund},
        {EmployerPension, setup.UPension},      {EmployerMedical, setup.UMedical},
        {EmployerUnemployment, setup.ULostJob}, {EmployerInjury, setup.Injury},
        {EmployerMaternity, setup.GiveBirth},   {EmployerFund, setup.UFund}};
    for (const auto& [output, rate] : amounts) {
        const bool fund = output == EmployeeFund || output == EmployerFund;
        steps.Formula(output, Join(Times, {steps[fund ? FundBase : InsuranceBase], FormatRate(rate / 100)}));
    }
    steps.Formula(EmployeeTotal, Join(Plus, {steps[EmployeePension], steps[EmployeeMedical],
                                             steps[EmployeeUnemployment], steps[EmployeeFund]}));
    steps.Formula(EmployerTotal,
                  Join(Plus, {steps[EmployerPension], steps[EmployerMedical], steps[EmployerUnemployment],
                              steps[EmployerInjury], steps[EmployerMaternity], steps[EmployerFund]}));
}

void Run(std::size_t, TInputTexts texts, TCalcResult& result)
{
    TCalcReader read(ContributionsCalculator(), texts, result);
    const TGoldsSetupInfo& setup = Settings;
    // Zeros here are no result: they would pass for the amounts of someone who pays nothing.
    if (*ContributionSettingsHint()) {
        read.Refuse(ContributionSettingsHint());
        return;
    }
    const auto income = read.Amount(Income, AboveZero);
    if (!income) return;
    const double insuranceBase = ContributionBase(*income, setup.SMin, setup.SMax);
    const double fundBase = ContributionBase(*income, setup.PMin, setup.PMax);
    const double employee[] = {Contribution(setup.PPension, insuranceBase), Contribution(setup.PMedical, insuranceBase),
                               Contribution(setup.PLostJob, insuranceBase), Contribution(setup.PFund, fundBase)};
    const double employer[] = {
        Contribution(setup.UPension, insuranceBase),  Contribution(setup.UMedical, insuranceBase),
        Contribution(setup.ULostJob, insuranceBase),  Contribution(setup.Injury, insuranceBase),
        Contribution(setup.GiveBirth, insuranceBase), Contribution(setup.UFund, fundBase)};
    // Totals add the unrounded amounts, in the order shown, so one can differ by a cent from the
    // sum of the amounts shown.
    double employeeTotal = 0;
    for (const double amount : employee) employeeTotal += amount;
    double employerTotal = 0;
    for (const double amount : employer) employerTotal += amount;
    // Huge settings (any number the dialog takes) can overflow an amount; the income is what a
    // user can change here, so the fault is its.
    if (!read.RequireFinite(Income,
                            {insuranceBase, fundBase, employeeTotal, employerTotal, employee[0], employee[1],
                             employee[2], employee[3], employer[0], employer[1], employer[2], employer[3], employer[4],
                             employer[5]},
                            MsgInvalid))
        return;
    result.Values.clear();
    for (const double amount : employee) result.Values.push_back(FormatMoney(amount));
    for (const double amount : employer) result.Values.push_back(FormatMoney(amount));
    for (const double amount : {insuranceBase, fundBase, employeeTotal, employerTotal})
        result.Values.push_back(FormatMoney(amount));
    result.FocusAt = Income;
    Steps(result, setup, *income);
}

} // namespace

const TCalculator& ContributionsCalculator()
{
    static const TCalculator calculator{
        .Name = "contributions",
        .Law = NoLaw,
        .Summary = QS_TR_NOOP("UContributionsCalculator", "五险一金（费率及缴费基数上下限读自init.ini）"),
        .Inputs = {{"income",
                    QS_TR_NOOP("UContributionsCalculator", "收入金额"),
                    QS_TR_NOOP("UContributionsCalculator", "月收入，按设置的上下限取缴费基数"),
                    TInputKind::Amount,
                    {"wage", "salary", QS_TR_NOOP("UContributionsCalculator", "工资"),
                     QS_TR_NOOP("UContributionsCalculator", "月收入"),
                     QS_TR_NOOP("UContributionsCalculator", "月工资")}}},
        .Outputs = {{"employee_pension", QS_TR_NOOP("UContributionsCalculator", "个人部分 养老")},
                    {"employee_medical", QS_TR_NOOP("UContributionsCalculator", "个人部分 医疗")},
                    {"employee_unemployment", QS_TR_NOOP("UContributionsCalculator", "个人部分 失业")},
                    {"employee_fund", QS_TR_NOOP("UContributionsCalculator", "个人部分 公积金")},
                    {"employer_pension", QS_TR_NOOP("UContributionsCalculator", "单位部分 养老")},
                    {"employer_medical", QS_TR_NOOP("UContributionsCalculator", "单位部分 医疗")},
                    {"employer_unemployment", QS_TR_NOOP("UContributionsCalculator", "单位部分 失业")},
                    {"employer_injury", QS_TR_NOOP("UContributionsCalculator", "单位部分 工伤")},
                    {"employer_maternity", QS_TR_NOOP("UContributionsCalculator", "单位部分 生育")},
                    {"employer_fund", QS_TR_NOOP("UContributionsCalculator", "单位部分 公积金")},
                    {"insurance_base", QS_TR_NOOP("UContributionsCalculator", "社保缴费基数")},
                    {"fund_base", QS_TR_NOOP("UContributionsCalculator", "公积金缴费基数")},
                    {"employee_total", QS_TR_NOOP("UContributionsCalculator", "个人缴费合计")},
                    {"employer_total", QS_TR_NOOP("UContributionsCalculator", "单位缴费合计")}},
        .Entries = {{QS_TR_NOOP("UContributionsCalculator", "由收入金额计算"), {Income}}},
        .Example = "contributions --income 8000 --settings-dir .",
        .Run = Run,
        .Start = Start};
    return calculator;
}

const TGoldsSetupInfo& ContributionSettings() { return Settings; }

const char* ContributionSettingsHint()
{
    return !Problem.empty() ? Tr(MsgSetupFaulty) : NothingSet(Settings) ? Tr(MsgSetupMissing) : "";
}
