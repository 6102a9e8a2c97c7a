// The year planner page as the user drives it: cells typed in, the month of joining, the
// deduction modes, the bonus, bad cells, the export, and the monthly wage page's figures.
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QTableWidget>
#include <QTemporaryDir>

#include "PageFixture.h"
#include "common/UApplication.h"
#include "core/UMessages.h"

namespace {

class YearPlanPage : public PageTest
{
protected:
    void SetUp() override { Open("TFrmYearPlan2019"); }

    void SetCell(int row, int column, const char* text)
    {
        Driver.Set(QStringLiteral("GridPlan[%1,%2]").arg(row).arg(column), QString::fromUtf8(text));
    }
    std::string Plan(int row, int column) const
    {
        return Driver.Text(QStringLiteral("GridPlan[%1,%2]").arg(row).arg(column)).toStdString();
    }
    std::string Result(int row, int column) const
    {
        return Driver.Text(QStringLiteral("GridResult[%1,%2]").arg(row).arg(column)).toStdString();
    }
    const QTableWidget* Grid() const { return Driver.Root()->findChild<QTableWidget*>("GridPlan"); }
    // The same amounts from the month of joining to December, as the fill button copies them.
    void EveryMonth(const char* income, const char* golds = "", const char* additional = "")
    {
        const int first = Driver.Root()->findChild<QComboBox*>("CmbJoinMonth")->currentIndex();
        SetCell(first, 1, income);
        if (*golds) SetCell(first, 3, golds);
        if (*additional) SetCell(first, 4, additional);
        Click("BtnFill");
    }
};

TEST_F(YearPlanPage, Skeleton)
{
    ExpectSkeleton("   全年工资规划", "GridPlan", YearPlanRuleNote);
    EXPECT_EQ(Grid()->currentRow(), 0);
    EXPECT_EQ(Grid()->currentColumn(), 1);
    EXPECT_EQ(Text("CmbJoinMonth"), "1");
    EXPECT_EQ(Text("CmbDeductMode"), "按月累计");
    EXPECT_EQ(Text("CmbBonusMonth"), "12");
    EXPECT_EQ(Text("CmbBonusMode"), "自动选优");
    EXPECT_EQ(Text("BtnFill"), "按首月填充");
    EXPECT_EQ(Text("BtnExport"), "导出CSV…");
    EXPECT_EQ(Plan(11, 0), "12月");
    EXPECT_EQ(Result(11, 0), "12月");
    EXPECT_EQ(Result(0, 11), "");
    EXPECT_EQ(Text("TxtWageTax"), "0.00");
    Click("BtnHelp");
    EXPECT_EQ(Driver.Recorded().Opened.last(), "020.htm");
}

// A committed cell recalculates at once; Enter goes on to the next month; the fill button copies
// the month down. 10000 a month all year: 150.00 in January, 3480.00 in all, nothing to file.
TEST_F(YearPlanPage, TypedCellRecalculatesAndFillCopiesTheMonthDown)
{
    Driver.Type("GridPlan[0,1]", "1a0000");
    EXPECT_EQ(Plan(0, 1), "10000.00");
    EXPECT_EQ(Result(0, 11), "150.00");
    EXPECT_EQ(Result(1, 11), "0.00");
    EXPECT_EQ(Grid()->currentRow(), 1);
    EXPECT_EQ(Focus(), "GridPlan");

    Click("BtnFill");
    EXPECT_EQ(Plan(11, 1), "10000.00");
    EXPECT_EQ(Plan(11, 2), "");
    EXPECT_EQ(Result(7, 7), "10%");
    EXPECT_EQ(Result(7, 11), "430.00");
    EXPECT_EQ(Result(11, 12), "9500.00");
    EXPECT_EQ(Text("TxtWages"), "120000.00");
    EXPECT_EQ(Text("TxtWageTax"), "3480.00");
    EXPECT_EQ(Text("TxtYearTax"), "3480.00");
    EXPECT_EQ(Text("TxtRefund"), "0.00");
    EXPECT_EQ(Text("TxtPay"), "0.00");
    EXPECT_EQ(Text("TxtFiling"), FilingTexts[0]);
    EXPECT_EQ(Text("TxtBonusWay"), "无年终奖");

    // Once results are shown, a list's change follows at once.
    Select("CmbDeductMode", 2);
    EXPECT_EQ(Result(0, 11), "0.00");
    EXPECT_EQ(Result(6, 11), "300.00");
    EXPECT_EQ(Result(11, 11), "1000.00");
}

// The month of joining: earlier rows take nothing and show nothing; each mode of the deduction.
struct JoinCase
{
    const char* Name;
    int JoinMonth, Mode;
    const char* Income;
    int Row;
    const char *Basic, *Tax, *WageTax, *YearTax, *Refund;
};

class YearPlanJoin : public YearPlanPage, public ::testing::WithParamInterface<JoinCase>
{
};

TEST_P(YearPlanJoin, MonthsFromJoining)
{
    const JoinCase& c = GetParam();
    Select("CmbJoinMonth", c.JoinMonth - 1);
    Select("CmbDeductMode", c.Mode);
    EveryMonth(c.Income);
    EXPECT_EQ(Result(c.Row, 2), c.Basic);
    EXPECT_EQ(Result(c.Row, 11), c.Tax);
    EXPECT_EQ(Text("TxtWageTax"), c.WageTax);
    EXPECT_EQ(Text("TxtYearTax"), c.YearTax);
    EXPECT_EQ(Text("TxtRefund"), c.Refund);
    if (c.JoinMonth > 1) {
        EXPECT_EQ(Result(c.JoinMonth - 2, 1), "");
        EXPECT_THROW(SetCell(c.JoinMonth - 2, 1, "1"), EDriverError);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Modes, YearPlanJoin,
    ::testing::Values(JoinCase{"AprilMonthly", 4, 0, "10000", 3, "5000.00", "150.00", "1980.00", "900.00", "1080.00"},
                      JoinCase{"AprilFirstJob", 4, 1, "10000", 3, "20000.00", "0.00", "900.00", "900.00", "0.00"},
                      JoinCase{"FullYearAtFiveThousand", 1, 2, "5000", 11, "60000.00", "0.00", "0.00", "0.00", "0.00"}),
    [](const auto& p) { return std::string(p.param.Name); });

// A bad cell: the message names its month and column, the cell becomes current with the grid
// focused, and the results shown stay.
TEST_F(YearPlanPage, BadCellNamesItsMonthAndColumn)
{
    EveryMonth("10000");
    SetCell(2, 1, "12a");
    EXPECT_EQ(Text("TxtMsgPlan"), "3月工资薪金收入：数据无效，请重新输入。");
    EXPECT_EQ(Focus(), "GridPlan");
    EXPECT_EQ(Grid()->currentRow(), 2);
    EXPECT_EQ(Grid()->currentColumn(), 1);
    EXPECT_EQ(Text("TxtWageTax"), "3480.00");

    SetCell(2, 1, "10000");
    EXPECT_EQ(Text("TxtMsgPlan"), "");
    SetCell(6, 2, "10000.01");
    EXPECT_EQ(Text("TxtMsgPlan"), "7月免税收入：不能大于本月工资薪金收入，请重新输入。");
    EXPECT_EQ(Grid()->currentRow(), 6);
    EXPECT_EQ(Grid()->currentColumn(), 2);
    SetCell(6, 2, "");

    // The bonus's month before the month of joining.
    Select("CmbJoinMonth", 5);
    Select("CmbBonusMonth", 2);
    Set("TxtBonus", "5000");
    Enter("TxtBonus");
    EXPECT_EQ(Text("TxtMsgBonus"), "奖金发放月份不能早于入职月份，请重新选择。");
    EXPECT_EQ(Focus(), "CmbBonusMonth");
}

// Each way of the bonus: 240000 of wages with 54000 special deductions and 60000 in December.
struct BonusCase
{
    const char* Name;
    int Mode;
    const char *BonusTax, *WageTax, *TotalTax, *DecemberAfterTax, *Way;
};

class YearPlanBonus : public YearPlanPage, public ::testing::WithParamInterface<BonusCase>
{
};

TEST_P(YearPlanBonus, WayTaxesAndDecember)
{
    const BonusCase& c = GetParam();
    EveryMonth("20000", "4500");
    Select("CmbBonusMode", c.Mode);
    Set("TxtBonus", "60000");
    Click("BtnCalc");
    EXPECT_EQ(Text("TxtBonusTax"), c.BonusTax);
    EXPECT_EQ(Text("TxtWageTax"), c.WageTax);
    EXPECT_EQ(Text("TxtTotalTax"), c.TotalTax);
    EXPECT_EQ(Result(11, 12), c.DecemberAfterTax);
    EXPECT_EQ(Text("TxtBonusWay"), c.Way);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, YearPlanBonus,
    ::testing::Values(BonusCase{"Separate", 0, "5790.00", "10080.00", "15870.00", "68660.00",
                                "单独计税；单独计税全年税额15870.00元，并入综合所得全年税额20280.00元。"},
                      BonusCase{"Merged", 1, "0.00", "20280.00", "20280.00", "64250.00",
                                "并入综合所得；单独计税全年税额15870.00元，并入综合所得全年税额20280.00元。"},
                      BonusCase{"Auto", 2, "5790.00", "10080.00", "15870.00", "68660.00",
                                "自动选优：单独计税；单独计税全年税额15870.00元，并入综合所得全年税额20280.00元。"}),
    [](const auto& p) { return std::string(p.param.Name); });

TEST_F(YearPlanPage, BestBonusAvoidsTheBlindZone)
{
    EveryMonth("20000", "4500");
    Set("TxtBonus", "38000");
    Click("BtnCalc");
    EXPECT_EQ(Text("TxtTotalTax"), "13670.00");
    EXPECT_EQ(Text("TxtCash"), "278000.00");
    EXPECT_EQ(Text("TxtBestBonus"), "36000.00");
    EXPECT_EQ(Text("TxtBestTax"), "11360.00");
    EXPECT_EQ(Text("TxtSaving"), "2310.00");
    EXPECT_EQ(
        Text("TxtBestAdvice"),
        "年终奖发放36000.00元单独计税、其余242000.00元作为工资薪金时，全年税额最少：11360.00元，比当前方案少缴2310."
        "00元。");
}

// Equal months give the monthly wage page's own twelve rows.
TEST_F(YearPlanPage, EqualMonthsGiveTheMonthlyWagePage)
{
    EveryMonth("30000", "4500", "2000");
    TPageDriver monthly;
    monthly.Open("TFrmSalary2019");
    monthly.Set("TxtIncome", "30000");
    monthly.Set("TxtGolds", "4500");
    monthly.Select("CmbChildEdu", 1);
    monthly.Click("BtnCalc");
    const auto cell = [&](int row, int column) {
        return monthly.Text(QStringLiteral("GridMonths[%1,%2]").arg(row).arg(column)).toStdString();
    };
    // GridMonths: 月份 累计收入 累计扣除合计 累计应纳税所得额 预扣率 速算扣除数 累计应预扣税额 本月预扣税额 税后工资.
    for (int row = 0; row < 12; ++row) {
        EXPECT_EQ(Result(row, 1), cell(row, 1)) << row;
        EXPECT_EQ(Result(row, 6), cell(row, 3)) << row;
        EXPECT_EQ(Result(row, 7), cell(row, 4)) << row;
        EXPECT_EQ(Result(row, 9), cell(row, 6)) << row;
        EXPECT_EQ(Result(row, 11), cell(row, 7)) << row;
        EXPECT_EQ(Result(row, 12), cell(row, 8)) << row;
    }
    EXPECT_EQ(Text("TxtWageTax"), monthly.Text("TxtYearTax").toStdString());
    EXPECT_EQ(Text("TxtAfterTax"), monthly.Text("TxtYearAfterTax").toStdString());
}

TEST_F(YearPlanPage, ExportWritesThePlanAndResultsUnderTheirHeaders)
{
    SetCell(0, 1, "777"); // then before joining: not exported
    Select("CmbJoinMonth", 2);
    EveryMonth("10000");
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("plan.csv"));
    Driver.RunAll({{"click", "BtnExport", {}}, {"set", "fileNameEdit", path}, {"key", "fileNameEdit", "Enter"}});
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    ASSERT_EQ(lines.size(), 14); // header, twelve months, the empty end
    EXPECT_EQ(lines[0].toStdString(),
              "\xEF\xBB\xBF月份,工资薪金收入,免税收入,专项扣除(三险一金),专项附加扣除,其他扣除,累计收入,累计减除费用,"
              "累计专项扣除,累计专项附加扣除,累计其他扣除,累计应纳税所得额,预扣率,速算扣除数,累计应纳税额,"
              "已预扣预缴税额,本月应预扣预缴税额,本月税后收入\r");
    EXPECT_EQ(lines[1].toStdString(), "1月" + std::string(17, ',') + "\r");
    EXPECT_EQ(lines[3].toStdString(),
              "3月,10000.00,,,,,10000.00,5000.00,0.00,0.00,0.00,5000.00,3%,0.00,150.00,0.00,150.00,9850.00\r");
    EXPECT_TRUE(Boxes().empty());
}

// In English the export is headed as the grids are; the command line reads these headers and
// month names back (its file test holds the same line).
TEST(YearPlanPageEnglish, ExportIsHeadedInEnglish)
{
    ASSERT_TRUE(ApplyLanguage(QStringLiteral("en")));
    TPageDriver driver;
    driver.Open(QStringLiteral("TFrmYearPlan2019"));
    driver.Set(QStringLiteral("GridPlan[2,1]"), QStringLiteral("10000"));
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("plan.csv"));
    driver.RunAll({{"click", "BtnExport", {}}, {"set", "fileNameEdit", path}, {"key", "fileNameEdit", "Enter"}});
    ApplyLanguage(QStringLiteral("zh"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    ASSERT_EQ(lines.size(), 14);
    EXPECT_TRUE(lines[0].startsWith("\xEF\xBB\xBFMonth,Wages and salaries,Tax-exempt income,Special deductions "
                                    "(social insurance and housing fund),Special additional deductions,Other "
                                    "deductions,"))
        << lines[0].toStdString();
    EXPECT_EQ(lines[3].left(15).toStdString(), "Mar,10000.00,,,");
}

TEST_F(YearPlanPage, ResetEmptiesThePlanAndTheResults)
{
    Select("CmbJoinMonth", 3);
    EveryMonth("10000");
    Set("TxtBonus", "1000");
    Click("BtnReset");
    EXPECT_EQ(Text("CmbJoinMonth"), "1");
    EXPECT_EQ(Plan(5, 1), "");
    EXPECT_EQ(Text("TxtBonus"), "");
    EXPECT_EQ(Result(5, 11), "");
    EXPECT_EQ(Text("TxtWageTax"), "0.00");
    EXPECT_EQ(Text("TxtFiling"), "");
    EXPECT_EQ(Focus(), "GridPlan");
    // The rows are open again from January.
    SetCell(0, 1, "8000");
    EXPECT_EQ(Result(0, 11), "90.00");
}

} // namespace
