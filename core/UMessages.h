// UMessages: the red-label messages and box texts, exactly as the user reads them.
#pragma once

#include "core/UTranslation.h"

// Shared by most numeric fields.
inline constexpr const char* MsgEmpty = QS_TR_NOOP("UMessages", "数据为空，请重新输入。");
inline constexpr const char* MsgInvalid = QS_TR_NOOP("UMessages", "数据无效，请重新输入。");
inline constexpr const char* MsgAboveZero = QS_TR_NOOP("UMessages", "数据应大于0，请重新输入。");
inline constexpr const char* MsgNotBelowZero = QS_TR_NOOP("UMessages", "数据不能小于0，请重新输入。");
// Some reverse handlers use the same words without the final full stop.
inline constexpr const char* MsgInvalidNoStop = QS_TR_NOOP("UMessages", "数据无效，请重新输入");
inline constexpr const char* MsgNotBelowZeroNoStop = QS_TR_NOOP("UMessages", "数据不能小于0，请重新输入");

// Monthly salary, reverse calculations.
inline constexpr const char* MsgTaxEmpty = QS_TR_NOOP("UMessages", "应纳税额不可以为空，请重新输入。");
inline constexpr const char* MsgTaxInvalid = QS_TR_NOOP("UMessages", "应纳税额数据无效，请重新输入。");
inline constexpr const char* MsgTaxNotBelowZero = QS_TR_NOOP("UMessages", "应纳税额应大于等于0，请重新输入。");
inline constexpr const char* MsgAfterTaxEmpty = QS_TR_NOOP("UMessages", "税后收入不可以为空，请重新输入。");
inline constexpr const char* MsgAfterTaxInvalid = QS_TR_NOOP("UMessages", "税后收入数据无效，请重新输入。");
inline constexpr const char* MsgAfterTaxAboveZero = QS_TR_NOOP("UMessages", "税后收入应大于0，请重新输入。");

// Year-end bonus and annual salary.
inline constexpr const char* MsgAmountEmpty = QS_TR_NOOP("UMessages", "金额数据不能为空，请重新输入。");
inline constexpr const char* MsgDataEmpty = QS_TR_NOOP("UMessages", "数据不能为空，请重新输入。");
inline constexpr const char* MsgNotZeroOrBelow = QS_TR_NOOP("UMessages", "数据不能小于等于0，请重新输入。");
inline constexpr const char* BlindZoneTitle = QS_TR_NOOP("UMessages", "友情提醒");
inline constexpr const char* BlindZoneText = QS_TR_NOOP("UMessages", "您的年终奖收入应纳税所得额已经进入盲区");
// The twelve-month check: the most a month can draw, between these two texts.
inline constexpr const char* MsgMonthMostBefore = QS_TR_NOOP("UMessages", "每月领取金额最多为");
inline constexpr const char* MsgMonthMostAfter = QS_TR_NOOP("UMessages", "，请重新输入。");

// The old-law monthly page resets its amount labels to this, not to the first "0.00".
inline constexpr const char* ResetAmountOld = QS_TR_NOOP("UMessages", "0元");

// Contribution settings.
inline constexpr const char* SetupBoxTitle = QS_TR_NOOP("UMessages", "提示");
inline constexpr const char* MsgFundLimits = QS_TR_NOOP("UMessages", "公积金缴费基数下限应小于上限。");
inline constexpr const char* MsgInsuranceLimits = QS_TR_NOOP("UMessages", "社保缴费基数下限应小于上限。");
inline constexpr const char* MsgEmployeeRates = QS_TR_NOOP("UMessages", "个人部分缴费比例合计不能大于100%。");
inline constexpr const char* MsgEmployerRates = QS_TR_NOOP("UMessages", "单位部分缴费比例合计不能大于100%。");
// Nothing saved yet (a fresh install ships no init.ini): no contribution can be calculated.
inline constexpr const char* MsgSetupMissing =
    QS_TR_NOOP("UMessages", "尚未设置当地缴费基数和比例，请点击“参数设置”。");
// The settings file is there but cannot be read, or holds a value that is not a number or is below 0.
inline constexpr const char* MsgSetupFaulty =
    QS_TR_NOOP("UMessages", "缴费基数和比例的设置无法读取或有误，请点击“参数设置”重新保存。");
inline constexpr const char* MsgSetupNegative = QS_TR_NOOP("UMessages", "缴费基数和比例不能小于0。");
// The toolkit's own conversion error, the edit's text in place of %1.
inline constexpr const char* MsgNotFloat = "'%1' is not a valid floating point value";

// RMB capitals converter.
inline constexpr const char* MsgLowercaseInvalid = QS_TR_NOOP("UMessages", "人民币小写金额数据无效，请重新输入。");

// Contracted operation: the months of operation as the result shows them, "12个月".
inline constexpr const char* MonthsSuffix = QS_TR_NOOP("UMessages", "个月");

// Other taxable income: its own message for an income not above 0.
inline constexpr const char* MsgIncomeAboveZero = QS_TR_NOOP("UMessages", "收入金额应大于0，请重新输入。");

// Current-law pages: status notes of the rules that run to 2027-12-31, after GetStatusText.
inline constexpr const char* BonusRuleNote =
    QS_TR_NOOP("UMessages", "  本页全年一次性奖金单独计税政策执行至2027年12月31日");
inline constexpr const char* NoFilingRuleNote =
    QS_TR_NOOP("UMessages", "  本页免于办理年度汇算的收入和补税限额执行至2027年12月31日");
inline constexpr const char* HalvingRuleNote =
    QS_TR_NOOP("UMessages", "  本页个体工商户减半征收政策执行至2027年12月31日");
inline constexpr const char* EquityRuleNote =
    QS_TR_NOOP("UMessages", "  本页上市公司股权激励单独计税政策执行至2027年12月31日");

// 2011 pages: the law each applies, after GetStatusText, pointing to the current law's menu.
inline constexpr const char* Law2011Note =
    QS_TR_NOOP("UMessages", "  本页按2011年9月1日起施行、2018年修正前的税法计算；现行税法请用“新税法(2019起)”菜单。");
inline constexpr const char* Law2008Note =
    QS_TR_NOOP("UMessages", "  本页按2008年3月1日至2011年8月31日施行的税法计算；现行税法请用“新税法(2019起)”菜单。");

// Current-law calculators: the tax year, and an input the chosen year did not have, worded
// “婴幼儿照护”自2022年度起适用，2021年度不能选用。
inline constexpr const char* MsgTaxYearRange = QS_TR_NOOP("UMessages", "纳税年度须在2019至2027之间。");
inline constexpr const char* MsgNotInYearBefore = "“";
inline constexpr const char* MsgNotInYearFrom = QS_TR_NOOP("UMessages", "”自");
inline constexpr const char* MsgNotInYearUntil = QS_TR_NOOP("UMessages", "年度起适用，");
inline constexpr const char* MsgNotInYearAfter = QS_TR_NOOP("UMessages", "年度不能选用。");
// After the year's limit in yuan: "…不能超过1500元，请重新输入。"
inline constexpr const char* MsgLimitAfter = QS_TR_NOOP("UMessages", "元，请重新输入。");
// The private pension of 2022 and 2023, in the pilot cities only.
inline constexpr const char* PensionPilotNote = QS_TR_NOOP("UMessages", "注：该年度个人养老金仅在先行城市实施。");

// Cumulative wage withholding: before the year's limit.
inline constexpr const char* MsgElderlyShareMost = QS_TR_NOOP("UMessages", "非独生子女每月分摊额不能超过");
// Current-law wages: an employee's own contributions come out of the wage and cannot exceed it.
inline constexpr const char* MsgGoldsAboveIncome = QS_TR_NOOP("UMessages", "三险一金不能大于收入，请重新输入。");

// Year-end bonus under the current law (2019 on).
inline constexpr const char* BetterSeparate = QS_TR_NOOP("UMessages", "单独计税更省税，全年少缴");
inline constexpr const char* BetterCombined = QS_TR_NOOP("UMessages", "并入综合所得更省税，全年少缴");
inline constexpr const char* BetterAfterAmount = QS_TR_NOOP("UMessages", "元。");
inline constexpr const char* BetterSame = QS_TR_NOOP("UMessages", "两种方式全年税额相同。");
// With none of the year's wages and deductions filled in there is nothing to compare.
inline constexpr const char* BetterNothingToCompare =
    QS_TR_NOOP("UMessages", "填写全年工资薪金等项目后，可比较两种计税方式。");
// The advice: a zone's text and three amounts between these five texts.
inline constexpr const char* AdviceInZone = QS_TR_NOOP("UMessages", "年终奖处于盲区");
inline constexpr const char* AdviceBonus = QS_TR_NOOP("UMessages", "：发放");
inline constexpr const char* AdviceAfterTax = QS_TR_NOOP("UMessages", "元时税后");
inline constexpr const char* AdviceGain = QS_TR_NOOP("UMessages", "元，比现在多");
inline constexpr const char* AdviceEnd = QS_TR_NOOP("UMessages", "元。");

// Annual reconciliation (2019 on).
inline constexpr const char* MsgContEduCap = QS_TR_NOOP("UMessages", "继续教育全年扣除不能超过8400元，请重新输入。");
inline constexpr const char* MsgHousingCap =
    QS_TR_NOOP("UMessages", "住房贷款利息或住房租金全年扣除不能超过18000元，请重新输入。");
// Before the year's limit.
inline constexpr const char* MsgElderlyCap = QS_TR_NOOP("UMessages", "赡养老人全年扣除不能超过");
inline constexpr const char* MsgIncomeTotal = QS_TR_NOOP("UMessages", "收入合计应大于0，请重新输入。");
// By filing case, 0 to 4.
inline constexpr const char* FilingTexts[] = {
    QS_TR_NOOP("UMessages", "已预缴税额与应纳税额一致，无需办理年度汇算。"),
    QS_TR_NOOP("UMessages", "可办理年度汇算申请退税；放弃退税的，可不办理。"),
    QS_TR_NOOP("UMessages", "需补税，但综合所得收入全年不超过12万元，可免于办理年度汇算。"),
    QS_TR_NOOP("UMessages", "需补税，但补税金额不超过400元，可免于办理年度汇算。"),
    QS_TR_NOOP("UMessages", "需办理年度汇算并补缴税款。"),
};

// Payments taxed alone and property income (2019 on): inputs that cannot be right together.
inline constexpr const char* MsgSeveranceGolds =
    QS_TR_NOOP("UMessages", "从补偿收入中缴纳的社保及公积金不能大于补偿收入，请重新输入。");
inline constexpr const char* MsgPriorTaxTooLarge =
    QS_TR_NOOP("UMessages", "此前已缴税额不能大于合计所得的应纳税额，请重新输入。");
inline constexpr const char* MsgReleasedAboveGranted =
    QS_TR_NOOP("UMessages", "本批次解禁股票份数不能大于获授限制性股票总份数，请重新输入。");
inline constexpr const char* MsgEquityNoIncome =
    QS_TR_NOOP("UMessages", "按所填数据计算的股权激励所得不大于0，无需纳税。");
inline constexpr const char* MsgPensionContributionCap =
    QS_TR_NOOP("UMessages", "个人养老金缴费每年不能超过12000元，请重新输入。");
// Year planner of wages: the two rules to 2027-12-31 it applies, after GetStatusText.
inline constexpr const char* YearPlanRuleNote =
    QS_TR_NOOP("UMessages", "  本页年终奖单独计税政策和免于办理年度汇算的限额执行至2027年12月31日");
// A month by its number ("3月"), and a cell's fault: its month, its column, then the message
// (FillIn, in this order).
inline constexpr const char* MonthPattern = QS_TR_NOOP("UMessages", "%1月");
// A month where room is short (a chart's axis): "Jan" in English.
inline constexpr const char* MonthNames[] = {
    QS_TR_NOOP("UMessages", "1月"),  QS_TR_NOOP("UMessages", "2月"),  QS_TR_NOOP("UMessages", "3月"),
    QS_TR_NOOP("UMessages", "4月"),  QS_TR_NOOP("UMessages", "5月"),  QS_TR_NOOP("UMessages", "6月"),
    QS_TR_NOOP("UMessages", "7月"),  QS_TR_NOOP("UMessages", "8月"),  QS_TR_NOOP("UMessages", "9月"),
    QS_TR_NOOP("UMessages", "10月"), QS_TR_NOOP("UMessages", "11月"), QS_TR_NOOP("UMessages", "12月")};
inline constexpr const char* CellFaultPattern = QS_TR_NOOP("UMessages", "%1月%2：%3");
// A month's amount by its month and column ("3月工资薪金收入"), as the year plan names its cells.
inline constexpr const char* MonthCaptionPattern = QS_TR_NOOP("UMessages", "%1月%2");
inline constexpr const char* MsgExemptAboveIncome = QS_TR_NOOP("UMessages", "不能大于本月工资薪金收入，请重新输入。");
inline constexpr const char* MsgBonusBeforeJoining =
    QS_TR_NOOP("UMessages", "奖金发放月份不能早于入职月份，请重新选择。");
// The bonus's way: none, or the way taken (after AutoWay when the planner chose it) and both ways' totals.
inline constexpr const char* NoBonus = QS_TR_NOOP("UMessages", "无年终奖");
inline constexpr const char* AutoWay = QS_TR_NOOP("UMessages", "自动选优：");
inline constexpr const char* SeparateTotalText = QS_TR_NOOP("UMessages", "；单独计税全年税额");
inline constexpr const char* MergedTotalText = QS_TR_NOOP("UMessages", "元，并入综合所得全年税额");
inline constexpr const char* TotalsEnd = QS_TR_NOOP("UMessages", "元。");
// The best bonus in words: a bonus and the wages beside it, or all as wages; then its tax and the saving.
inline constexpr const char* BestBonusBefore = QS_TR_NOOP("UMessages", "年终奖发放");
inline constexpr const char* BestBonusMiddle = QS_TR_NOOP("UMessages", "元单独计税、其余");
inline constexpr const char* BestBonusAfter = QS_TR_NOOP("UMessages", "元作为工资薪金时，全年税额最少：");
inline constexpr const char* BestWagesBefore = QS_TR_NOOP("UMessages", "全部");
inline constexpr const char* BestWagesAfter = QS_TR_NOOP("UMessages", "元作为工资薪金（不单独计税）时，全年税额最少：");
inline constexpr const char* BestSavingBefore = QS_TR_NOOP("UMessages", "元，比当前方案少缴");
inline constexpr const char* BestSavingAfter = QS_TR_NOOP("UMessages", "元。");
inline constexpr const char* BestSame = QS_TR_NOOP("UMessages", "元，与当前方案相同。");
// Exporting the plan: the save dialog, and what a failed write says (the file's path in place of %1).
inline constexpr const char* ExportTitle = QS_TR_NOOP("UMessages", "导出CSV");
inline constexpr const char* ExportFilter = QS_TR_NOOP("UMessages", "CSV文件 (*.csv)");
inline constexpr const char* ExportName = QS_TR_NOOP("UMessages", "全年工资规划.csv");
inline constexpr const char* MsgCannotWrite = QS_TR_NOOP("UMessages", "无法写入文件：%1\n请换一个位置保存。");

// Late fee: the unit after the day count shown.
inline constexpr const char* DaysUnit = QS_TR_NOOP("UMessages", "天");

// What the desktop could not open, with what a user needs to open it by hand: a file's full path
// or the web address in place of %1.
inline constexpr const char* MsgNoCalculator = QS_TR_NOOP("UMessages", "无法打开计算器：未找到可用的计算器程序。");
inline constexpr const char* MsgNoTextEditor = QS_TR_NOOP("UMessages", "无法打开记事本：未找到可用的文本编辑程序。");
inline constexpr const char* MsgCannotOpenFile = QS_TR_NOOP("UMessages", "无法打开文件：%1\n请手动打开该文件。");
inline constexpr const char* MsgCannotOpenAddress =
    QS_TR_NOOP("UMessages", "无法打开网址：%1\n请在浏览器中手动打开该网址。");
