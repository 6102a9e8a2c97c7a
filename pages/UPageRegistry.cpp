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

// Royalty, rental and transfer.

// Business and flat-rate income.

// Late fee.

// Converter and About box.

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

        // Royalty, rental and transfer.

        // Business and flat-rate income.

        // Late fee.

        // Converter and About box.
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
