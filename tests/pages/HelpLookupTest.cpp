// Where a help file is found: as written in the current folder, else beside the executable,
// else nowhere, and nothing is opened; the full path a failure names; what is a web address.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTemporaryFile>

#include "common/UDesktop.h"

namespace {

class HelpLookup : public ::testing::Test
{
protected:
    // Runs in an empty folder of its own, with one help file beside the executable.
    void SetUp() override
    {
        ASSERT_TRUE(Folder.isValid());
        Previous = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(Folder.path()));
        BesideProgram.setFileTemplate(QCoreApplication::applicationDirPath() + "/helplookup-XXXXXX.htm");
        ASSERT_TRUE(BesideProgram.open());
        Name = QFileInfo(BesideProgram.fileName()).fileName();
    }

    void TearDown() override { QDir::setCurrent(Previous); }

    QTemporaryDir Folder;
    QString Previous;
    QTemporaryFile BesideProgram;
    QString Name;
};

TEST_F(HelpLookup, CurrentFolderFirstAsWritten)
{
    QFile here(Name);
    ASSERT_TRUE(here.open(QIODevice::WriteOnly));
    EXPECT_EQ(LocateFile(Name), Name);
}

TEST_F(HelpLookup, BesideTheExecutableWhenNotInTheCurrentFolder)
{
    EXPECT_EQ(QFileInfo(LocateFile(Name)).canonicalFilePath(), QFileInfo(BesideProgram.fileName()).canonicalFilePath());
}

TEST_F(HelpLookup, NowhereGivesNothing)
{
    EXPECT_EQ(LocateFile("helplookup-missing.htm"), QString());
    // A full path is only ever itself.
    EXPECT_EQ(LocateFile(Folder.filePath(Name)), QString());
}

TEST_F(HelpLookup, FullPathIsWhereFoundElseWhereLookedForLast)
{
    const auto canonical = [](const QString& path) { return QFileInfo(path).canonicalFilePath(); };
    EXPECT_EQ(canonical(FullFilePath(Name)), canonical(BesideProgram.fileName()));
    EXPECT_TRUE(QFileInfo(FullFilePath(Name)).isAbsolute());
    {
        QFile here(Name);
        ASSERT_TRUE(here.open(QIODevice::WriteOnly));
    }
    EXPECT_EQ(canonical(FullFilePath(Name)), canonical(QDir(Folder.path()).filePath(Name)));
    EXPECT_TRUE(QFileInfo(FullFilePath(Name)).isAbsolute());
    EXPECT_EQ(FullFilePath("helplookup-missing.htm"),
              QDir(QCoreApplication::applicationDirPath()).filePath("helplookup-missing.htm"));
    EXPECT_EQ(FullFilePath(Folder.filePath("missing.xls")), Folder.filePath("missing.xls"));
}

TEST(WebAddress, SchemeButNoFileOrDrive)
{
    EXPECT_TRUE(IsWebAddress("https://qingsuan.example.com/"));
    EXPECT_TRUE(IsWebAddress("https://chat.qingsuan.example.com/msgrd?v=3&uin=800012345&site=qq&menu=yes"));
    EXPECT_FALSE(IsWebAddress("003.htm"));
    EXPECT_FALSE(IsWebAddress("/usr/lib/qingsuan/批理计算.xls"));
    EXPECT_FALSE(IsWebAddress("C:/help/003.htm"));
    EXPECT_FALSE(IsWebAddress("file:///tmp/003.htm"));
}

} // namespace
