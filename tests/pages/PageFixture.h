// A page opened in the headless driver; tests read as the user acts.
#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <string>

#include "cli/UPageDriver.h"

class PageTest : public ::testing::Test
{
protected:
    TPageDriver Driver;

    void Open(const char* className) { Driver.Open(className); }
    void Set(const char* name, const char* text) { Driver.Set(name, QString::fromUtf8(text)); }
    void Type(const char* name, const char* text) { Driver.Type(name, QString::fromUtf8(text)); }
    void Enter(const char* name) { Driver.Enter(name); }
    void Click(const char* name) { Driver.Click(name); }
    void Check(const char* name) { Driver.Check(name); }
    void Select(const char* name, int index) { Driver.Select(name, index); }
    std::string Text(const char* name) const { return Driver.Text(name).toStdString(); }
    bool Checked(const char* name) const { return Driver.Checked(name); }
    std::string Focus() const { return Driver.FocusName().toStdString(); }
    std::string Selection() const { return Driver.Selection().toStdString(); }
};
