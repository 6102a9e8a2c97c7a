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

// Late fee.
#include "pages/UFrmLateFee.h"

// Converter and About box.

// Annual reconciliation and business income (2019 on).
#include "pages/UFrmBusiness2019.h"
#include "pages/UFrmSettlement2019.h"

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

        // Late fee.
        Page<TFrmLateFee>("TFrmLateFee"),

        // Converter and About box.

        // Annual reconciliation and business income (2019 on).
        Page<TFrmSettlement2019>("TFrmSettlement2019"),
        Page<TFrmBusiness2019>("TFrmBusiness2019"),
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
