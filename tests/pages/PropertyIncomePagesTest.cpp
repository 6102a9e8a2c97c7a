// The royalty, property rental and property transfer pages as the user drives them: one income
// field each, the same stops and keys, and each page's own results.
#include <QLineEdit>
#include <QWidget>
#include <ostream>
#include <vector>

#include "PageFixture.h"
#include "core/UMessages.h"

namespace {

// What sets the three pages apart in their shared behaviour.
struct PageKind
{
    // Used by KindName to name the test instances.
    const char* Name;
    const char* ClassName;
    const char* Title;
    const char* HelpFile; // nullptr: the page has no help button
    // The object name of the button that copies the after-tax income, which is named differently
    // on the transfer page.
    const char* CopyIncomeButton;
    // License and Rent take a fifth of 10000 as the fee: 8000 × 20% = 1600.00, leaving 8400.00.
    // Transfer taxes the whole 10000 at 20%: 2000.00 and 8000.00.
    const char *TaxOf10000, *AfterTaxOf10000;
    std::vector<const char*> ZeroLabels; // result labels that start as "0.00"
    // Rent adds the housing box and the help button, Transfer only the help button, and License
    // neither.
    std::vector<const char*> TabOrder;
};

// The titles keep their blanks because the title text is compared exactly, both here and in the
// menu test.
const PageKind License{
    "License",
    "TFrmLicense",
    "   特许权使用费所得 ",
    nullptr,
    "BtnCopyIncome",
    "1600.00",
    "8400.00",
    {"TxtIncome2", "TxtDeductFee", "TxtTaxableIncome"},
    {"TxtIncome", "BtnCalc", "BtnReset", "TxtTax", "TxtIncomeAfterTax", "BtnCopyTax", "BtnCopyIncome", "chbShowSteps"}};
const PageKind Rent{"Rent",
                    "TFrmRent",
                    "   财产租赁所得 ",
                    "008.htm",
                    "BtnCopyIncome",
                    "1600.00",
                    "8400.00",
                    {"TxtIncome2", "TxtDeductFee", "TxtTaxableIncome"},
                    {"TxtIncome", "BtnCalc", "BtnReset", "TxtTax", "TxtIncomeAfterTax", "BtnCopyTax", "BtnCopyIncome",
                     "chbIsHousing", "BtnHelp", "chbShowSteps"}};
const PageKind Transfer{"Transfer",
                        "TFrmTransfer",
                        "   财产转让所得",
                        "011.htm",
                        "BtnCopyIncomeAfterTax",
                        "2000.00",
                        "8000.00",
                        {"TxtIncome2", "TxtTaxableIncome"},
                        {"TxtIncome", "BtnCalc", "BtnReset", "TxtTax", "TxtIncomeAfterTax", "BtnCopyTax",
                         "BtnCopyIncomeAfterTax", "BtnHelp", "chbShowSteps"}};

// Lets gtest print a failing parameter as the page's class name.
void PrintTo(const PageKind& kind, std::ostream* out) { *out << kind.ClassName; }

// Names the instances License, Rent and Transfer.
const auto KindName = [](const auto& p) { return std::string(p.param.Name); };

class PropertyPage : public PageTest, public ::testing::WithParamInterface<PageKind>
{
protected:
    void SetUp() override { Open(GetParam().ClassName); }

    // The message label starts as three blanks and is blanked to nothing by a reset.
    void ExpectFirstTexts(const char* message)
    {
        // The zero labels differ by page because Transfer has no TxtDeductFee.
        for (const char* name : GetParam().ZeroLabels) EXPECT_EQ(Text(name), "0.00") << name;
        EXPECT_EQ(Text("TxtRate"), "0%");
        for (const char* name : {"TxtIncome", "TxtTax", "TxtIncomeAfterTax"}) EXPECT_EQ(Text(name), "") << name;
        // Compared exactly: three blanks on opening, and "" after a reset.
        EXPECT_EQ(Text("TxtMsgIncome"), message);
    }

    // The widgets Tab reaches from the income edit, in order, once round.
    std::vector<std::string> TabChain() const
    {
        std::vector<std::string> chain;
        // Starts at the income edit and follows the focus chain, keeping only widgets that take
        // Tab focus and are visible on the page. The walk ends back at the start, or once 50 stops
        // have been collected.
        QWidget* start = Driver.Root()->findChild<QWidget*>("TxtIncome");
        QWidget* widget = start;
        do {
            if ((widget->focusPolicy() & Qt::TabFocus) && widget->isVisibleTo(Driver.Root()))
                chain.push_back(widget->objectName().toStdString());
            widget = widget->nextInFocusChain();
        } while (widget != start && chain.size() < 50);
        return chain;
    }
};

TEST_P(PropertyPage, ShowingFirstTextsHelpAndLinks)
{
    ExpectSkeleton(GetParam().Title, "TxtIncome", Law2011Note);
    EXPECT_EQ(Text("StaticText20"), "收入金额：  ");
    EXPECT_EQ(Text("StaticText1"), "详细计算结果：");
    // A freshly opened page shows the three-blank message.
    ExpectFirstTexts("   ");
    if (GetParam().HelpFile) {
        Click("BtnHelp");
        // Help opens the page's own file, which is the last one recorded.
        EXPECT_EQ(Driver.Recorded().Opened.last().toStdString(), GetParam().HelpFile);
    } else {
        // License has no help button, and the driver throws for a widget it cannot find.
        EXPECT_THROW(Click("BtnHelp"), EDriverError);
    }
}

TEST_P(PropertyPage, KeyboardOrder)
{
    // The whole list is compared, so both the order and the number of stops must match.
    EXPECT_EQ(TabChain(), std::vector<std::string>(GetParam().TabOrder.begin(), GetParam().TabOrder.end()));
}

struct Fault
{
    const char* Name;
    const char* Income;
    const char* Message;
};

class PropertyPageStop : public PageTest, public ::testing::WithParamInterface<std::tuple<PageKind, Fault>>
{
};

// A fault shows its message, focuses and selects the income and leaves the earlier results.
TEST_P(PropertyPageStop, MessageFocusAndSelection)
{
    // The combined parameter has no SetUp, so each case opens its own page.
    const auto& [kind, fault] = GetParam();
    Open(kind.ClassName);
    // A good run comes first so the results kept after the fault can be checked.
    Set("TxtIncome", "10000");
    Click("BtnCalc");
    Set("TxtIncome", fault.Income);
    Click("BtnCalc");
    EXPECT_EQ(Text("TxtMsgIncome"), fault.Message);
    EXPECT_EQ(Focus(), "TxtIncome");
    // The faulty text is selected exactly as typed, without formatting.
    EXPECT_EQ(Selection(), Text("TxtIncome"));
    EXPECT_EQ(Text("TxtIncome2"), "10000.00");
    EXPECT_EQ(Text("TxtTax"), kind.TaxOf10000);
    // The rate is still the 20% from the 10000 run.
    EXPECT_EQ(Text("TxtRate"), "20%");
}

// 3 pages × 7 faults gives 21 cases, each named page then fault, such as "LicenseEmpty". A lone
// "." counts as zero rather than invalid, and 0.004 rounds to zero at cents.
INSTANTIATE_TEST_SUITE_P(
    Faults, PropertyPageStop,
    ::testing::Combine(::testing::Values(License, Rent, Transfer),
                       ::testing::Values(Fault{"Empty", "", "数据为空，请重新输入。"},
                                         Fault{"Blanks", "   ", "数据为空，请重新输入。"},
                                         Fault{"PastedLetters", "abc", "数据无效，请重新输入。"},
                                         Fault{"TwoPoints", "1.2.3", "数据无效，请重新输入。"},
                                         Fault{"RoundsToZero", "0.004", "数据应大于0，请重新输入。"},
                                         Fault{"LoneDotIsZero", ".", "数据应大于0，请重新输入。"},
                                         Fault{"Negative", "-5", "数据应大于0，请重新输入。"})),
    [](const auto& p) { return std::string(std::get<0>(p.param).Name) + std::get<1>(p.param).Name; });

// A new calculation blanks the message of the last fault.
TEST_P(PropertyPage, CalculationBlanksTheLastMessage)
{
    // The income is still empty here, so this click gives the empty-data message.
    Click("BtnCalc");
    EXPECT_EQ(Text("TxtMsgIncome"), "数据为空，请重新输入。");
    // The surrounding blanks are trimmed, and the value is written back as "1500.00" and selected.
    Set("TxtIncome", " 1500 ");
    Click("BtnCalc");
    EXPECT_EQ(Text("TxtMsgIncome"), "");
    EXPECT_EQ(Text("TxtIncome"), "1500.00");
    EXPECT_EQ(Text("TxtIncome2"), "1500.00");
    EXPECT_EQ(Focus(), "TxtIncome");
    EXPECT_EQ(Selection(), "1500.00");
}

TEST_P(PropertyPage, ResetRestoresTheFirstTexts)
{
    // Rent ticks the box first so the test can show that reset unticks it.
    if (GetParam().ClassName == std::string("TFrmRent")) Check("chbIsHousing");
    Set("TxtIncome", "10000");
    Click("BtnCalc");
    Set("TxtIncome", "x");
    // The fault sets a message so the test can show reset blanks it to "", not back to three
    // blanks.
    Click("BtnCalc");
    Click("BtnReset");
    ExpectFirstTexts("");
    EXPECT_EQ(Focus(), "TxtIncome");
    // Nothing is selected because the income is empty.
    EXPECT_EQ(Selection(), "");
    if (GetParam().ClassName == std::string("TFrmRent")) {
        EXPECT_FALSE(Checked("chbIsHousing"));
    }
}

TEST_P(PropertyPage, EnterCalculatesFromTheIncomeOnly)
{
    int returns = 0;
    // Counts every line edit's returnPressed, for the check at the end.
    for (auto* edit : Driver.Root()->findChildren<QLineEdit*>())
        QObject::connect(edit, &QLineEdit::returnPressed, [&returns] { ++returns; });
    // Type sends "\n" as Enter, which calculates from the income.
    Type("TxtIncome", "10000\n");
    EXPECT_EQ(Text("TxtTax"), GetParam().TaxOf10000);
    EXPECT_EQ(Focus(), "TxtIncome");

    // The result edits have no Enter action.
    Set("TxtIncome", "5000");
    Enter("TxtTax");
    Enter("TxtIncomeAfterTax");
    // The tax is still from the 10000 run and the income stays "5000" unformatted, so no
    // calculation ran.
    EXPECT_EQ(Text("TxtTax"), GetParam().TaxOf10000);
    EXPECT_EQ(Text("TxtIncome"), "5000");
    // The count stays at zero through all three Enters, including the one that calculated, so that
    // calculation is not made through this signal.
    EXPECT_EQ(returns, 0);
}

TEST_P(PropertyPage, KeyFilterOnIncomeAndResults)
{
    Type("TxtIncome", "12.3.4ab-c");
    // Only digits and one point get through: "12.3.4ab-c" keeps 12.34.
    EXPECT_EQ(Text("TxtIncome"), "12.34");
    Type("TxtIncome", "567890123");
    // The income is capped at 10 characters, so appending 567890123 to "12.34" stops at
    // "12.3456789".
    EXPECT_EQ(Text("TxtIncome"), "12.3456789");
    Type("TxtTax", "7x.5.");
    // The result edits filter keys the same way. No cap shows here, and "1e3" below loses its "e".
    EXPECT_EQ(Text("TxtTax"), "7.5");
    Type("TxtIncomeAfterTax", "1e3");
    EXPECT_EQ(Text("TxtIncomeAfterTax"), "13");
}

TEST_P(PropertyPage, CopyTakesTheEditAsItStands)
{
    Click("BtnCopyTax");
    ASSERT_TRUE(Driver.Recorded().Clipboard);
    // Copying before any calculation still sets the clipboard, to an empty string.
    EXPECT_EQ(Driver.Recorded().Clipboard->toStdString(), "");

    Set("TxtIncome", "10000");
    Click("BtnCalc");
    Click(GetParam().CopyIncomeButton);
    EXPECT_EQ(Driver.Recorded().Clipboard->toStdString(), GetParam().AfterTaxOf10000);
    // Set goes past the key filter, so letters reach the tax edit and copy takes them unchanged.
    Set("TxtTax", "12abc");
    Click("BtnCopyTax");
    EXPECT_EQ(Driver.Recorded().Clipboard->toStdString(), "12abc");
}

INSTANTIATE_TEST_SUITE_P(Pages, PropertyPage, ::testing::Values(License, Rent, Transfer), KindName);

struct Flow
{
    const char* Name;
    const char* ClassName;
    const char* Income;
    bool IsHousing;
    // These are the expected texts of each result after calculating Income.
    const char *Fee, *Taxable, *Rate, *Tax, *AfterTax; // Fee nullptr: the page has no fee line
};

class PropertyPageCalc : public PageTest, public ::testing::WithParamInterface<Flow>
{
};

TEST_P(PropertyPageCalc, ShowsEveryResult)
{
    const Flow& c = GetParam();
    Open(c.ClassName);
    // Ticks Rent's housing box before calculating.
    if (c.IsHousing) Check("chbIsHousing");
    Set("TxtIncome", c.Income);
    Click("BtnCalc");
    // TxtIncome2 repeats the formatted income.
    EXPECT_EQ(Text("TxtIncome2"), Text("TxtIncome"));
    if (c.Fee) {
        EXPECT_EQ(Text("TxtDeductFee"), c.Fee);
    }
    EXPECT_EQ(Text("TxtTaxableIncome"), c.Taxable);
    EXPECT_EQ(Text("TxtRate"), c.Rate);
    EXPECT_EQ(Text("TxtTax"), c.Tax);
    EXPECT_EQ(Text("TxtIncomeAfterTax"), c.AfterTax);
    EXPECT_EQ(Text("TxtMsgIncome"), "");
    EXPECT_EQ(Focus(), "TxtIncome");
    EXPECT_EQ(Selection(), Text("TxtIncome"));
}

// Examples: at 800.01 the tax is 0.01 × 20% = 0.002, shown as 0.00. At 4000 the fee is the fixed
// 800, and at 5000 it is a fifth, 1000. An income of 100000.005 counts as 100000.01, since
// 100000.01 − 16000.00 = 84000.01. The transfer case 0.03 × 20% = 0.006 rounds to 0.01. Housing
// rent is taxed at 10%.
INSTANTIATE_TEST_SUITE_P(
    Flows, PropertyPageCalc,
    ::testing::Values(
        // Up to 800 nothing is taxed: no fee, no rate, the income kept whole.
        Flow{"LicenseCent", "TFrmLicense", "0.01", false, "0.00", "0.00", "0%", "0.00", "0.01"},
        Flow{"LicenseFixedFeeUntaxed", "TFrmLicense", "800", false, "0.00", "0.00", "0%", "0.00", "800.00"},
        Flow{"LicenseCentAbove800", "TFrmLicense", "800.01", false, "800.00", "0.01", "20%", "0.00", "800.01"},
        Flow{"LicenseFixedFee", "TFrmLicense", "3000", false, "800.00", "2200.00", "20%", "440.00", "2560.00"},
        Flow{"LicenseThreshold", "TFrmLicense", "4000", false, "800.00", "3200.00", "20%", "640.00", "3360.00"},
        Flow{"LicenseCentAboveThreshold", "TFrmLicense", "4000.01", false, "800.00", "3200.01", "20%", "640.00",
             "3360.01"},
        Flow{"LicenseFifth", "TFrmLicense", "5000", false, "1000.00", "4000.00", "20%", "800.00", "4200.00"},
        Flow{"LicenseTypedCentsRound", "TFrmLicense", "100000.005", false, "20000.00", "80000.01", "20%", "16000.00",
             "84000.01"},
        Flow{"RentFixedFeeUntaxedHousing", "TFrmRent", "800", true, "0.00", "0.00", "0%", "0.00", "800.00"},
        Flow{"RentCentAbove800", "TFrmRent", "800.01", false, "800.00", "0.01", "20%", "0.00", "800.01"},
        Flow{"RentCentAbove800Housing", "TFrmRent", "800.01", true, "800.00", "0.01", "10%", "0.00", "800.01"},
        Flow{"RentThresholdHousing", "TFrmRent", "4000", true, "800.00", "3200.00", "10%", "320.00", "3680.00"},
        Flow{"RentCentAboveThreshold", "TFrmRent", "4000.01", false, "800.00", "3200.01", "20%", "640.00", "3360.01"},
        Flow{"Rent10000", "TFrmRent", "10000", false, "2000.00", "8000.00", "20%", "1600.00", "8400.00"},
        Flow{"Rent10000Housing", "TFrmRent", "10000", true, "2000.00", "8000.00", "10%", "800.00", "9200.00"},
        // Every income is taxed whole: no 800 and no fee line.
        Flow{"TransferCent", "TFrmTransfer", "0.01", false, nullptr, "0.01", "20%", "0.00", "0.01"},
        Flow{"TransferThreeCents", "TFrmTransfer", "0.03", false, nullptr, "0.03", "20%", "0.01", "0.02"},
        Flow{"Transfer800", "TFrmTransfer", "800", false, nullptr, "800.00", "20%", "160.00", "640.00"},
        Flow{"TransferCents", "TFrmTransfer", "123456.78", false, nullptr, "123456.78", "20%", "24691.36", "98765.42"}),
    [](const auto& p) { return std::string(p.param.Name); });

class PropertyPages : public PageTest
{
};

TEST_F(PropertyPages, TransferHasNoFeeLine)
{
    Open("TFrmTransfer");
    // The driver throws for the fee field, so the transfer page has none.
    EXPECT_THROW(Text("TxtDeductFee"), EDriverError);
    EXPECT_EQ(Text("StaticText6"), "注：收入金额为转让财产收入额，减去财产原值和合理费用后的余额。");
}

class RentPage : public PageTest
{
protected:
    void SetUp() override { Open("TFrmRent"); }
};

TEST_F(RentPage, Captions)
{
    EXPECT_EQ(Text("StaticText6"), "注：收入金额为收入总额去掉相关成本、费用及损失后的金额。");
    EXPECT_EQ(Text("StaticText5"), "税收优惠：  ");
    EXPECT_EQ(Text("chbIsHousing"), "住房出租 ");
    EXPECT_EQ(Text("StaticText3"), "注：如果是个人的住房出租，请选中此项。 ");
    // The housing box starts unticked.
    EXPECT_FALSE(Checked("chbIsHousing"));
}

// Ticking the box changes nothing shown until the next calculation reads it.
TEST_F(RentPage, CheckBoxIsReadWhenCalculating)
{
    Set("TxtIncome", "10000");
    Click("BtnCalc");
    Check("chbIsHousing");
    // Ticking the box alone leaves the shown 20% result.
    EXPECT_EQ(Text("TxtTax"), "1600.00");
    EXPECT_EQ(Text("TxtRate"), "20%");
    Click("BtnCalc");
    // With housing ticked: 8000 × 10% = 800.00, leaving 9200.00.
    EXPECT_EQ(Text("TxtTax"), "800.00");
    EXPECT_EQ(Text("TxtRate"), "10%");
    EXPECT_EQ(Text("TxtIncomeAfterTax"), "9200.00");
    // Unticking through the raw action changes nothing shown. Enter in the income then
    // recalculates at 20%.
    Driver.Apply({"uncheck", "chbIsHousing", {}});
    EXPECT_EQ(Text("TxtTax"), "800.00");
    Enter("TxtIncome");
    EXPECT_EQ(Text("TxtTax"), "1600.00");
    // A fault keeps the box as it is.
    Check("chbIsHousing");
    Set("TxtIncome", "");
    Click("BtnCalc");
    // The fault keeps both the tick and the earlier results.
    EXPECT_TRUE(Checked("chbIsHousing"));
    EXPECT_EQ(Text("TxtTax"), "1600.00");
}

// Each page opens from its menu item, which is then the one checked.
TEST_F(PropertyPages, MenuItemsOpenThePages)
{
    // Opens the main window, whose menu items open each page.
    Open("TFrmMain");
    for (const auto& [item, title] : {std::pair{"N11", "   特许权使用费所得 "}, std::pair{"N7", "   财产租赁所得 "},
                                      std::pair{"N10", "   财产转让所得"}}) {
        Click(item);
        EXPECT_EQ(Text("Panel1"), title);
        // The item just clicked becomes the checked one.
        EXPECT_TRUE(Checked(item));
        EXPECT_EQ(Focus(), "TxtIncome");
    }
}

} // namespace
