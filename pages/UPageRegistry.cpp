// UPageRegistry: every page and dialog by class name.
#include "pages/UPageRegistry.h"

#include <vector>

#include "pages/UFrmAnnualSalary.h"
#include "pages/UFrmFiveGolds.h"
#include "pages/UFrmMakeUp.h"
#include "pages/UFrmSalary.h"
#include "pages/UFrmSalaryOld.h"
#include "pages/UFrmYearAward.h"
#include "settings/UFrmGoldsSetup.h"

// Remuneration and property income.
#include "pages/UFrmLaoWu.h"
#include "pages/UFrmWriting.h"

// Royalty, rental and transfer.
#include "pages/UFrmLicense.h"
#include "pages/UFrmRent.h"
#include "pages/UFrmTransfer.h"

// Business and flat-rate income.
#include "pages/UFrmChance.h"
#include "pages/UFrmCompany.h"
#include "pages/UFrmInterest.h"
#include "pages/UFrmOthers.h"
#include "pages/UFrmPersonal.h"

// Late fee.
#include "pages/UFrmLateFee.h"

// Converter and About box.
#include "common/UFrmAbout.h"
#include "pages/UFrmMoney.h"

// Current law: cumulative withholding of wages, and the year planned month by month.
#include "pages/UFrmSalary2019.h"
#include "pages/UFrmYearPlan2019.h"

// Current-law year-end bonus.
#include "pages/UFrmYearAward2019.h"

// Current-law remuneration and non-resident wages.
#include "pages/UFrmNonResidentSalary2019.h"
#include "pages/UFrmRemuneration2019.h"

// Annual reconciliation and business income (2019 on).
#include "pages/UFrmBusiness2019.h"
#include "pages/UFrmSettlement2019.h"

// Current law: payments taxed alone, and property and incidental income.
#include "pages/UFrmAnnuity2019.h"
#include "pages/UFrmDividend2019.h"
#include "pages/UFrmEarlyRetirement2019.h"
#include "pages/UFrmEquity2019.h"
#include "pages/UFrmIncidental2019.h"
#include "pages/UFrmPension2019.h"
#include "pages/UFrmRent2019.h"
#include "pages/UFrmSeverance2019.h"
#include "pages/UFrmTransfer2019.h"

namespace {

template <typename T> TFormEntry Page(const char* name)
{
    return {QString::fromLatin1(name), false, [] { return static_cast<QWidget*>(new T); }};
}

template <typename T> TFormEntry Dialog(const char* name)
{
    return {QString::fromLatin1(name), true, [] { return static_cast<QWidget*>(new T); }};
}

const std::vector<TFormEntry>& Forms()
{
    static const std::vector<TFormEntry> forms = {
        Page<TFrmSalary>("TFrmSalary"),
        Page<TFrmYearAward>("TFrmYearAward"),
        Page<TFrmAnnualSalary>("TFrmAnnualSalary"),
        Page<TFrmSalaryOld>("TFrmSalaryOld"),
        Page<TFrmMakeUp>("TFrmMakeUp"),
        Page<TFrmFiveGolds>("TFrmFiveGolds"),
        Dialog<TFrmGoldsSetup>("TFrmGoldsSetup"),

        // Remuneration and property income.
        Page<TFrmLaoWu>("TFrmLaoWu"),
        Page<TFrmWriting>("TFrmWriting"),

        // Royalty, rental and transfer.
        Page<TFrmLicense>("TFrmLicense"),
        Page<TFrmRent>("TFrmRent"),
        Page<TFrmTransfer>("TFrmTransfer"),

        // Business and flat-rate income.
        Page<TFrmPersonal>("TFrmPersonal"),
        Page<TFrmCompany>("TFrmCompany"),
        Page<TFrmOthers>("TFrmOthers"),
        Page<TFrmInterest>("TFrmInterest"),
        Page<TFrmChance>("TFrmChance"),

        // Late fee.
        Page<TFrmLateFee>("TFrmLateFee"),

        // Converter and About box.
        Dialog<TFrmAbout>("TFrmAbout"),
        Dialog<TFrmMoney>("TFrmMoney"),

        // Current law: cumulative withholding of wages, and the year planned month by month.
        Page<TFrmSalary2019>("TFrmSalary2019"),
        Page<TFrmYearPlan2019>("TFrmYearPlan2019"),

        // Current-law year-end bonus.
        Page<TFrmYearAward2019>("TFrmYearAward2019"),

        // Current-law remuneration and non-resident wages.
        Page<TFrmRemuneration2019>("TFrmRemuneration2019"),
        Page<TFrmNonResidentSalary2019>("TFrmNonResidentSalary2019"),

        // Annual reconciliation and business income (2019 on).
        Page<TFrmSettlement2019>("TFrmSettlement2019"),
        Page<TFrmBusiness2019>("TFrmBusiness2019"),

        // Current law: payments taxed alone, and property and incidental income.
        Page<TFrmSeverance2019>("TFrmSeverance2019"),
        Page<TFrmEarlyRetirement2019>("TFrmEarlyRetirement2019"),
        Page<TFrmEquity2019>("TFrmEquity2019"),
        Page<TFrmAnnuity2019>("TFrmAnnuity2019"),
        Page<TFrmPension2019>("TFrmPension2019"),
        Page<TFrmRent2019>("TFrmRent2019"),
        Page<TFrmDividend2019>("TFrmDividend2019"),
        Page<TFrmIncidental2019>("TFrmIncidental2019"),
        Page<TFrmTransfer2019>("TFrmTransfer2019"),
    };
    return forms;
}

} // namespace

const TFormEntry* FindForm(const QString& className)
{
    for (const TFormEntry& entry : Forms())
        if (entry.ClassName.compare(className, Qt::CaseInsensitive) == 0) return &entry;
    return nullptr;
}

std::vector<const TFormEntry*> RegisteredForms()
{
    std::vector<const TFormEntry*> entries;
    for (const TFormEntry& entry : Forms()) entries.push_back(&entry);
    return entries;
}
