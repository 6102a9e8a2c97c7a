// UPageRegistry: every page and dialog by class name, for the main window and the headless driver.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

struct TFormEntry
{
    QString ClassName;
    bool IsDialog = false;
    std::function<QWidget*()> Create;
};

// Looks a class up without regard to letter case; nothing when it does not exist.
const TFormEntry* FindForm(const QString& className);
