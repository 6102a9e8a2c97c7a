// UPageRegistry: every page and dialog by class name, for the main window and the headless driver.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class QWidget;

struct TFormEntry
{
    QString ClassName;
    bool IsDialog = false;
    std::function<QWidget*()> Create;
};

// Looks a class up without regard to letter case; nothing when it does not exist.
const TFormEntry* FindForm(const QString& className);

// Every registered page and dialog, in the order of the list; for tests that must cover them all.
std::vector<const TFormEntry*> RegisteredForms();
