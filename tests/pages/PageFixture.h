// A page opened in the headless driver; tests read as the user acts.
#pragma once

#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <string>
#include <vector>

#include "driver/UPageDriver.h"

// What every page shows in its status bar, and where its support link leads.
inline const char* const StatusText =
    " 软件不断更新升级中 请及时到官网下载最新版本 当前版本1.9.2  在线客服QQ:800012345";
inline const char* const ChatAddress = "https://chat.qingsuan.example.com/msgrd?v=3&uin=800012345&site=qq&menu=yes";

// The text of a PDF without any blank, as pdftotext reads it; empty when it cannot.
inline std::string PdfText(const QString& path)
{
    QProcess process;
    process.start(QStandardPaths::findExecutable(QStringLiteral("pdftotext")), {path, QStringLiteral("-")});
    if (!process.waitForFinished(30000)) return {};
    QString text = QString::fromUtf8(process.readAllStandardOutput());
    text.remove(QRegularExpression(QStringLiteral("\\s")));
    return text.toStdString();
}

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
    // The message boxes shown so far, as "TITLE|TEXT".
    std::vector<std::string> Boxes() const
    {
        std::vector<std::string> boxes;
        for (const auto& box : Driver.Recorded().Boxes) boxes.push_back((box.Title + "|" + box.Text).toStdString());
        return boxes;
    }

    // The shared skeleton as the page shows itself: first input focused, title, status text with
    // the page's note (the law a 2011 page applies), and the support link and its picture both
    // opening the chat.
    void ExpectSkeleton(const char* title, const char* firstInput, const char* statusNote = "")
    {
        EXPECT_EQ(Focus(), firstInput);
        EXPECT_EQ(Text("Panel1"), title);
        EXPECT_EQ(Text("StatusBarMain"), std::string(StatusText) + statusNote);
        const qsizetype before = Driver.Recorded().Opened.size();
        Click("TxtFeedBack");
        Click("ImgQQ");
        EXPECT_EQ(Driver.Recorded().Opened.mid(before), (QStringList{ChatAddress, ChatAddress}));
    }
};
