// The three flat 20 per cent pages as the user drives them: other taxable income, interest and
// dividends, incidental income. Each test runs on every page; a page's row says how it differs.
#include "PageFixture.h"
#include "core/UMessages.h"

namespace {

struct FlatPage
{
    const char *Name, *ClassName, *Title, *HelpFile;
    const char* FirstAmount;  // the income labels before any calculation
    const char* FirstMessage; // the message label before any calculation
    const char* RangeMessage;
    bool WritesBackBeforeCheck;
};

const FlatPage Others{"Others", "TFrmOthers", "   被确定征税的其他部分",       "013.htm",
                      "0.00元", "  ",         "收入金额应大于0，请重新输入。", true};
const FlatPage Interest{"Interest", "TFrmInterest", "   利息、股息、红利所得",   "007.htm",
                        "0.00",     "     ",        "数据应大于0，请重新输入。", false};
const FlatPage Chance{"Chance", "TFrmChance", "   偶然所得(如：中奖、中彩)", "012.htm",
                      "0.00",   "  ",         "数据应大于0，请重新输入。",   false};

class FlatRatePage : public PageTest, public ::testing::WithParamInterface<FlatPage>
{
protected:
    void SetUp() override { Open(GetParam().ClassName); }

    void Calc(const char* typed)
    {
        Set("TxtIncome", typed);
        Click("BtnCalc");
    }
};

TEST_P(FlatRatePage, FirstTexts)
{
    const FlatPage& p = GetParam();
    EXPECT_EQ(Text("TxtIncome2"), p.FirstAmount);
    EXPECT_EQ(Text("TxtTaxableIncome"), p.FirstAmount);
    EXPECT_EQ(Text("TxtMsgIncome"), p.FirstMessage);
    EXPECT_EQ(Text("TxtRate"), "0%");
    EXPECT_EQ(Text("StaticText2"), std::string(144, '-'));
    EXPECT_EQ(Text("StaticText20"), "收入金额：  ");
    ExpectSkeleton(p.Title, "TxtIncome", Law2011Note);
}

// The income is read to cents; the tax and after-tax income are rounded only for display.
TEST_P(FlatRatePage, RoundingOfInputAndResults)
{
    Calc("100.456");
    EXPECT_EQ(Text("TxtIncome"), "100.46");
    EXPECT_EQ(Text("TxtIncome2"), "100.46");
    EXPECT_EQ(Text("TxtTaxableIncome"), "100.46");
    EXPECT_EQ(Text("TxtRate"), "20%");
    EXPECT_EQ(Text("TxtTax"), "20.09");
    EXPECT_EQ(Text("TxtIncomeAfterTax"), "80.37");
    EXPECT_EQ(Text("TxtMsgIncome"), "");
    EXPECT_EQ(Focus(), "TxtIncome");
    EXPECT_EQ(Selection(), "100.46");

    Calc("0.01");
    EXPECT_EQ(Text("TxtTax"), "0.00");
    EXPECT_EQ(Text("TxtIncomeAfterTax"), "0.01");

    Calc("9999999999");
    EXPECT_EQ(Text("TxtTax"), "1999999999.80");
    EXPECT_EQ(Text("TxtIncomeAfterTax"), "7999999999.20");
}

// Only the other-income page shows the rounded income back before it checks the range.
TEST_P(FlatRatePage, RefusedIncomeAndTheOrderOfWriteBackAndCheck)
{
    const FlatPage& p = GetParam();
    Calc("10000");
    for (const char* typed : {"0.004", "0", "."}) {
        Calc(typed);
        const std::string shown = p.WritesBackBeforeCheck ? "0.00" : typed;
        EXPECT_EQ(Text("TxtMsgIncome"), p.RangeMessage) << typed;
        EXPECT_EQ(Text("TxtIncome"), shown) << typed;
        EXPECT_EQ(Selection(), shown) << typed;
        EXPECT_EQ(Focus(), "TxtIncome");
        EXPECT_EQ(Text("TxtTax"), "2000.00") << typed;
        EXPECT_EQ(Text("TxtIncome2"), "10000.00") << typed;
    }
}

TEST_P(FlatRatePage, EmptyAndInvalidIncome)
{
    Calc("");
    EXPECT_EQ(Text("TxtMsgIncome"), "数据为空，请重新输入。");
    EXPECT_EQ(Focus(), "TxtIncome");
    Calc("1e");
    EXPECT_EQ(Text("TxtMsgIncome"), "数据无效，请重新输入。");
    EXPECT_EQ(Text("TxtIncome"), "1e");
    EXPECT_EQ(Selection(), "1e");
    EXPECT_EQ(Text("TxtTax"), "");
}

TEST_P(FlatRatePage, ResetAfterARefusal)
{
    Calc("10000");
    Calc("0");
    Click("BtnReset");
    for (const char* name : {"TxtIncome", "TxtTax", "TxtIncomeAfterTax", "TxtMsgIncome"})
        EXPECT_EQ(Text(name), "") << name;
    // Plain numbers after a reset, without the unit some pages start with.
    EXPECT_EQ(Text("TxtIncome2"), "0.00");
    EXPECT_EQ(Text("TxtTaxableIncome"), "0.00");
    EXPECT_EQ(Text("TxtRate"), "0%");
    EXPECT_EQ(Focus(), "TxtIncome");
}

TEST_P(FlatRatePage, EnterCalculatesOnlyFromTheIncome)
{
    Set("TxtIncome", "100");
    Enter("TxtTax");
    Enter("TxtIncomeAfterTax");
    EXPECT_EQ(Text("TxtTax"), "");
    Type("TxtIncome", "\n");
    EXPECT_EQ(Text("TxtTax"), "20.00");
    // The result edits take numbers only, and Enter in them is no key at all.
    Set("TxtIncomeAfterTax", "");
    Type("TxtIncomeAfterTax", "a1.2.3\n");
    EXPECT_EQ(Text("TxtIncomeAfterTax"), "1.23");
    EXPECT_EQ(Text("TxtTax"), "20.00");
}

TEST_P(FlatRatePage, CopyAndHelp)
{
    Click("BtnCopyIncome");
    ASSERT_TRUE(Driver.Recorded().Clipboard);
    EXPECT_EQ(Driver.Recorded().Clipboard->toStdString(), "");
    Calc("123.45");
    Click("BtnCopyTax");
    EXPECT_EQ(Driver.Recorded().Clipboard->toStdString(), "24.69");
    Click("BtnCopyIncome");
    EXPECT_EQ(Driver.Recorded().Clipboard->toStdString(), "98.76");
    Click("BtnHelp");
    EXPECT_EQ(Driver.Recorded().Opened.last(), GetParam().HelpFile);
}

INSTANTIATE_TEST_SUITE_P(Pages, FlatRatePage, ::testing::Values(Others, Interest, Chance),
                         [](const auto& p) { return std::string(p.param.Name); });

} // namespace
