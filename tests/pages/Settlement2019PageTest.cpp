// The annual reconciliation page as the user drives it.
#include <QWidget>

#include "PageFixture.h"

namespace {

const char* const NoFilingStatus = " 软件不断更新升级中 请及时到官网下载最新版本 当前版本1.9.2  在线客服QQ:800012345"
                                   "  本页免于办理年度汇算的收入和补税限额执行至2027年12月31日";

const char* const Inputs[] = {"TxtWages",    "TxtLabour",     "TxtAuthor",  "TxtRoyalty", "TxtGolds",
                              "TxtChildEdu", "TxtInfantCare", "TxtContEdu", "TxtHousing", "TxtElderly",
                              "TxtMedical",  "TxtPension",    "TxtOther",   "TxtPaid"};

class Settlement2019Page : public PageTest
{
protected:
    void SetUp() override { Open("TFrmSettlement2019"); }

    // Wages 100000 and labour 10000 with a child: a refund of 1360.
    void CalcChildAndLabour()
    {
        // The refund is worked out as follows. Labour of 10000 counts as 8000, so income is
        // 108000. Less 60000 basic, 10000 golds and 24000 child education, 14000 is taxable. At 3%
        // that is 420 tax, and 1780 paid minus 420 leaves 1360 to refund.
        Set("TxtWages", "100000");
        Set("TxtLabour", "10000");
        Set("TxtGolds", "10000");
        Set("TxtChildEdu", "24000");
        Set("TxtPaid", "1780");
        Click("BtnCalc");
    }

    // Also checked after a refused calculation, to show that the earlier results stay on screen.
    void ExpectChildAndLabourResults()
    {
        EXPECT_EQ(Text("TxtIncomeAmount"), "108000.00");
        EXPECT_EQ(Text("TxtTaxableIncome"), "14000.00");
        EXPECT_EQ(Text("TxtTax"), "420.00");
        EXPECT_EQ(Text("TxtRefund"), "1360.00");
    }
};

TEST_F(Settlement2019Page, ShowsItselfWithTheNoFilingNote)
{
    EXPECT_EQ(Focus(), "TxtWages");
    EXPECT_EQ(Text("Panel1"), "   综合所得年度汇算");
    EXPECT_EQ(Text("StatusBarMain"), NoFilingStatus);
    // The feedback link opens ChatAddress from the fixture, and the help button opens the page's
    // own help file.
    Click("TxtFeedBack");
    EXPECT_EQ(Driver.Recorded().Opened.last().toStdString(), ChatAddress);
    Click("BtnHelp");
    EXPECT_EQ(Driver.Recorded().Opened.last(), "017.htm");
}

// One filing case holds the inputs typed and the text expected in each result after BtnCalc. An
// empty input string leaves that field blank.
struct SettlementFlow
{
    const char* Name;
    const char *Wages, *Labour, *Golds, *Paid;
    const char *Gross, *Amount, *Taxable, *Rate, *Deduct, *Tax, *Pay, *Refund, *Filing;
};

class Settlement2019PageCalc : public Settlement2019Page, public ::testing::WithParamInterface<SettlementFlow>
{
};

TEST_P(Settlement2019PageCalc, ShowsTheYearAndTheFilingCase)
{
    const SettlementFlow& c = GetParam();
    Set("TxtWages", c.Wages);
    Set("TxtLabour", c.Labour);
    Set("TxtGolds", c.Golds);
    Set("TxtPaid", c.Paid);
    Click("BtnCalc");
    EXPECT_EQ(Text("TxtGrossIncome"), c.Gross);
    EXPECT_EQ(Text("TxtIncomeAmount"), c.Amount);
    // The basic deduction is the same 60000 in every case.
    EXPECT_EQ(Text("TxtBasic"), "60000.00");
    EXPECT_EQ(Text("TxtTaxableIncome"), c.Taxable);
    EXPECT_EQ(Text("TxtRate"), c.Rate);
    EXPECT_EQ(Text("TxtDeduct"), c.Deduct);
    EXPECT_EQ(Text("TxtTax"), c.Tax);
    // The paid figure is echoed as written back, so a blank paid field shows 0.00 in both.
    EXPECT_EQ(Text("TxtPaid2"), Text("TxtPaid"));
    EXPECT_EQ(Text("TxtPay"), c.Pay);
    EXPECT_EQ(Text("TxtRefund"), c.Refund);
    EXPECT_EQ(Text("TxtFiling"), c.Filing);
    // Empty optional fields are read as 0 and written back.
    EXPECT_EQ(Text("TxtRoyalty"), "0.00");
    EXPECT_EQ(Text("TxtOther"), "0.00");
    // After a calculation is accepted, focus returns to wages with its whole text selected.
    EXPECT_EQ(Focus(), "TxtWages");
    EXPECT_EQ(Selection(), Text("TxtWages"));
}

// In Refund, labour of 30000 counts as 24000. That gives 264000, less 60000 and 54000 golds, for
// 150000 taxable; at 20% less 16920 the tax is 13080, and 15280 paid leaves 2200. The exemption
// follows gross income, not income amount: GrossAboveAmountBelow has an amount of 119600 but a
// gross of 122000, so its 1520 balance must be filed. A balance of 400.00 is exempt, but 400.01 is
// not.
INSTANTIATE_TEST_SUITE_P(
    FilingCases, Settlement2019PageCalc,
    ::testing::Values(
        SettlementFlow{"TaxAsPrepaid", "240000", "", "54000", "10080", "240000.00", "240000.00", "126000.00", "10%",
                       "2520.00", "10080.00", "0.00", "0.00", "已预缴税额与应纳税额一致，无需办理年度汇算。"},
        SettlementFlow{"NothingTaxable", "50000", "", "5000", "", "50000.00", "50000.00", "0.00", "0%", "0.00", "0.00",
                       "0.00", "0.00", "已预缴税额与应纳税额一致，无需办理年度汇算。"},
        SettlementFlow{"Refund", "240000", "30000", "54000", "15280", "270000.00", "264000.00", "150000.00", "20%",
                       "16920.00", "13080.00", "0.00", "2200.00", "可办理年度汇算申请退税；放弃退税的，可不办理。"},
        SettlementFlow{"GrossAt120000", "120000", "", "", "", "120000.00", "120000.00", "60000.00", "10%", "2520.00",
                       "3480.00", "3480.00", "0.00", "需补税，但综合所得收入全年不超过12万元，可免于办理年度汇算。"},
        SettlementFlow{"GrossAboveAmountBelow", "110000", "12000", "", "1920", "122000.00", "119600.00", "59600.00",
                       "10%", "2520.00", "3440.00", "1520.00", "0.00", "需办理年度汇算并补缴税款。"},
        SettlementFlow{"BalanceAt400", "200000", "", "", "11080", "200000.00", "200000.00", "140000.00", "10%",
                       "2520.00", "11480.00", "400.00", "0.00", "需补税，但补税金额不超过400元，可免于办理年度汇算。"},
        SettlementFlow{"BalanceCentAbove400", "200000", "", "", "11079.99", "200000.00", "200000.00", "140000.00",
                       "10%", "2520.00", "11480.00", "400.01", "0.00", "需办理年度汇算并补缴税款。"}),
    [](const auto& p) { return std::string(p.param.Name); });

// Every edit feeds its own figure: a swapped pair would change one of these.
TEST_F(Settlement2019Page, EveryInputInItsPlace)
{
    // Every figure differs from the others, so any two inputs read into each other's place would
    // change a result below.
    const char* const typed[] = {"200000", "10000", "5000",  "2000",  "9000", "24000", "6000",
                                 "4800",   "12000", "18000", "20000", "3000", "1000",  "4000"};
    // 14 is the length of both Inputs and typed.
    for (int i = 0; i < 14; ++i) Set(Inputs[i], typed[i]);
    Click("BtnCalc");
    EXPECT_EQ(Text("TxtGrossIncome"), "217000.00");
    // Gross adds wages, labour, author and royalty as typed. The amount takes labour and royalty
    // at 80% (8000, 1600) and author at 80% then 70% (2800): 200000 + 8000 + 2800 + 1600 = 212400.
    EXPECT_EQ(Text("TxtIncomeAmount"), "212400.00");
    EXPECT_EQ(Text("TxtGolds2"), "9000.00");
    // Medical counts only above 15000, so 20000 gives 5000. The special total is 24000 + 6000 +
    // 4800 + 12000 + 18000 + 5000 = 69800.
    EXPECT_EQ(Text("TxtMedical2"), "5000.00");
    EXPECT_EQ(Text("TxtSpecialTotal"), "69800.00");
    EXPECT_EQ(Text("TxtPension2"), "3000.00");
    EXPECT_EQ(Text("TxtOther2"), "1000.00");
    // 212400 − 60000 − 9000 golds − 69800 − 3000 pension − 1000 other = 69600. At 10% less 2520
    // that is 4440, which is 440 above the 4000 paid.
    EXPECT_EQ(Text("TxtTaxableIncome"), "69600.00");
    EXPECT_EQ(Text("TxtTax"), "4440.00");
    EXPECT_EQ(Text("TxtPaid2"), "4000.00");
    EXPECT_EQ(Text("TxtPay"), "440.00");
    EXPECT_EQ(Text("TxtFiling"), "需办理年度汇算并补缴税款。");
}

// Continuing education, housing and elderly are accepted at exactly their caps. Medical and
// pension above theirs are cut, not refused.
TEST_F(Settlement2019Page, CapsAcceptedUpToTheirAmount)
{
    Set("TxtWages", "300000");
    Set("TxtContEdu", "8400");
    Set("TxtHousing", "18000");
    Set("TxtElderly", "36000");
    Set("TxtMedical", "95000.01");
    Set("TxtPension", "12000.01");
    Click("BtnCalc");
    EXPECT_EQ(Text("TxtMsgContEdu"), "");
    EXPECT_EQ(Text("TxtContEdu"), "8400.00");
    // 95000.01 less 15000 is 80000.01, cut to 80000. The total is 8400 + 18000 + 36000 + 80000 =
    // 142400, and 300000 − 60000 − 142400 − 12000 leaves 85600.
    EXPECT_EQ(Text("TxtMedical2"), "80000.00");
    EXPECT_EQ(Text("TxtSpecialTotal"), "142400.00");
    EXPECT_EQ(Text("TxtPension2"), "12000.00");
    EXPECT_EQ(Text("TxtTaxableIncome"), "85600.00");
}

struct StopCase
{
    // These are the field, the text typed into it, the label that shows the refusal and the
    // message expected there.
    const char *Name, *Field, *Text, *MessageLabel, *Message;
};

class Settlement2019PageStop : public Settlement2019Page, public ::testing::WithParamInterface<StopCase>
{
};

// A fault shows its message under its field, focuses and selects the text as typed, empties the
// filing text and leaves the other results.
TEST_P(Settlement2019PageStop, FieldFault)
{
    const StopCase& c = GetParam();
    // A good calculation comes first, so the test can check that its results survive the refused
    // one.
    CalcChildAndLabour();
    Set(c.Field, c.Text);
    Click("BtnCalc");
    EXPECT_EQ(Text(c.MessageLabel), c.Message);
    EXPECT_EQ(Focus(), c.Field);
    EXPECT_EQ(Selection(), c.Text);
    EXPECT_EQ(Text(c.Field), c.Text);
    EXPECT_EQ(Text("TxtFiling"), "");
    ExpectChildAndLabourResults();
}

// HousingAboveCap shows that half a cent over a cap is refused. ElderlyNegativeBeforeCap shows
// that the negative check runs before the cap check.
INSTANTIATE_TEST_SUITE_P(
    Faults, Settlement2019PageStop,
    ::testing::Values(StopCase{"LabourLetters", "TxtLabour", "abc", "TxtMsgLabour", "数据无效，请重新输入。"},
                      StopCase{"GoldsNegative", "TxtGolds", "-1", "TxtMsgGolds", "数据不能小于0，请重新输入。"},
                      StopCase{"ContEduAboveCap", "TxtContEdu", "8400.01", "TxtMsgContEdu",
                               "继续教育全年扣除不能超过8400元，请重新输入。"},
                      StopCase{"HousingAboveCap", "TxtHousing", "18000.005", "TxtMsgHousing",
                               "住房贷款利息或住房租金全年扣除不能超过18000元，请重新输入。"},
                      StopCase{"ElderlyAboveCap", "TxtElderly", "36000.01", "TxtMsgElderly",
                               "赡养老人全年扣除不能超过36000元，请重新输入。"},
                      StopCase{"ElderlyNegativeBeforeCap", "TxtElderly", "-36001", "TxtMsgElderly",
                               "数据不能小于0，请重新输入。"},
                      StopCase{"PaidInvalid", "TxtPaid", "1..2", "TxtMsgPaid", "数据无效，请重新输入。"}),
    [](const auto& p) { return std::string(p.param.Name); });

// Fields are read top to bottom and only the first fault is shown.
TEST_F(Settlement2019Page, FirstFaultOnly)
{
    Set("TxtWages", "100000");
    Set("TxtHousing", "20000");
    Set("TxtPaid", "abc");
    Click("BtnCalc");
    // Housing is read before paid, so the cap fault stops the reading and paid's invalid text is
    // never checked.
    EXPECT_EQ(Text("TxtMsgHousing"), "住房贷款利息或住房租金全年扣除不能超过18000元，请重新输入。");
    EXPECT_EQ(Text("TxtMsgPaid"), "");
    EXPECT_EQ(Focus(), "TxtHousing");
    // The fields above the fault were read and written back; those below were not.
    EXPECT_EQ(Text("TxtWages"), "100000.00");
    EXPECT_EQ(Text("TxtPaid"), "abc");
}

// With no income the deductions are still read, then the wages field reports the total.
TEST_F(Settlement2019Page, NoIncomeAtAll)
{
    CalcChildAndLabour();
    Set("TxtWages", "");
    Set("TxtLabour", "0");
    Click("BtnCalc");
    // The total is checked only after every field is read, so paid below wages is written back
    // too. Blank wages and labour of 0 make a total of zero, and wages, written back as 0.00, is
    // selected.
    EXPECT_EQ(Text("TxtMsgWages"), "收入合计应大于0，请重新输入。");
    EXPECT_EQ(Focus(), "TxtWages");
    EXPECT_EQ(Selection(), "0.00");
    EXPECT_EQ(Text("TxtPaid"), "1780.00");
    EXPECT_EQ(Text("TxtFiling"), "");
    ExpectChildAndLabourResults();
}

// Incomes pasted in exponent form that add up beyond any number show no result.
TEST_F(Settlement2019Page, OverflowingIncomesRefused)
{
    CalcChildAndLabour();
    Set("TxtWages", "1e308");
    Set("TxtRoyalty", "1e308");
    // Each 1e308 is a valid figure alone; only their sum goes beyond range, and the fault is
    // reported on wages.
    Click("BtnCalc");
    EXPECT_EQ(Text("TxtMsgWages"), "数据无效，请重新输入。");
    EXPECT_EQ(Focus(), "TxtWages");
    ExpectChildAndLabourResults();
}

TEST_F(Settlement2019Page, ResetClearsEverything)
{
    CalcChildAndLabour();
    // A continuing education figure of 9000 is refused, leaving a message that reset must also
    // clear.
    Set("TxtContEdu", "9000");
    Click("BtnCalc");
    Click("BtnReset");
    for (const char* name : Inputs) EXPECT_EQ(Text(name), "") << name;
    for (const char* name : {"TxtTax", "TxtPay", "TxtRefund", "TxtFiling", "TxtMsgContEdu"})
        EXPECT_EQ(Text(name), "") << name;
    // Derived figures return to 0.00 and the rate to 0%, while the inputs and final results go
    // blank.
    for (const char* name :
         {"TxtGrossIncome", "TxtIncomeAmount", "TxtBasic", "TxtGolds2", "TxtMedical2", "TxtSpecialTotal", "TxtPension2",
          "TxtOther2", "TxtTaxableIncome", "TxtDeduct", "TxtPaid2"})
        EXPECT_EQ(Text(name), "0.00") << name;
    EXPECT_EQ(Text("TxtRate"), "0%");
    EXPECT_EQ(Focus(), "TxtWages");
    EXPECT_EQ(Selection(), "");
}

TEST_F(Settlement2019Page, EnterInAnyInputCalculates)
{
    Set("TxtWages", "100000");
    Set("TxtLabour", "10000");
    Set("TxtGolds", "10000");
    Set("TxtChildEdu", "24000");
    // The newline typed into paid acts as Enter and runs the calculation.
    Type("TxtPaid", "1780\n");
    ExpectChildAndLabourResults();
    EXPECT_EQ(Focus(), "TxtWages");
    // The result edits have no Enter action.
    Set("TxtWages", "200000");
    // Wages changed, yet tax stays at 420, so Enter here did not recalculate.
    Enter("TxtRefund");
    EXPECT_EQ(Text("TxtTax"), "420.00");
}

TEST_F(Settlement2019Page, KeyFilterAndLimits)
{
    for (const char* name : {"TxtWages", "TxtElderly", "TxtPaid", "TxtTax", "TxtPay", "TxtRefund"}) {
        // Only digits and the first decimal point are kept, on the result edits as well as the
        // inputs; letters and the minus sign are dropped.
        Type(name, "12.3.4ab-c");
        EXPECT_EQ(Text(name), "12.34") << name;
    }
    // Medical is cut to twelve characters, while TxtPay keeps all thirteen.
    Set("TxtMedical", "1234567890123");
    EXPECT_EQ(Text("TxtMedical"), "123456789012");
    Set("TxtPay", "1234567890123");
    EXPECT_EQ(Text("TxtPay"), "1234567890123");
}

TEST_F(Settlement2019Page, CopyButtons)
{
    // Copying before any calculation still sets the clipboard, to an empty text.
    Click("BtnCopyRefund");
    ASSERT_TRUE(Driver.Recorded().Clipboard);
    EXPECT_EQ(Driver.Recorded().Clipboard->toStdString(), "");
    CalcChildAndLabour();
    Click("BtnCopyTax");
    EXPECT_EQ(Driver.Recorded().Clipboard->toStdString(), "420.00");
    Click("BtnCopyPay");
    EXPECT_EQ(Driver.Recorded().Clipboard->toStdString(), "0.00");
    Click("BtnCopyRefund");
    EXPECT_EQ(Driver.Recorded().Clipboard->toStdString(), "1360.00");
}

TEST_F(Settlement2019Page, KeyboardOrder)
{
    QStringList order;
    // This walks the focus chain from wages back round to wages, keeping only widgets that take
    // focus by Tab.
    QWidget* widget = Driver.Root()->findChild<QWidget*>("TxtWages");
    do {
        if (widget->focusPolicy() & Qt::TabFocus) order << widget->objectName();
        widget = widget->nextInFocusChain();
    } while (widget->objectName() != "TxtWages");
    QStringList expected;
    for (const char* name : Inputs) expected << name;
    expected << "BtnCalc"
             << "BtnReset"
             << "TxtTax"
             << "BtnCopyTax"
             << "TxtPay"
             << "BtnCopyPay"
             << "TxtRefund"
             << "BtnCopyRefund"
             << "BtnHelp"
             << "chbShowSteps"
             << "TxtSteps"
             << "CmbTaxYear"; // first on the page, so it closes the round from TxtWages
    EXPECT_EQ(order, expected);
}

} // namespace
