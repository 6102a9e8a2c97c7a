// Where a help file is found: as written in the current folder, else beside the executable,
// else nowhere, and nothing is opened.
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

} // namespace
