<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>TFrmAbout</name>
    <message>
        <source>关于 青算个人所得税计算器</source>
        <translation>About QingSuan Income Tax Calculator</translation>
    </message>
    <message>
        <source>#TFrmAbout { background-color: white; }</source>
        <translation>#TFrmAbout { background-color: white; }</translation>
    </message>
    <message>
        <source>青算个人所得税计算器  V3.01</source>
        <translation>QingSuan Income Tax Calculator  V3.01</translation>
    </message>
    <message>
        <source>出品：青算网</source>
        <translation>Made by QingSuan</translation>
    </message>
    <message>
        <source>QQ：</source>
        <translation>QQ:</translation>
    </message>
    <message>
        <source>官网：</source>
        <translation>Web:</translation>
    </message>
    <message>
        <source>color: #0000ff; text-decoration: underline;</source>
        <translation>color: #0000ff; text-decoration: underline;</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>TFrmAnnualSalary</name>
    <message>
        <source>工资薪金所得(年薪)</source>
        <translation>Wages and salaries (annual salary)</translation>
    </message>
    <message>
        <source>   工资薪金所得(年薪)</source>
        <translation>   Wages and salaries (annual salary)</translation>
    </message>
    <message>
        <source>background-color: #d4d0c8; padding-left: 2px;</source>
        <translation>background-color: #d4d0c8; padding-left: 2px;</translation>
    </message>
    <message>
        <source>#Panel5 { background-color: white; }</source>
        <translation>#Panel5 { background-color: white; }</translation>
    </message>
    <message>
        <source>年薪收入：  </source>
        <translation>Annual salary:  </translation>
    </message>
    <message>
        <source>color: #e00000;</source>
        <translation>color: #e00000;</translation>
    </message>
    <message>
        <source>每月领取：</source>
        <translation>Paid monthly:</translation>
    </message>
    <message>
        <source>月缴社保：</source>
        <translation>Contributions:</translation>
    </message>
    <message>
        <source>其它奖金：</source>
        <translation>Other bonuses:</translation>
    </message>
    <message>
        <source>开始计算</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>详细计算结果：</source>
        <translation>Detailed results:</translation>
    </message>
    <message>
        <source>----------------------------------------------------------------------------------------------------------------------------------------</source>
        <translation>----------------------------------------------------------------------------------------------------------------------------------------</translation>
    </message>
    <message>
        <source>color: #808080;</source>
        <translation>color: #808080;</translation>
    </message>
    <message>
        <source>月缴个税：</source>
        <translation>Monthly tax:</translation>
    </message>
    <message>
        <source>0.00</source>
        <translation>0.00</translation>
    </message>
    <message>
        <source>月税后收入：</source>
        <translation>Monthly net income:</translation>
    </message>
    <message>
        <source>剩余年薪：</source>
        <translation>Salary left:</translation>
    </message>
    <message>
        <source>年终奖金：</source>
        <translation>Year-end bonus:</translation>
    </message>
    <message>
        <source>年终奖缴税：</source>
        <translation>Bonus tax:</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>年终奖税后收入：</source>
        <translation>Bonus after tax:</translation>
    </message>
    <message>
        <source>使用中有问题，欢迎反馈</source>
        <translation>Feedback welcome</translation>
    </message>
    <message>
        <source>color: #0000ff; text-decoration: underline;</source>
        <translation>color: #0000ff; text-decoration: underline;</translation>
    </message>
</context>
<context>
    <name>TFrmAnnuity2019</name>
    <message>
        <source>企业年金、职业年金</source>
        <translation>Enterprise and occupational annuities</translation>
    </message>
    <message>
        <source>   企业年金、职业年金</source>
        <translation>   Enterprise and occupational annuities</translation>
    </message>
    <message>
        <source>background-color: #d4d0c8; padding-left: 2px;</source>
        <translation>background-color: #d4d0c8; padding-left: 2px;</translation>
    </message>
    <message>
        <source>纳税年度：</source>
        <translation>Tax year:</translation>
    </message>
    <message>
        <source>#Panel5 { background-color: white; }</source>
        <translation>#Panel5 { background-color: white; }</translation>
    </message>
    <message>
        <source>领取金额：</source>
        <translation>Amount received:</translation>
    </message>
    <message>
        <source>color: #e00000;</source>
        <translation>color: #e00000;</translation>
    </message>
    <message>
        <source>领取方式：</source>
        <translation>Payment method:</translation>
    </message>
    <message>
        <source>按月领取</source>
        <translation>Monthly</translation>
    </message>
    <message>
        <source>按季领取</source>
        <translation>Quarterly</translation>
    </message>
    <message>
        <source>按年领取</source>
        <translation>Yearly</translation>
    </message>
    <message>
        <source>一次性领取(出境定居或继承)</source>
        <translation>Lump sum (emigration or inheritance)</translation>
    </message>
    <message>
        <source>一次性领取(其他原因)</source>
        <translation>Lump sum (other reasons)</translation>
    </message>
    <message>
        <source>可扣除的已纳税缴费：</source>
        <translation>Taxed contributions:</translation>
    </message>
    <message>
        <source>0.00</source>
        <translation>0.00</translation>
    </message>
    <message>
        <source>注：退休后领取的企业年金、职业年金不并入综合所得，全额单独计税：按月领取的和因其他原因一次性领取的适用月度税率表；按季领取的平均分摊到各月，按月计税；按年领取的，以及因出境定居或由受益人、继承人一次性领取的，适用综合所得税率表。2014年前缴付的个人缴费中已纳税的部分可以扣除。</source>
        <translation>Note: enterprise and occupational annuities received after retirement are not combined with comprehensive income but taxed in full, separately: monthly payments and lump sums paid for other reasons use the monthly rate table; quarterly payments are spread over their months and taxed monthly; yearly payments, and lump sums paid on settling abroad or to a beneficiary or heir, use the comprehensive income rate table. The part of contributions paid before 2014 on which tax was already paid can be deducted.</translation>
    </message>
    <message>
        <source>color: #808080;</source>
        <translation>color: #808080;</translation>
    </message>
    <message>
        <source>开始计算</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>计算结果：</source>
        <translation>Results:</translation>
    </message>
    <message>
        <source>----------------------------------------------------------------------------------------------------------------------------------------</source>
        <translation>----------------------------------------------------------------------------------------------------------------------------------------</translation>
    </message>
    <message>
        <source>应纳税所得额：</source>
        <translation>Taxable income:</translation>
    </message>
    <message>
        <source>适用税率：</source>
        <translation>Tax rate:</translation>
    </message>
    <message>
        <source>0%</source>
        <translation>0%</translation>
    </message>
    <message>
        <source>速算扣除数：</source>
        <translation>Quick deduction:</translation>
    </message>
    <message>
        <source>应纳税额：</source>
        <translation>Tax payable:</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>税后收入：</source>
        <translation>After-tax income:</translation>
    </message>
    <message>
        <source>使用中有问题，欢迎反馈</source>
        <translation>Feedback welcome</translation>
    </message>
    <message>
        <source>color: #0000ff; text-decoration: underline;</source>
        <translation>color: #0000ff; text-decoration: underline;</translation>
    </message>
</context>
<context>
    <name>TFrmBusiness2019</name>
    <message>
        <source>经营所得(2019起)</source>
        <translation>Business income (from 2019)</translation>
    </message>
    <message>
        <source>   经营所得(2019起)</source>
        <translation>   Business income (from 2019)</translation>
    </message>
    <message>
        <source>background-color: #d4d0c8; padding-left: 2px;</source>
        <translation>background-color: #d4d0c8; padding-left: 2px;</translation>
    </message>
    <message>
        <source>纳税年度：</source>
        <translation>Tax year:</translation>
    </message>
    <message>
        <source>#Panel5 { background-color: white; }</source>
        <translation>#Panel5 { background-color: white; }</translation>
    </message>
    <message>
        <source>年度经营所得：</source>
        <translation>Business income for the year:</translation>
    </message>
    <message>
        <source>color: #e00000;</source>
        <translation>color: #e00000;</translation>
    </message>
    <message>
        <source>注：收入总额减除成本、费用以及损失后的余额。</source>
        <translation>Note: total income less costs, expenses and losses.</translation>
    </message>
    <message>
        <source>color: #808080;</source>
        <translation>color: #808080;</translation>
    </message>
    <message>
        <source>经营者类型：</source>
        <translation>Operator type:</translation>
    </message>
    <message>
        <source>个体工商户</source>
        <translation>Individual household</translation>
    </message>
    <message>
        <source>个人独资企业、合伙企业等</source>
        <translation>Sole proprietorship, partnership etc.</translation>
    </message>
    <message>
        <source>在经营所得中减除费用60000元及专项扣除等</source>
        <translation>Take the 60000 yuan basic and other deductions here</translation>
    </message>
    <message>
        <source>注：没有综合所得的，应在经营所得中减除；同时取得综合所得的，可在综合所得或经营所得中减除，但不得重复减除。</source>
        <translation>Note: a person without comprehensive income takes these deductions from business income; a person who also has comprehensive income may take them from either, but not from both.</translation>
    </message>
    <message>
        <source>专项扣除、专项附加扣除及其他扣除：</source>
        <translation>Deductions (special etc.):</translation>
    </message>
    <message>
        <source>0.00</source>
        <translation>0.00</translation>
    </message>
    <message>
        <source>其他政策减免税额：</source>
        <translation>Other tax relief:</translation>
    </message>
    <message>
        <source>注：个体工商户年应纳税所得额不超过200万元的部分减半征收，执行至2027年12月31日。</source>
        <translation>Note: for individual industrial and commercial households, tax on the part of the year's taxable income up to 2000000 yuan is halved, until 2027-12-31.</translation>
    </message>
    <message>
        <source>开始计算</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>详细计算结果：</source>
        <translation>Detailed results:</translation>
    </message>
    <message>
        <source>----------------------------------------------------------------------------------------------------------------------------------------</source>
        <translation>----------------------------------------------------------------------------------------------------------------------------------------</translation>
    </message>
    <message>
        <source>减除费用：</source>
        <translation>Deduction:</translation>
    </message>
    <message>
        <source>专项扣除等：</source>
        <translation>Deductions etc.:</translation>
    </message>
    <message>
        <source>应纳税所得额：</source>
        <translation>Taxable income:</translation>
    </message>
    <message>
        <source>适用税率：</source>
        <translation>Tax rate:</translation>
    </message>
    <message>
        <source>0%</source>
        <translation>0%</translation>
    </message>
    <message>
        <source>速算扣除数：</source>
        <translation>Quick deduction:</translation>
    </message>
    <message>
        <source>应纳税额(减免前)：</source>
        <translation>Tax before relief:</translation>
    </message>
    <message>
        <source>减半征收减免税额：</source>
        <translation>Relief from halved tax:</translation>
    </message>
    <message>
        <source>应纳税额：</source>
        <translation>Tax payable:</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>税后所得：</source>
        <translation>After-tax income:</translation>
    </message>
    <message>
        <source>使用中有问题，欢迎反馈</source>
        <translation>Feedback welcome</translation>
    </message>
    <message>
        <source>color: #0000ff; text-decoration: underline;</source>
        <translation>color: #0000ff; text-decoration: underline;</translation>
    </message>
</context>
<context>
    <name>TFrmChance</name>
    <message>
        <source>偶然所得(如：中奖、中彩)</source>
        <translation>Incidental income (e.g. prizes, lottery winnings)</translation>
    </message>
    <message>
        <source>   偶然所得(如：中奖、中彩)</source>
        <translation>   Incidental income (e.g. prizes, lottery winnings)</translation>
    </message>
    <message>
        <source>background-color: #d4d0c8; padding-left: 2px;</source>
        <translation>background-color: #d4d0c8; padding-left: 2px;</translation>
    </message>
    <message>
        <source>#Panel5 { background-color: white; }</source>
        <translation>#Panel5 { background-color: white; }</translation>
    </message>
    <message>
        <source>收入金额：  </source>
        <translation>Income:  </translation>
    </message>
    <message>
        <source>color: #e00000;</source>
        <translation>color: #e00000;</translation>
    </message>
    <message>
        <source>开始计算</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>详细计算结果：</source>
        <translation>Detailed results:</translation>
    </message>
    <message>
        <source>------------------------------------------------------------------------------------------------------------------------------------------------</source>
        <translation>------------------------------------------------------------------------------------------------------------------------------------------------</translation>
    </message>
    <message>
        <source>color: #808080;</source>
        <translation>color: #808080;</translation>
    </message>
    <message>
        <source>收入金额：</source>
        <translation>Income:</translation>
    </message>
    <message>
        <source>0.00</source>
        <translation>0.00</translation>
    </message>
    <message>
        <source>应纳税所得额：</source>
        <translation>Taxable income:</translation>
    </message>
    <message>
        <source>适用税率：</source>
        <translation>Tax rate:</translation>
    </message>
    <message>
        <source>0%</source>
        <translation>0%</translation>
    </message>
    <message>
        <source>应纳税额：</source>
        <translation>Tax payable:</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>税后收入：</source>
        <translation>After-tax income:</translation>
    </message>
    <message>
        <source>使用中有问题，欢迎反馈</source>
        <translation>Feedback welcome</translation>
    </message>
    <message>
        <source>color: #0000ff; text-decoration: underline;</source>
        <translation>color: #0000ff; text-decoration: underline;</translation>
    </message>
</context>
<context>
    <name>TFrmCompany</name>
    <message>
        <source>对企事业单位的承包经营、承租经营所得</source>
        <translation>Income from contracted or leased operation of enterprises and institutions</translation>
    </message>
    <message>
        <source>   对企事业单位的承包经营、承租经营所得</source>
        <translation>   Income from contracted or leased operation of enterprises and institutions</translation>
    </message>
    <message>
        <source>background-color: #d4d0c8; padding-left: 2px;</source>
        <translation>background-color: #d4d0c8; padding-left: 2px;</translation>
    </message>
    <message>
        <source>#Panel5 { background-color: white; }</source>
        <translation>#Panel5 { background-color: white; }</translation>
    </message>
    <message>
        <source>收入总额： </source>
        <translation>Total income: </translation>
    </message>
    <message>
        <source>color: #e00000;</source>
        <translation>color: #e00000;</translation>
    </message>
    <message>
        <source>经营时间：</source>
        <translation>Period:</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>6</source>
        <translation>6</translation>
    </message>
    <message>
        <source>7</source>
        <translation>7</translation>
    </message>
    <message>
        <source>8</source>
        <translation>8</translation>
    </message>
    <message>
        <source>9</source>
        <translation>9</translation>
    </message>
    <message>
        <source>10</source>
        <translation>10</translation>
    </message>
    <message>
        <source>11</source>
        <translation>11</translation>
    </message>
    <message>
        <source>12</source>
        <translation>12</translation>
    </message>
    <message>
        <source>个月</source>
        <translation>months</translation>
    </message>
    <message>
        <source>注：一个纳税年度用12个月来表示，每月减除必要费用为3500元。</source>
        <translation>Note: a full tax year is 12 months; necessary expenses of 3500 yuan are deducted a month.</translation>
    </message>
    <message>
        <source>color: #808080;</source>
        <translation>color: #808080;</translation>
    </message>
    <message>
        <source>开始计算</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>详细计算结果：</source>
        <translation>Detailed results:</translation>
    </message>
    <message>
        <source>----------------------------------------------------------------------------------------------------------------------------------------</source>
        <translation>----------------------------------------------------------------------------------------------------------------------------------------</translation>
    </message>
    <message>
        <source>收入金额：</source>
        <translation>Income:</translation>
    </message>
    <message>
        <source>0.00</source>
        <translation>0.00</translation>
    </message>
    <message>
        <source>0个月</source>
        <translation>0 months</translation>
    </message>
    <message>
        <source>应纳税所得额：</source>
        <translation>Taxable income:</translation>
    </message>
    <message>
        <source>适用税率：</source>
        <translation>Tax rate:</translation>
    </message>
    <message>
        <source>0%</source>
        <translation>0%</translation>
    </message>
    <message>
        <source>速算扣除数：</source>
        <translation>Quick deduction:</translation>
    </message>
    <message>
        <source>应纳税额：</source>
        <translation>Tax payable:</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>税后收入：</source>
        <translation>After-tax income:</translation>
    </message>
    <message>
        <source>使用中有问题，欢迎反馈</source>
        <translation>Feedback welcome</translation>
    </message>
    <message>
        <source>color: #0000ff; text-decoration: underline;</source>
        <translation>color: #0000ff; text-decoration: underline;</translation>
    </message>
</context>
<context>
    <name>TFrmDividend2019</name>
    <message>
        <source>股息、红利所得(2019起)</source>
        <translation>Dividends and bonuses (from 2019)</translation>
    </message>
    <message>
        <source>   股息、红利所得(2019起)</source>
        <translation>   Dividends and bonuses (from 2019)</translation>
    </message>
    <message>
        <source>background-color: #d4d0c8; padding-left: 2px;</source>
        <translation>background-color: #d4d0c8; padding-left: 2px;</translation>
    </message>
    <message>
        <source>纳税年度：</source>
        <translation>Tax year:</translation>
    </message>
    <message>
        <source>#Panel5 { background-color: white; }</source>
        <translation>#Panel5 { background-color: white; }</translation>
    </message>
    <message>
        <source>股息红利金额：</source>
        <translation>Dividends and bonuses:</translation>
    </message>
    <message>
        <source>color: #e00000;</source>
        <translation>color: #e00000;</translation>
    </message>
    <message>
        <source>持股期限：</source>
        <translation>Holding period:</translation>
    </message>
    <message>
        <source>持股1个月以内(含1个月)</source>
        <translation>Up to 1 month (incl.)</translation>
    </message>
    <message>
        <source>持股1个月以上至1年(含1年)</source>
        <translation>Over 1 month to 1 year (incl.)</translation>
    </message>
    <message>
        <source>持股1年以上</source>
        <translation>Over 1 year</translation>
    </message>
    <message>
        <source>非上市公司股息红利</source>
        <translation>Unlisted company</translation>
    </message>
    <message>
        <source>注：个人从上市公司和全国中小企业股份转让系统挂牌公司取得的股息红利，持股期限在1个月以内(含)的全额计税，1个月以上至1年(含)的减按50%计税，超过1年的暂免征税；非上市公司的股息红利全额计税。税率20%。</source>
        <translation>Note: dividends and bonuses an individual receives from listed companies and companies quoted on the NEEQ are taxed in full when held up to 1 month (inclusive), on 50% when held over 1 month up to 1 year (inclusive), and are exempt for now when held over 1 year; dividends and bonuses of unlisted companies are taxed in full. Tax rate 20%.</translation>
    </message>
    <message>
        <source>color: #808080;</source>
        <translation>color: #808080;</translation>
    </message>
    <message>
        <source>开始计算</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>计算结果：</source>
        <translation>Results:</translation>
    </message>
    <message>
        <source>----------------------------------------------------------------------------------------------------------------------------------------</source>
        <translation>----------------------------------------------------------------------------------------------------------------------------------------</translation>
    </message>
    <message>
        <source>应纳税所得额：</source>
        <translation>Taxable income:</translation>
    </message>
    <message>
        <source>0.00</source>
        <translation>0.00</translation>
    </message>
    <message>
        <source>适用税率：</source>
        <translation>Tax rate:</translation>
    </message>
    <message>
        <source>0%</source>
        <translation>0%</translation>
    </message>
    <message>
        <source>应纳税额：</source>
        <translation>Tax payable:</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>税后收入：</source>
        <translation>After-tax income:</translation>
    </message>
    <message>
        <source>使用中有问题，欢迎反馈</source>
        <translation>Feedback welcome</translation>
    </message>
    <message>
        <source>color: #0000ff; text-decoration: underline;</source>
        <translation>color: #0000ff; text-decoration: underline;</translation>
    </message>
</context>
<context>
    <name>TFrmEarlyRetirement2019</name>
    <message>
        <source>提前退休一次性补贴</source>
        <translation>One-off subsidy for early retirement</translation>
    </message>
    <message>
        <source>   提前退休一次性补贴</source>
        <translation>   One-off subsidy for early retirement</translation>
    </message>
    <message>
        <source>background-color: #d4d0c8; padding-left: 2px;</source>
        <translation>background-color: #d4d0c8; padding-left: 2px;</translation>
    </message>
    <message>
        <source>纳税年度：</source>
        <translation>Tax year:</translation>
    </message>
    <message>
        <source>#Panel5 { background-color: white; }</source>
        <translation>#Panel5 { background-color: white; }</translation>
    </message>
    <message>
        <source>一次性补贴收入：</source>
        <translation>One-off subsidy:</translation>
    </message>
    <message>
        <source>color: #e00000;</source>
        <translation>color: #e00000;</translation>
    </message>
    <message>
        <source>至法定退休年龄的年度数：</source>
        <translation>Years to retirement age:</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>6</source>
        <translation>6</translation>
    </message>
    <message>
        <source>7</source>
        <translation>7</translation>
    </message>
    <message>
        <source>8</source>
        <translation>8</translation>
    </message>
    <message>
        <source>9</source>
        <translation>9</translation>
    </message>
    <message>
        <source>10</source>
        <translation>10</translation>
    </message>
    <message>
        <source>11</source>
        <translation>11</translation>
    </message>
    <message>
        <source>12</source>
        <translation>12</translation>
    </message>
    <message>
        <source>13</source>
        <translation>13</translation>
    </message>
    <message>
        <source>14</source>
        <translation>14</translation>
    </message>
    <message>
        <source>15</source>
        <translation>15</translation>
    </message>
    <message>
        <source>16</source>
        <translation>16</translation>
    </message>
    <message>
        <source>17</source>
        <translation>17</translation>
    </message>
    <message>
        <source>18</source>
        <translation>18</translation>
    </message>
    <message>
        <source>19</source>
        <translation>19</translation>
    </message>
    <message>
        <source>20</source>
        <translation>20</translation>
    </message>
    <message>
        <source>21</source>
        <translation>21</translation>
    </message>
    <message>
        <source>22</source>
        <translation>22</translation>
    </message>
    <message>
        <source>23</source>
        <translation>23</translation>
    </message>
    <message>
        <source>24</source>
        <translation>24</translation>
    </message>
    <message>
        <source>25</source>
        <translation>25</translation>
    </message>
    <message>
        <source>26</source>
        <translation>26</translation>
    </message>
    <message>
        <source>27</source>
        <translation>27</translation>
    </message>
    <message>
        <source>28</source>
        <translation>28</translation>
    </message>
    <message>
        <source>29</source>
        <translation>29</translation>
    </message>
    <message>
        <source>30</source>
        <translation>30</translation>
    </message>
    <message>
        <source>31</source>
        <translation>31</translation>
    </message>
    <message>
        <source>32</source>
        <translation>32</translation>
    </message>
    <message>
        <source>33</source>
        <translation>33</translation>
    </message>
    <message>
        <source>34</source>
        <translation>34</translation>
    </message>
    <message>
        <source>35</source>
        <translation>35</translation>
    </message>
    <message>
        <source>36</source>
        <translation>36</translation>
    </message>
    <message>
        <source>37</source>
        <translation>37</translation>
    </message>
    <message>
        <source>38</source>
        <translation>38</translation>
    </message>
    <message>
        <source>39</source>
        <translation>39</translation>
    </message>
    <message>
        <source>40</source>
        <translation>40</translation>
    </message>
    <message>
        <source>41</source>
        <translation>41</translation>
    </message>
    <message>
        <source>42</source>
        <translation>42</translation>
    </message>
    <message>
        <source>43</source>
        <translation>43</translation>
    </message>
    <message>
        <source>44</source>
        <translation>44</translation>
    </message>
    <message>
        <source>45</source>
        <translation>45</translation>
    </message>
    <message>
        <source>46</source>
        <translation>46</translation>
    </message>
    <message>
        <source>47</source>
        <translation>47</translation>
    </message>
    <message>
        <source>48</source>
        <translation>48</translation>
    </message>
    <message>
        <source>49</source>
        <translation>49</translation>
    </message>
    <message>
        <source>50</source>
        <translation>50</translation>
    </message>
    <message>
        <source>年（按实际年度数）</source>
        <translation>years (actual number)</translation>
    </message>
    <message>
        <source>注：一次性补贴收入按办理提前退休手续至法定退休年龄之间的实际年度数平均分摊，每年平均额减除费用60000元后，单独按综合所得税率表计算一年的税额，再乘以实际年度数。</source>
        <translation>Note: the one-off subsidy is spread evenly over the actual years from early retirement to the statutory retirement age; the tax for one year is worked out on the yearly average less the basic deduction of 60000 yuan, separately with the comprehensive income rate table, and multiplied by the number of years.</translation>
    </message>
    <message>
        <source>color: #808080;</source>
        <translation>color: #808080;</translation>
    </message>
    <message>
        <source>开始计算</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>计算结果：</source>
        <translation>Results:</translation>
    </message>
    <message>
        <source>----------------------------------------------------------------------------------------------------------------------------------------</source>
        <translation>----------------------------------------------------------------------------------------------------------------------------------------</translation>
    </message>
    <message>
        <source>每年平均额：</source>
        <translation>Average a year:</translation>
    </message>
    <message>
        <source>0.00</source>
        <translation>0.00</translation>
    </message>
    <message>
        <source>每年应纳税所得额：</source>
        <translation>Taxable income a year:</translation>
    </message>
    <message>
        <source>适用税率：</source>
        <translation>Tax rate:</translation>
    </message>
    <message>
        <source>0%</source>
        <translation>0%</translation>
    </message>
    <message>
        <source>速算扣除数：</source>
        <translation>Quick deduction:</translation>
    </message>
    <message>
        <source>应纳税额：</source>
        <translation>Tax payable:</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>税后收入：</source>
        <translation>After-tax income:</translation>
    </message>
    <message>
        <source>使用中有问题，欢迎反馈</source>
        <translation>Feedback welcome</translation>
    </message>
    <message>
        <source>color: #0000ff; text-decoration: underline;</source>
        <translation>color: #0000ff; text-decoration: underline;</translation>
    </message>
</context>
<context>
    <name>TFrmEquity2019</name>
    <message>
        <source>上市公司股权激励</source>
        <translation>Equity incentives of listed companies</translation>
    </message>
    <message>
        <source>   上市公司股权激励</source>
        <translation>   Equity incentives of listed companies</translation>
    </message>
    <message>
        <source>background-color: #d4d0c8; padding-left: 2px;</source>
        <translation>background-color: #d4d0c8; padding-left: 2px;</translation>
    </message>
    <message>
        <source>纳税年度：</source>
        <translation>Tax year:</translation>
    </message>
    <message>
        <source>#Panel5 { background-color: white; }</source>
        <translation>#Panel5 { background-color: white; }</translation>
    </message>
    <message>
        <source>本次股权激励所得：</source>
        <translation>Incentive income this time:</translation>
    </message>
    <message>
        <source>color: #e00000;</source>
        <translation>color: #e00000;</translation>
    </message>
    <message>
        <source>本年此前股权激励所得：</source>
        <translation>Earlier income this year:</translation>
    </message>
    <message>
        <source>0.00</source>
        <translation>0.00</translation>
    </message>
    <message>
        <source>此前已缴税额：</source>
        <translation>Tax paid earlier:</translation>
    </message>
    <message>
        <source>注：上市公司股权激励不并入当年综合所得，全额单独按综合所得税率表计税；一年内取得两次以上的，合并计算后减去此前已缴税额。此政策执行至2027年12月31日。</source>
        <translation>Note: equity incentives of listed companies are not combined with the year's comprehensive income but taxed in full, separately, with the comprehensive income rate table; incentives received two or more times in a year are added together and the tax paid earlier is subtracted. This policy applies until 2027-12-31.</translation>
    </message>
    <message>
        <source>color: #808080;</source>
        <translation>color: #808080;</translation>
    </message>
    <message>
        <source>开始计算</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>由激励方式计算本次所得：</source>
        <translation>Income from the incentive:</translation>
    </message>
    <message>
        <source>----------------------------------------------------------------------------------------------------------------------------------------</source>
        <translation>----------------------------------------------------------------------------------------------------------------------------------------</translation>
    </message>
    <message>
        <source>激励方式：</source>
        <translation>Incentive type:</translation>
    </message>
    <message>
        <source>股票期权</source>
        <translation>Stock options</translation>
    </message>
    <message>
        <source>股票增值权</source>
        <translation>SARs</translation>
    </message>
    <message>
        <source>限制性股票</source>
        <translation>Restricted stock</translation>
    </message>
    <message>
        <source>股权奖励</source>
        <translation>Equity awards</translation>
    </message>
    <message>
        <source>计算所得并计税</source>
        <translation>Income and tax</translation>
    </message>
    <message>
        <source>行权日股票市价：</source>
        <translation>Market price on exercise:</translation>
    </message>
    <message>
        <source>股票登记日收盘价：</source>
        <translation>Closing price on registration:</translation>
    </message>
    <message>
        <source>每股施权价：</source>
        <translation>Exercise price per share:</translation>
    </message>
    <message>
        <source>解禁日收盘价：</source>
        <translation>Closing price on release:</translation>
    </message>
    <message>
        <source>行权股票数量：</source>
        <translation>Shares exercised:</translation>
    </message>
    <message>
        <source>本批次解禁股票份数：</source>
        <translation>Shares released in this batch:</translation>
    </message>
    <message>
        <source>实际支付资金总额：</source>
        <translation>Total amount actually paid:</translation>
    </message>
    <message>
        <source>获授限制性股票总份数：</source>
        <translation>Restricted shares granted:</translation>
    </message>
    <message>
        <source>行权日股票价格：</source>
        <translation>Share price on exercise:</translation>
    </message>
    <message>
        <source>取得股票时市价：</source>
        <translation>Market price when received:</translation>
    </message>
    <message>
        <source>授权日股票价格：</source>
        <translation>Price on grant date:</translation>
    </message>
    <message>
        <source>奖励股票数量：</source>
        <translation>Shares awarded:</translation>
    </message>
    <message>
        <source>所得 = (行权日股票市价 − 每股施权价) × 行权股票数量</source>
        <translation>Income = (market price on exercise − exercise price per share) × shares exercised</translation>
    </message>
    <message>
        <source>所得 = (行权日股票价格 − 授权日股票价格) × 行权股票数量</source>
        <translation>Income = (share price on exercise − share price on grant) × shares exercised</translation>
    </message>
    <message>
        <source>所得 = (股票登记日收盘价 + 解禁日收盘价) ÷ 2 × 本批次解禁股票份数 − 实际支付资金总额 × 本批次解禁股票份数 ÷ 获授限制性股票总份数</source>
        <translation>Income = (closing price on registration + closing price on release) ÷ 2 × shares released in this batch − total amount paid × shares released in this batch ÷ total restricted shares granted</translation>
    </message>
    <message>
        <source>所得 = 取得股票时市价 × 奖励股票数量</source>
        <translation>Income = market price when received × shares awarded</translation>
    </message>
    <message>
        <source>计算结果：</source>
        <translation>Results:</translation>
    </message>
    <message>
        <source>本年合计所得：</source>
        <translation>Income this year:</translation>
    </message>
    <message>
        <source>适用税率：</source>
        <translation>Tax rate:</translation>
    </message>
    <message>
        <source>0%</source>
        <translation>0%</translation>
    </message>
    <message>
        <source>速算扣除数：</source>
        <translation>Quick deduction:</translation>
    </message>
    <message>
        <source>合计应纳税额：</source>
        <translation>Combined tax payable:</translation>
    </message>
    <message>
        <source>本次应纳税额：</source>
        <translation>Tax payable this time:</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>本次税后所得：</source>
        <translation>After tax this time:</translation>
    </message>
    <message>
        <source>使用中有问题，欢迎反馈</source>
        <translation>Feedback welcome</translation>
    </message>
    <message>
        <source>color: #0000ff; text-decoration: underline;</source>
        <translation>color: #0000ff; text-decoration: underline;</translation>
    </message>
</context>
<context>
    <name>TFrmFiveGolds</name>
    <message>
        <source>五险一金计算器</source>
        <translation>Social insurance and housing fund calculator</translation>
    </message>
    <message>
        <source>   五险一金计算器</source>
        <translation>   Social insurance and housing fund calculator</translation>
    </message>
    <message>
        <source>background-color: #d4d0c8; padding-left: 2px;</source>
        <translation>background-color: #d4d0c8; padding-left: 2px;</translation>
    </message>
    <message>
        <source>#Panel5 { background-color: white; }</source>
        <translation>#Panel5 { background-color: white; }</translation>
    </message>
    <message>
        <source>收入金额：  </source>
        <translation>Income:  </translation>
    </message>
    <message>
        <source>color: #e00000;</source>
        <translation>color: #e00000;</translation>
    </message>
    <message>
        <source>开始计算</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>参数设置</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>个人部分</source>
        <translation>Employee</translation>
    </message>
    <message>
        <source>养老：</source>
        <translation>Pension:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>background-color: #c0c0c0;</source>
        <translation>background-color: #c0c0c0;</translation>
    </message>
    <message>
        <source>%  =  0.00</source>
        <translation>%  =  0.00</translation>
    </message>
    <message>
        <source>医疗：</source>
        <translation>Medical:</translation>
    </message>
    <message>
        <source>失业：</source>
        <translation>Unempl.:</translation>
    </message>
    <message>
        <source>公积金：</source>
        <translation>Housing:</translation>
    </message>
    <message>
        <source>单位部分</source>
        <translation>Employer</translation>
    </message>
    <message>
        <source>工伤：</source>
        <translation>Injury:</translation>
    </message>
    <message>
        <source>生育：</source>
        <translation>Maternity:</translation>
    </message>
    <message>
        <source>社保缴费基数：</source>
        <translation>Insurance base:</translation>
    </message>
    <message>
        <source>下限：</source>
        <translation>Min:</translation>
    </message>
    <message>
        <source>上限：</source>
        <translation>Max:</translation>
    </message>
    <message>
        <source>公积金缴费基数：</source>
        <translation>Housing fund base:</translation>
    </message>
    <message>
        <source>个人缴费合计：</source>
        <translation>Employee total:</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>单位缴费合计：</source>
        <translation>Employer total:</translation>
    </message>
    <message>
        <source>使用中有问题，欢迎反馈</source>
        <translation>Feedback welcome</translation>
    </message>
    <message>
        <source>color: #0000ff; text-decoration: underline;</source>
        <translation>color: #0000ff; text-decoration: underline;</translation>
    </message>
</context>
<context>
    <name>TFrmGoldsSetup</name>
    <message>
        <source>社保与公积金参数调整</source>
        <translation>Social insurance and housing fund settings</translation>
    </message>
    <message>
        <source>#TFrmGoldsSetup { background-color: white; }</source>
        <translation>#TFrmGoldsSetup { background-color: white; }</translation>
    </message>
    <message>
        <source>社保缴费</source>
        <translation>Social insurance</translation>
    </message>
    <message>
        <source>下限：</source>
        <translation>Min:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>上限：</source>
        <translation>Max:</translation>
    </message>
    <message>
        <source>注：上限一般为当地社会平均工资的300%，下限为当地的最低工资。</source>
        <translation>Note: the upper limit is usually 300% of the local average wage, the lower limit the local minimum wage.</translation>
    </message>
    <message>
        <source>color: #404040;</source>
        <translation>color: #404040;</translation>
    </message>
    <message>
        <source>公积金缴费</source>
        <translation>Housing fund</translation>
    </message>
    <message>
        <source>注：上限一般为当地社会平均工资的300%，下限为60%。</source>
        <translation>Note: the upper limit is usually 300% of the local average wage, the lower limit 60%.</translation>
    </message>
    <message>
        <source>个人部分</source>
        <translation>Employee</translation>
    </message>
    <message>
        <source>单位部分</source>
        <translation>Employer</translation>
    </message>
    <message>
        <source>养老金：</source>
        <translation>Pension:</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>医疗金：</source>
        <translation>Medical:</translation>
    </message>
    <message>
        <source>失业金：</source>
        <translation>Unempl.:</translation>
    </message>
    <message>
        <source>公积金：</source>
        <translation>Housing:</translation>
    </message>
    <message>
        <source>工伤金：</source>
        <translation>Injury:</translation>
    </message>
    <message>
        <source>生育金：</source>
        <translation>Maternity:</translation>
    </message>
    <message>
        <source>提示：参数设置如有问题请联系QQ：</source>
        <translation>Note: for questions about the settings, contact QQ: </translation>
    </message>
    <message>
        <source>color: #0000ff;</source>
        <translation>color: #0000ff;</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>TFrmIncidental2019</name>
    <message>
        <source>偶然所得(2019起)</source>
        <translation>Incidental income (from 2019)</translation>
    </message>
    <message>
        <source>   偶然所得(2019起)</source>
        <translation>   Incidental income (from 2019)</translation>
    </message>
    <message>
        <source>background-color: #d4d0c8; padding-left: 2px;</source>
        <translation>background-color: #d4d0c8; padding-left: 2px;</translation>
    </message>
    <message>
        <source>纳税年度：</source>
        <translation>Tax year:</translation>
    </message>
    <message>
        <source>#Panel5 { background-color: white; }</source>
        <translation>#Panel5 { background-color: white; }</translation>
    </message>
    <message>
        <source>偶然所得：</source>
        <translation>Incidental income:</translation>
    </message>
    <message>
        <source>color: #e00000;</source>
        <translation>color: #e00000;</translation>
    </message>
    <message>
        <source>福利彩票、体育彩票中奖</source>
        <translation>Welfare or sports lottery win</translation>
    </message>
    <message>
        <source>注：偶然所得（得奖、中奖、中彩等）以每次收入额为应纳税所得额，税率20%；福利彩票、体育彩票一次中奖收入不超过10000元的暂免征税，超过的全额计税。</source>
        <translation>Note: incidental income (awards, prizes, lottery winnings etc.) is taxed on the amount received each time at 20%; a single welfare or sports lottery win up to 10000 yuan is exempt for now, a larger win is taxed in full.</translation>
    </message>
    <message>
        <source>color: #808080;</source>
        <translation>color: #808080;</translation>
    </message>
    <message>
        <source>开始计算</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>计算结果：</source>
        <translation>Results:</translation>
    </message>
    <message>
        <source>----------------------------------------------------------------------------------------------------------------------------------------</source>
        <translation>----------------------------------------------------------------------------------------------------------------------------------------</translation>
    </message>
    <message>
        <source>应纳税所得额：</source>
        <translation>Taxable income:</translation>
    </message>
    <message>
        <source>0.00</source>
        <translation>0.00</translation>
    </message>
    <message>
        <source>适用税率：</source>
        <translation>Tax rate:</translation>
    </message>
    <message>
        <source>0%</source>
        <translation>0%</translation>
    </message>
    <message>
        <source>应纳税额：</source>
        <translation>Tax payable:</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>税后收入：</source>
        <translation>After-tax income:</translation>
    </message>
    <message>
        <source>使用中有问题，欢迎反馈</source>
        <translation>Feedback welcome</translation>
    </message>
    <message>
        <source>color: #0000ff; text-decoration: underline;</source>
        <translation>color: #0000ff; text-decoration: underline;</translation>
    </message>
</context>
<context>
    <name>TFrmInterest</name>
    <message>
        <source>利息、股息、红利所得</source>
        <translation>Income from interest, dividends and bonuses</translation>
    </message>
    <message>
        <source>   利息、股息、红利所得</source>
        <translation>   Income from interest, dividends and bonuses</translation>
    </message>
    <message>
        <source>background-color: #d4d0c8; padding-left: 2px;</source>
        <translation>background-color: #d4d0c8; padding-left: 2px;</translation>
    </message>
    <message>
        <source>#Panel5 { background-color: white; }</source>
        <translation>#Panel5 { background-color: white; }</translation>
    </message>
    <message>
        <source>收入金额：  </source>
        <translation>Income:  </translation>
    </message>
    <message>
        <source>color: #e00000;</source>
        <translation>color: #e00000;</translation>
    </message>
    <message>
        <source>开始计算</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>详细计算结果：</source>
        <translation>Detailed results:</translation>
    </message>
    <message>
        <source>------------------------------------------------------------------------------------------------------------------------------------------------</source>
        <translation>------------------------------------------------------------------------------------------------------------------------------------------------</translation>
    </message>
    <message>
        <source>color: #808080;</source>
        <translation>color: #808080;</translation>
    </message>
    <message>
        <source>收入金额：</source>
        <translation>Income:</translation>
    </message>
    <message>
        <source>0.00</source>
        <translation>0.00</translation>
    </message>
    <message>
        <source>应纳税所得额：</source>
        <translation>Taxable income:</translation>
    </message>
    <message>
        <source>适用税率：</source>
        <translation>Tax rate:</translation>
    </message>
    <message>
        <source>0%</source>
        <translation>0%</translation>
    </message>
    <message>
        <source>应纳税额：</source>
        <translation>Tax payable:</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>税后收入：</source>
        <translation>After-tax income:</translation>
    </message>
    <message>
        <source>使用中有问题，欢迎反馈</source>
        <translation>Feedback welcome</translation>
    </message>
    <message>
        <source>color: #0000ff; text-decoration: underline;</source>
        <translation>color: #0000ff; text-decoration: underline;</translation>
    </message>
</context>
<context>
    <name>TFrmLaoWu</name>
    <message>
        <source>劳务报酬所得</source>
        <translation>Services</translation>
    </message>
    <message>
        <source>   劳务报酬所得</source>
        <translation>   Income from remuneration for personal services</translation>
    </message>
    <message>
        <source>background-color: #d4d0c8; padding-left: 2px;</source>
        <translation>background-color: #d4d0c8; padding-left: 2px;</translation>
    </message>
    <message>
        <source>#Panel5 { background-color: white; }</source>
        <translation>#Panel5 { background-color: white; }</translation>
    </message>
    <message>
        <source>收入金额：</source>
        <translation>Income:</translation>
    </message>
    <message>
        <source>color: #e00000;</source>
        <translation>color: #e00000;</translation>
    </message>
    <message>
        <source>开始计算</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>详细计算结果：</source>
        <translation>Detailed results:</translation>
    </message>
    <message>
        <source>----------------------------------------------------------------------------------------------------------------------------------------</source>
        <translation>----------------------------------------------------------------------------------------------------------------------------------------</translation>
    </message>
    <message>
        <source>color: #808080;</source>
        <translation>color: #808080;</translation>
    </message>
    <message>
        <source>0.00</source>
        <translation>0.00</translation>
    </message>
    <message>
        <source>费用减除：</source>
        <translation>Expenses:</translation>
    </message>
    <message>
        <source>应纳税所得额：</source>
        <translation>Taxable income:</translation>
    </message>
    <message>
        <source>适用税率：</source>
        <translation>Tax rate:</translation>
    </message>
    <message>
        <source>0%</source>
        <translation>0%</translation>
    </message>
    <message>
        <source>速算扣除数：</source>
        <translation>Quick deduction:</translation>
    </message>
    <message>
        <source>应纳税额：</source>
        <translation>Tax payable:</translation>
    </message>
    <message>
        <source>税后收入：</source>
        <translation>After-tax income:</translation>
    </message>
    <message>
        <source>反算</source>
        <translation>Reverse</translation>
    </message>
    <message>
        <source>使用中有问题，欢迎反馈</source>
        <translation>Feedback welcome</translation>
    </message>
    <message>
        <source>color: #0000ff; text-decoration: underline;</source>
        <translation>color: #0000ff; text-decoration: underline;</translation>
    </message>
</context>
<context>
    <name>TFrmLateFee</name>
    <message>
        <source>税收滞纳金计算器</source>
        <translation>Late payment surcharge calculator</translation>
    </message>
    <message>
        <source>   税收滞纳金计算器</source>
        <translation>   Late payment surcharge calculator</translation>
    </message>
    <message>
        <source>background-color: #d4d0c8; padding-left: 2px;</source>
        <translation>background-color: #d4d0c8; padding-left: 2px;</translation>
    </message>
    <message>
        <source>#Panel5 { background-color: white; }</source>
        <translation>#Panel5 { background-color: white; }</translation>
    </message>
    <message>
        <source>应缴税额：  </source>
        <translation>Tax due:  </translation>
    </message>
    <message>
        <source>color: #e00000;</source>
        <translation>color: #e00000;</translation>
    </message>
    <message>
        <source>注：自2001年5 月1日起，滞纳金加征率为0.05%，即万分之五。</source>
        <translation>Note: since 2001-05-01 the late payment surcharge has been 0.05% a day.</translation>
    </message>
    <message>
        <source>color: #404040;</source>
        <translation>color: #404040;</translation>
    </message>
    <message>
        <source>届满日期：  </source>
        <translation>Deadline:  </translation>
    </message>
    <message>
        <source>yyyy年MM月dd日</source>
        <translation>yyyy-MM-dd</translation>
    </message>
    <message>
        <source>实缴日期：  </source>
        <translation>Date paid:  </translation>
    </message>
    <message>
        <source>滞纳天数：  </source>
        <translation>Days late:  </translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>注：滞纳天数可由上面日期选择自动计算，也可以手动输入。</source>
        <translation>Note: the days late are worked out from the dates above, or can be typed in.</translation>
    </message>
    <message>
        <source>开始计算</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>详细计算结果：</source>
        <translation>Detailed results:</translation>
    </message>
    <message>
        <source>------------------------------------------------------------------------------------------------------------------------------------------------</source>
        <translation>------------------------------------------------------------------------------------------------------------------------------------------------</translation>
    </message>
    <message>
        <source>color: #808080;</source>
        <translation>color: #808080;</translation>
    </message>
    <message>
        <source>0.00</source>
        <translation>0.00</translation>
    </message>
    <message>
        <source>滞纳天数：</source>
        <translation>Days late:</translation>
    </message>
    <message>
        <source>0天</source>
        <translation>0 days</translation>
    </message>
    <message>
        <source>滞纳金率：</source>
        <translation>Surcharge rate:</translation>
    </message>
    <message>
        <source>0%</source>
        <translation>0%</translation>
    </message>
    <message>
        <source>滞纳金额：</source>
        <translation>Surcharge:</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>金额合计：</source>
        <translation>Total:</translation>
    </message>
    <message>
        <source>使用中有问题，欢迎反馈</source>
        <translation>Feedback welcome</translation>
    </message>
    <message>
        <source>color: #0000ff; text-decoration: underline;</source>
        <translation>color: #0000ff; text-decoration: underline;</translation>
    </message>
</context>
<context>
    <name>TFrmLicense</name>
    <message>
        <source>特许权使用费所得</source>
        <translation>Royalties</translation>
    </message>
    <message>
        <source>   特许权使用费所得 </source>
        <translation>   Income from royalties </translation>
    </message>
    <message>
        <source>background-color: #d4d0c8; padding-left: 2px;</source>
        <translation>background-color: #d4d0c8; padding-left: 2px;</translation>
    </message>
    <message>
        <source>#Panel5 { background-color: white; }</source>
        <translation>#Panel5 { background-color: white; }</translation>
    </message>
    <message>
        <source>收入金额：  </source>
        <translation>Income:  </translation>
    </message>
    <message>
        <source>color: #e00000;</source>
        <translation>color: #e00000;</translation>
    </message>
    <message>
        <source>开始计算</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>详细计算结果：</source>
        <translation>Detailed results:</translation>
    </message>
    <message>
        <source>----------------------------------------------------------------------------------------------------------------------------------------</source>
        <translation>----------------------------------------------------------------------------------------------------------------------------------------</translation>
    </message>
    <message>
        <source>color: #808080;</source>
        <translation>color: #808080;</translation>
    </message>
    <message>
        <source>收入金额：</source>
        <translation>Income:</translation>
    </message>
    <message>
        <source>0.00</source>
        <translation>0.00</translation>
    </message>
    <message>
        <source>减除费用：</source>
        <translation>Deduction:</translation>
    </message>
    <message>
        <source>应纳税所得额：</source>
        <translation>Taxable income:</translation>
    </message>
    <message>
        <source>适用税率：</source>
        <translation>Tax rate:</translation>
    </message>
    <message>
        <source>0%</source>
        <translation>0%</translation>
    </message>
    <message>
        <source>应纳税额：</source>
        <translation>Tax payable:</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>税后收入：</source>
        <translation>After-tax income:</translation>
    </message>
    <message>
        <source>使用中有问题，欢迎反馈</source>
        <translation>Feedback welcome</translation>
    </message>
    <message>
        <source>color: #0000ff; text-decoration: underline;</source>
        <translation>color: #0000ff; text-decoration: underline;</translation>
    </message>
</context>
<context>
    <name>TFrmMain</name>
    <message>
        <source>青算个人所得税计算器2012 - 最专业的个人所得税计算器|永久免费</source>
        <translation>QingSuan Income Tax Calculator 2012 - the most professional individual income tax calculator | free forever</translation>
    </message>
    <message>
        <source>#Panel2 { background-color: white; }</source>
        <translation>#Panel2 { background-color: white; }</translation>
    </message>
    <message>
        <source>简简单单 记我们的网站域名 @DOMAIN@</source>
        <translation>Simply remember our web address: @DOMAIN@</translation>
    </message>
    <message>
        <source>font-size: 16px;</source>
        <translation>font-size: 16px;</translation>
    </message>
    <message>
        <source>@DOMAIN@</source>
        <translation>@DOMAIN@</translation>
    </message>
    <message>
        <source>font-size: 16px; color: #e00000; font-weight: bold;</source>
        <translation>font-size: 16px; color: #e00000; font-weight: bold;</translation>
    </message>
    <message>
        <source>就青算</source>
        <translation>QingSuan</translation>
    </message>
    <message>
        <source>青算网</source>
        <translation>QingSuan</translation>
    </message>
    <message>
        <source>文件(&amp;F)</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>计算器(&amp;C)</source>
        <translation>&amp;Calculators</translation>
    </message>
    <message>
        <source>新税法(2019起)(&amp;N)</source>
        <translation>&amp;New law (from 2019)</translation>
    </message>
    <message>
        <source>工具(&amp;T)</source>
        <translation>&amp;Tools</translation>
    </message>
    <message>
        <source>帮助(&amp;H)</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>QToolButton { font-weight: bold; font-size: 13px; min-width: 63px; height: 24px; }</source>
        <translation>QToolButton { font-weight: bold; font-size: 13px; min-width: 63px; height: 24px; }</translation>
    </message>
    <message>
        <source>2011–2018年税法</source>
        <translation>Law of 2011–2018</translation>
    </message>
    <message>
        <source>工资薪金所得(累计预扣法)</source>
        <translation>Wages and salaries (cumulative withholding)</translation>
    </message>
    <message>
        <source>全年工资规划(&amp;P)</source>
        <translation>Year wage &amp;plan</translation>
    </message>
    <message>
        <source>全年一次性奖金</source>
        <translation>Annual one-off bonus</translation>
    </message>
    <message>
        <source>劳务报酬、稿酬、特许权使用费</source>
        <translation>Services, author's remuneration, royalties</translation>
    </message>
    <message>
        <source>综合所得年度汇算</source>
        <translation>Annual reconciliation of comprehensive income</translation>
    </message>
    <message>
        <source>经营所得</source>
        <translation>Business income</translation>
    </message>
    <message>
        <source>非居民个人工资薪金所得</source>
        <translation>Wages and salaries of non-resident individuals</translation>
    </message>
    <message>
        <source>解除劳动关系一次性补偿收入</source>
        <translation>One-off compensation for termination of employment</translation>
    </message>
    <message>
        <source>提前退休一次性补贴</source>
        <translation>One-off subsidy for early retirement</translation>
    </message>
    <message>
        <source>上市公司股权激励</source>
        <translation>Equity incentives of listed companies</translation>
    </message>
    <message>
        <source>企业年金、职业年金</source>
        <translation>Enterprise and occupational annuities</translation>
    </message>
    <message>
        <source>个人养老金</source>
        <translation>Private pension</translation>
    </message>
    <message>
        <source>财产租赁所得</source>
        <translation>Income from lease of property</translation>
    </message>
    <message>
        <source>股息、红利所得</source>
        <translation>Income from dividends and bonuses</translation>
    </message>
    <message>
        <source>偶然所得</source>
        <translation>Incidental income</translation>
    </message>
    <message>
        <source>财产转让所得</source>
        <translation>Income from transfer of property</translation>
    </message>
    <message>
        <source>退出(&amp;X)</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>工资薪金所得(月薪)</source>
        <translation>Wages and salaries (monthly)</translation>
    </message>
    <message>
        <source>工资薪金所得(月薪旧版)</source>
        <translation>Wages and salaries (monthly, old law)</translation>
    </message>
    <message>
        <source>工资薪金所得(年薪)</source>
        <translation>Wages and salaries (annual salary)</translation>
    </message>
    <message>
        <source>年终奖金所得</source>
        <translation>Year-end bonus</translation>
    </message>
    <message>
        <source>经济补偿金所得</source>
        <translation>Economic compensation</translation>
    </message>
    <message>
        <source>五险一金计算器</source>
        <translation>Social insurance and housing fund calculator</translation>
    </message>
    <message>
        <source>批量计算</source>
        <translation>Batch calculation</translation>
    </message>
    <message>
        <source>官方网站(&amp;G)</source>
        <translation>Official &amp;website</translation>
    </message>
    <message>
        <source>支持我们，设2345为主页(&amp;Z)</source>
        <translation>Support us: make 2345 your home page (&amp;Z)</translation>
    </message>
    <message>
        <source>劳务报酬所得</source>
        <translation>Services</translation>
    </message>
    <message>
        <source>稿酬所得</source>
        <translation>Author fees</translation>
    </message>
    <message>
        <source>特许权使用费所得</source>
        <translation>Royalties</translation>
    </message>
    <message>
        <source>个体工商户生产、经营所得</source>
        <translation>Production and business income of individual industrial and commercial households</translation>
    </message>
    <message>
        <source>对企事业单位的承包经营、承租经营所得</source>
        <translation>Income from contracted or leased operation of enterprises and institutions</translation>
    </message>
    <message>
        <source>利息、股息、红利所得</source>
        <translation>Income from interest, dividends and bonuses</translation>
    </message>
    <message>
        <source>偶然所得(如：中奖、中彩)</source>
        <translation>Incidental income (e.g. prizes, lottery winnings)</translation>
    </message>
    <message>
        <source>被确定征税的其他部分</source>
        <translation>Other income determined to be taxable</translation>
    </message>
    <message>
        <source>税收滞纳金计算器</source>
        <translation>Late payment surcharge calculator</translation>
    </message>
    <message>
        <source>人民币大小写(&amp;R)</source>
        <translation>&amp;RMB amount in Chinese capitals</translation>
    </message>
    <message>
        <source>关于 青算个人所得税计算器(&amp;A)</source>
        <translation>&amp;About QingSuan Income Tax Calculator</translation>
    </message>
    <message>
        <source>劳务报酬</source>
        <translation>Remuneration for personal services</translation>
    </message>
    <message>
        <source>货币大写</source>
        <translation>RMB capitals</translation>
    </message>
    <message>
        <source> 工资薪金</source>
        <translation> Wages and salaries</translation>
    </message>
    <message>
        <source>五险一金</source>
        <translation>Social insurance and housing fund</translation>
    </message>
    <message>
        <source>年终奖金</source>
        <translation>Year-end bonus</translation>
    </message>
    <message>
        <source> 计算器 </source>
        <translation> Calculator </translation>
    </message>
    <message>
        <source> 记事本 </source>
        <translation> Notepad </translation>
    </message>
    <message>
        <source>劳务报酬</source>
        <comment>toolbar</comment>
        <translation>Services</translation>
    </message>
    <message>
        <source>稿酬所得</source>
        <comment>toolbar</comment>
        <translation>Author fees</translation>
    </message>
    <message>
        <source>货币大写</source>
        <comment>toolbar</comment>
        <translation>Capitals</translation>
    </message>
    <message>
        <source> 工资薪金</source>
        <comment>toolbar</comment>
        <translation>Wages</translation>
    </message>
    <message>
        <source>五险一金</source>
        <comment>toolbar</comment>
        <translation>Contributions</translation>
    </message>
    <message>
        <source>年终奖金</source>
        <comment>toolbar</comment>
        <translation>Bonus</translation>
    </message>
    <message>
        <source>批量计算</source>
        <comment>toolbar</comment>
        <translation>Batch</translation>
    </message>
    <message>
        <source> 计算器 </source>
        <comment>toolbar</comment>
        <translation>Calculator</translation>
    </message>
    <message>
        <source> 记事本 </source>
        <comment>toolbar</comment>
        <translation>Notepad</translation>
    </message>
</context>
<context>
    <name>TFrmMakeUp</name>
    <message>
        <source>经济补偿金所得</source>
        <translation>Economic compensation</translation>
    </message>
    <message>
        <source>   经济补偿金所得</source>
        <translation>   Economic compensation</translation>
    </message>
    <message>
        <source>background-color: #d4d0c8; padding-left: 2px;</source>
        <translation>background-color: #d4d0c8; padding-left: 2px;</translation>
    </message>
    <message>
        <source>#Panel5 { background-color: white; }</source>
        <translation>#Panel5 { background-color: white; }</translation>
    </message>
    <message>
        <source>补偿金额：  </source>
        <translation>Compensation:  </translation>
    </message>
    <message>
        <source>color: #e00000;</source>
        <translation>color: #e00000;</translation>
    </message>
    <message>
        <source>平均工资：  </source>
        <translation>Average wage:  </translation>
    </message>
    <message>
        <source>注：当地上年职工平均年工资。</source>
        <translation>Note: the local average annual wage of employees in the previous year.</translation>
    </message>
    <message>
        <source>color: #808080;</source>
        <translation>color: #808080;</translation>
    </message>
    <message>
        <source>月缴四金：  </source>
        <translation>Contributions:  </translation>
    </message>
    <message>
        <source>工作年限：  </source>
        <translation>Years worked:  </translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>6</source>
        <translation>6</translation>
    </message>
    <message>
        <source>7</source>
        <translation>7</translation>
    </message>
    <message>
        <source>8</source>
        <translation>8</translation>
    </message>
    <message>
        <source>9</source>
        <translation>9</translation>
    </message>
    <message>
        <source>10</source>
        <translation>10</translation>
    </message>
    <message>
        <source>11</source>
        <translation>11</translation>
    </message>
    <message>
        <source>12</source>
        <translation>12</translation>
    </message>
    <message>
        <source>年</source>
        <translation>yrs</translation>
    </message>
    <message>
        <source>注：个人在本企业的工作年限数，超过12年的按12年计算。</source>
        <translation>Note: years of service with this employer; more than 12 count as 12.</translation>
    </message>
    <message>
        <source>开始计算</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>详细计算结果：</source>
        <translation>Detailed results:</translation>
    </message>
    <message>
        <source>----------------------------------------------------------------------------------------------------------------------------------------</source>
        <translation>----------------------------------------------------------------------------------------------------------------------------------------</translation>
    </message>
    <message>
        <source>应纳税额：</source>
        <translation>Tax payable:</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>税后收入：</source>
        <translation>After tax:</translation>
    </message>
    <message>
        <source>使用中有问题，欢迎反馈</source>
        <translation>Feedback welcome</translation>
    </message>
    <message>
        <source>color: #0000ff; text-decoration: underline;</source>
        <translation>color: #0000ff; text-decoration: underline;</translation>
    </message>
</context>
<context>
    <name>TFrmMoney</name>
    <message>
        <source>人民币大小写转换</source>
        <translation>RMB amount in Chinese capitals</translation>
    </message>
    <message>
        <source>#TFrmMoney { background-color: white; }</source>
        <translation>#TFrmMoney { background-color: white; }</translation>
    </message>
    <message>
        <source>人民币小写金额：</source>
        <translation>RMB amount in figures:</translation>
    </message>
    <message>
        <source>转换</source>
        <translation>Convert</translation>
    </message>
    <message>
        <source>color: #e00000;</source>
        <translation>color: #e00000;</translation>
    </message>
    <message>
        <source>人民币大写金额：</source>
        <translation>RMB amount in Chinese capitals:</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>TFrmNonResidentSalary2019</name>
    <message>
        <source>非居民个人工资薪金所得</source>
        <translation>Wages and salaries of non-resident individuals</translation>
    </message>
    <message>
        <source>   非居民个人工资薪金所得</source>
        <translation>   Wages and salaries of non-resident individuals</translation>
    </message>
    <message>
        <source>background-color: #d4d0c8; padding-left: 2px;</source>
        <translation>background-color: #d4d0c8; padding-left: 2px;</translation>
    </message>
    <message>
        <source>纳税年度：</source>
        <translation>Tax year:</translation>
    </message>
    <message>
        <source>#Panel5 { background-color: white; }</source>
        <translation>#Panel5 { background-color: white; }</translation>
    </message>
    <message>
        <source>月工资薪金收入：</source>
        <translation>Monthly wages:</translation>
    </message>
    <message>
        <source>color: #e00000;</source>
        <translation>color: #e00000;</translation>
    </message>
    <message>
        <source>三险一金(个人缴纳)：</source>
        <translation>Contributions:</translation>
    </message>
    <message>
        <source>0.00</source>
        <translation>0.00</translation>
    </message>
    <message>
        <source>三险一金在税前扣除</source>
        <translation>Deduct contributions before tax</translation>
    </message>
    <message>
        <source>注：非居民个人按月计税，减除费用5000元，不扣除专项附加扣除，不办理年度汇算；三险一金能否税前扣除请向主管税务机关确认。</source>
        <translation>Note: non-resident individuals are taxed monthly with a basic deduction of 5000 yuan, no special additional deductions and no annual reconciliation; ask the competent tax authority whether social insurance and housing fund contributions can be deducted before tax.</translation>
    </message>
    <message>
        <source>color: #808080;</source>
        <translation>color: #808080;</translation>
    </message>
    <message>
        <source>开始计算</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>计算结果：</source>
        <translation>Results:</translation>
    </message>
    <message>
        <source>----------------------------------------------------------------------------------------------------------------------------------------</source>
        <translation>----------------------------------------------------------------------------------------------------------------------------------------</translation>
    </message>
    <message>
        <source>收入金额：</source>
        <translation>Income:</translation>
    </message>
    <message>
        <source>税前扣除的三险一金：</source>
        <translation>Contributions deducted:</translation>
    </message>
    <message>
        <source>减除费用：</source>
        <translation>Deduction:</translation>
    </message>
    <message>
        <source>应纳税所得额：</source>
        <translation>Taxable income:</translation>
    </message>
    <message>
        <source>适用税率：</source>
        <translation>Tax rate:</translation>
    </message>
    <message>
        <source>0%</source>
        <translation>0%</translation>
    </message>
    <message>
        <source>速算扣除数：</source>
        <translation>Quick deduction:</translation>
    </message>
    <message>
        <source>应纳税额：</source>
        <translation>Tax payable:</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>税后收入：</source>
        <translation>After-tax income:</translation>
    </message>
    <message>
        <source>使用中有问题，欢迎反馈</source>
        <translation>Feedback welcome</translation>
    </message>
    <message>
        <source>color: #0000ff; text-decoration: underline;</source>
        <translation>color: #0000ff; text-decoration: underline;</translation>
    </message>
</context>
<context>
    <name>TFrmOthers</name>
    <message>
        <source>被确定征税的其他部分</source>
        <translation>Other income determined to be taxable</translation>
    </message>
    <message>
        <source>   被确定征税的其他部分</source>
        <translation>   Other income determined to be taxable</translation>
    </message>
    <message>
        <source>background-color: #d4d0c8; padding-left: 2px;</source>
        <translation>background-color: #d4d0c8; padding-left: 2px;</translation>
    </message>
    <message>
        <source>#Panel5 { background-color: white; }</source>
        <translation>#Panel5 { background-color: white; }</translation>
    </message>
    <message>
        <source>收入金额：  </source>
        <translation>Income:  </translation>
    </message>
    <message>
        <source>color: #e00000;</source>
        <translation>color: #e00000;</translation>
    </message>
    <message>
        <source>开始计算</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>详细计算结果：</source>
        <translation>Detailed results:</translation>
    </message>
    <message>
        <source>------------------------------------------------------------------------------------------------------------------------------------------------</source>
        <translation>------------------------------------------------------------------------------------------------------------------------------------------------</translation>
    </message>
    <message>
        <source>color: #808080;</source>
        <translation>color: #808080;</translation>
    </message>
    <message>
        <source>收入金额：</source>
        <translation>Income:</translation>
    </message>
    <message>
        <source>0.00元</source>
        <translation>0.00 yuan</translation>
    </message>
    <message>
        <source>应纳税所得额：</source>
        <translation>Taxable income:</translation>
    </message>
    <message>
        <source>适用税率：</source>
        <translation>Tax rate:</translation>
    </message>
    <message>
        <source>0%</source>
        <translation>0%</translation>
    </message>
    <message>
        <source>应纳税额：</source>
        <translation>Tax payable:</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>税后收入：</source>
        <translation>After-tax income:</translation>
    </message>
    <message>
        <source>使用中有问题，欢迎反馈</source>
        <translation>Feedback welcome</translation>
    </message>
    <message>
        <source>color: #0000ff; text-decoration: underline;</source>
        <translation>color: #0000ff; text-decoration: underline;</translation>
    </message>
</context>
<context>
    <name>TFrmPension2019</name>
    <message>
        <source>个人养老金</source>
        <translation>Private pension</translation>
    </message>
    <message>
        <source>   个人养老金</source>
        <translation>   Private pension</translation>
    </message>
    <message>
        <source>background-color: #d4d0c8; padding-left: 2px;</source>
        <translation>background-color: #d4d0c8; padding-left: 2px;</translation>
    </message>
    <message>
        <source>纳税年度：</source>
        <translation>Tax year:</translation>
    </message>
    <message>
        <source>#Panel5 { background-color: white; }</source>
        <translation>#Panel5 { background-color: white; }</translation>
    </message>
    <message>
        <source>领取金额：</source>
        <translation>Amount received:</translation>
    </message>
    <message>
        <source>color: #e00000;</source>
        <translation>color: #e00000;</translation>
    </message>
    <message>
        <source>注：领取的个人养老金不并入综合所得，单独按3%的税率计税。</source>
        <translation>Note: private pension received is not combined with comprehensive income but taxed separately at 3%.</translation>
    </message>
    <message>
        <source>color: #808080;</source>
        <translation>color: #808080;</translation>
    </message>
    <message>
        <source>开始计算</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>计算结果：</source>
        <translation>Results:</translation>
    </message>
    <message>
        <source>----------------------------------------------------------------------------------------------------------------------------------------</source>
        <translation>----------------------------------------------------------------------------------------------------------------------------------------</translation>
    </message>
    <message>
        <source>适用税率：</source>
        <translation>Tax rate:</translation>
    </message>
    <message>
        <source>0%</source>
        <translation>0%</translation>
    </message>
    <message>
        <source>应纳税额：</source>
        <translation>Tax payable:</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>税后收入：</source>
        <translation>After-tax income:</translation>
    </message>
    <message>
        <source>缴费节税测算：</source>
        <translation>Tax saved by contributions:</translation>
    </message>
    <message>
        <source>全年综合所得应纳税所得额：</source>
        <translation>Year's taxable income:</translation>
    </message>
    <message>
        <source>本年个人养老金缴费：</source>
        <translation>Contributions this year:</translation>
    </message>
    <message>
        <source>注：应纳税所得额填未扣除个人养老金的全年综合所得应纳税所得额。缴费每年不超过12000元，可在综合所得中扣除，领取时再按3%纳税。</source>
        <translation>Note: enter the year's taxable comprehensive income before the private pension deduction. Contributions of up to 12000 yuan a year are deducted from comprehensive income and taxed at 3% when received.</translation>
    </message>
    <message>
        <source>测算节税</source>
        <translation>Estimate saving</translation>
    </message>
    <message>
        <source>扣除前应纳税额：</source>
        <translation>Tax before deduction:</translation>
    </message>
    <message>
        <source>0.00</source>
        <translation>0.00</translation>
    </message>
    <message>
        <source>当年少缴税额：</source>
        <translation>Tax saved this year:</translation>
    </message>
    <message>
        <source>扣除后应纳税所得额：</source>
        <translation>Taxable income after:</translation>
    </message>
    <message>
        <source>领取时应纳税额：</source>
        <translation>Tax when received:</translation>
    </message>
    <message>
        <source>扣除后应纳税额：</source>
        <translation>Tax after deduction:</translation>
    </message>
    <message>
        <source>净节税额：</source>
        <translation>Net tax saved:</translation>
    </message>
    <message>
        <source>使用中有问题，欢迎反馈</source>
        <translation>Feedback welcome</translation>
    </message>
    <message>
        <source>color: #0000ff; text-decoration: underline;</source>
        <translation>color: #0000ff; text-decoration: underline;</translation>
    </message>
</context>
<context>
    <name>TFrmPersonal</name>
    <message>
        <source>个体工商户生产、经营所得</source>
        <translation>Production and business income of individual industrial and commercial households</translation>
    </message>
    <message>
        <source>   个体工商户生产、经营所得 </source>
        <translation>   Production and business income of individual industrial and commercial households </translation>
    </message>
    <message>
        <source>background-color: #d4d0c8; padding-left: 2px;</source>
        <translation>background-color: #d4d0c8; padding-left: 2px;</translation>
    </message>
    <message>
        <source>#Panel5 { background-color: white; }</source>
        <translation>#Panel5 { background-color: white; }</translation>
    </message>
    <message>
        <source>收入金额：  </source>
        <translation>Income:  </translation>
    </message>
    <message>
        <source>color: #e00000;</source>
        <translation>color: #e00000;</translation>
    </message>
    <message>
        <source>注：收入金额为收入总额去掉相关成本、费用及损失后的金额。</source>
        <translation>Note: the income is the total income less the related costs, expenses and losses.</translation>
    </message>
    <message>
        <source>color: #808080;</source>
        <translation>color: #808080;</translation>
    </message>
    <message>
        <source>开始计算</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>详细计算结果：</source>
        <translation>Detailed results:</translation>
    </message>
    <message>
        <source>----------------------------------------------------------------------------------------------------------------------------------------</source>
        <translation>----------------------------------------------------------------------------------------------------------------------------------------</translation>
    </message>
    <message>
        <source>收入金额：</source>
        <translation>Income:</translation>
    </message>
    <message>
        <source>0.00</source>
        <translation>0.00</translation>
    </message>
    <message>
        <source>应纳税所得额：</source>
        <translation>Taxable income:</translation>
    </message>
    <message>
        <source>速算扣除数：</source>
        <translation>Quick deduction:</translation>
    </message>
    <message>
        <source>适用税率：</source>
        <translation>Tax rate:</translation>
    </message>
    <message>
        <source>0%</source>
        <translation>0%</translation>
    </message>
    <message>
        <source>应纳税额：</source>
        <translation>Tax payable:</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>税后收入：</source>
        <translation>After-tax income:</translation>
    </message>
    <message>
        <source>使用中有问题，欢迎反馈</source>
        <translation>Feedback welcome</translation>
    </message>
    <message>
        <source>color: #0000ff; text-decoration: underline;</source>
        <translation>color: #0000ff; text-decoration: underline;</translation>
    </message>
</context>
<context>
    <name>TFrmRemuneration2019</name>
    <message>
        <source>劳务报酬、稿酬、特许权使用费(2019起)</source>
        <translation>Services, author's remuneration, royalties (from 2019)</translation>
    </message>
    <message>
        <source>   劳务报酬、稿酬、特许权使用费(2019起)</source>
        <translation>   Services, author's remuneration, royalties (from 2019)</translation>
    </message>
    <message>
        <source>background-color: #d4d0c8; padding-left: 2px;</source>
        <translation>background-color: #d4d0c8; padding-left: 2px;</translation>
    </message>
    <message>
        <source>纳税年度：</source>
        <translation>Tax year:</translation>
    </message>
    <message>
        <source>#Panel5 { background-color: white; }</source>
        <translation>#Panel5 { background-color: white; }</translation>
    </message>
    <message>
        <source>所得项目：</source>
        <translation>Category:</translation>
    </message>
    <message>
        <source>劳务报酬所得</source>
        <translation>Services</translation>
    </message>
    <message>
        <source>稿酬所得</source>
        <translation>Author fees</translation>
    </message>
    <message>
        <source>特许权使用费所得</source>
        <translation>Royalties</translation>
    </message>
    <message>
        <source>纳税人身份：</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>居民个人(预扣预缴)</source>
        <translation>Resident</translation>
    </message>
    <message>
        <source>非居民个人(代扣代缴)</source>
        <translation>Non-resident</translation>
    </message>
    <message>
        <source>每次收入：</source>
        <translation>Per payment:</translation>
    </message>
    <message>
        <source>color: #e00000;</source>
        <translation>color: #e00000;</translation>
    </message>
    <message>
        <source>注：居民个人按次预扣的税款在年度汇算时并入综合所得多退少补；非居民个人不办理汇算。</source>
        <translation>Note: for a resident individual, the tax withheld per payment is settled with comprehensive income at the annual reconciliation (refund or further payment); non-resident individuals do not file a reconciliation.</translation>
    </message>
    <message>
        <source>color: #808080;</source>
        <translation>color: #808080;</translation>
    </message>
    <message>
        <source>开始计算</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>详细计算结果：</source>
        <translation>Detailed results:</translation>
    </message>
    <message>
        <source>----------------------------------------------------------------------------------------------------------------------------------------</source>
        <translation>----------------------------------------------------------------------------------------------------------------------------------------</translation>
    </message>
    <message>
        <source>收入金额：</source>
        <translation>Income:</translation>
    </message>
    <message>
        <source>0.00</source>
        <translation>0.00</translation>
    </message>
    <message>
        <source>减除费用：</source>
        <translation>Deduction:</translation>
    </message>
    <message>
        <source>稿酬减除30%：</source>
        <translation>Less 30% (author):</translation>
    </message>
    <message>
        <source>应纳税所得额：</source>
        <translation>Taxable income:</translation>
    </message>
    <message>
        <source>税率(预扣率)：</source>
        <translation>Withholding rate:</translation>
    </message>
    <message>
        <source>0%</source>
        <translation>0%</translation>
    </message>
    <message>
        <source>速算扣除数：</source>
        <translation>Quick deduction:</translation>
    </message>
    <message>
        <source>应扣缴税额：</source>
        <translation>Tax to withhold:</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>税后收入：</source>
        <translation>After-tax income:</translation>
    </message>
    <message>
        <source>反算</source>
        <translation>Reverse</translation>
    </message>
    <message>
        <source>使用中有问题，欢迎反馈</source>
        <translation>Feedback welcome</translation>
    </message>
    <message>
        <source>color: #0000ff; text-decoration: underline;</source>
        <translation>color: #0000ff; text-decoration: underline;</translation>
    </message>
</context>
<context>
    <name>TFrmRent</name>
    <message>
        <source>财产租赁所得</source>
        <translation>Income from lease of property</translation>
    </message>
    <message>
        <source>   财产租赁所得 </source>
        <translation>   Income from lease of property </translation>
    </message>
    <message>
        <source>background-color: #d4d0c8; padding-left: 2px;</source>
        <translation>background-color: #d4d0c8; padding-left: 2px;</translation>
    </message>
    <message>
        <source>#Panel5 { background-color: white; }</source>
        <translation>#Panel5 { background-color: white; }</translation>
    </message>
    <message>
        <source>收入金额：  </source>
        <translation>Income:  </translation>
    </message>
    <message>
        <source>color: #e00000;</source>
        <translation>color: #e00000;</translation>
    </message>
    <message>
        <source>注：收入金额为收入总额去掉相关成本、费用及损失后的金额。</source>
        <translation>Note: the income is the total income less the related costs, expenses and losses.</translation>
    </message>
    <message>
        <source>color: #808080;</source>
        <translation>color: #808080;</translation>
    </message>
    <message>
        <source>税收优惠：  </source>
        <translation>Tax relief:  </translation>
    </message>
    <message>
        <source>住房出租 </source>
        <translation>Residence let </translation>
    </message>
    <message>
        <source>注：如果是个人的住房出租，请选中此项。 </source>
        <translation>Note: tick this if a personal residence is let. </translation>
    </message>
    <message>
        <source>开始计算</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>详细计算结果：</source>
        <translation>Detailed results:</translation>
    </message>
    <message>
        <source>----------------------------------------------------------------------------------------------------------------------------------------</source>
        <translation>----------------------------------------------------------------------------------------------------------------------------------------</translation>
    </message>
    <message>
        <source>收入金额：</source>
        <translation>Income:</translation>
    </message>
    <message>
        <source>0.00</source>
        <translation>0.00</translation>
    </message>
    <message>
        <source>减除费用：</source>
        <translation>Deduction:</translation>
    </message>
    <message>
        <source>应纳税所得额：</source>
        <translation>Taxable income:</translation>
    </message>
    <message>
        <source>适用税率：</source>
        <translation>Tax rate:</translation>
    </message>
    <message>
        <source>0%</source>
        <translation>0%</translation>
    </message>
    <message>
        <source>应纳税额：</source>
        <translation>Tax payable:</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>税后收入：</source>
        <translation>After-tax income:</translation>
    </message>
    <message>
        <source>使用中有问题，欢迎反馈</source>
        <translation>Feedback welcome</translation>
    </message>
    <message>
        <source>color: #0000ff; text-decoration: underline;</source>
        <translation>color: #0000ff; text-decoration: underline;</translation>
    </message>
</context>
<context>
    <name>TFrmRent2019</name>
    <message>
        <source>财产租赁所得(2019起)</source>
        <translation>Lease of property (from 2019)</translation>
    </message>
    <message>
        <source>   财产租赁所得(2019起)</source>
        <translation>   Lease of property (from 2019)</translation>
    </message>
    <message>
        <source>background-color: #d4d0c8; padding-left: 2px;</source>
        <translation>background-color: #d4d0c8; padding-left: 2px;</translation>
    </message>
    <message>
        <source>纳税年度：</source>
        <translation>Tax year:</translation>
    </message>
    <message>
        <source>#Panel5 { background-color: white; }</source>
        <translation>#Panel5 { background-color: white; }</translation>
    </message>
    <message>
        <source>月租金收入：</source>
        <translation>Monthly rent:</translation>
    </message>
    <message>
        <source>color: #e00000;</source>
        <translation>color: #e00000;</translation>
    </message>
    <message>
        <source>出租缴纳的税费：</source>
        <translation>Taxes paid on letting:</translation>
    </message>
    <message>
        <source>0.00</source>
        <translation>0.00</translation>
    </message>
    <message>
        <source>修缮费用：</source>
        <translation>Repair costs:</translation>
    </message>
    <message>
        <source>个人出租住房（税率10%）</source>
        <translation>Letting a residence (tax rate 10%)</translation>
    </message>
    <message>
        <source>注：按一个月的租金计税。先减去出租时缴纳的税费和修缮费用（每月最多扣除800元，超出部分以后月份继续扣除），余额不超过4000元的再减除800元，超过4000元的再减除20%；税率20%，个人出租住房10%。</source>
        <translation>Note: tax is worked out on one month's rent. First the taxes paid on letting and the repair costs are subtracted (at most 800 yuan of repairs a month, the rest carried to later months); then 800 yuan is deducted from a balance up to 4000 yuan, or 20% from a balance above 4000 yuan. Tax rate 20%, 10% for letting a personal residence.</translation>
    </message>
    <message>
        <source>color: #808080;</source>
        <translation>color: #808080;</translation>
    </message>
    <message>
        <source>开始计算</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>计算结果：</source>
        <translation>Results:</translation>
    </message>
    <message>
        <source>----------------------------------------------------------------------------------------------------------------------------------------</source>
        <translation>----------------------------------------------------------------------------------------------------------------------------------------</translation>
    </message>
    <message>
        <source>应纳税所得额：</source>
        <translation>Taxable income:</translation>
    </message>
    <message>
        <source>适用税率：</source>
        <translation>Tax rate:</translation>
    </message>
    <message>
        <source>0%</source>
        <translation>0%</translation>
    </message>
    <message>
        <source>应纳税额：</source>
        <translation>Tax payable:</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>税后收入：</source>
        <translation>After-tax income:</translation>
    </message>
    <message>
        <source>使用中有问题，欢迎反馈</source>
        <translation>Feedback welcome</translation>
    </message>
    <message>
        <source>color: #0000ff; text-decoration: underline;</source>
        <translation>color: #0000ff; text-decoration: underline;</translation>
    </message>
</context>
<context>
    <name>TFrmSalary</name>
    <message>
        <source>工资、薪金所得(月薪)</source>
        <translation>Wages and salaries (monthly)</translation>
    </message>
    <message>
        <source>   工资、薪金所得(月薪)</source>
        <translation>   Wages and salaries (monthly)</translation>
    </message>
    <message>
        <source>background-color: #d4d0c8; padding-left: 2px;</source>
        <translation>background-color: #d4d0c8; padding-left: 2px;</translation>
    </message>
    <message>
        <source>#Panel5 { background-color: white; }</source>
        <translation>#Panel5 { background-color: white; }</translation>
    </message>
    <message>
        <source>收入金额：</source>
        <translation>Income:</translation>
    </message>
    <message>
        <source>color: #e00000;</source>
        <translation>color: #e00000;</translation>
    </message>
    <message>
        <source>注：工资薪金收入中，如果有免税的部份，请先扣除掉。</source>
        <translation>Note: take any tax-exempt part out of the wages and salaries first.</translation>
    </message>
    <message>
        <source>color: #808080;</source>
        <translation>color: #808080;</translation>
    </message>
    <message>
        <source>五险一金：</source>
        <translation>Contributions:</translation>
    </message>
    <message>
        <source>0.00</source>
        <translation>0.00</translation>
    </message>
    <message>
        <source>注：如果没有交纳，此项可不填。</source>
        <translation>Note: leave this empty if nothing was paid.</translation>
    </message>
    <message>
        <source>纳税类型： </source>
        <translation>Taxpayer: </translation>
    </message>
    <message>
        <source>国内人士</source>
        <translation>Chinese</translation>
    </message>
    <message>
        <source>外籍人士</source>
        <translation>Foreign</translation>
    </message>
    <message>
        <source>开始计算</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>计算结果：</source>
        <translation>Results:</translation>
    </message>
    <message>
        <source>----------------------------------------------------------------------------------------------------------------------------------------</source>
        <translation>----------------------------------------------------------------------------------------------------------------------------------------</translation>
    </message>
    <message>
        <source>社保及公积金：</source>
        <translation>Contributions:</translation>
    </message>
    <message>
        <source>起征额：</source>
        <translation>Threshold:</translation>
    </message>
    <message>
        <source>应纳税所得额：</source>
        <translation>Taxable income:</translation>
    </message>
    <message>
        <source>适用税率：</source>
        <translation>Tax rate:</translation>
    </message>
    <message>
        <source>0%</source>
        <translation>0%</translation>
    </message>
    <message>
        <source>速算扣除数：</source>
        <translation>Quick deduction:</translation>
    </message>
    <message>
        <source>应纳税额：</source>
        <translation>Tax payable:</translation>
    </message>
    <message>
        <source>反算</source>
        <translation>Reverse</translation>
    </message>
    <message>
        <source>税后收入：</source>
        <translation>After-tax income:</translation>
    </message>
    <message>
        <source>使用中有问题，欢迎反馈</source>
        <translation>Feedback welcome</translation>
    </message>
    <message>
        <source>color: #0000ff; text-decoration: underline;</source>
        <translation>color: #0000ff; text-decoration: underline;</translation>
    </message>
</context>
<context>
    <name>TFrmSalary2019</name>
    <message>
        <source>工资薪金所得(累计预扣法)</source>
        <translation>Wages and salaries (cumulative withholding)</translation>
    </message>
    <message>
        <source>   工资薪金所得(累计预扣法)</source>
        <translation>   Wages and salaries (cumulative withholding)</translation>
    </message>
    <message>
        <source>background-color: #d4d0c8; padding-left: 2px;</source>
        <translation>background-color: #d4d0c8; padding-left: 2px;</translation>
    </message>
    <message>
        <source>纳税年度：</source>
        <translation>Tax year:</translation>
    </message>
    <message>
        <source>#Panel5 { background-color: white; }</source>
        <translation>#Panel5 { background-color: white; }</translation>
    </message>
    <message>
        <source>计算月份：</source>
        <translation>Month:</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>6</source>
        <translation>6</translation>
    </message>
    <message>
        <source>7</source>
        <translation>7</translation>
    </message>
    <message>
        <source>8</source>
        <translation>8</translation>
    </message>
    <message>
        <source>9</source>
        <translation>9</translation>
    </message>
    <message>
        <source>10</source>
        <translation>10</translation>
    </message>
    <message>
        <source>11</source>
        <translation>11</translation>
    </message>
    <message>
        <source>12</source>
        <translation>12</translation>
    </message>
    <message>
        <source>月</source>
        <translation>month</translation>
    </message>
    <message>
        <source>本月工资：</source>
        <translation>Month's wage:</translation>
    </message>
    <message>
        <source>color: #e00000;</source>
        <translation>color: #e00000;</translation>
    </message>
    <message>
        <source>专项扣除：</source>
        <translation>Special ded.:</translation>
    </message>
    <message>
        <source>0.00</source>
        <translation>0.00</translation>
    </message>
    <message>
        <source>注：个人缴纳的基本养老保险、基本医疗保险、失业保险和住房公积金。</source>
        <translation>Note: the employee's basic pension, basic medical and unemployment insurance and housing fund contributions.</translation>
    </message>
    <message>
        <source>color: #808080;</source>
        <translation>color: #808080;</translation>
    </message>
    <message>
        <source>专项附加扣除：</source>
        <translation>Additional ded.:</translation>
    </message>
    <message>
        <source>子女教育：</source>
        <translation>Children:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>个子女</source>
        <translation>children</translation>
    </message>
    <message>
        <source>夫妻各扣50%</source>
        <translation>50% each</translation>
    </message>
    <message>
        <source>婴幼儿照护：</source>
        <translation>Infant care:</translation>
    </message>
    <message>
        <source>个3岁以下婴幼儿</source>
        <translation>infants under 3</translation>
    </message>
    <message>
        <source>继续教育：</source>
        <translation>Education:</translation>
    </message>
    <message>
        <source>学历(学位)继续教育</source>
        <translation>Degree education</translation>
    </message>
    <message>
        <source>本年取得职业资格证书</source>
        <translation>Qualification obtained this year</translation>
    </message>
    <message>
        <source>证书扣除月份：</source>
        <translation>Cert. month:</translation>
    </message>
    <message>
        <source>住房：</source>
        <translation>Housing:</translation>
    </message>
    <message>
        <source>无</source>
        <translation>None</translation>
    </message>
    <message>
        <source>住房贷款利息(本人扣除)</source>
        <translation>Housing loan interest (yours)</translation>
    </message>
    <message>
        <source>住房贷款利息(婚前各自购房，各扣50%)</source>
        <translation>Loan interest (pre-marital homes, 50%)</translation>
    </message>
    <message>
        <source>住房租金(直辖市、省会、计划单列市等)</source>
        <translation>Rent (municipalities, capitals etc.)</translation>
    </message>
    <message>
        <source>住房租金(市辖区户籍人口超过100万)</source>
        <translation>Rent (districts over 1 million people)</translation>
    </message>
    <message>
        <source>住房租金(市辖区户籍人口不超过100万)</source>
        <translation>Rent (districts up to 1 million people)</translation>
    </message>
    <message>
        <source>赡养老人：</source>
        <translation>Elderly:</translation>
    </message>
    <message>
        <source>独生子女</source>
        <translation>Only child</translation>
    </message>
    <message>
        <source>非独生子女</source>
        <translation>Not only child</translation>
    </message>
    <message>
        <source>元/月(本人分摊额)</source>
        <translation>yuan/month (share)</translation>
    </message>
    <message>
        <source>其他扣除：</source>
        <translation>Other ded.:</translation>
    </message>
    <message>
        <source>注：如个人养老金、商业健康保险等每月可扣除的金额。</source>
        <translation>Note: amounts deductible each month, such as private pension and commercial health insurance.</translation>
    </message>
    <message>
        <source>上年各月均在本单位预扣且全年工资不超过6万元</source>
        <translation>Withheld here all last year, wages ≤ 60000 yuan</translation>
    </message>
    <message>
        <source>开始计算</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>计算结果：</source>
        <translation>Results:</translation>
    </message>
    <message>
        <source>------------------------------------------------------------</source>
        <translation>------------------------------------------------------------</translation>
    </message>
    <message>
        <source>每月专项附加扣除：</source>
        <translation>Monthly additional:</translation>
    </message>
    <message>
        <source>累计收入：</source>
        <translation>YTD income:</translation>
    </message>
    <message>
        <source>累计减除费用：</source>
        <translation>YTD basic deduction:</translation>
    </message>
    <message>
        <source>累计专项扣除：</source>
        <translation>YTD special ded.:</translation>
    </message>
    <message>
        <source>累计专项附加扣除：</source>
        <translation>YTD additional ded.:</translation>
    </message>
    <message>
        <source>累计其他扣除：</source>
        <translation>YTD other ded.:</translation>
    </message>
    <message>
        <source>累计应纳税所得额：</source>
        <translation>YTD taxable income:</translation>
    </message>
    <message>
        <source>预扣率：</source>
        <translation>Withholding rate:</translation>
    </message>
    <message>
        <source>0%</source>
        <translation>0%</translation>
    </message>
    <message>
        <source>速算扣除数：</source>
        <translation>Quick deduction:</translation>
    </message>
    <message>
        <source>累计应预扣税额：</source>
        <translation>YTD tax to withhold:</translation>
    </message>
    <message>
        <source>累计已预扣税额：</source>
        <translation>YTD tax withheld:</translation>
    </message>
    <message>
        <source>本月应预扣税额：</source>
        <translation>Tax this month:</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>本月税后工资：</source>
        <translation>Net wage:</translation>
    </message>
    <message>
        <source>全年预扣税额合计：</source>
        <translation>Year's tax withheld:</translation>
    </message>
    <message>
        <source>全年税后工资合计：</source>
        <translation>Year's net wages:</translation>
    </message>
    <message>
        <source>注：按1月起在本单位任职、每月工资和各项扣除均与本月相同计算；职业资格证书3600元自所选月份起计入累计扣除；税后工资=本月工资-专项扣除-本月预扣税额。</source>
        <translation>Note: calculated as if employed here from January with the same wage and deductions every month; the 3600 yuan for a professional qualification counts in the cumulative deductions from the month chosen; wage after tax = wage this month - special deductions - tax withheld this month.</translation>
    </message>
    <message>
        <source>月份</source>
        <translation>Month</translation>
    </message>
    <message>
        <source>累计收入</source>
        <translation>Cumulative income</translation>
    </message>
    <message>
        <source>累计扣除合计</source>
        <translation>Cumulative deductions</translation>
    </message>
    <message>
        <source>累计应纳税所得额</source>
        <translation>Cumulative taxable income</translation>
    </message>
    <message>
        <source>预扣率</source>
        <translation>Withholding rate</translation>
    </message>
    <message>
        <source>速算扣除数</source>
        <translation>Quick deduction</translation>
    </message>
    <message>
        <source>累计应预扣税额</source>
        <translation>Cumulative tax to withhold</translation>
    </message>
    <message>
        <source>本月预扣税额</source>
        <translation>Tax withheld this month</translation>
    </message>
    <message>
        <source>税后工资</source>
        <translation>Wage after tax</translation>
    </message>
    <message>
        <source>1月</source>
        <translation>Jan</translation>
    </message>
    <message>
        <source>2月</source>
        <translation>Feb</translation>
    </message>
    <message>
        <source>3月</source>
        <translation>Mar</translation>
    </message>
    <message>
        <source>4月</source>
        <translation>Apr</translation>
    </message>
    <message>
        <source>5月</source>
        <translation>May</translation>
    </message>
    <message>
        <source>6月</source>
        <translation>Jun</translation>
    </message>
    <message>
        <source>7月</source>
        <translation>Jul</translation>
    </message>
    <message>
        <source>8月</source>
        <translation>Aug</translation>
    </message>
    <message>
        <source>9月</source>
        <translation>Sep</translation>
    </message>
    <message>
        <source>10月</source>
        <translation>Oct</translation>
    </message>
    <message>
        <source>11月</source>
        <translation>Nov</translation>
    </message>
    <message>
        <source>12月</source>
        <translation>Dec</translation>
    </message>
    <message>
        <source>使用中有问题，欢迎反馈</source>
        <translation>Feedback welcome</translation>
    </message>
    <message>
        <source>color: #0000ff; text-decoration: underline;</source>
        <translation>color: #0000ff; text-decoration: underline;</translation>
    </message>
</context>
<context>
    <name>TFrmSalaryOld</name>
    <message>
        <source>工资、薪金所得(月薪旧版)</source>
        <translation>Wages and salaries (monthly, old law)</translation>
    </message>
    <message>
        <source>   工资、薪金所得(月薪旧版)</source>
        <translation>   Wages and salaries (monthly, old law)</translation>
    </message>
    <message>
        <source>background-color: #d4d0c8; padding-left: 2px;</source>
        <translation>background-color: #d4d0c8; padding-left: 2px;</translation>
    </message>
    <message>
        <source>#Panel5 { background-color: white; }</source>
        <translation>#Panel5 { background-color: white; }</translation>
    </message>
    <message>
        <source>收入金额：</source>
        <translation>Income:</translation>
    </message>
    <message>
        <source>color: #e00000;</source>
        <translation>color: #e00000;</translation>
    </message>
    <message>
        <source>注：工资薪金收入中，如果有免税的部份，请先扣除掉。</source>
        <translation>Note: take any tax-exempt part out of the wages and salaries first.</translation>
    </message>
    <message>
        <source>color: #808080;</source>
        <translation>color: #808080;</translation>
    </message>
    <message>
        <source>五险一金：</source>
        <translation>Contributions:</translation>
    </message>
    <message>
        <source>注：如果没有交纳社保及公积金等，此项可不填。</source>
        <translation>Note: leave this empty if no social insurance or housing fund was paid.</translation>
    </message>
    <message>
        <source>纳税类型： </source>
        <translation>Taxpayer: </translation>
    </message>
    <message>
        <source>国内人士</source>
        <translation>Chinese</translation>
    </message>
    <message>
        <source>外籍人士</source>
        <translation>Foreign</translation>
    </message>
    <message>
        <source>开始计算</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>详细计算结果：</source>
        <translation>Detailed results:</translation>
    </message>
    <message>
        <source>----------------------------------------------------------------------------------------------------------------------------------------</source>
        <translation>----------------------------------------------------------------------------------------------------------------------------------------</translation>
    </message>
    <message>
        <source>0.00</source>
        <translation>0.00</translation>
    </message>
    <message>
        <source>社保及公积金：</source>
        <translation>Contributions:</translation>
    </message>
    <message>
        <source>起征额：</source>
        <translation>Threshold:</translation>
    </message>
    <message>
        <source>应纳税所得额：</source>
        <translation>Taxable income:</translation>
    </message>
    <message>
        <source>适用税率：</source>
        <translation>Tax rate:</translation>
    </message>
    <message>
        <source>0%</source>
        <translation>0%</translation>
    </message>
    <message>
        <source>速算扣除数：</source>
        <translation>Quick deduction:</translation>
    </message>
    <message>
        <source>应纳税额：</source>
        <translation>Tax payable:</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>税后收入：</source>
        <translation>After-tax income:</translation>
    </message>
    <message>
        <source>使用中有问题，欢迎反馈</source>
        <translation>Feedback welcome</translation>
    </message>
    <message>
        <source>color: #0000ff; text-decoration: underline;</source>
        <translation>color: #0000ff; text-decoration: underline;</translation>
    </message>
</context>
<context>
    <name>TFrmSettlement2019</name>
    <message>
        <source>综合所得年度汇算</source>
        <translation>Annual reconciliation of comprehensive income</translation>
    </message>
    <message>
        <source>   综合所得年度汇算</source>
        <translation>   Annual reconciliation of comprehensive income</translation>
    </message>
    <message>
        <source>background-color: #d4d0c8; padding-left: 2px;</source>
        <translation>background-color: #d4d0c8; padding-left: 2px;</translation>
    </message>
    <message>
        <source>纳税年度：</source>
        <translation>Tax year:</translation>
    </message>
    <message>
        <source>#Panel5 { background-color: white; }</source>
        <translation>#Panel5 { background-color: white; }</translation>
    </message>
    <message>
        <source>工资薪金收入：</source>
        <translation>Wages and salaries:</translation>
    </message>
    <message>
        <source>color: #e00000;</source>
        <translation>color: #e00000;</translation>
    </message>
    <message>
        <source>劳务报酬收入：</source>
        <translation>Services:</translation>
    </message>
    <message>
        <source>稿酬收入：</source>
        <translation>Author fees:</translation>
    </message>
    <message>
        <source>特许权使用费收入：</source>
        <translation>Royalties:</translation>
    </message>
    <message>
        <source>专项扣除(三险一金)：</source>
        <translation>Special deductions:</translation>
    </message>
    <message>
        <source>子女教育：</source>
        <translation>Children:</translation>
    </message>
    <message>
        <source>婴幼儿照护：</source>
        <translation>Infant care:</translation>
    </message>
    <message>
        <source>继续教育：</source>
        <translation>Education:</translation>
    </message>
    <message>
        <source>住房贷款利息或住房租金：</source>
        <translation>Housing loan or rent:</translation>
    </message>
    <message>
        <source>赡养老人：</source>
        <translation>Elderly:</translation>
    </message>
    <message>
        <source>大病医疗自付金额：</source>
        <translation>Serious illness, self-paid:</translation>
    </message>
    <message>
        <source>个人养老金缴费：</source>
        <translation>Private pension contributions:</translation>
    </message>
    <message>
        <source>color: #808080;</source>
        <translation>color: #808080;</translation>
    </message>
    <message>
        <source>其他扣除：</source>
        <translation>Other ded.:</translation>
    </message>
    <message>
        <source>已预缴税额：</source>
        <translation>Tax prepaid:</translation>
    </message>
    <message>
        <source>注：均填全年金额。收入填税前收入，劳务报酬、稿酬、特许权使用费不减费用；单独计税的全年一次性奖金不要计入。</source>
        <translation>Note: enter amounts for the whole year. Enter income before tax, with no expenses deducted from remuneration for personal services, author's remuneration and royalties; leave out an annual one-off bonus taxed separately.</translation>
    </message>
    <message>
        <source>标准：子女教育、婴幼儿照护每个子女每月2000元；继续教育学历每月400元、职业资格当年3600元；住房贷款利息每月1000元或住房租金每月800/1100/1500元；赡养老人每月3000元(非独生子女本人不超过1500元)；大病医疗自付超过15000元的部分在80000元内扣除；个人养老金每年最多扣除12000元。</source>
        <translation>Standards: children's education and care of infants under 3 2000 yuan per child a month; continuing education for a degree 400 yuan a month, for a professional qualification 3600 yuan in the year; housing loan interest 1000 yuan a month or housing rent 800/1100/1500 yuan a month; elderly support 3000 yuan a month (at most 1500 yuan for a taxpayer who is not an only child); medical treatment for serious illness: self-paid costs above 15000 yuan deducted up to 80000 yuan; private pension at most 12000 yuan a year.</translation>
    </message>
    <message>
        <source>开始计算</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>计算结果：</source>
        <translation>Results:</translation>
    </message>
    <message>
        <source>----------------------------------------------------------------------------------------------------------------------------------------</source>
        <translation>----------------------------------------------------------------------------------------------------------------------------------------</translation>
    </message>
    <message>
        <source>综合所得收入合计：</source>
        <translation>Total income:</translation>
    </message>
    <message>
        <source>0.00</source>
        <translation>0.00</translation>
    </message>
    <message>
        <source>个人养老金扣除额：</source>
        <translation>Pension deduction:</translation>
    </message>
    <message>
        <source>综合所得收入额：</source>
        <translation>Income amount:</translation>
    </message>
    <message>
        <source>减除费用：</source>
        <translation>Deduction:</translation>
    </message>
    <message>
        <source>应纳税所得额：</source>
        <translation>Taxable income:</translation>
    </message>
    <message>
        <source>专项扣除：</source>
        <translation>Special ded.:</translation>
    </message>
    <message>
        <source>适用税率：</source>
        <translation>Tax rate:</translation>
    </message>
    <message>
        <source>0%</source>
        <translation>0%</translation>
    </message>
    <message>
        <source>大病医疗扣除额：</source>
        <translation>Illness deduction:</translation>
    </message>
    <message>
        <source>速算扣除数：</source>
        <translation>Quick deduction:</translation>
    </message>
    <message>
        <source>专项附加扣除合计：</source>
        <translation>Additional deductions:</translation>
    </message>
    <message>
        <source>全年应纳税额：</source>
        <translation>Year's tax payable:</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>应补税额：</source>
        <translation>Tax due:</translation>
    </message>
    <message>
        <source>应退税额：</source>
        <translation>Tax refundable:</translation>
    </message>
    <message>
        <source>注：扣缴义务人未依法预扣预缴税款的，不适用免于办理的规定。汇算时间为次年3月1日至6月30日；免于办理的规定适用于2019年至2027年各年度取得的综合所得。</source>
        <translation>Note: the exemption from filing does not apply where the withholding agent failed to withhold tax as required. The reconciliation is filed from 1 March to 30 June of the next year; the exemption applies to comprehensive income of the tax years 2019 to 2027.</translation>
    </message>
    <message>
        <source>使用中有问题，欢迎反馈</source>
        <translation>Feedback welcome</translation>
    </message>
    <message>
        <source>color: #0000ff; text-decoration: underline;</source>
        <translation>color: #0000ff; text-decoration: underline;</translation>
    </message>
</context>
<context>
    <name>TFrmSeverance2019</name>
    <message>
        <source>解除劳动关系一次性补偿(2019起)</source>
        <translation>Compensation for termination (from 2019)</translation>
    </message>
    <message>
        <source>   解除劳动关系一次性补偿(2019起)</source>
        <translation>   Compensation for termination (from 2019)</translation>
    </message>
    <message>
        <source>background-color: #d4d0c8; padding-left: 2px;</source>
        <translation>background-color: #d4d0c8; padding-left: 2px;</translation>
    </message>
    <message>
        <source>纳税年度：</source>
        <translation>Tax year:</translation>
    </message>
    <message>
        <source>#Panel5 { background-color: white; }</source>
        <translation>#Panel5 { background-color: white; }</translation>
    </message>
    <message>
        <source>一次性补偿收入：</source>
        <translation>One-off compensation:</translation>
    </message>
    <message>
        <source>color: #e00000;</source>
        <translation>color: #e00000;</translation>
    </message>
    <message>
        <source>当地上年职工平均工资：</source>
        <translation>Local average wage last year:</translation>
    </message>
    <message>
        <source>从补偿收入中缴纳的社保及公积金：</source>
        <translation>Contributions from compensation:</translation>
    </message>
    <message>
        <source>0.00</source>
        <translation>0.00</translation>
    </message>
    <message>
        <source>注：补偿收入在当地上年职工平均工资3倍以内的部分免征个人所得税；超过部分减去按规定从中缴纳的社保及公积金后，不并入当年综合所得，单独按综合所得税率表计税。</source>
        <translation>Note: compensation up to 3 times the local average wage of the previous year is exempt from individual income tax; the rest, less the social insurance and housing fund paid from it as required, is not combined with the year's comprehensive income but taxed separately with the comprehensive income rate table.</translation>
    </message>
    <message>
        <source>color: #808080;</source>
        <translation>color: #808080;</translation>
    </message>
    <message>
        <source>开始计算</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>计算结果：</source>
        <translation>Results:</translation>
    </message>
    <message>
        <source>----------------------------------------------------------------------------------------------------------------------------------------</source>
        <translation>----------------------------------------------------------------------------------------------------------------------------------------</translation>
    </message>
    <message>
        <source>免税部分：</source>
        <translation>Exempt part:</translation>
    </message>
    <message>
        <source>应纳税所得额：</source>
        <translation>Taxable income:</translation>
    </message>
    <message>
        <source>适用税率：</source>
        <translation>Tax rate:</translation>
    </message>
    <message>
        <source>0%</source>
        <translation>0%</translation>
    </message>
    <message>
        <source>速算扣除数：</source>
        <translation>Quick deduction:</translation>
    </message>
    <message>
        <source>应纳税额：</source>
        <translation>Tax payable:</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>税后收入：</source>
        <translation>After-tax income:</translation>
    </message>
    <message>
        <source>使用中有问题，欢迎反馈</source>
        <translation>Feedback welcome</translation>
    </message>
    <message>
        <source>color: #0000ff; text-decoration: underline;</source>
        <translation>color: #0000ff; text-decoration: underline;</translation>
    </message>
</context>
<context>
    <name>TFrmTransfer</name>
    <message>
        <source>财产转让所得</source>
        <translation>Income from transfer of property</translation>
    </message>
    <message>
        <source>   财产转让所得</source>
        <translation>   Income from transfer of property</translation>
    </message>
    <message>
        <source>background-color: #d4d0c8; padding-left: 2px;</source>
        <translation>background-color: #d4d0c8; padding-left: 2px;</translation>
    </message>
    <message>
        <source>#Panel5 { background-color: white; }</source>
        <translation>#Panel5 { background-color: white; }</translation>
    </message>
    <message>
        <source>收入金额：  </source>
        <translation>Income:  </translation>
    </message>
    <message>
        <source>color: #e00000;</source>
        <translation>color: #e00000;</translation>
    </message>
    <message>
        <source>注：收入金额为转让财产收入额，减去财产原值和合理费用后的余额。</source>
        <translation>Note: the income is the proceeds from the transfer less the original value of the property and reasonable expenses.</translation>
    </message>
    <message>
        <source>color: #808080;</source>
        <translation>color: #808080;</translation>
    </message>
    <message>
        <source>开始计算</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>详细计算结果：</source>
        <translation>Detailed results:</translation>
    </message>
    <message>
        <source>----------------------------------------------------------------------------------------------------------------------------------------</source>
        <translation>----------------------------------------------------------------------------------------------------------------------------------------</translation>
    </message>
    <message>
        <source>收入金额：</source>
        <translation>Income:</translation>
    </message>
    <message>
        <source>0.00</source>
        <translation>0.00</translation>
    </message>
    <message>
        <source>应纳税所得额：</source>
        <translation>Taxable income:</translation>
    </message>
    <message>
        <source>适用税率：</source>
        <translation>Tax rate:</translation>
    </message>
    <message>
        <source>0%</source>
        <translation>0%</translation>
    </message>
    <message>
        <source>应纳税额：</source>
        <translation>Tax payable:</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>税后收入：</source>
        <translation>After-tax income:</translation>
    </message>
    <message>
        <source>使用中有问题，欢迎反馈</source>
        <translation>Feedback welcome</translation>
    </message>
    <message>
        <source>color: #0000ff; text-decoration: underline;</source>
        <translation>color: #0000ff; text-decoration: underline;</translation>
    </message>
</context>
<context>
    <name>TFrmTransfer2019</name>
    <message>
        <source>财产转让所得(2019起)</source>
        <translation>Transfer of property (from 2019)</translation>
    </message>
    <message>
        <source>   财产转让所得(2019起)</source>
        <translation>   Transfer of property (from 2019)</translation>
    </message>
    <message>
        <source>background-color: #d4d0c8; padding-left: 2px;</source>
        <translation>background-color: #d4d0c8; padding-left: 2px;</translation>
    </message>
    <message>
        <source>纳税年度：</source>
        <translation>Tax year:</translation>
    </message>
    <message>
        <source>#Panel5 { background-color: white; }</source>
        <translation>#Panel5 { background-color: white; }</translation>
    </message>
    <message>
        <source>转让收入：</source>
        <translation>Proceeds:</translation>
    </message>
    <message>
        <source>color: #e00000;</source>
        <translation>color: #e00000;</translation>
    </message>
    <message>
        <source>财产原值：</source>
        <translation>Original value:</translation>
    </message>
    <message>
        <source>合理费用：</source>
        <translation>Reasonable expenses:</translation>
    </message>
    <message>
        <source>0.00</source>
        <translation>0.00</translation>
    </message>
    <message>
        <source>注：应纳税所得额 = 转让收入 − 财产原值 − 合理费用（转让时按规定支付的有关税费），税率20%。</source>
        <translation>Note: taxable income = proceeds − original value − reasonable expenses (the taxes and fees paid as required on the transfer); tax rate 20%.</translation>
    </message>
    <message>
        <source>color: #808080;</source>
        <translation>color: #808080;</translation>
    </message>
    <message>
        <source>开始计算</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>计算结果：</source>
        <translation>Results:</translation>
    </message>
    <message>
        <source>----------------------------------------------------------------------------------------------------------------------------------------</source>
        <translation>----------------------------------------------------------------------------------------------------------------------------------------</translation>
    </message>
    <message>
        <source>应纳税所得额：</source>
        <translation>Taxable income:</translation>
    </message>
    <message>
        <source>适用税率：</source>
        <translation>Tax rate:</translation>
    </message>
    <message>
        <source>0%</source>
        <translation>0%</translation>
    </message>
    <message>
        <source>应纳税额：</source>
        <translation>Tax payable:</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>税后收入：</source>
        <translation>After-tax income:</translation>
    </message>
    <message>
        <source>使用中有问题，欢迎反馈</source>
        <translation>Feedback welcome</translation>
    </message>
    <message>
        <source>color: #0000ff; text-decoration: underline;</source>
        <translation>color: #0000ff; text-decoration: underline;</translation>
    </message>
</context>
<context>
    <name>TFrmWriting</name>
    <message>
        <source>稿酬所得</source>
        <translation>Author fees</translation>
    </message>
    <message>
        <source>   稿酬所得</source>
        <translation>   Income from author's remuneration</translation>
    </message>
    <message>
        <source>background-color: #d4d0c8; padding-left: 2px;</source>
        <translation>background-color: #d4d0c8; padding-left: 2px;</translation>
    </message>
    <message>
        <source>#Panel5 { background-color: white; }</source>
        <translation>#Panel5 { background-color: white; }</translation>
    </message>
    <message>
        <source>收入金额：  </source>
        <translation>Income:  </translation>
    </message>
    <message>
        <source>color: #e00000;</source>
        <translation>color: #e00000;</translation>
    </message>
    <message>
        <source>开始计算</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>详细计算结果：</source>
        <translation>Detailed results:</translation>
    </message>
    <message>
        <source>----------------------------------------------------------------------------------------------------------------------------------------</source>
        <translation>----------------------------------------------------------------------------------------------------------------------------------------</translation>
    </message>
    <message>
        <source>color: #808080;</source>
        <translation>color: #808080;</translation>
    </message>
    <message>
        <source>收入金额：</source>
        <translation>Income:</translation>
    </message>
    <message>
        <source>0.00</source>
        <translation>0.00</translation>
    </message>
    <message>
        <source>减除费用：</source>
        <translation>Deduction:</translation>
    </message>
    <message>
        <source>应纳税所得额：</source>
        <translation>Taxable income:</translation>
    </message>
    <message>
        <source>适用税率：</source>
        <translation>Tax rate:</translation>
    </message>
    <message>
        <source>0%</source>
        <translation>0%</translation>
    </message>
    <message>
        <source>应纳税额：</source>
        <translation>Tax payable:</translation>
    </message>
    <message>
        <source>反算</source>
        <translation>Reverse</translation>
    </message>
    <message>
        <source>税后收入：</source>
        <translation>After-tax income:</translation>
    </message>
    <message>
        <source>使用中有问题，欢迎反馈</source>
        <translation>Feedback welcome</translation>
    </message>
    <message>
        <source>color: #0000ff; text-decoration: underline;</source>
        <translation>color: #0000ff; text-decoration: underline;</translation>
    </message>
</context>
<context>
    <name>TFrmYearAward</name>
    <message>
        <source>年终奖金所得</source>
        <translation>Year-end bonus</translation>
    </message>
    <message>
        <source>   年终奖金所得</source>
        <translation>   Year-end bonus</translation>
    </message>
    <message>
        <source>background-color: #d4d0c8; padding-left: 2px;</source>
        <translation>background-color: #d4d0c8; padding-left: 2px;</translation>
    </message>
    <message>
        <source>#Panel5 { background-color: white; }</source>
        <translation>#Panel5 { background-color: white; }</translation>
    </message>
    <message>
        <source>年终奖金： </source>
        <translation>Bonus: </translation>
    </message>
    <message>
        <source>color: #e00000;</source>
        <translation>color: #e00000;</translation>
    </message>
    <message>
        <source>当月工资： </source>
        <translation>Wage: </translation>
    </message>
    <message>
        <source>五险一金：</source>
        <translation>Contributions:</translation>
    </message>
    <message>
        <source>注：如果没有交纳社保及公积金等，此项可不填。</source>
        <translation>Note: leave this empty if no social insurance or housing fund was paid.</translation>
    </message>
    <message>
        <source>color: #808080;</source>
        <translation>color: #808080;</translation>
    </message>
    <message>
        <source>纳税类型： </source>
        <translation>Taxpayer: </translation>
    </message>
    <message>
        <source>国内人士</source>
        <translation>Chinese</translation>
    </message>
    <message>
        <source>外籍人士</source>
        <translation>Foreign</translation>
    </message>
    <message>
        <source>开始计算</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>详细计算结果：</source>
        <translation>Detailed results:</translation>
    </message>
    <message>
        <source>----------------------------------------------------------------------------------------------------------------------------------------</source>
        <translation>----------------------------------------------------------------------------------------------------------------------------------------</translation>
    </message>
    <message>
        <source>年终奖金额：</source>
        <translation>Year-end bonus:</translation>
    </message>
    <message>
        <source>0.00</source>
        <translation>0.00</translation>
    </message>
    <message>
        <source>应纳税所得额：</source>
        <translation>Taxable income:</translation>
    </message>
    <message>
        <source>起征额：</source>
        <translation>Threshold:</translation>
    </message>
    <message>
        <source>年终奖平均数：</source>
        <translation>Monthly average:</translation>
    </message>
    <message>
        <source>适用税率：</source>
        <translation>Tax rate:</translation>
    </message>
    <message>
        <source>0%</source>
        <translation>0%</translation>
    </message>
    <message>
        <source>速算扣除数：</source>
        <translation>Quick deduction:</translation>
    </message>
    <message>
        <source>应纳税额：</source>
        <translation>Tax payable:</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>税后收入：</source>
        <translation>After-tax income:</translation>
    </message>
    <message>
        <source>使用中有问题，欢迎反馈</source>
        <translation>Feedback welcome</translation>
    </message>
    <message>
        <source>color: #0000ff; text-decoration: underline;</source>
        <translation>color: #0000ff; text-decoration: underline;</translation>
    </message>
</context>
<context>
    <name>TFrmYearAward2019</name>
    <message>
        <source>全年一次性奖金(2019起)</source>
        <translation>Annual one-off bonus (from 2019)</translation>
    </message>
    <message>
        <source>   全年一次性奖金(2019起)</source>
        <translation>   Annual one-off bonus (from 2019)</translation>
    </message>
    <message>
        <source>background-color: #d4d0c8; padding-left: 2px;</source>
        <translation>background-color: #d4d0c8; padding-left: 2px;</translation>
    </message>
    <message>
        <source>纳税年度：</source>
        <translation>Tax year:</translation>
    </message>
    <message>
        <source>#Panel5 { background-color: white; }</source>
        <translation>#Panel5 { background-color: white; }</translation>
    </message>
    <message>
        <source>全年一次性奖金：</source>
        <translation>One-off bonus:</translation>
    </message>
    <message>
        <source>color: #e00000;</source>
        <translation>color: #e00000;</translation>
    </message>
    <message>
        <source>比较并入综合所得（可不填）：</source>
        <translation>Compare with combined taxation (optional):</translation>
    </message>
    <message>
        <source>全年工资薪金(不含奖金)：</source>
        <translation>Year's wages (no bonus):</translation>
    </message>
    <message>
        <source>全年专项扣除：</source>
        <translation>Year's special deductions:</translation>
    </message>
    <message>
        <source>全年专项附加扣除：</source>
        <translation>Year's additional ded.:</translation>
    </message>
    <message>
        <source>全年其他扣除：</source>
        <translation>Year's other deductions:</translation>
    </message>
    <message>
        <source>注：单独计税执行至2027年12月31日，每年只能使用一次；劳务报酬等其他综合所得请按收入额计入工资薪金。</source>
        <translation>Note: separate taxation applies until 2027-12-31 and can be used only once a year; include other comprehensive income, such as remuneration for personal services, in wages and salaries at its income amount.</translation>
    </message>
    <message>
        <source>color: #808080;</source>
        <translation>color: #808080;</translation>
    </message>
    <message>
        <source>开始计算</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>单独计税：</source>
        <translation>Taxed separately:</translation>
    </message>
    <message>
        <source>并入综合所得：</source>
        <translation>Combined:</translation>
    </message>
    <message>
        <source>------------------------------------------------------------------------------------------------------------------------------------------------------</source>
        <translation>------------------------------------------------------------------------------------------------------------------------------------------------------</translation>
    </message>
    <message>
        <source>年终奖金额：</source>
        <translation>Year-end bonus:</translation>
    </message>
    <message>
        <source>0.00</source>
        <translation>0.00</translation>
    </message>
    <message>
        <source>月均额(奖金÷12)：</source>
        <translation>Bonus ÷ 12:</translation>
    </message>
    <message>
        <source>适用税率：</source>
        <translation>Tax rate:</translation>
    </message>
    <message>
        <source>0%</source>
        <translation>0%</translation>
    </message>
    <message>
        <source>速算扣除数：</source>
        <translation>Quick deduction:</translation>
    </message>
    <message>
        <source>应纳税额：</source>
        <translation>Tax payable:</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>税后年终奖：</source>
        <translation>Bonus after tax:</translation>
    </message>
    <message>
        <source>不含奖金应纳税所得额：</source>
        <translation>Taxable without bonus:</translation>
    </message>
    <message>
        <source>不含奖金全年税额：</source>
        <translation>Year's tax without bonus:</translation>
    </message>
    <message>
        <source>并入后应纳税所得额：</source>
        <translation>Taxable income combined:</translation>
    </message>
    <message>
        <source>并入后全年税额：</source>
        <translation>Year's tax combined:</translation>
    </message>
    <message>
        <source>奖金增加的税额：</source>
        <translation>Extra tax from bonus:</translation>
    </message>
    <message>
        <source>并入后税后年终奖：</source>
        <translation>Bonus after tax, combined:</translation>
    </message>
    <message>
        <source>单独计税全年税额合计：</source>
        <translation>Year's tax, separate:</translation>
    </message>
    <message>
        <source>并入计税全年税额合计：</source>
        <translation>Year's tax, bonus combined:</translation>
    </message>
    <message>
        <source>使用中有问题，欢迎反馈</source>
        <translation>Feedback welcome</translation>
    </message>
    <message>
        <source>color: #0000ff; text-decoration: underline;</source>
        <translation>color: #0000ff; text-decoration: underline;</translation>
    </message>
</context>
<context>
    <name>TFrmYearPlan2019</name>
    <message>
        <source>全年工资规划</source>
        <translation>Year wage plan</translation>
    </message>
    <message>
        <source>   全年工资规划</source>
        <translation>   Year wage plan</translation>
    </message>
    <message>
        <source>background-color: #d4d0c8; padding-left: 2px;</source>
        <translation>background-color: #d4d0c8; padding-left: 2px;</translation>
    </message>
    <message>
        <source>纳税年度：</source>
        <translation>Tax year:</translation>
    </message>
    <message>
        <source>#Panel5 { background-color: white; }</source>
        <translation>#Panel5 { background-color: white; }</translation>
    </message>
    <message>
        <source>入职月份：</source>
        <translation>Joined in:</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>6</source>
        <translation>6</translation>
    </message>
    <message>
        <source>7</source>
        <translation>7</translation>
    </message>
    <message>
        <source>8</source>
        <translation>8</translation>
    </message>
    <message>
        <source>9</source>
        <translation>9</translation>
    </message>
    <message>
        <source>10</source>
        <translation>10</translation>
    </message>
    <message>
        <source>11</source>
        <translation>11</translation>
    </message>
    <message>
        <source>12</source>
        <translation>12</translation>
    </message>
    <message>
        <source>月</source>
        <translation>month</translation>
    </message>
    <message>
        <source>减除费用：</source>
        <translation>Deduction:</translation>
    </message>
    <message>
        <source>按月累计</source>
        <translation>Month by month</translation>
    </message>
    <message>
        <source>本年首次取得工资薪金</source>
        <translation>First wages and salaries of the year</translation>
    </message>
    <message>
        <source>上年同一单位且全年工资不超过6万元</source>
        <translation>Same employer last year, ≤ 60000 yuan</translation>
    </message>
    <message>
        <source>注：按月累计为入职起每月5000元；本年首次取得工资薪金的，自1月起每月5000元（国家税务总局公告2020年第13号）；上年各月均在本单位预扣且全年工资不超过6万元的，自1月起按60000元扣除（2020年第19号）。</source>
        <translation>Note: month by month gives 5000 yuan a month from joining; for first wages and salaries of the year, 5000 yuan a month from January (SAT Announcement No. 13 of 2020); for an employee withheld by this employer every month last year with wages for the year not above 60000 yuan, 60000 yuan from January (No. 19 of 2020).</translation>
    </message>
    <message>
        <source>color: #808080;</source>
        <translation>color: #808080;</translation>
    </message>
    <message>
        <source>各月工资和扣除（元）：</source>
        <translation>Monthly wages and deductions (yuan):</translation>
    </message>
    <message>
        <source>按首月填充</source>
        <translation>Copy first month</translation>
    </message>
    <message>
        <source>月份</source>
        <translation>Month</translation>
    </message>
    <message>
        <source>工资薪金收入</source>
        <translation>Wages and salaries</translation>
    </message>
    <message>
        <source>免税收入</source>
        <translation>Tax-exempt income</translation>
    </message>
    <message>
        <source>专项扣除(三险一金)</source>
        <translation>Special deductions (social insurance and housing fund)</translation>
    </message>
    <message>
        <source>专项附加扣除</source>
        <translation>Special additional deductions</translation>
    </message>
    <message>
        <source>其他扣除</source>
        <translation>Other deductions</translation>
    </message>
    <message>
        <source>1月</source>
        <translation>Jan</translation>
    </message>
    <message>
        <source>2月</source>
        <translation>Feb</translation>
    </message>
    <message>
        <source>3月</source>
        <translation>Mar</translation>
    </message>
    <message>
        <source>4月</source>
        <translation>Apr</translation>
    </message>
    <message>
        <source>5月</source>
        <translation>May</translation>
    </message>
    <message>
        <source>6月</source>
        <translation>Jun</translation>
    </message>
    <message>
        <source>7月</source>
        <translation>Jul</translation>
    </message>
    <message>
        <source>8月</source>
        <translation>Aug</translation>
    </message>
    <message>
        <source>9月</source>
        <translation>Sep</translation>
    </message>
    <message>
        <source>10月</source>
        <translation>Oct</translation>
    </message>
    <message>
        <source>11月</source>
        <translation>Nov</translation>
    </message>
    <message>
        <source>12月</source>
        <translation>Dec</translation>
    </message>
    <message>
        <source>color: #e00000;</source>
        <translation>color: #e00000;</translation>
    </message>
    <message>
        <source>全年一次性奖金：</source>
        <translation>One-off bonus:</translation>
    </message>
    <message>
        <source>发放月份：</source>
        <translation>Month paid:</translation>
    </message>
    <message>
        <source>计税方式：</source>
        <translation>Taxation:</translation>
    </message>
    <message>
        <source>单独计税</source>
        <translation>Taxed separately</translation>
    </message>
    <message>
        <source>并入综合所得</source>
        <translation>Combined</translation>
    </message>
    <message>
        <source>自动选优</source>
        <translation>Best of the two</translation>
    </message>
    <message>
        <source>其他综合所得（全年，可不填）：</source>
        <translation>Other comprehensive income (year, optional):</translation>
    </message>
    <message>
        <source>劳务报酬收入：</source>
        <translation>Services:</translation>
    </message>
    <message>
        <source>稿酬收入：</source>
        <translation>Author fees:</translation>
    </message>
    <message>
        <source>特许权使用费收入：</source>
        <translation>Royalties:</translation>
    </message>
    <message>
        <source>已预扣税额：</source>
        <translation>Tax withheld:</translation>
    </message>
    <message>
        <source>注：入职前的月份不计算；税后收入=工资薪金收入-专项扣除-本月预扣税额，单独计税的年终奖在发放月份加上其税后金额；年度汇算按全年60000元减除费用计算。</source>
        <translation>Note: months before joining are not calculated; after-tax income = wages and salaries - special deductions - tax withheld this month, plus, in the month it is paid, a separately taxed bonus after its tax; the annual reconciliation uses the full-year basic deduction of 60000 yuan.</translation>
    </message>
    <message>
        <source>开始计算</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>导出CSV…</source>
        <translation>Export CSV…</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>计算结果：</source>
        <translation>Results:</translation>
    </message>
    <message>
        <source>----------------------------------------------------------------------------------------------------------------------------------------</source>
        <translation>----------------------------------------------------------------------------------------------------------------------------------------</translation>
    </message>
    <message>
        <source>累计收入</source>
        <translation>Cumulative income</translation>
    </message>
    <message>
        <source>累计减除费用</source>
        <translation>Cumulative basic deduction</translation>
    </message>
    <message>
        <source>累计专项扣除</source>
        <translation>Cumulative special deductions</translation>
    </message>
    <message>
        <source>累计专项附加扣除</source>
        <translation>Cumulative special additional deductions</translation>
    </message>
    <message>
        <source>累计其他扣除</source>
        <translation>Cumulative other deductions</translation>
    </message>
    <message>
        <source>累计应纳税所得额</source>
        <translation>Cumulative taxable income</translation>
    </message>
    <message>
        <source>预扣率</source>
        <translation>Withholding rate</translation>
    </message>
    <message>
        <source>速算扣除数</source>
        <translation>Quick deduction</translation>
    </message>
    <message>
        <source>累计应纳税额</source>
        <translation>Cumulative tax payable</translation>
    </message>
    <message>
        <source>已预扣预缴税额</source>
        <translation>Tax already withheld</translation>
    </message>
    <message>
        <source>本月应预扣预缴税额</source>
        <translation>Tax to withhold this month</translation>
    </message>
    <message>
        <source>本月税后收入</source>
        <translation>After-tax income this month</translation>
    </message>
    <message>
        <source>全年工资薪金收入：</source>
        <translation>Year's wages:</translation>
    </message>
    <message>
        <source>0.00</source>
        <translation>0.00</translation>
    </message>
    <message>
        <source>工资薪金预扣税额合计：</source>
        <translation>Tax withheld on wages:</translation>
    </message>
    <message>
        <source>年终奖单独计税税额：</source>
        <translation>Tax on separate bonus:</translation>
    </message>
    <message>
        <source>全年税后收入：</source>
        <translation>Year's net income:</translation>
    </message>
    <message>
        <source>全年税额合计：</source>
        <translation>Total tax for the year:</translation>
    </message>
    <message>
        <source>年度汇算应纳税所得额：</source>
        <translation>Taxable (reconciliation):</translation>
    </message>
    <message>
        <source>年度汇算应纳税额：</source>
        <translation>Tax (reconciliation):</translation>
    </message>
    <message>
        <source>已预缴税额：</source>
        <translation>Tax prepaid:</translation>
    </message>
    <message>
        <source>应退税额：</source>
        <translation>Tax refundable:</translation>
    </message>
    <message>
        <source>应补税额：</source>
        <translation>Tax due:</translation>
    </message>
    <message>
        <source>年终奖计税方式：</source>
        <translation>Bonus taxation:</translation>
    </message>
    <message>
        <source>年度汇算：</source>
        <translation>Annual reconciliation:</translation>
    </message>
    <message>
        <source>最优年终奖：</source>
        <translation>Best year-end bonus:</translation>
    </message>
    <message>
        <source>工资薪金与年终奖合计：</source>
        <translation>Wages and bonus:</translation>
    </message>
    <message>
        <source>最优方案全年税额：</source>
        <translation>Year's tax of the best plan:</translation>
    </message>
    <message>
        <source>比当前方案少缴：</source>
        <translation>Saving over current plan:</translation>
    </message>
    <message>
        <source>使用中有问题，欢迎反馈</source>
        <translation>Feedback welcome</translation>
    </message>
    <message>
        <source>color: #0000ff; text-decoration: underline;</source>
        <translation>color: #0000ff; text-decoration: underline;</translation>
    </message>
</context>
<context>
    <name>UAnnuity2019Calculator</name>
    <message>
        <source>按月领取</source>
        <translation>Monthly</translation>
    </message>
    <message>
        <source>按季领取</source>
        <translation>Quarterly</translation>
    </message>
    <message>
        <source>按年领取</source>
        <translation>Yearly</translation>
    </message>
    <message>
        <source>一次性领取(出境定居或继承)</source>
        <translation>Lump sum (emigration or inheritance)</translation>
    </message>
    <message>
        <source>一次性领取(其他原因)</source>
        <translation>Lump sum (other reasons)</translation>
    </message>
    <message>
        <source>退休后领取的企业年金、职业年金（不并入综合所得，按领取方式单独计税）</source>
        <translation>Enterprise and occupational annuities received after retirement (not combined with comprehensive income; taxed separately by the way they are paid)</translation>
    </message>
    <message>
        <source>领取金额</source>
        <translation>Amount received</translation>
    </message>
    <message>
        <source>本次领取的年金金额</source>
        <translation>The annuity received this time</translation>
    </message>
    <message>
        <source>年金</source>
        <translation>Annuity</translation>
    </message>
    <message>
        <source>领取额</source>
        <translation>Amount received</translation>
    </message>
    <message>
        <source>领取方式</source>
        <translation>Payment method</translation>
    </message>
    <message>
        <source>领取方式，默认按月领取</source>
        <translation>How it is paid; monthly by default</translation>
    </message>
    <message>
        <source>方式</source>
        <translation>Method</translation>
    </message>
    <message>
        <source>可扣除的已纳税缴费</source>
        <translation>Deductible taxed contributions</translation>
    </message>
    <message>
        <source>2014年前缴付的年金个人缴费中已缴纳个人所得税的部分（可选）</source>
        <translation>The part of the employee's annuity contributions paid before 2014 on which individual income tax was already paid (optional)</translation>
    </message>
    <message>
        <source>已纳税缴费</source>
        <translation>Taxed contributions</translation>
    </message>
    <message>
        <source>应纳税所得额</source>
        <translation>Taxable income</translation>
    </message>
    <message>
        <source>适用税率</source>
        <translation>Tax rate</translation>
    </message>
    <message>
        <source>速算扣除数</source>
        <translation>Quick deduction</translation>
    </message>
    <message>
        <source>应纳税额</source>
        <translation>Tax payable</translation>
    </message>
    <message>
        <source>税后收入</source>
        <translation>After-tax income</translation>
    </message>
    <message>
        <source>由领取金额计算</source>
        <translation>From the amount received</translation>
    </message>
    <message>
        <source>减除后余额</source>
        <translation>Balance after deductions</translation>
    </message>
    <message>
        <source>余额不超过0，不纳税</source>
        <translation>balance not above 0: no tax</translation>
    </message>
    <message>
        <source>不纳税，即领取金额</source>
        <translation>no tax: the amount received itself</translation>
    </message>
    <message>
        <source>减除2014年前已缴纳个人所得税的缴费</source>
        <translation>less the contributions made before 2014 on which individual income tax was paid</translation>
    </message>
    <message>
        <source>即领取金额</source>
        <translation>that is, the amount received</translation>
    </message>
    <message>
        <source>按月换算后的综合所得税率表，应纳税所得额</source>
        <translation>Monthly converted comprehensive income tax rate table, taxable income</translation>
    </message>
    <message>
        <source>每月平均额</source>
        <translation>Monthly average</translation>
    </message>
    <message>
        <source>按季领取的平均分摊到各月</source>
        <translation>a quarterly payment spread evenly over its months</translation>
    </message>
    <message>
        <source>按月换算后的综合所得税率表，每月平均额</source>
        <translation>Monthly converted comprehensive income tax rate table, monthly average</translation>
    </message>
    <message>
        <source>综合所得税率表，应纳税所得额</source>
        <translation>Comprehensive income tax rate table, taxable income</translation>
    </message>
</context>
<context>
    <name>UBatch</name>
    <message>
        <source>：
</source>
        <translation>:
</translation>
    </message>
    <message>
        <source>用法：qingsuan-cli batch 类别 [输入.csv|-] [-o 输出.csv|-] [选项 ...]

按类别对应计算器的规则逐行计算CSV文件，按输入顺序每行输出一行：先是原样的输入列，再是结果列，
最后是error列（被拒绝的行在此给出第一个有误字段的提示信息）。

类别（括号内为输入列；“|”分隔的是可选的起算金额，文件中有哪一列就从哪一列算起，都有时取第一个）：
%s
输入：UTF-8（带或不带BOM）或GBK（自动识别）；逗号或制表符分隔；RFC 4180引号规则；行尾为LF、CR LF或单独的CR。
首行为表头，列名可用英文键名、页面上的中文名称或常用别名（如 contributions、社保及公积金 对应 golds），
列名两侧的空白不计；同一输入有两列的，按用法错误处理。不认识的列原样带出，并在标准错误上注明，
同时列出取默认值的输入。什么也没有的空行跳过；只有一对引号（""）的行是一行数据，其字段为空。
金额可带千位分隔符，如 25,000.00（逗号分隔的文件中须加引号："25,000.00"）；分组不对的逗号按无效数据处理。
文件中途换了编码、引号未闭合或一条记录超过64MB的，报告所在行并停止。空输入只输出表头行。

选项：
  -o 文件                  输出到文件（默认：标准输出）；先写入同一目录中的临时文件，全部写完才替换，
                           出错或中断时原文件不变
  --input-encoding 编码    utf-8 或 gbk：不自动识别
  --encoding 编码          utf-8、utf-8-bom（默认，便于Excel打开）或 gbk
  --jobs N                 用N个核计算（默认：全部）
  --settings-dir 目录      contributions：读取该目录中init.ini的费率

示例：
  qingsuan-cli batch salary payroll.csv -o result.csv
  其中 payroll.csv 为
    income,golds,foreign
    10000,1000,0

退出状态：0 每行都已计算；1 有行被拒绝；2 用法错误，输入或设置无法读取，或输出无法写入。
</source>
        <translation>Usage: qingsuan-cli batch CATEGORY [INPUT.csv|-] [-o OUTPUT.csv|-] [options ...]

Calculates a CSV file row by row by the rules of the category's calculator and writes one row for
each input row, in input order: first the input columns as they were, then the result columns,
last the error column (for a refused row, the message of its first wrong field).

Categories (input columns in brackets; amounts separated by "|" are alternative starting amounts:
the calculation starts from whichever column the file has, the first when it has several):
%s
Input: UTF-8 (with or without BOM) or GBK (detected); comma or tab separated; RFC 4180 quoting;
lines end in LF, CR LF or a lone CR.
The first row is the header; a column may be named by its English key, its Chinese caption on the
page or a common alias (e.g. contributions or 社保及公积金 for golds); blanks around names are
ignored; two columns for the same input are a usage error. Unknown columns are carried through
unchanged and named on standard error, together with the inputs that take their default. Empty
rows are skipped; a row of only a pair of quotes ("") is a row of data with an empty field.
Amounts may have thousands separators, e.g. 25,000.00 (quoted in a comma-separated file:
"25,000.00"); commas grouped wrongly make the amount invalid.
A file that changes its encoding midway, has an unclosed quote or a record over 64MB is reported
with its line and stops the run. An empty input gives only the header row.

Options:
  -o FILE                  write to the file (default: standard output); written to a temporary
                           file in the same folder first and put in place only when complete, so
                           an error or interruption leaves the old file unchanged
  --input-encoding ENC     utf-8 or gbk: no detection
  --encoding ENC           utf-8, utf-8-bom (default, which Excel opens readily) or gbk
  --jobs N                 calculate on N cores (default: all)
  --settings-dir DIR       contributions: read the rates from init.ini in that folder

Example:
  qingsuan-cli batch salary payroll.csv -o result.csv
  where payroll.csv is
    income,golds,foreign
    10000,1000,0

Exit status: 0 every row calculated; 1 some rows refused; 2 usage error, input or settings that
cannot be read, or output that cannot be written.
</translation>
    </message>
</context>
<context>
    <name>UBusiness2019Calculator</name>
    <message>
        <source>经营所得（年度，个体工商户减半征收）</source>
        <translation>Business income (annual; halved tax for individual industrial and commercial households)</translation>
    </message>
    <message>
        <source>年度经营所得</source>
        <translation>Business income for the year</translation>
    </message>
    <message>
        <source>收入总额减除成本、费用以及损失后的余额</source>
        <translation>Total income less costs, expenses and losses</translation>
    </message>
    <message>
        <source>经营所得</source>
        <translation>Business income</translation>
    </message>
    <message>
        <source>经营者类型</source>
        <translation>Operator type</translation>
    </message>
    <message>
        <source>个人独资企业、合伙企业等（不减半征收）</source>
        <translation>Sole proprietorship, partnership etc. (no halved tax)</translation>
    </message>
    <message>
        <source>企业类型</source>
        <translation>Enterprise type</translation>
    </message>
    <message>
        <source>个体工商户</source>
        <translation>Individual industrial and commercial household</translation>
    </message>
    <message>
        <source>个人独资企业、合伙企业等</source>
        <translation>Sole proprietorship, partnership etc.</translation>
    </message>
    <message>
        <source>在经营所得中减除费用60000元及专项扣除等</source>
        <translation>Deduct the basic deduction of 60000 yuan and special deductions etc. from business income</translation>
    </message>
    <message>
        <source>在经营所得中减除费用60000元及专项扣除等（没有综合所得的）</source>
        <translation>Deduct the basic deduction of 60000 yuan and special deductions etc. from business income (for a person without comprehensive income)</translation>
    </message>
    <message>
        <source>减除费用</source>
        <translation>Basic deduction</translation>
    </message>
    <message>
        <source>专项扣除、专项附加扣除及其他扣除</source>
        <translation>Special, special additional and other deductions</translation>
    </message>
    <message>
        <source>全年专项扣除等，仅在减除费用时计入</source>
        <translation>The year's special deductions etc.; counted only with the basic deduction</translation>
    </message>
    <message>
        <source>专项扣除等</source>
        <translation>Special deductions etc.</translation>
    </message>
    <message>
        <source>其他政策减免税额</source>
        <translation>Other tax relief</translation>
    </message>
    <message>
        <source>其他政策减免税额，如残疾人减征</source>
        <translation>Tax relief under other policies, such as the reduction for persons with disabilities</translation>
    </message>
    <message>
        <source>减免税额</source>
        <translation>Tax relief</translation>
    </message>
    <message>
        <source>应纳税所得额</source>
        <translation>Taxable income</translation>
    </message>
    <message>
        <source>适用税率</source>
        <translation>Tax rate</translation>
    </message>
    <message>
        <source>速算扣除数</source>
        <translation>Quick deduction</translation>
    </message>
    <message>
        <source>应纳税额(减免前)</source>
        <translation>Tax payable (before relief)</translation>
    </message>
    <message>
        <source>减半征收减免税额</source>
        <translation>Relief from halved tax</translation>
    </message>
    <message>
        <source>应纳税额</source>
        <translation>Tax payable</translation>
    </message>
    <message>
        <source>税后所得</source>
        <translation>After-tax income</translation>
    </message>
    <message>
        <source>由年度经营所得计算</source>
        <translation>From the year's business income</translation>
    </message>
    <message>
        <source>减除后余额</source>
        <translation>Balance after deductions</translation>
    </message>
    <message>
        <source>余额不超过0，不纳税</source>
        <translation>balance not above 0: no tax</translation>
    </message>
    <message>
        <source>不纳税，即年度经营所得</source>
        <translation>no tax: the year's business income itself</translation>
    </message>
    <message>
        <source>全年应纳税所得额</source>
        <translation>Annual taxable income</translation>
    </message>
    <message>
        <source>不超过减免前的应纳税额</source>
        <translation>not more than the tax payable before relief</translation>
    </message>
    <message>
        <source>减半征收的应纳税所得额</source>
        <translation>Taxable income with halved tax</translation>
    </message>
    <message>
        <source>%1年度不超过%2元的部分</source>
        <translation>the part not over %2 yuan, tax year %1</translation>
    </message>
    <message>
        <source>其应纳税额</source>
        <translation>Its tax payable</translation>
    </message>
    <message>
        <source>个体工商户减半征收，其他减免按比例分摊</source>
        <translation>halved tax for an individual industrial and commercial household, other relief shared in proportion</translation>
    </message>
    <message>
        <source>其他减免已超过减半部分的应纳税额</source>
        <translation>the other relief already exceeds the tax payable on the halved part</translation>
    </message>
    <message>
        <source>%1年度个体工商户不减半征收</source>
        <translation>no halved tax for individual industrial and commercial households in tax year %1</translation>
    </message>
    <message>
        <source>个人独资企业、合伙企业等不减半征收</source>
        <translation>no halved tax for sole proprietorships, partnerships etc.</translation>
    </message>
    <message>
        <source>减免后不超过0</source>
        <translation>not above 0 after relief</translation>
    </message>
</context>
<context>
    <name>UBusinessCalculator</name>
    <message>
        <source>个体工商户生产、经营所得（全年）</source>
        <translation>Production and business income of individual industrial and commercial households (whole year)</translation>
    </message>
    <message>
        <source>收入金额</source>
        <translation>Income</translation>
    </message>
    <message>
        <source>全年收入总额减去成本、费用及损失后的金额</source>
        <translation>The year's total income less costs, expenses and losses</translation>
    </message>
    <message>
        <source>经营所得</source>
        <translation>Business income</translation>
    </message>
    <message>
        <source>生产经营所得</source>
        <translation>Production and business income</translation>
    </message>
    <message>
        <source>应纳税所得额</source>
        <translation>Taxable income</translation>
    </message>
    <message>
        <source>速算扣除数</source>
        <translation>Quick deduction</translation>
    </message>
    <message>
        <source>适用税率</source>
        <translation>Tax rate</translation>
    </message>
    <message>
        <source>应纳税额</source>
        <translation>Tax payable</translation>
    </message>
    <message>
        <source>税后收入</source>
        <translation>After-tax income</translation>
    </message>
    <message>
        <source>由收入金额计算</source>
        <translation>From the income</translation>
    </message>
    <message>
        <source>全年收入总额减去成本、费用及损失后的余额</source>
        <translation>total income of the year less costs, expenses and losses</translation>
    </message>
    <message>
        <source>全年应纳税所得额</source>
        <translation>Annual taxable income</translation>
    </message>
</context>
<context>
    <name>UCalcReport</name>
    <message>
        <source>输入</source>
        <translation>Inputs</translation>
    </message>
    <message>
        <source>计算结果</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>明细</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>计算过程</source>
        <translation>Working</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>否</source>
        <translation>No</translation>
    </message>
    <message>
        <source>日期：%1</source>
        <translation>Date: %1</translation>
    </message>
    <message>
        <source>注：以上数字仅供参考，实际应纳税额以税务机关的计算和认定为准。</source>
        <translation>Note: the figures above are for reference only; the tax payable is as the tax authority calculates and determines it.</translation>
    </message>
</context>
<context>
    <name>UCalcSteps</name>
    <message>
        <source>（</source>
        <translation> (</translation>
    </message>
    <message>
        <source>）</source>
        <translation>)</translation>
    </message>
    <message>
        <source>不超过%1元的部分</source>
        <translation> not over %1 yuan</translation>
    </message>
    <message>
        <source>超过%1元的部分</source>
        <translation> over %1 yuan</translation>
    </message>
    <message>
        <source>超过%1至%2元的部分</source>
        <translation> over %1 up to %2 yuan</translation>
    </message>
    <message>
        <source>%1不超过%2元的，减除%3元</source>
        <translation>%1 not over %2 yuan, %3 yuan deducted</translation>
    </message>
    <message>
        <source>%1%2元以上的，减除%3</source>
        <translation>%1 of %2 yuan or more, %3 deducted</translation>
    </message>
    <message>
        <source>，</source>
        <translation>, </translation>
    </message>
    <message>
        <source>未超过盲区%1的下限，不在盲区内</source>
        <translation>not above the lower bound of the blind zone %1: outside the blind zone</translation>
    </message>
    <message>
        <source>超过盲区%1的上限，不在盲区内</source>
        <translation>above the upper bound of the blind zone %1: outside the blind zone</translation>
    </message>
    <message>
        <source>处于盲区%1：超过%2元后整笔适用高一级税率</source>
        <translation>inside the blind zone %1: above %2 yuan the whole amount takes the next higher rate</translation>
    </message>
    <message>
        <source>盲区下限的应纳税额</source>
        <translation>Tax payable at the blind zone's lower bound</translation>
    </message>
    <message>
        <source>盲区下限的税后金额</source>
        <translation>After-tax amount at the blind zone's lower bound</translation>
    </message>
    <message>
        <source>比盲区下限少得</source>
        <translation>Less than at the lower bound</translation>
    </message>
    <message>
        <source>每次收入</source>
        <translation>Income per payment</translation>
    </message>
    <message>
        <source>适用税率</source>
        <translation>Tax rate</translation>
    </message>
    <message>
        <source>速算扣除数</source>
        <translation>Quick deduction</translation>
    </message>
</context>
<context>
    <name>UCalculator</name>
    <message>
        <source>现行税法 (2019起)</source>
        <translation>Current law (from 2019)</translation>
    </message>
    <message>
        <source>2011–2018年税法</source>
        <translation>Law of 2011–2018</translation>
    </message>
    <message>
        <source>其他</source>
        <translation>Other</translation>
    </message>
</context>
<context>
    <name>UCapitalsCalculator</name>
    <message>
        <source>人民币金额大写</source>
        <translation>RMB amount in Chinese capitals</translation>
    </message>
    <message>
        <source>人民币小写金额</source>
        <translation>RMB amount in figures</translation>
    </message>
    <message>
        <source>小写金额（元，不足10万亿）</source>
        <translation>Amount in figures (yuan, below 10 trillion)</translation>
    </message>
    <message>
        <source>小写金额</source>
        <translation>Amount in figures</translation>
    </message>
    <message>
        <source>金额</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>人民币大写金额</source>
        <translation>RMB amount in Chinese capitals</translation>
    </message>
    <message>
        <source>由小写金额转换</source>
        <translation>From the amount in figures</translation>
    </message>
    <message>
        <source>金额为0，没有大写金额</source>
        <translation>the amount is 0: no amount in Chinese capitals</translation>
    </message>
    <message>
        <source>各位数字带上它的单位（分、角、元、拾、佰、仟、万、亿）依次写出，连续的零只写一个，元、万、亿前的零不写，没有角和分时写“整”</source>
        <translation>each digit is written in turn with its unit (分, 角, 元, 拾, 佰, 仟, 万, 亿); a run of zeros is written once, a zero before 元, 万 or 亿 is left out, and 整 is written when there are no 角 and 分</translation>
    </message>
</context>
<context>
    <name>UCharts</name>
    <message>
        <source>税后年终奖随年终奖金额的变化（%1）</source>
        <translation>After-tax year-end bonus by bonus amount (%1)</translation>
    </message>
    <message>
        <source>年终奖金额（元）</source>
        <translation>Year-end bonus (yuan)</translation>
    </message>
    <message>
        <source>税后年终奖（元）</source>
        <translation>After-tax year-end bonus (yuan)</translation>
    </message>
    <message>
        <source>盲区：多发反而税后更少</source>
        <translation>Blind zone: more bonus, less after tax</translation>
    </message>
    <message>
        <source>税后年终奖</source>
        <translation>After-tax year-end bonus</translation>
    </message>
    <message>
        <source>当前 %1</source>
        <translation>Now %1</translation>
    </message>
    <message>
        <source>建议 %1</source>
        <translation>Suggested %1</translation>
    </message>
    <message>
        <source>2011年税法</source>
        <translation>law of 2011</translation>
    </message>
    <message>
        <source>现行税法，单独计税</source>
        <translation>current law, taxed separately</translation>
    </message>
    <message>
        <source>应纳税额</source>
        <translation>Tax payable</translation>
    </message>
    <message>
        <source>税后收入</source>
        <translation>After-tax income</translation>
    </message>
    <message>
        <source>边际税率</source>
        <translation>Marginal rate</translation>
    </message>
    <message>
        <source>平均税率</source>
        <translation>Average rate</translation>
    </message>
    <message>
        <source>金额（元）</source>
        <translation>Amount (yuan)</translation>
    </message>
    <message>
        <source>税率</source>
        <translation>Rate</translation>
    </message>
    <message>
        <source>月薪的应纳税额、税后收入和税率（2011年税法）</source>
        <translation>Tax payable, after-tax income and rates of a monthly wage (law of 2011)</translation>
    </message>
    <message>
        <source>收入金额（元/月）</source>
        <translation>Income (yuan a month)</translation>
    </message>
    <message>
        <source>收入金额 %1</source>
        <translation>Income %1</translation>
    </message>
    <message>
        <source>全年预扣税额</source>
        <translation>Tax withheld in the year</translation>
    </message>
    <message>
        <source>全年税后工资</source>
        <translation>After-tax wages of the year</translation>
    </message>
    <message>
        <source>全年预扣税额、税后工资和税率（现行税法，每月工资相同）</source>
        <translation>Tax withheld, after-tax wages and rates of a year (current law, the same wage every month)</translation>
    </message>
    <message>
        <source>本月工资（元/月）</source>
        <translation>Wage this month (yuan a month)</translation>
    </message>
    <message>
        <source>全年合计（元）</source>
        <translation>Year total (yuan)</translation>
    </message>
    <message>
        <source>本月工资 %1</source>
        <translation>Wage this month %1</translation>
    </message>
    <message>
        <source>月份</source>
        <translation>Month</translation>
    </message>
    <message>
        <source>累计收入</source>
        <translation>Cumulative income</translation>
    </message>
    <message>
        <source>预扣率</source>
        <translation>Withholding rate</translation>
    </message>
    <message>
        <source>累计应纳税额</source>
        <translation>Cumulative tax payable</translation>
    </message>
    <message>
        <source>本月应预扣预缴税额</source>
        <translation>Tax to withhold this month</translation>
    </message>
    <message>
        <source>各月预扣预缴税额和累计预扣率</source>
        <translation>Tax withheld each month and cumulative withholding rate</translation>
    </message>
    <message>
        <source>本月预扣预缴税额（元）</source>
        <translation>Tax withheld this month (yuan)</translation>
    </message>
    <message>
        <source>本月预扣预缴税额</source>
        <translation>Tax withheld this month</translation>
    </message>
    <message>
        <source>累计预扣率</source>
        <translation>Cumulative withholding rate</translation>
    </message>
    <message>
        <source>累计平均税率</source>
        <translation>Cumulative average rate</translation>
    </message>
</context>
<context>
    <name>UCommands</name>
    <message>
        <source>用法：qingsuan-cli </source>
        <translation>Usage: qingsuan-cli </translation>
    </message>
    <message>
        <source>

选项：
</source>
        <translation>

Options:
</translation>
    </message>
    <message>
        <source> 日期</source>
        <translation> DATE</translation>
    </message>
    <message>
        <source> 值</source>
        <translation> VALUE</translation>
    </message>
    <message>
        <source>（</source>
        <translation> (</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>）</source>
        <translation>)</translation>
    </message>
    <message>
        <source>，格式YYYY-MM-DD</source>
        <translation>, in the form YYYY-MM-DD</translation>
    </message>
    <message>
        <source>--settings-dir 目录</source>
        <translation>--settings-dir DIR</translation>
    </message>
    <message>
        <source>读取该目录中init.ini的费率
</source>
        <translation>read the rates from init.ini in that folder
</translation>
    </message>
    <message>
        <source>
计算方式（由给出的第一个金额选定）：
</source>
        <translation>
Ways to calculate (chosen by the first amount given):
</translation>
    </message>
    <message>
        <source>
结果（--json的键）：
</source>
        <translation>
Results (the --json keys):
</translation>
    </message>
    <message>
        <source>各月（1月起）：</source>
        <translation>each month (from January): </translation>
    </message>
    <message>
        <source>
示例：
  qingsuan-cli </source>
        <translation>
Example:
  qingsuan-cli </translation>
    </message>
    <message>
        <source>
退出状态：0 计算完成；1 输入有误（提示信息写到标准错误）；2 用法错误或设置无法读取。
</source>
        <translation>
Exit status: 0 calculated; 1 wrong input (the message goes to standard error); 2 usage error or settings that cannot be read.
</translation>
    </message>
    <message>
        <source>
退出状态：0 计算完成；1 输入有误（提示信息写到标准错误）；2 用法错误。
</source>
        <translation>
Exit status: 0 calculated; 1 wrong input (the message goes to standard error); 2 usage error.
</translation>
    </message>
    <message>
        <source>：
</source>
        <translation>:
</translation>
    </message>
    <message>
        <source>：</source>
        <translation>: </translation>
    </message>
    <message>
        <source> [选项 ...] [--explain] [--json]

</source>
        <translation> [options ...] [--explain] [--json]

</translation>
    </message>
    <message>
        <source>在结果之后列出计算过程，每步一行
</source>
        <translation>list the working after the results, one step a line
</translation>
    </message>
    <message>
        <source>输出一个JSON对象，键为结果名；加--explain时计算过程在列表"steps"中
</source>
        <translation>print one JSON object keyed by the result names; with --explain the working is in the list "steps"
</translation>
    </message>
    <message>
        <source>
计算过程：
</source>
        <translation>
Working:
</translation>
    </message>
</context>
<context>
    <name>UContractCalculator</name>
    <message>
        <source>对企事业单位的承包经营、承租经营所得（每月减除3500元）</source>
        <translation>Income from contracted or leased operation of enterprises and institutions (3500 yuan deducted a month)</translation>
    </message>
    <message>
        <source>收入总额</source>
        <translation>Total income</translation>
    </message>
    <message>
        <source>纳税年度的承包、承租经营收入总额</source>
        <translation>Total income from contracted or leased operation in the tax year</translation>
    </message>
    <message>
        <source>收入金额</source>
        <translation>Income</translation>
    </message>
    <message>
        <source>经营时间</source>
        <translation>Period of operation</translation>
    </message>
    <message>
        <source>经营月数</source>
        <translation>Months of operation</translation>
    </message>
    <message>
        <source>月数</source>
        <translation>Months</translation>
    </message>
    <message>
        <source>应纳税所得额</source>
        <translation>Taxable income</translation>
    </message>
    <message>
        <source>适用税率</source>
        <translation>Tax rate</translation>
    </message>
    <message>
        <source>速算扣除数</source>
        <translation>Quick deduction</translation>
    </message>
    <message>
        <source>应纳税额</source>
        <translation>Tax payable</translation>
    </message>
    <message>
        <source>税后收入</source>
        <translation>After-tax income</translation>
    </message>
    <message>
        <source>由收入总额计算</source>
        <translation>From the total income</translation>
    </message>
    <message>
        <source>减除必要费用</source>
        <translation>Necessary expenses deducted</translation>
    </message>
    <message>
        <source>每月%1元</source>
        <translation>%1 yuan a month</translation>
    </message>
    <message>
        <source>减除后余额</source>
        <translation>Balance after deductions</translation>
    </message>
    <message>
        <source>余额不超过0，不纳税</source>
        <translation>balance not above 0: no tax</translation>
    </message>
    <message>
        <source>不纳税，即收入金额</source>
        <translation>no tax: the income itself</translation>
    </message>
    <message>
        <source>全年应纳税所得额</source>
        <translation>Annual taxable income</translation>
    </message>
</context>
<context>
    <name>UContributionsCalculator</name>
    <message>
        <source>五险一金（费率及缴费基数上下限读自init.ini）</source>
        <translation>Social insurance and housing fund (rates and base limits read from init.ini)</translation>
    </message>
    <message>
        <source>收入金额</source>
        <translation>Income</translation>
    </message>
    <message>
        <source>月收入，按设置的上下限取缴费基数</source>
        <translation>Monthly income; the contribution base is kept within the limits set</translation>
    </message>
    <message>
        <source>工资</source>
        <translation>Wage</translation>
    </message>
    <message>
        <source>月收入</source>
        <translation>Monthly income</translation>
    </message>
    <message>
        <source>月工资</source>
        <translation>Monthly wage</translation>
    </message>
    <message>
        <source>个人部分 养老</source>
        <translation>Employee pension</translation>
    </message>
    <message>
        <source>个人部分 医疗</source>
        <translation>Employee medical</translation>
    </message>
    <message>
        <source>个人部分 失业</source>
        <translation>Employee unemployment</translation>
    </message>
    <message>
        <source>个人部分 公积金</source>
        <translation>Employee housing fund</translation>
    </message>
    <message>
        <source>单位部分 养老</source>
        <translation>Employer pension</translation>
    </message>
    <message>
        <source>单位部分 医疗</source>
        <translation>Employer medical</translation>
    </message>
    <message>
        <source>单位部分 失业</source>
        <translation>Employer unemployment</translation>
    </message>
    <message>
        <source>单位部分 工伤</source>
        <translation>Employer work injury</translation>
    </message>
    <message>
        <source>单位部分 生育</source>
        <translation>Employer maternity</translation>
    </message>
    <message>
        <source>单位部分 公积金</source>
        <translation>Employer housing fund</translation>
    </message>
    <message>
        <source>社保缴费基数</source>
        <translation>Social insurance base</translation>
    </message>
    <message>
        <source>公积金缴费基数</source>
        <translation>Housing fund base</translation>
    </message>
    <message>
        <source>个人缴费合计</source>
        <translation>Employee total</translation>
    </message>
    <message>
        <source>单位缴费合计</source>
        <translation>Employer total</translation>
    </message>
    <message>
        <source>由收入金额计算</source>
        <translation>From the income</translation>
    </message>
    <message>
        <source>收入金额不超过下限%1，按下限</source>
        <translation>income not above the lower limit %1: the lower limit</translation>
    </message>
    <message>
        <source>收入金额不低于上限%1，按上限</source>
        <translation>income not below the upper limit %1: the upper limit</translation>
    </message>
    <message>
        <source>即收入金额</source>
        <translation>that is, the income</translation>
    </message>
</context>
<context>
    <name>UEarlyRetirement2019Calculator</name>
    <message>
        <source>提前退休一次性补贴（按至法定退休年龄的年度数平均分摊，单独计税）</source>
        <translation>One-off subsidy for early retirement (spread evenly over the years to the statutory retirement age; taxed separately)</translation>
    </message>
    <message>
        <source>一次性补贴收入</source>
        <translation>One-off subsidy</translation>
    </message>
    <message>
        <source>办理提前退休手续取得的一次性补贴收入</source>
        <translation>The one-off subsidy received on taking early retirement</translation>
    </message>
    <message>
        <source>补贴收入</source>
        <translation>Subsidy</translation>
    </message>
    <message>
        <source>一次性补贴</source>
        <translation>One-off subsidy</translation>
    </message>
    <message>
        <source>分摊年度数</source>
        <translation>Years spread over</translation>
    </message>
    <message>
        <source>办理提前退休手续至法定退休年龄之间的实际年度数</source>
        <translation>The actual number of years from early retirement to the statutory retirement age</translation>
    </message>
    <message>
        <source>年度数</source>
        <translation>Years</translation>
    </message>
    <message>
        <source>实际年度数</source>
        <translation>Actual years</translation>
    </message>
    <message>
        <source>每年平均额</source>
        <translation>Average a year</translation>
    </message>
    <message>
        <source>每年应纳税所得额</source>
        <translation>Taxable income a year</translation>
    </message>
    <message>
        <source>适用税率</source>
        <translation>Tax rate</translation>
    </message>
    <message>
        <source>速算扣除数</source>
        <translation>Quick deduction</translation>
    </message>
    <message>
        <source>应纳税额</source>
        <translation>Tax payable</translation>
    </message>
    <message>
        <source>税后收入</source>
        <translation>After-tax income</translation>
    </message>
    <message>
        <source>由一次性补贴收入计算</source>
        <translation>From the one-off subsidy</translation>
    </message>
    <message>
        <source>减除后余额</source>
        <translation>Balance after deductions</translation>
    </message>
    <message>
        <source>余额不超过0，不纳税</source>
        <translation>balance not above 0: no tax</translation>
    </message>
    <message>
        <source>不纳税，即补贴收入</source>
        <translation>no tax: the subsidy itself</translation>
    </message>
    <message>
        <source>每年平均额减除费用%1元</source>
        <translation>the yearly average less the basic deduction of %1 yuan</translation>
    </message>
</context>
<context>
    <name>UEquity2019Calculator</name>
    <message>
        <source>上市公司股权激励（股票期权、股票增值权、限制性股票、股权奖励，单独计税）</source>
        <translation>Equity incentives of listed companies (stock options, stock appreciation rights, restricted stock, equity awards; taxed separately)</translation>
    </message>
    <message>
        <source>本次股权激励所得</source>
        <translation>Equity incentive income this time</translation>
    </message>
    <message>
        <source>本次股权激励的应纳税所得额</source>
        <translation>The taxable income from this equity incentive</translation>
    </message>
    <message>
        <source>股权激励所得</source>
        <translation>Equity incentive income</translation>
    </message>
    <message>
        <source>股权激励收入</source>
        <translation>Equity incentive income</translation>
    </message>
    <message>
        <source>本年此前股权激励所得</source>
        <translation>Earlier equity incentive income this year</translation>
    </message>
    <message>
        <source>本年度此前已取得的股权激励所得（可选）</source>
        <translation>Equity incentive income received earlier in this tax year (optional)</translation>
    </message>
    <message>
        <source>此前所得</source>
        <translation>Earlier income</translation>
    </message>
    <message>
        <source>此前已缴税额</source>
        <translation>Tax paid earlier</translation>
    </message>
    <message>
        <source>本年度此前股权激励已缴纳的税额（可选）</source>
        <translation>Tax already paid on equity incentives earlier in this tax year (optional)</translation>
    </message>
    <message>
        <source>已缴税额</source>
        <translation>Tax paid</translation>
    </message>
    <message>
        <source>激励方式</source>
        <translation>Incentive type</translation>
    </message>
    <message>
        <source>由激励方式计算所得：激励方式</source>
        <translation>For working out the income from the incentive: the incentive type</translation>
    </message>
    <message>
        <source>激励类型</source>
        <translation>Incentive type</translation>
    </message>
    <message>
        <source>股票期权</source>
        <translation>Stock options</translation>
    </message>
    <message>
        <source>股票增值权</source>
        <translation>Stock appreciation rights</translation>
    </message>
    <message>
        <source>限制性股票</source>
        <translation>Restricted stock</translation>
    </message>
    <message>
        <source>股权奖励</source>
        <translation>Equity awards</translation>
    </message>
    <message>
        <source>股票市价</source>
        <translation>Market price</translation>
    </message>
    <message>
        <source>股票期权、股票增值权：行权日股票价格；股权奖励：取得股票时的市场价格</source>
        <translation>Stock options and stock appreciation rights: the share price on the exercise date; equity awards: the market price when the shares are received</translation>
    </message>
    <message>
        <source>行权日股票市价</source>
        <translation>Market price on exercise</translation>
    </message>
    <message>
        <source>行权价</source>
        <translation>Exercise price</translation>
    </message>
    <message>
        <source>股票期权：每股施权价；股票增值权：授权日股票价格</source>
        <translation>Stock options: the exercise price per share; stock appreciation rights: the share price on the grant date</translation>
    </message>
    <message>
        <source>施权价</source>
        <translation>Exercise price</translation>
    </message>
    <message>
        <source>授权日股票价格</source>
        <translation>Price on grant date</translation>
    </message>
    <message>
        <source>股票数量</source>
        <translation>Shares</translation>
    </message>
    <message>
        <source>行权或奖励的股票数量</source>
        <translation>The number of shares exercised or awarded</translation>
    </message>
    <message>
        <source>行权股票数量</source>
        <translation>Shares exercised</translation>
    </message>
    <message>
        <source>奖励股票数量</source>
        <translation>Shares awarded</translation>
    </message>
    <message>
        <source>股票登记日收盘价</source>
        <translation>Closing price on registration</translation>
    </message>
    <message>
        <source>限制性股票：股票登记日的股票收盘价</source>
        <translation>Restricted stock: the closing share price on the registration date</translation>
    </message>
    <message>
        <source>登记日收盘价</source>
        <translation>Closing price on registration</translation>
    </message>
    <message>
        <source>解禁日收盘价</source>
        <translation>Closing price on release</translation>
    </message>
    <message>
        <source>限制性股票：本批次解禁当日的股票收盘价</source>
        <translation>Restricted stock: the closing share price on the day this batch is released</translation>
    </message>
    <message>
        <source>解禁当日收盘价</source>
        <translation>Closing price on release day</translation>
    </message>
    <message>
        <source>本批次解禁股票份数</source>
        <translation>Shares released in this batch</translation>
    </message>
    <message>
        <source>限制性股票：本批次解禁的股票份数</source>
        <translation>Restricted stock: the number of shares released in this batch</translation>
    </message>
    <message>
        <source>实际支付资金总额</source>
        <translation>Total amount actually paid</translation>
    </message>
    <message>
        <source>限制性股票：被激励对象为获取限制性股票实际支付的资金总额</source>
        <translation>Restricted stock: the total amount the recipient actually paid for the restricted stock</translation>
    </message>
    <message>
        <source>支付资金总额</source>
        <translation>Total amount paid</translation>
    </message>
    <message>
        <source>获授限制性股票总份数</source>
        <translation>Total restricted shares granted</translation>
    </message>
    <message>
        <source>限制性股票：被激励对象获授的限制性股票总份数</source>
        <translation>Restricted stock: the total number of restricted shares granted to the recipient</translation>
    </message>
    <message>
        <source>限制性股票总份数</source>
        <translation>Total restricted shares</translation>
    </message>
    <message>
        <source>本年合计所得</source>
        <translation>Combined income this year</translation>
    </message>
    <message>
        <source>适用税率</source>
        <translation>Tax rate</translation>
    </message>
    <message>
        <source>速算扣除数</source>
        <translation>Quick deduction</translation>
    </message>
    <message>
        <source>合计应纳税额</source>
        <translation>Combined tax payable</translation>
    </message>
    <message>
        <source>本次应纳税额</source>
        <translation>Tax payable this time</translation>
    </message>
    <message>
        <source>本次税后所得</source>
        <translation>After-tax income this time</translation>
    </message>
    <message>
        <source>由本次股权激励所得计算</source>
        <translation>From this equity incentive income</translation>
    </message>
    <message>
        <source>由激励方式和股票价格计算所得，再计算税额</source>
        <translation>From the incentive type and share prices: the income, then the tax</translation>
    </message>
    <message>
        <source>本年多次取得的合并计税</source>
        <translation>all grants of the year taxed together</translation>
    </message>
    <message>
        <source>全年应纳税所得额</source>
        <translation>Annual taxable income</translation>
    </message>
    <message>
        <source>减去此前已缴税额</source>
        <translation>less the tax already paid on earlier grants this year</translation>
    </message>
    <message>
        <source>(行权日股票价格 − 施权价) × 股票数量</source>
        <translation>(share price on the exercise date − exercise price) × number of shares</translation>
    </message>
    <message>
        <source>(行权日股票价格 − 授权日股票价格) × 股票数量</source>
        <translation>(share price on the exercise date − share price on the grant date) × number of shares</translation>
    </message>
    <message>
        <source>(登记日收盘价 + 解禁日收盘价) ÷ 2 × 解禁股票份数 − 实际支付资金总额 × 解禁股票份数 ÷ 获授总份数</source>
        <translation>(closing price on the registration date + closing price on the release date) ÷ 2 × shares released − total amount actually paid × shares released ÷ total shares granted</translation>
    </message>
    <message>
        <source>取得股票时的市场价格 × 股票数量</source>
        <translation>market price when the shares were obtained × number of shares</translation>
    </message>
</context>
<context>
    <name>UFeeIncomeCalculator</name>
    <message>
        <source>收入金额</source>
        <translation>Income</translation>
    </message>
    <message>
        <source>减除费用</source>
        <translation>Basic deduction</translation>
    </message>
    <message>
        <source>应纳税所得额</source>
        <translation>Taxable income</translation>
    </message>
    <message>
        <source>适用税率</source>
        <translation>Tax rate</translation>
    </message>
    <message>
        <source>应纳税额</source>
        <translation>Tax payable</translation>
    </message>
    <message>
        <source>税后收入</source>
        <translation>After-tax income</translation>
    </message>
    <message>
        <source>劳务报酬（每次收入，减除800元或20%费用，应纳税所得额超过2万元加成征收）</source>
        <translation>Remuneration for personal services (per payment; 800 yuan or 20% deducted as expenses; a surcharge on taxable income above 20000 yuan)</translation>
    </message>
    <message>
        <source>每次劳务报酬收入</source>
        <translation>Remuneration for personal services per payment</translation>
    </message>
    <message>
        <source>劳务报酬</source>
        <translation>Remuneration for personal services</translation>
    </message>
    <message>
        <source>反算：由税后收入求税前收入</source>
        <translation>Reverse: the income before tax from the after-tax income</translation>
    </message>
    <message>
        <source>税后金额</source>
        <translation>After-tax amount</translation>
    </message>
    <message>
        <source>费用减除</source>
        <translation>Expenses deducted</translation>
    </message>
    <message>
        <source>速算扣除数</source>
        <translation>Quick deduction</translation>
    </message>
    <message>
        <source>由收入金额计算</source>
        <translation>From the income</translation>
    </message>
    <message>
        <source>由税后收入反算收入金额</source>
        <translation>Income worked back from the after-tax income</translation>
    </message>
    <message>
        <source>稿酬（每次收入，减除800元或20%费用，按应纳税额减征30%即14%计税）</source>
        <translation>Author's remuneration (per payment; 800 yuan or 20% deducted as expenses; the tax reduced by 30%, that is 14%)</translation>
    </message>
    <message>
        <source>每次稿酬收入</source>
        <translation>Author's remuneration per payment</translation>
    </message>
    <message>
        <source>稿酬</source>
        <translation>Author's remuneration</translation>
    </message>
    <message>
        <source>反算：由应纳税额求税前收入</source>
        <translation>Reverse: the income before tax from the tax payable</translation>
    </message>
    <message>
        <source>个税</source>
        <translation>Income tax</translation>
    </message>
    <message>
        <source>由应纳税额反算收入金额</source>
        <translation>Income worked back from the tax payable</translation>
    </message>
    <message>
        <source>特许权使用费（每次收入，减除800元或20%费用，税率20%）</source>
        <translation>Royalties (per payment; 800 yuan or 20% deducted as expenses; tax rate 20%)</translation>
    </message>
    <message>
        <source>每次特许权使用费收入</source>
        <translation>Royalties per payment</translation>
    </message>
    <message>
        <source>特许权使用费</source>
        <translation>Royalties</translation>
    </message>
    <message>
        <source>财产租赁（每次收入，减除800元或20%费用，税率20%，个人住房出租10%）</source>
        <translation>Lease of property (per payment; 800 yuan or 20% deducted as expenses; tax rate 20%, 10% for letting a personal residence)</translation>
    </message>
    <message>
        <source>每次租金收入，去掉相关成本、费用及损失后的金额</source>
        <translation>Rent per payment, less the related costs, expenses and losses</translation>
    </message>
    <message>
        <source>租金</source>
        <translation>Rent</translation>
    </message>
    <message>
        <source>住房出租</source>
        <translation>Letting a residence</translation>
    </message>
    <message>
        <source>个人住房出租（税率10%）</source>
        <translation>Letting a personal residence (tax rate 10%)</translation>
    </message>
    <message>
        <source>个人住房出租</source>
        <translation>Letting a personal residence</translation>
    </message>
    <message>
        <source>收入金额不超过%1元，不纳税</source>
        <translation>income not over %1 yuan: no tax</translation>
    </message>
    <message>
        <source>不纳税，即收入金额</source>
        <translation>no tax: the income itself</translation>
    </message>
    <message>
        <source>反算：已知%1</source>
        <translation>Reverse calculation: %1 given</translation>
    </message>
    <message>
        <source>不超过%1元，不纳税，收入金额即税后收入</source>
        <translation>not over %1 yuan: no tax, the income is the after-tax income</translation>
    </message>
    <message>
        <source>税后收入不超过%1元：%2，税率%3</source>
        <translation>after-tax income not over %1 yuan: %2, tax rate %3</translation>
    </message>
    <message>
        <source>按%1的税率减征%2</source>
        <translation>tax rate %1 reduced by %2</translation>
    </message>
    <message>
        <source>应纳税额超过%1元：%2</source>
        <translation>tax payable over %1 yuan: %2</translation>
    </message>
    <message>
        <source>应纳税额不超过%1元：%2</source>
        <translation>tax payable not over %1 yuan: %2</translation>
    </message>
    <message>
        <source>税后收入超过%1元：%2</source>
        <translation>after-tax income over %1 yuan: %2</translation>
    </message>
    <message>
        <source>个人出租住房</source>
        <translation>Letting a personal residence</translation>
    </message>
    <message>
        <source>税后收入不超过%1元：%2</source>
        <translation>after-tax income not over %1 yuan: %2</translation>
    </message>
</context>
<context>
    <name>UFlatRateCalculator</name>
    <message>
        <source>收入金额</source>
        <translation>Income</translation>
    </message>
    <message>
        <source>收入金额（全额计税）</source>
        <translation>Income (taxed in full)</translation>
    </message>
    <message>
        <source>应纳税所得额</source>
        <translation>Taxable income</translation>
    </message>
    <message>
        <source>适用税率</source>
        <translation>Tax rate</translation>
    </message>
    <message>
        <source>应纳税额</source>
        <translation>Tax payable</translation>
    </message>
    <message>
        <source>税后收入</source>
        <translation>After-tax income</translation>
    </message>
    <message>
        <source>利息、股息、红利所得（税率20%）</source>
        <translation>Income from interest, dividends and bonuses (tax rate 20%)</translation>
    </message>
    <message>
        <source>利息</source>
        <translation>Interest</translation>
    </message>
    <message>
        <source>股息</source>
        <translation>Dividends</translation>
    </message>
    <message>
        <source>红利</source>
        <translation>Bonuses</translation>
    </message>
    <message>
        <source>由收入金额计算</source>
        <translation>From the income</translation>
    </message>
    <message>
        <source>偶然所得（如中奖、中彩，税率20%）</source>
        <translation>Incidental income (such as prizes and lottery winnings; tax rate 20%)</translation>
    </message>
    <message>
        <source>中奖金额</source>
        <translation>Winnings</translation>
    </message>
    <message>
        <source>经确定征税的其他所得（税率20%）</source>
        <translation>Other income determined to be taxable (tax rate 20%)</translation>
    </message>
    <message>
        <source>其他所得</source>
        <translation>Other income</translation>
    </message>
    <message>
        <source>收入金额全额计税</source>
        <translation>the whole income is taxed</translation>
    </message>
</context>
<context>
    <name>UFrmChart</name>
    <message>
        <source>图表 - %1</source>
        <translation>Chart - %1</translation>
    </message>
    <message>
        <source>保存图片…</source>
        <translation>Save picture…</translation>
    </message>
    <message>
        <source>保存为PNG图片或SVG矢量图</source>
        <translation>Save as a PNG picture or an SVG vector drawing</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>-图表.png</source>
        <translation>-chart.png</translation>
    </message>
    <message>
        <source>保存图表</source>
        <translation>Save chart</translation>
    </message>
    <message>
        <source>PNG 图片 (*.png);;SVG 矢量图 (*.svg)</source>
        <translation>PNG pictures (*.png);;SVG drawings (*.svg)</translation>
    </message>
</context>
<context>
    <name>UFrmGoldsSetup</name>
    <message>
        <source>。</source>
        <translation>.</translation>
    </message>
</context>
<context>
    <name>UFrmLateFee</name>
    <message>
        <source>0天</source>
        <translation>0 days</translation>
    </message>
</context>
<context>
    <name>ULateFeeCalculator</name>
    <message>
        <source>税收滞纳金（每日万分之五）</source>
        <translation>Late payment surcharge (0.05% a day)</translation>
    </message>
    <message>
        <source>应缴税额</source>
        <translation>Tax due</translation>
    </message>
    <message>
        <source>逾期未缴的税额</source>
        <translation>The tax not paid by the deadline</translation>
    </message>
    <message>
        <source>税额</source>
        <translation>Tax</translation>
    </message>
    <message>
        <source>欠缴税额</source>
        <translation>Tax owed</translation>
    </message>
    <message>
        <source>届满日期</source>
        <translation>Deadline</translation>
    </message>
    <message>
        <source>缴款期限届满日</source>
        <translation>The last day of the payment period</translation>
    </message>
    <message>
        <source>届满日</source>
        <translation>Deadline</translation>
    </message>
    <message>
        <source>实缴日期</source>
        <translation>Date paid</translation>
    </message>
    <message>
        <source>实际缴纳日</source>
        <translation>The day actually paid</translation>
    </message>
    <message>
        <source>缴纳日期</source>
        <translation>Payment date</translation>
    </message>
    <message>
        <source>滞纳天数</source>
        <translation>Days late</translation>
    </message>
    <message>
        <source>滞纳天数（给出时不按日期计算）</source>
        <translation>Days late (when given, the dates are not used)</translation>
    </message>
    <message>
        <source>天数</source>
        <translation>Days</translation>
    </message>
    <message>
        <source>滞纳金率</source>
        <translation>Surcharge rate</translation>
    </message>
    <message>
        <source>滞纳金额</source>
        <translation>Late payment surcharge</translation>
    </message>
    <message>
        <source>金额合计</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>由应缴税额和滞纳天数（或两个日期）计算</source>
        <translation>From the tax due and the days late (or the two dates)</translation>
    </message>
    <message>
        <source>按填写的滞纳天数</source>
        <translation>by the days overdue entered</translation>
    </message>
    <message>
        <source>自%1至%2，不含届满日</source>
        <translation>from %1 to %2, not counting the due date</translation>
    </message>
    <message>
        <source>每日万分之五</source>
        <translation>0.05% a day</translation>
    </message>
</context>
<context>
    <name>ULaw2011</name>
    <message>
        <source>个人所得税法(2011修正) 附表一</source>
        <translation>Individual Income Tax Law (2011 amendment), Schedule 1</translation>
    </message>
    <message>
        <source>个人所得税法(2007修正) 附表一</source>
        <translation>Individual Income Tax Law (2007 amendment), Schedule 1</translation>
    </message>
    <message>
        <source>个人所得税法(2011修正) 第三条第四项; 实施条例(2011修订) 第十一条</source>
        <translation>Individual Income Tax Law (2011 amendment), Article 3 item 4; Implementing Regulations (2011 revision), Article 11</translation>
    </message>
    <message>
        <source>个人所得税法(2011修正) 附表二</source>
        <translation>Individual Income Tax Law (2011 amendment), Schedule 2</translation>
    </message>
    <message>
        <source>个人所得税法(2011修正) 第六条第一款第四项</source>
        <translation>Individual Income Tax Law (2011 amendment), Article 6 paragraph 1 item 4</translation>
    </message>
</context>
<context>
    <name>ULaw2018</name>
    <message>
        <source>个人所得税法(2018修正) 附表一</source>
        <translation>Individual Income Tax Law (2018 amendment), Schedule 1</translation>
    </message>
    <message>
        <source>财税〔2018〕164号 附件; 国家税务总局公告2018年第61号 税率表三</source>
        <translation>Cai Shui [2018] No. 164 (财税〔2018〕164号), annex; SAT Announcement No. 61 of 2018 (国家税务总局公告2018年第61号), rate table 3</translation>
    </message>
    <message>
        <source>国家税务总局公告2018年第61号 预扣率表二</source>
        <translation>SAT Announcement No. 61 of 2018 (国家税务总局公告2018年第61号), withholding rate table 2</translation>
    </message>
    <message>
        <source>国家税务总局公告2018年第61号 第八条</source>
        <translation>SAT Announcement No. 61 of 2018 (国家税务总局公告2018年第61号), Article 8</translation>
    </message>
    <message>
        <source>个人所得税法(2018修正) 附表二</source>
        <translation>Individual Income Tax Law (2018 amendment), Schedule 2</translation>
    </message>
    <message>
        <source>个人所得税法(2018修正) 第六条第二款; 国家税务总局公告2018年第61号 第八条</source>
        <translation>Individual Income Tax Law (2018 amendment), Article 6 paragraph 2; SAT Announcement No. 61 of 2018 (国家税务总局公告2018年第61号), Article 8</translation>
    </message>
    <message>
        <source>国发〔2018〕41号 第五条</source>
        <translation>Guo Fa [2018] No. 41 (国发〔2018〕41号), Article 5</translation>
    </message>
    <message>
        <source>国发〔2023〕13号</source>
        <translation>Guo Fa [2023] No. 13 (国发〔2023〕13号)</translation>
    </message>
    <message>
        <source>国发〔2022〕8号</source>
        <translation>Guo Fa [2022] No. 8 (国发〔2022〕8号)</translation>
    </message>
    <message>
        <source>国发〔2018〕41号 第二十二条</source>
        <translation>Guo Fa [2018] No. 41 (国发〔2018〕41号), Article 22</translation>
    </message>
    <message>
        <source>财政部 税务总局公告2022年第34号</source>
        <translation>MOF and STA Announcement No. 34 of 2022 (财政部 税务总局公告2022年第34号)</translation>
    </message>
    <message>
        <source>财政部 税务总局公告2024年第21号</source>
        <translation>MOF and STA Announcement No. 21 of 2024 (财政部 税务总局公告2024年第21号)</translation>
    </message>
    <message>
        <source>国家税务总局公告2020年第19号</source>
        <translation>SAT Announcement No. 19 of 2020 (国家税务总局公告2020年第19号)</translation>
    </message>
    <message>
        <source>国家税务总局公告2020年第13号</source>
        <translation>SAT Announcement No. 13 of 2020 (国家税务总局公告2020年第13号)</translation>
    </message>
    <message>
        <source>财税〔2018〕164号 第一条第(一)项</source>
        <translation>Cai Shui [2018] No. 164 (财税〔2018〕164号), Article 1 item (1)</translation>
    </message>
    <message>
        <source>财政部 税务总局公告2021年第42号</source>
        <translation>MOF and STA Announcement No. 42 of 2021 (财政部 税务总局公告2021年第42号)</translation>
    </message>
    <message>
        <source>财政部 税务总局公告2023年第30号</source>
        <translation>MOF and STA Announcement No. 30 of 2023 (财政部 税务总局公告2023年第30号)</translation>
    </message>
    <message>
        <source>财税〔2018〕164号 第一条第(一)项; 财政部 税务总局公告2021年第42号; 财政部 税务总局公告2023年第30号</source>
        <translation>Cai Shui [2018] No. 164 (财税〔2018〕164号), Article 1 item (1); MOF and STA Announcement No. 42 of 2021; MOF and STA Announcement No. 30 of 2023</translation>
    </message>
    <message>
        <source>财政部 税务总局公告2019年第94号</source>
        <translation>MOF and STA Announcement No. 94 of 2019 (财政部 税务总局公告2019年第94号)</translation>
    </message>
    <message>
        <source>财政部 税务总局公告2023年第32号</source>
        <translation>MOF and STA Announcement No. 32 of 2023 (财政部 税务总局公告2023年第32号)</translation>
    </message>
    <message>
        <source>财政部 税务总局公告2021年第12号 第二条</source>
        <translation>MOF and STA Announcement No. 12 of 2021 (财政部 税务总局公告2021年第12号), Article 2</translation>
    </message>
    <message>
        <source>财政部 税务总局公告2023年第12号</source>
        <translation>MOF and STA Announcement No. 12 of 2023 (财政部 税务总局公告2023年第12号)</translation>
    </message>
    <message>
        <source>财税〔2018〕164号 第五条第(一)项; 财税〔2001〕157号</source>
        <translation>Cai Shui [2018] No. 164 (财税〔2018〕164号), Article 5 item (1); Cai Shui [2001] No. 157 (财税〔2001〕157号)</translation>
    </message>
    <message>
        <source>财税〔2018〕164号 第五条第(二)项</source>
        <translation>Cai Shui [2018] No. 164 (财税〔2018〕164号), Article 5 item (2)</translation>
    </message>
    <message>
        <source>财税〔2018〕164号 第二条; 财政部 税务总局公告2023年第25号</source>
        <translation>Cai Shui [2018] No. 164 (财税〔2018〕164号), Article 2; MOF and STA Announcement No. 25 of 2023 (财政部 税务总局公告2023年第25号)</translation>
    </message>
    <message>
        <source>财税〔2018〕164号 第四条; 财税〔2013〕103号</source>
        <translation>Cai Shui [2018] No. 164 (财税〔2018〕164号), Article 4; Cai Shui [2013] No. 103 (财税〔2013〕103号)</translation>
    </message>
    <message>
        <source>个人所得税法(2018修正) 第六条第一款第(四)项</source>
        <translation>Individual Income Tax Law (2018 amendment), Article 6 paragraph 1 item (4)</translation>
    </message>
    <message>
        <source>财税〔2008〕24号 第二条第(一)项</source>
        <translation>Cai Shui [2008] No. 24 (财税〔2008〕24号), Article 2 item (1)</translation>
    </message>
    <message>
        <source>财税〔2015〕101号; 财政部 税务总局 证监会公告2019年第78号</source>
        <translation>Cai Shui [2015] No. 101 (财税〔2015〕101号); MOF, STA and CSRC Announcement No. 78 of 2019 (财政部 税务总局 证监会公告2019年第78号)</translation>
    </message>
    <message>
        <source>财税字〔1998〕12号; 国税发〔1994〕127号</source>
        <translation>Cai Shui Zi [1998] No. 12 (财税字〔1998〕12号); Guo Shui Fa [1994] No. 127 (国税发〔1994〕127号)</translation>
    </message>
</context>
<context>
    <name>UMakeUpCalculator</name>
    <message>
        <source>解除劳动合同的经济补偿金（超过当地上年平均工资3倍的部分计税）</source>
        <translation>Economic compensation for terminating a labour contract (the part above 3 times the local average wage of the previous year is taxed)</translation>
    </message>
    <message>
        <source>补偿金额</source>
        <translation>Compensation</translation>
    </message>
    <message>
        <source>一次性经济补偿收入</source>
        <translation>One-off economic compensation</translation>
    </message>
    <message>
        <source>经济补偿金</source>
        <translation>Economic compensation</translation>
    </message>
    <message>
        <source>平均工资</source>
        <translation>Average wage</translation>
    </message>
    <message>
        <source>当地上年职工平均年工资</source>
        <translation>The local average annual wage of employees in the previous year</translation>
    </message>
    <message>
        <source>上年平均工资</source>
        <translation>Previous year's average wage</translation>
    </message>
    <message>
        <source>月缴四金</source>
        <translation>Monthly contributions</translation>
    </message>
    <message>
        <source>每月个人缴纳的社保及公积金</source>
        <translation>The employee's social insurance and housing fund contributions a month</translation>
    </message>
    <message>
        <source>五险一金</source>
        <translation>Social insurance and housing fund</translation>
    </message>
    <message>
        <source>社保及公积金</source>
        <translation>Social insurance and housing fund</translation>
    </message>
    <message>
        <source>工作年限</source>
        <translation>Years of service</translation>
    </message>
    <message>
        <source>在本企业的工作年限，超过12年的按12年计</source>
        <translation>Years of service with this employer; more than 12 count as 12</translation>
    </message>
    <message>
        <source>年限</source>
        <translation>Years</translation>
    </message>
    <message>
        <source>应纳税额</source>
        <translation>Tax payable</translation>
    </message>
    <message>
        <source>税后收入</source>
        <translation>After-tax income</translation>
    </message>
    <message>
        <source>由补偿金额计算</source>
        <translation>From the compensation</translation>
    </message>
    <message>
        <source>免税部分</source>
        <translation>Exempt part</translation>
    </message>
    <message>
        <source>补偿金额不超过免税部分，不纳税</source>
        <translation>compensation not over the exempt part: no tax</translation>
    </message>
    <message>
        <source>即补偿金额</source>
        <translation>that is, the compensation</translation>
    </message>
    <message>
        <source>超过免税部分的金额</source>
        <translation>Amount over the exempt part</translation>
    </message>
    <message>
        <source>每年分摊额</source>
        <translation>Yearly share</translation>
    </message>
    <message>
        <source>超过部分按工作年限平均，减去每月缴纳的社保及公积金</source>
        <translation>the amount over it spread evenly over the years of service, less the social insurance and housing fund paid each month</translation>
    </message>
    <message>
        <source>每年减除后余额</source>
        <translation>Yearly balance after deductions</translation>
    </message>
    <message>
        <source>余额不超过0，不纳税</source>
        <translation>balance not above 0: no tax</translation>
    </message>
    <message>
        <source>每年应纳税所得额</source>
        <translation>Yearly taxable income</translation>
    </message>
    <message>
        <source>每年分摊额按一个月的工资薪金计税</source>
        <translation>each yearly share taxed as one month's wages and salaries</translation>
    </message>
    <message>
        <source>每年应纳税额</source>
        <translation>Yearly tax payable</translation>
    </message>
</context>
<context>
    <name>UMessages</name>
    <message>
        <source>数据为空，请重新输入。</source>
        <translation>No amount entered. Please enter it again.</translation>
    </message>
    <message>
        <source>数据无效，请重新输入。</source>
        <translation>The amount is not valid. Please enter it again.</translation>
    </message>
    <message>
        <source>数据应大于0，请重新输入。</source>
        <translation>The amount must be greater than 0. Please enter it again.</translation>
    </message>
    <message>
        <source>数据不能小于0，请重新输入。</source>
        <translation>The amount cannot be less than 0. Please enter it again.</translation>
    </message>
    <message>
        <source>数据无效，请重新输入</source>
        <translation>The amount is not valid. Please enter it again</translation>
    </message>
    <message>
        <source>数据不能小于0，请重新输入</source>
        <translation>The amount cannot be less than 0. Please enter it again</translation>
    </message>
    <message>
        <source>应纳税额不可以为空，请重新输入。</source>
        <translation>No tax payable entered. Please enter it again.</translation>
    </message>
    <message>
        <source>应纳税额数据无效，请重新输入。</source>
        <translation>The tax payable is not valid. Please enter it again.</translation>
    </message>
    <message>
        <source>应纳税额应大于等于0，请重新输入。</source>
        <translation>The tax payable must be 0 or more. Please enter it again.</translation>
    </message>
    <message>
        <source>税后收入不可以为空，请重新输入。</source>
        <translation>No after-tax income entered. Please enter it again.</translation>
    </message>
    <message>
        <source>税后收入数据无效，请重新输入。</source>
        <translation>The after-tax income is not valid. Please enter it again.</translation>
    </message>
    <message>
        <source>税后收入应大于0，请重新输入。</source>
        <translation>The after-tax income must be greater than 0. Please enter it again.</translation>
    </message>
    <message>
        <source>金额数据不能为空，请重新输入。</source>
        <translation>The amount cannot be empty. Please enter it again.</translation>
    </message>
    <message>
        <source>数据不能为空，请重新输入。</source>
        <translation>This field cannot be empty. Please enter it again.</translation>
    </message>
    <message>
        <source>数据不能小于等于0，请重新输入。</source>
        <translation>The amount must be greater than 0. Please enter it again.</translation>
    </message>
    <message>
        <source>友情提醒</source>
        <translation>Reminder</translation>
    </message>
    <message>
        <source>您的年终奖收入应纳税所得额已经进入盲区</source>
        <translation>The taxable income of your year-end bonus falls in a blind zone</translation>
    </message>
    <message>
        <source>每月领取金额最多为</source>
        <translation>The monthly amount can be at most </translation>
    </message>
    <message>
        <source>，请重新输入。</source>
        <translation>. Please enter it again.</translation>
    </message>
    <message>
        <source>0元</source>
        <translation>0 yuan</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>公积金缴费基数下限应小于上限。</source>
        <translation>The lower limit of the housing fund contribution base must be below the upper limit.</translation>
    </message>
    <message>
        <source>社保缴费基数下限应小于上限。</source>
        <translation>The lower limit of the social insurance contribution base must be below the upper limit.</translation>
    </message>
    <message>
        <source>个人部分缴费比例合计不能大于100%。</source>
        <translation>The employee's contribution rates cannot add up to more than 100%.</translation>
    </message>
    <message>
        <source>单位部分缴费比例合计不能大于100%。</source>
        <translation>The employer's contribution rates cannot add up to more than 100%.</translation>
    </message>
    <message>
        <source>尚未设置当地缴费基数和比例，请点击“参数设置”。</source>
        <translation>The local contribution bases and rates have not been set yet. Please click “Settings”.</translation>
    </message>
    <message>
        <source>缴费基数和比例的设置无法读取或有误，请点击“参数设置”重新保存。</source>
        <translation>The contribution bases and rates cannot be read or are wrong. Please click “Settings” and save them again.</translation>
    </message>
    <message>
        <source>缴费基数和比例不能小于0。</source>
        <translation>Contribution bases and rates cannot be less than 0.</translation>
    </message>
    <message>
        <source>人民币小写金额数据无效，请重新输入。</source>
        <translation>The RMB amount in figures is not valid. Please enter it again.</translation>
    </message>
    <message>
        <source>个月</source>
        <translation> months</translation>
    </message>
    <message>
        <source>收入金额应大于0，请重新输入。</source>
        <translation>The income must be greater than 0. Please enter it again.</translation>
    </message>
    <message>
        <source>  本页全年一次性奖金单独计税政策执行至2027年12月31日</source>
        <translation>  The separate taxation of the annual one-off bonus used on this page applies until 2027-12-31</translation>
    </message>
    <message>
        <source>  本页免于办理年度汇算的收入和补税限额执行至2027年12月31日</source>
        <translation>  The income and tax-due limits for exemption from the annual reconciliation used on this page apply until 2027-12-31</translation>
    </message>
    <message>
        <source>  本页个体工商户减半征收政策执行至2027年12月31日</source>
        <translation>  The halved tax for individual industrial and commercial households used on this page applies until 2027-12-31</translation>
    </message>
    <message>
        <source>  本页上市公司股权激励单独计税政策执行至2027年12月31日</source>
        <translation>  The separate taxation of listed companies' equity incentives used on this page applies until 2027-12-31</translation>
    </message>
    <message>
        <source>  本页按2011年9月1日起施行、2018年修正前的税法计算；现行税法请用“新税法(2019起)”菜单。</source>
        <translation>  This page applies the law in force from 2011-09-01 until its 2018 amendment; for the current law use the “New law (from 2019)” menu.</translation>
    </message>
    <message>
        <source>  本页按2008年3月1日至2011年8月31日施行的税法计算；现行税法请用“新税法(2019起)”菜单。</source>
        <translation>  This page applies the law in force from 2008-03-01 to 2011-08-31; for the current law use the “New law (from 2019)” menu.</translation>
    </message>
    <message>
        <source>纳税年度须在2019至2027之间。</source>
        <translation>The tax year must be between 2019 and 2027.</translation>
    </message>
    <message>
        <source>”自</source>
        <translation>” applies from tax year </translation>
    </message>
    <message>
        <source>年度起适用，</source>
        <translation> on; it cannot be chosen for tax year </translation>
    </message>
    <message>
        <source>年度不能选用。</source>
        <translation>.</translation>
    </message>
    <message>
        <source>元，请重新输入。</source>
        <translation> yuan. Please enter it again.</translation>
    </message>
    <message>
        <source>注：该年度个人养老金仅在先行城市实施。</source>
        <translation>Note: in this tax year the private pension applies in the pilot cities only.</translation>
    </message>
    <message>
        <source>非独生子女每月分摊额不能超过</source>
        <translation>The monthly share of a taxpayer who is not an only child cannot exceed </translation>
    </message>
    <message>
        <source>三险一金不能大于收入，请重新输入。</source>
        <translation>Social insurance and housing fund contributions cannot exceed the income. Please enter them again.</translation>
    </message>
    <message>
        <source>单独计税更省税，全年少缴</source>
        <translation>Taxing the bonus separately saves tax: the year's tax is lower by </translation>
    </message>
    <message>
        <source>并入综合所得更省税，全年少缴</source>
        <translation>Combining the bonus with comprehensive income saves tax: the year's tax is lower by </translation>
    </message>
    <message>
        <source>元。</source>
        <translation> yuan.</translation>
    </message>
    <message>
        <source>两种方式全年税额相同。</source>
        <translation>Both ways give the same tax for the year.</translation>
    </message>
    <message>
        <source>填写全年工资薪金等项目后，可比较两种计税方式。</source>
        <translation>Enter the year's wages and salaries and the other items to compare the two ways of taxing the bonus.</translation>
    </message>
    <message>
        <source>年终奖处于盲区</source>
        <translation>The bonus is in the blind zone </translation>
    </message>
    <message>
        <source>：发放</source>
        <translation>: a bonus of </translation>
    </message>
    <message>
        <source>元时税后</source>
        <translation> yuan leaves </translation>
    </message>
    <message>
        <source>元，比现在多</source>
        <translation> yuan after tax, more than now by </translation>
    </message>
    <message>
        <source>继续教育全年扣除不能超过8400元，请重新输入。</source>
        <translation>The deduction for continuing education cannot exceed 8400 yuan a year. Please enter it again.</translation>
    </message>
    <message>
        <source>住房贷款利息或住房租金全年扣除不能超过18000元，请重新输入。</source>
        <translation>The deduction for housing loan interest or housing rent cannot exceed 18000 yuan a year. Please enter it again.</translation>
    </message>
    <message>
        <source>赡养老人全年扣除不能超过</source>
        <translation>The deduction for elderly support cannot exceed </translation>
    </message>
    <message>
        <source>收入合计应大于0，请重新输入。</source>
        <translation>The total income must be greater than 0. Please enter it again.</translation>
    </message>
    <message>
        <source>已预缴税额与应纳税额一致，无需办理年度汇算。</source>
        <translation>The tax prepaid equals the tax payable: no annual reconciliation is needed.</translation>
    </message>
    <message>
        <source>可办理年度汇算申请退税；放弃退税的，可不办理。</source>
        <translation>You may file the annual reconciliation to claim a refund; if you give up the refund, you need not file.</translation>
    </message>
    <message>
        <source>需补税，但综合所得收入全年不超过12万元，可免于办理年度汇算。</source>
        <translation>Tax is due, but as the year's comprehensive income does not exceed 120000 yuan, you are exempt from the annual reconciliation.</translation>
    </message>
    <message>
        <source>需补税，但补税金额不超过400元，可免于办理年度汇算。</source>
        <translation>Tax is due, but as it does not exceed 400 yuan, you are exempt from the annual reconciliation.</translation>
    </message>
    <message>
        <source>需办理年度汇算并补缴税款。</source>
        <translation>You must file the annual reconciliation and pay the tax due.</translation>
    </message>
    <message>
        <source>从补偿收入中缴纳的社保及公积金不能大于补偿收入，请重新输入。</source>
        <translation>The social insurance and housing fund paid out of the compensation cannot exceed the compensation. Please enter it again.</translation>
    </message>
    <message>
        <source>此前已缴税额不能大于合计所得的应纳税额，请重新输入。</source>
        <translation>The tax already paid cannot exceed the tax payable on the combined income. Please enter it again.</translation>
    </message>
    <message>
        <source>本批次解禁股票份数不能大于获授限制性股票总份数，请重新输入。</source>
        <translation>The shares released in this batch cannot exceed the total restricted shares granted. Please enter them again.</translation>
    </message>
    <message>
        <source>按所填数据计算的股权激励所得不大于0，无需纳税。</source>
        <translation>The equity incentive income from the figures entered is not above 0: no tax is payable.</translation>
    </message>
    <message>
        <source>个人养老金缴费每年不能超过12000元，请重新输入。</source>
        <translation>Private pension contributions cannot exceed 12000 yuan a year. Please enter them again.</translation>
    </message>
    <message>
        <source>  本页年终奖单独计税政策和免于办理年度汇算的限额执行至2027年12月31日</source>
        <translation>  The separate taxation of the year-end bonus and the limits for exemption from the annual reconciliation used on this page apply until 2027-12-31</translation>
    </message>
    <message>
        <source>不能大于本月工资薪金收入，请重新输入。</source>
        <translation>cannot exceed the month's wages and salaries. Please enter it again.</translation>
    </message>
    <message>
        <source>奖金发放月份不能早于入职月份，请重新选择。</source>
        <translation>The month the bonus is paid cannot be before the month of joining. Please choose again.</translation>
    </message>
    <message>
        <source>无年终奖</source>
        <translation>No year-end bonus</translation>
    </message>
    <message>
        <source>自动选优：</source>
        <translation>Chosen automatically: </translation>
    </message>
    <message>
        <source>；单独计税全年税额</source>
        <translation>; the year's tax if taxed separately </translation>
    </message>
    <message>
        <source>元，并入综合所得全年税额</source>
        <translation> yuan, if combined with comprehensive income </translation>
    </message>
    <message>
        <source>年终奖发放</source>
        <translation>Paying a year-end bonus of </translation>
    </message>
    <message>
        <source>元单独计税、其余</source>
        <translation> yuan taxed separately and the other </translation>
    </message>
    <message>
        <source>元作为工资薪金时，全年税额最少：</source>
        <translation> yuan as wages and salaries gives the least tax for the year: </translation>
    </message>
    <message>
        <source>全部</source>
        <translation>Paying all </translation>
    </message>
    <message>
        <source>元作为工资薪金（不单独计税）时，全年税额最少：</source>
        <translation> yuan as wages and salaries (no bonus taxed separately) gives the least tax for the year: </translation>
    </message>
    <message>
        <source>元，比当前方案少缴</source>
        <translation> yuan, less than the current plan by </translation>
    </message>
    <message>
        <source>元，与当前方案相同。</source>
        <translation> yuan, the same as the current plan.</translation>
    </message>
    <message>
        <source>导出CSV</source>
        <translation>Export CSV</translation>
    </message>
    <message>
        <source>CSV文件 (*.csv)</source>
        <translation>CSV files (*.csv)</translation>
    </message>
    <message>
        <source>全年工资规划.csv</source>
        <translation>Year wage plan.csv</translation>
    </message>
    <message>
        <source>无法写入文件：%1
请换一个位置保存。</source>
        <translation>Cannot write the file: %1
Please save it somewhere else.</translation>
    </message>
    <message>
        <source>天</source>
        <translation> days</translation>
    </message>
    <message>
        <source>无法打开计算器：未找到可用的计算器程序。</source>
        <translation>Cannot open the calculator: no calculator program was found.</translation>
    </message>
    <message>
        <source>无法打开记事本：未找到可用的文本编辑程序。</source>
        <translation>Cannot open Notepad: no text editor was found.</translation>
    </message>
    <message>
        <source>无法打开文件：%1
请手动打开该文件。</source>
        <translation>Cannot open the file: %1
Please open it yourself.</translation>
    </message>
    <message>
        <source>无法打开网址：%1
请在浏览器中手动打开该网址。</source>
        <translation>Cannot open the web address: %1
Please open it in your browser yourself.</translation>
    </message>
    <message>
        <source>%1月</source>
        <translation>Month %1</translation>
    </message>
    <message>
        <source>%1月%2：%3</source>
        <translation>Month %1, %2: %3</translation>
    </message>
    <message>
        <source>%1月%2</source>
        <translation>Month %1: %2</translation>
    </message>
    <message>
        <source>1月</source>
        <translation>Jan</translation>
    </message>
    <message>
        <source>2月</source>
        <translation>Feb</translation>
    </message>
    <message>
        <source>3月</source>
        <translation>Mar</translation>
    </message>
    <message>
        <source>4月</source>
        <translation>Apr</translation>
    </message>
    <message>
        <source>5月</source>
        <translation>May</translation>
    </message>
    <message>
        <source>6月</source>
        <translation>Jun</translation>
    </message>
    <message>
        <source>7月</source>
        <translation>Jul</translation>
    </message>
    <message>
        <source>8月</source>
        <translation>Aug</translation>
    </message>
    <message>
        <source>9月</source>
        <translation>Sep</translation>
    </message>
    <message>
        <source>10月</source>
        <translation>Oct</translation>
    </message>
    <message>
        <source>11月</source>
        <translation>Nov</translation>
    </message>
    <message>
        <source>12月</source>
        <translation>Dec</translation>
    </message>
</context>
<context>
    <name>UNonResidentSalary2019Calculator</name>
    <message>
        <source>非居民个人工资薪金（按月，减除费用5000元）</source>
        <translation>Wages and salaries of non-resident individuals (monthly; basic deduction 5000 yuan)</translation>
    </message>
    <message>
        <source>月工资薪金收入</source>
        <translation>Monthly wages and salaries</translation>
    </message>
    <message>
        <source>税前月工资薪金</source>
        <translation>Monthly wages and salaries before tax</translation>
    </message>
    <message>
        <source>工资</source>
        <translation>Wage</translation>
    </message>
    <message>
        <source>月收入</source>
        <translation>Monthly income</translation>
    </message>
    <message>
        <source>三险一金(个人缴纳)</source>
        <translation>Social insurance and housing fund (employee)</translation>
    </message>
    <message>
        <source>个人缴纳的社保及公积金</source>
        <translation>The employee's social insurance and housing fund contributions</translation>
    </message>
    <message>
        <source>三险一金</source>
        <translation>Social insurance and housing fund</translation>
    </message>
    <message>
        <source>五险一金</source>
        <translation>Social insurance and housing fund</translation>
    </message>
    <message>
        <source>三险一金在税前扣除</source>
        <translation>Deduct social insurance and housing fund before tax</translation>
    </message>
    <message>
        <source>三险一金在税前扣除（默认不扣除）</source>
        <translation>Deduct social insurance and housing fund contributions before tax (not deducted by default)</translation>
    </message>
    <message>
        <source>税前扣除</source>
        <translation>Deducted before tax</translation>
    </message>
    <message>
        <source>收入金额</source>
        <translation>Income</translation>
    </message>
    <message>
        <source>税前扣除的三险一金</source>
        <translation>Contributions deducted before tax</translation>
    </message>
    <message>
        <source>减除费用</source>
        <translation>Basic deduction</translation>
    </message>
    <message>
        <source>应纳税所得额</source>
        <translation>Taxable income</translation>
    </message>
    <message>
        <source>适用税率</source>
        <translation>Tax rate</translation>
    </message>
    <message>
        <source>速算扣除数</source>
        <translation>Quick deduction</translation>
    </message>
    <message>
        <source>应纳税额</source>
        <translation>Tax payable</translation>
    </message>
    <message>
        <source>税后收入</source>
        <translation>After-tax income</translation>
    </message>
    <message>
        <source>由月工资薪金收入计算</source>
        <translation>From the monthly wages and salaries</translation>
    </message>
    <message>
        <source>减除后余额</source>
        <translation>Balance after deductions</translation>
    </message>
    <message>
        <source>余额不超过0，不纳税</source>
        <translation>balance not above 0: no tax</translation>
    </message>
    <message>
        <source>个人缴纳的三险一金从收入中扣除</source>
        <translation>the employee's social insurance and housing fund contributions come off the income</translation>
    </message>
</context>
<context>
    <name>UPage</name>
    <message>
        <source>  软件不断更新升级中，请及时下载最新版本，如有问题请咨询QQ:</source>
        <translation>  The program is updated regularly; please download the latest version. For questions, contact QQ: </translation>
    </message>
    <message>
        <source>，免费咨询，个税计算软件可根据您的需要定制开发。</source>
        <translation> (free advice). Tax calculation software can be developed to your needs.</translation>
    </message>
</context>
<context>
    <name>UPageTools</name>
    <message>
        <source>请先计算，再复制、打印或导出计算结果。</source>
        <translation>Calculate first, then copy, print or export the results.</translation>
    </message>
    <message>
        <source>无法打印：打印机没有接受这份文件。</source>
        <translation>Cannot print: the printer did not accept the document.</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>导出PDF</source>
        <translation>Export PDF</translation>
    </message>
    <message>
        <source>PDF 文件 (*.pdf)</source>
        <translation>PDF files (*.pdf)</translation>
    </message>
    <message>
        <source>图表</source>
        <translation>Chart</translation>
    </message>
    <message>
        <source>在单独的窗口中以图表显示计算结果的变化</source>
        <translation>Show in a window of its own how the results change, as a chart</translation>
    </message>
    <message>
        <source>复制结果</source>
        <translation>Copy results</translation>
    </message>
    <message>
        <source>把输入、计算结果和计算过程复制到剪贴板，可粘贴到电子表格</source>
        <translation>Copy the inputs, results and working to the clipboard, to paste into a spreadsheet</translation>
    </message>
    <message>
        <source>打印…</source>
        <translation>Print…</translation>
    </message>
    <message>
        <source>打印计算结果 (Ctrl+P)</source>
        <translation>Print the results (Ctrl+P)</translation>
    </message>
    <message>
        <source>导出PDF…</source>
        <translation>Export PDF…</translation>
    </message>
    <message>
        <source>把计算结果保存为一页A4的PDF文件</source>
        <translation>Save the results as a one-page A4 PDF file</translation>
    </message>
</context>
<context>
    <name>UPayroll2019Calculator</name>
    <message>
        <source>应为1至12的月份，请重新输入。</source>
        <translation>must be a month from 1 to 12. Please enter it again.</translation>
    </message>
    <message>
        <source>早于入职月份，请核对。</source>
        <translation>is before the month of joining. Please check.</translation>
    </message>
    <message>
        <source>不能大于本期收入，请重新输入。</source>
        <translation>cannot exceed the income for the period. Please enter it again.</translation>
    </message>
    <message>
        <source>应为normal、first-job或60000，请重新输入。</source>
        <translation>must be normal, first-job or 60000. Please enter it again.</translation>
    </message>
    <message>
        <source>与分项列只能填一种，请重新输入。</source>
        <translation>cannot be filled in together with its itemised columns. Please fill in only one.</translation>
    </message>
    <message>
        <source>上月累计数不全，以下列为空：</source>
        <translation>The year-to-date figures up to last month are incomplete; these columns are empty: </translation>
    </message>
    <message>
        <source>。请补全，或者全部留空（本年第一个月）。</source>
        <translation>. Please complete them, or leave them all empty (the first month of the year).</translation>
    </message>
    <message>
        <source>与月份、入职月份、减除费用方式或其他累计数不符，请核对。</source>
        <translation>does not agree with the month, the month of joining, the basic deduction method or the other year-to-date figures. Please check.</translation>
    </message>
    <message>
        <source>一个月的文件无法从上月累计其他扣除中分出已扣的个人养老金，请把本月新增的个人养老金填在其他列。</source>
        <translation>A one-month file cannot separate the private pension already deducted from last month's year-to-date other deductions. Please enter this month's new private pension in the other column.</translation>
    </message>
    <message>
        <source>工号</source>
        <translation>Employee no.</translation>
    </message>
    <message>
        <source>员工的工号或证件号码，连接同一员工各月的行</source>
        <translation>The employee's number or ID number, linking an employee's rows of different months</translation>
    </message>
    <message>
        <source>证件号码</source>
        <translation>ID number</translation>
    </message>
    <message>
        <source>月份</source>
        <translation>Month</translation>
    </message>
    <message>
        <source>所属月份，1至12</source>
        <translation>The month the wage is for, 1 to 12</translation>
    </message>
    <message>
        <source>所属月份</source>
        <translation>Month</translation>
    </message>
    <message>
        <source>本期收入</source>
        <translation>Income for the period</translation>
    </message>
    <message>
        <source>本月工资薪金收入（含免税收入）</source>
        <translation>The month's wages and salaries (tax-exempt income included)</translation>
    </message>
    <message>
        <source>本期免税收入</source>
        <translation>Tax-exempt income for the period</translation>
    </message>
    <message>
        <source>本月收入中的免税收入</source>
        <translation>The tax-exempt part of the month's income</translation>
    </message>
    <message>
        <source>专项扣除</source>
        <translation>Special deductions</translation>
    </message>
    <message>
        <source>本月个人缴纳的基本养老保险、基本医疗保险、失业保险和住房公积金，或分填以下四列</source>
        <translation>The month's employee contributions to basic pension, basic medical and unemployment insurance and the housing fund, or fill in the four columns below</translation>
    </message>
    <message>
        <source>五险一金</source>
        <translation>Social insurance and housing fund</translation>
    </message>
    <message>
        <source>三险一金</source>
        <translation>Social insurance and housing fund</translation>
    </message>
    <message>
        <source>社保及公积金</source>
        <translation>Social insurance and housing fund</translation>
    </message>
    <message>
        <source>基本养老保险费</source>
        <translation>Basic pension insurance</translation>
    </message>
    <message>
        <source>专项扣除分项：基本养老保险费</source>
        <translation>Special deductions item: basic pension insurance</translation>
    </message>
    <message>
        <source>基本医疗保险费</source>
        <translation>Basic medical insurance</translation>
    </message>
    <message>
        <source>专项扣除分项：基本医疗保险费</source>
        <translation>Special deductions item: basic medical insurance</translation>
    </message>
    <message>
        <source>失业保险费</source>
        <translation>Unemployment insurance</translation>
    </message>
    <message>
        <source>专项扣除分项：失业保险费</source>
        <translation>Special deductions item: unemployment insurance</translation>
    </message>
    <message>
        <source>住房公积金</source>
        <translation>Housing fund</translation>
    </message>
    <message>
        <source>专项扣除分项：住房公积金</source>
        <translation>Special deductions item: housing fund</translation>
    </message>
    <message>
        <source>专项附加扣除</source>
        <translation>Special additional deductions</translation>
    </message>
    <message>
        <source>本月专项附加扣除，或分填以下六列本年累计数</source>
        <translation>The month's special additional deductions, or fill in the year-to-date figures of the six columns below</translation>
    </message>
    <message>
        <source>本期专项附加扣除</source>
        <translation>Special additional deductions for the period</translation>
    </message>
    <message>
        <source>累计子女教育</source>
        <translation>Year-to-date children's education</translation>
    </message>
    <message>
        <source>本年累计子女教育（含本月）</source>
        <translation>Children's education, year to date (this month included)</translation>
    </message>
    <message>
        <source>累计继续教育</source>
        <translation>Year-to-date continuing education</translation>
    </message>
    <message>
        <source>本年累计继续教育（含本月）</source>
        <translation>Continuing education, year to date (this month included)</translation>
    </message>
    <message>
        <source>累计住房贷款利息</source>
        <translation>Year-to-date housing loan interest</translation>
    </message>
    <message>
        <source>本年累计住房贷款利息（含本月）</source>
        <translation>Housing loan interest, year to date (this month included)</translation>
    </message>
    <message>
        <source>累计住房租金</source>
        <translation>Year-to-date housing rent</translation>
    </message>
    <message>
        <source>本年累计住房租金（含本月）</source>
        <translation>Housing rent, year to date (this month included)</translation>
    </message>
    <message>
        <source>累计赡养老人</source>
        <translation>Year-to-date elderly support</translation>
    </message>
    <message>
        <source>本年累计赡养老人（含本月）</source>
        <translation>Elderly support, year to date (this month included)</translation>
    </message>
    <message>
        <source>累计3岁以下婴幼儿照护</source>
        <translation>Year-to-date care of infants under 3</translation>
    </message>
    <message>
        <source>本年累计3岁以下婴幼儿照护（含本月）</source>
        <translation>Care of infants under 3, year to date (this month included)</translation>
    </message>
    <message>
        <source>其他扣除</source>
        <translation>Other deductions</translation>
    </message>
    <message>
        <source>本月依法确定的其他扣除，或分填以下五列</source>
        <translation>The month's other deductions determined by law, or fill in the five columns below</translation>
    </message>
    <message>
        <source>本期其他扣除</source>
        <translation>Other deductions for the period</translation>
    </message>
    <message>
        <source>企业(职业)年金</source>
        <translation>Enterprise (occupational) annuity</translation>
    </message>
    <message>
        <source>其他扣除分项：个人缴付的企业(职业)年金，由单位从工资中代扣</source>
        <translation>Other deductions item: the employee's enterprise (occupational) annuity, withheld from the wage by the employer</translation>
    </message>
    <message>
        <source>企业（职业）年金</source>
        <translation>Enterprise (occupational) annuity</translation>
    </message>
    <message>
        <source>商业健康保险</source>
        <translation>Commercial health insurance</translation>
    </message>
    <message>
        <source>其他扣除分项：商业健康保险</source>
        <translation>Other deductions item: commercial health insurance</translation>
    </message>
    <message>
        <source>税延养老保险</source>
        <translation>Tax-deferred pension insurance</translation>
    </message>
    <message>
        <source>其他扣除分项：税收递延型商业养老保险</source>
        <translation>Other deductions item: tax-deferred commercial pension insurance</translation>
    </message>
    <message>
        <source>累计个人养老金</source>
        <translation>Year-to-date private pension</translation>
    </message>
    <message>
        <source>其他扣除分项：本年累计个人养老金（含本月）</source>
        <translation>Other deductions item: private pension, year to date (this month included)</translation>
    </message>
    <message>
        <source>其他</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>其他扣除分项：其他</source>
        <translation>Other deductions item: other</translation>
    </message>
    <message>
        <source>减免税额</source>
        <translation>Tax relief</translation>
    </message>
    <message>
        <source>本月减免税额</source>
        <translation>The month's tax relief</translation>
    </message>
    <message>
        <source>入职月份</source>
        <translation>Month of joining</translation>
    </message>
    <message>
        <source>本年在本单位入职的月份；空为该员工最早的月份</source>
        <translation>The month the employee joined this employer this year; empty: the employee's earliest month in the file</translation>
    </message>
    <message>
        <source>减除费用</source>
        <translation>Basic deduction</translation>
    </message>
    <message>
        <source>减除费用的累计方式：normal 按月累计（空）、first-job 本年首次取得工资薪金、60000 上年同一单位且全年工资不超过6万元</source>
        <translation>How the basic deduction adds up: normal month by month (empty), first-job first wages and salaries of the year, 60000 same employer last year with wages for the year not above 60000 yuan</translation>
    </message>
    <message>
        <source>减除费用方式</source>
        <translation>Basic deduction method</translation>
    </message>
    <message>
        <source>累计收入</source>
        <translation>Cumulative income</translation>
    </message>
    <message>
        <source>上月为止的累计收入</source>
        <translation>Cumulative income up to last month</translation>
    </message>
    <message>
        <source>累计免税收入</source>
        <translation>Cumulative tax-exempt income</translation>
    </message>
    <message>
        <source>上月为止的累计免税收入</source>
        <translation>Cumulative tax-exempt income up to last month</translation>
    </message>
    <message>
        <source>累计减除费用</source>
        <translation>Cumulative basic deduction</translation>
    </message>
    <message>
        <source>上月为止的累计减除费用</source>
        <translation>Cumulative basic deduction up to last month</translation>
    </message>
    <message>
        <source>累计专项扣除</source>
        <translation>Cumulative special deductions</translation>
    </message>
    <message>
        <source>上月为止的累计专项扣除</source>
        <translation>Cumulative special deductions up to last month</translation>
    </message>
    <message>
        <source>累计专项附加扣除</source>
        <translation>Cumulative special additional deductions</translation>
    </message>
    <message>
        <source>上月为止的累计专项附加扣除</source>
        <translation>Cumulative special additional deductions up to last month</translation>
    </message>
    <message>
        <source>累计其他扣除</source>
        <translation>Cumulative other deductions</translation>
    </message>
    <message>
        <source>上月为止的累计其他扣除</source>
        <translation>Cumulative other deductions up to last month</translation>
    </message>
    <message>
        <source>累计预扣预缴税额</source>
        <translation>Cumulative tax withheld</translation>
    </message>
    <message>
        <source>上月为止累计已预扣预缴的税额</source>
        <translation>Cumulative tax withheld up to last month</translation>
    </message>
    <message>
        <source>累计减免税额</source>
        <translation>Cumulative tax relief</translation>
    </message>
    <message>
        <source>上月为止的累计减免税额（可不填）</source>
        <translation>Cumulative tax relief up to last month (optional)</translation>
    </message>
    <message>
        <source>累计应纳税所得额</source>
        <translation>Cumulative taxable income</translation>
    </message>
    <message>
        <source>预扣率</source>
        <translation>Withholding rate</translation>
    </message>
    <message>
        <source>速算扣除数</source>
        <translation>Quick deduction</translation>
    </message>
    <message>
        <source>累计应纳税额</source>
        <translation>Cumulative tax payable</translation>
    </message>
    <message>
        <source>已预扣预缴税额</source>
        <translation>Tax already withheld</translation>
    </message>
    <message>
        <source>本期应预扣预缴税额</source>
        <translation>Tax to withhold for the period</translation>
    </message>
    <message>
        <source>实发工资</source>
        <translation>Net pay</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>工资表（累计预扣法）：每名员工每月的预扣税额和本年累计，同一员工的各月按月份累计</source>
        <translation>Payroll (cumulative withholding method): each employee's tax withheld each month and the year to date, an employee's months added up in month order</translation>
    </message>
    <message>
        <source>由本期收入和上月累计计算</source>
        <translation>From the income for the period and the year to date up to last month</translation>
    </message>
    <message>
        <source>batch payroll-2019 工资表.csv -o 结果.csv</source>
        <translation>batch payroll-2019 payroll.csv -o result.csv</translation>
    </message>
    <message>
        <source>按月累计</source>
        <translation>Month by month</translation>
    </message>
    <message>
        <source>本年首次取得工资薪金</source>
        <translation>First wages and salaries of the year</translation>
    </message>
    <message>
        <source>上年同一单位且全年工资不超过6万元</source>
        <translation>Same employer last year, wages for the year not above 60000 yuan</translation>
    </message>
</context>
<context>
    <name>UPayrollBatch</name>
    <message>
        <source>与第</source>
        <translation>Same employee and month as row </translation>
    </message>
    <message>
        <source>行的员工和月份相同，本行未计算。</source>
        <translation>; this row was not calculated.</translation>
    </message>
    <message>
        <source>本员工第</source>
        <translation>This employee's month </translation>
    </message>
    <message>
        <source>月未能计算，以后各月无法累计。</source>
        <translation> could not be calculated, so the later months cannot be added up.</translation>
    </message>
    <message>
        <source>行的月份有误，各月无法累计。</source>
        <translation> has a wrong month, so no month can be added up.</translation>
    </message>
    <message>
        <source>入职月份与本员工第</source>
        <translation>The month of joining differs from this employee's row </translation>
    </message>
    <message>
        <source>减除费用方式与本员工第</source>
        <translation>The basic deduction method differs from this employee's row </translation>
    </message>
    <message>
        <source>行不同，请核对。</source>
        <translation>. Please check.</translation>
    </message>
    <message>
        <source>月份早于本员工的入职月份（</source>
        <translation>The month is before this employee's month of joining (month </translation>
    </message>
    <message>
        <source>月），请核对。</source>
        <translation>). Please check.</translation>
    </message>
    <message>
        <source>本行的列比表头多，请核对（逗号分隔的文件中，带千位分隔符的金额须加引号）。</source>
        <translation>This row has more columns than the header. Please check (in a comma-separated file, amounts with thousands separators must be quoted).</translation>
    </message>
    <message>
        <source>上月的计算有误（error列不为空），请先更正上月。</source>
        <translation>Last month's calculation failed (its error column is not empty). Please correct last month first.</translation>
    </message>
    <message>
        <source>：</source>
        <translation>: </translation>
    </message>
    <message>
        <source>（</source>
        <translation> (</translation>
    </message>
    <message>
        <source>，</source>
        <translation>, </translation>
    </message>
    <message>
        <source>）</source>
        <translation>)</translation>
    </message>
    <message>
        <source>(employee,month,income,exempt,golds,additional,other,relief,join_month,deduct_mode,ytd_…；见 batch </source>
        <translation>(employee,month,income,exempt,golds,additional,other,relief,join_month,deduct_mode,ytd_…; see batch </translation>
    </message>
    <message>
        <source>用法：qingsuan-cli batch payroll-2019 [输入.csv|-] [-o 输出.csv|-] [选项 ...]

工资表：按累计预扣法（国家税务总局公告2018年第61号）计算每名员工每月的预扣税额。每行是一名员工
一个月的工资；输出按输入顺序每行一行：先是输入列，再是结果列，最后是error列。输入中已有与结果
同名的列（如上月输出中的累计列）时，新结果写在该列原处，不再追加。

本年累计的两种带法：
  1. 一个文件含全年或几个月：不带ytd_列。同一员工的各行无论在文件中何处，都按月份顺序累计，
     每行给出该月的累计数和本月预扣税额。
  2. 一个月一个文件：每行带上月为止的累计数 ytd_income、ytd_exempt、ytd_deduction、ytd_golds、
     ytd_additional、ytd_other、ytd_tax（ytd_relief 可不带）。输出中这些列换成含本月的新累计数，
     把本月的输出改为下月的月份和金额，即是下月的输入。本年第一个月这些列留空。
     有ytd_列而未填join_month时，按ytd_deduction推算入职月份（视为累计到上月）；中间有无工资
     的月份时，请填写join_month。

输入列（英文名或扣缴客户端导入文件的中文列名；括号内为可用的其他列名）：
%s
纳税年度（year）：空为本年度（按系统日期）；一个文件只含同一纳税年度的各月。该年度尚未施行的
扣除方式或扣除项目（如2021年度的累计3岁以下婴幼儿照护）所在行被拒绝。
减除费用：每月5000元，按任职受雇月份数计算，即从入职月份（join_month；不填时为该员工在文件中
最早的月份）到本行月份的月数，中间没有工资的月份也计算在内（5000×任职受雇月份数）；first-job
从1月算起（国家税务总局公告2020年第13号，2020年7月起）；60000 自第一个月起一次扣除60000元
（国家税务总局公告2020年第19号，2021年度起）。
累计子女教育等六列和累计个人养老金是含本月的本年累计数；其余金额都是本月数。累计数可以比上月
少（更正以前月份的扣除）。
本期应预扣预缴税额 = 累计应纳税额 − 累计减免税额 − 已预扣预缴税额，为负时为0（暂不退税）。
实发工资 = 本期收入 − 专项扣除（基本养老保险费、基本医疗保险费、失业保险费、住房公积金） −
企业(职业)年金 − 本期应预扣预缴税额：这几项由单位从工资中代扣；专项附加扣除、商业健康保险、
税延养老保险、个人养老金和其他扣除由个人自行负担，不从工资中扣。

结果列：
%s
什么也没有的空行跳过；只有一对引号（""）的行是一行数据，其字段为空。
被拒绝的行在error列给出原因，结果列留空：月份不在1至12、同一员工同一月份有两行（后一行被拒绝）、
月份早于入职月份、ytd_列只填了一部分、金额为负、免税收入大于收入、本列与分项列都填了、行的列比
表头多；一个月一个文件时，输入中上月的error列不为空的行也被拒绝。同一员工某月被拒绝后，
以后各月无法累计，也被拒绝。

选项：
  -o 文件                  输出到文件（默认：标准输出）
  --input-encoding 编码    utf-8 或 gbk：不自动识别
  --encoding 编码          utf-8、utf-8-bom（默认，便于Excel打开）或 gbk
  --jobs N                 用N个核计算（默认：全部）；结果与 --jobs 1 逐字节相同

示例：
  qingsuan-cli batch payroll-2019 工资表.csv -o 结果.csv
  其中 工资表.csv 为
    employee,month,income,golds,additional
    A001,1,30000,4500,2000
    A001,2,30000,4500,2000
  核对一名员工的全年各月：qingsuan-cli payroll 工资表.csv --employee A001

一行以LF、CR LF或单独的CR结束。引号未闭合、一行超过64 MB或编码有误时停止（退出状态2），指明
所在的行；-o 的文件只在每行都写完后才替换原文件。

退出状态：0 每行都已计算；1 有行被拒绝；2 用法错误，输入无法读取，或输出无法写入。
</source>
        <translation>Usage: qingsuan-cli batch payroll-2019 [INPUT.csv|-] [-o OUTPUT.csv|-] [options ...]

Payroll: each employee's tax to withhold each month by the cumulative withholding method (SAT
Announcement No. 61 of 2018). Each row is one employee's wage for one month; the output has one
row for each input row, in input order: first the input columns, then the result columns, last
the error column. Where the input already has a column named like a result (such as last month's
cumulative columns), the new result is written into that column in place, not added again.

Two ways to carry the year to date:
  1. One file with the whole year or several months: no ytd_ columns. An employee's rows are added
     up in month order wherever they are in the file; each row gives the month's cumulative figures
     and the month's tax to withhold.
  2. One file a month: each row carries the cumulative figures up to last month, ytd_income,
     ytd_exempt, ytd_deduction, ytd_golds, ytd_additional, ytd_other, ytd_tax (ytd_relief may be
     left out). In the output these columns become the new cumulative figures including the month;
     change the month and the amounts in this month's output to next month's and it is next
     month's input. In the first month of the year leave these columns empty.
     With ytd_ columns and no join_month, the month of joining is worked out from ytd_deduction
     (taken as up to last month); where months without wages come between, fill in join_month.

Input columns (English names or the Chinese column names of the withholding client's import file;
other names that may be used in brackets):
%s
Tax year (year): empty is the current year (by the system date); a file holds the months of one
tax year only. A row with a way of deducting or a deduction the year did not yet have (such as
cumulative care of infants under 3 in tax year 2021) is refused.
Basic deduction: 5000 yuan a month for the months of employment, that is the months from the month
of joining (join_month; when empty, the employee's earliest month in the file) to the row's month,
months without wages included (5000 × months of employment); first-job counts from January (SAT
Announcement No. 13 of 2020, from July 2020); 60000 deducts 60000 yuan at once from the first month
(SAT Announcement No. 19 of 2020, from tax year 2021).
The six columns of cumulative children's education etc. and cumulative private pension are year-to-date
figures including the month; all other amounts are the month's. A cumulative figure may be lower than
last month's (a correction of earlier months' deductions).
Tax to withhold for the period = cumulative tax payable − cumulative tax relief − tax already
withheld; 0 when negative (no refund during the year).
Net pay = income for the period − special deductions (basic pension insurance, basic medical
insurance, unemployment insurance, housing fund) − enterprise (occupational) annuity − tax to
withhold for the period: the employer withholds these from the wage; special additional deductions,
commercial health insurance, tax-deferred pension insurance, private pension and other deductions
are borne by the employee and not taken from the wage.

Result columns:
%s
Empty rows are skipped; a row of only a pair of quotes ("") is a row of data with an empty field.
A refused row gives the reason in the error column and leaves the result columns empty: a month not
from 1 to 12, two rows for the same employee and month (the later one is refused), a month before
the month of joining, ytd_ columns only partly filled in, a negative amount, tax-exempt income above
the income, a total column filled in together with its itemised columns, a row with more columns
than the header; in a one-month file, a row whose error column from last month is not empty is
refused too. Once an employee's month is refused, the later months cannot be added up and are
refused as well.

Options:
  -o FILE                  write to the file (default: standard output)
  --input-encoding ENC     utf-8 or gbk: no detection
  --encoding ENC           utf-8, utf-8-bom (default, which Excel opens readily) or gbk
  --jobs N                 calculate on N cores (default: all); the result is byte for byte the
                           same as with --jobs 1

Example:
  qingsuan-cli batch payroll-2019 payroll.csv -o result.csv
  where payroll.csv is
    employee,month,income,golds,additional
    A001,1,30000,4500,2000
    A001,2,30000,4500,2000
  To check one employee's months of the year: qingsuan-cli payroll payroll.csv --employee A001

A row ends in LF, CR LF or a lone CR. An unclosed quote, a row over 64 MB or a wrong encoding stops
the run (exit status 2), naming the row; the -o file is replaced only once every row is written.

Exit status: 0 every row calculated; 1 some rows refused; 2 usage error, input that cannot be read,
or output that cannot be written.
</translation>
    </message>
</context>
<context>
    <name>UPayrollCommand</name>
    <message>
        <source>月份</source>
        <translation>Month</translation>
    </message>
    <message>
        <source>本期收入</source>
        <translation>Income for the period</translation>
    </message>
    <message>
        <source>（无本月的行）</source>
        <translation>(no row for this month)</translation>
    </message>
    <message>
        <source>第</source>
        <translation>Row </translation>
    </message>
    <message>
        <source>行：</source>
        <translation>: </translation>
    </message>
    <message>
        <source>员工：</source>
        <translation>Employee: </translation>
    </message>
    <message>
        <source>用法：qingsuan-cli payroll 工资表.csv|- [--employee 工号] [--input-encoding 编码] [--json]

按 batch payroll-2019 的规则计算工资表中一名员工的各行，列出全年十二个月，便于核对一个人。
文件的列和两种累计带法见 qingsuan-cli batch payroll-2019 --help；该员工的数字与计算整个文件时相同。

选项：
  --employee 工号          要列出的员工（文件中只有一名员工时可不填）
  --input-encoding 编码    utf-8 或 gbk：不自动识别
  --json                   输出一个JSON对象：employee，months（1至12月，每月为该月的行：row为行号，
                           income为本期收入，其余键为结果列名，error为被拒绝的原因；没有该月的行时
                           只有month），other_rows（未列入月份的行：重复的行、月份有误的行）

示例：
  qingsuan-cli payroll 工资表.csv --employee A001

退出状态：0 该员工的行都已计算；1 有行被拒绝；2 用法错误或文件无法计算。
</source>
        <translation>Usage: qingsuan-cli payroll PAYROLL.csv|- [--employee NO] [--input-encoding ENCODING] [--json]

Calculates one employee's rows of a payroll by the rules of batch payroll-2019 and lists the twelve
months of the year, for checking one person. For the file's columns and the two ways of carrying
the year to date, see qingsuan-cli batch payroll-2019 --help; the employee's figures are the same
as when the whole file is calculated.

Options:
  --employee NO            the employee to list (may be left out when the file has one employee)
  --input-encoding ENC     utf-8 or gbk: no detection
  --json                   print one JSON object: employee, months (January to December, each the
                           month's row: row is the row number, income the income for the period,
                           the other keys the result columns, error why it was refused; a month
                           without a row has only month), other_rows (rows not listed by month:
                           duplicates and rows with a wrong month)

Example:
  qingsuan-cli payroll payroll.csv --employee A001

Exit status: 0 every row of the employee calculated; 1 some rows refused; 2 usage error or a file
that cannot be calculated.
</translation>
    </message>
</context>
<context>
    <name>UPension2019Calculator</name>
    <message>
        <source>领取的个人养老金（不并入综合所得，按3%单独计税）</source>
        <translation>Private pension received (not combined with comprehensive income; taxed separately at 3%)</translation>
    </message>
    <message>
        <source>领取金额</source>
        <translation>Amount received</translation>
    </message>
    <message>
        <source>本次领取的个人养老金</source>
        <translation>The private pension received this time</translation>
    </message>
    <message>
        <source>个人养老金</source>
        <translation>Private pension</translation>
    </message>
    <message>
        <source>领取额</source>
        <translation>Amount received</translation>
    </message>
    <message>
        <source>适用税率</source>
        <translation>Tax rate</translation>
    </message>
    <message>
        <source>应纳税额</source>
        <translation>Tax payable</translation>
    </message>
    <message>
        <source>税后收入</source>
        <translation>After-tax income</translation>
    </message>
    <message>
        <source>由领取金额计算</source>
        <translation>From the amount received</translation>
    </message>
    <message>
        <source>个人养老金缴费节税测算（扣除缴费前后的综合所得税额，对比领取时3%的税额）</source>
        <translation>Tax saved by private pension contributions (the tax on comprehensive income before and after deducting them, against the 3% tax when received)</translation>
    </message>
    <message>
        <source>全年综合所得应纳税所得额</source>
        <translation>Taxable comprehensive income for the year</translation>
    </message>
    <message>
        <source>扣除个人养老金缴费前的全年综合所得应纳税所得额</source>
        <translation>The year's taxable comprehensive income before deducting private pension contributions</translation>
    </message>
    <message>
        <source>应纳税所得额</source>
        <translation>Taxable income</translation>
    </message>
    <message>
        <source>本年个人养老金缴费</source>
        <translation>Private pension contributions this year</translation>
    </message>
    <message>
        <source>本年缴纳的个人养老金，每年不超过12000元</source>
        <translation>Private pension contributions paid this year, at most 12000 yuan a year</translation>
    </message>
    <message>
        <source>缴费</source>
        <translation>Contributions</translation>
    </message>
    <message>
        <source>个人养老金缴费</source>
        <translation>Private pension contributions</translation>
    </message>
    <message>
        <source>扣除前应纳税额</source>
        <translation>Tax payable before deduction</translation>
    </message>
    <message>
        <source>扣除后应纳税所得额</source>
        <translation>Taxable income after deduction</translation>
    </message>
    <message>
        <source>扣除后应纳税额</source>
        <translation>Tax payable after deduction</translation>
    </message>
    <message>
        <source>当年少缴税额</source>
        <translation>Tax saved this year</translation>
    </message>
    <message>
        <source>领取时应纳税额</source>
        <translation>Tax payable when received</translation>
    </message>
    <message>
        <source>净节税额</source>
        <translation>Net tax saved</translation>
    </message>
    <message>
        <source>由全年应纳税所得额和缴费计算</source>
        <translation>From the year's taxable income and the contributions</translation>
    </message>
    <message>
        <source>单独按%1计税</source>
        <translation>taxed separately at %1</translation>
    </message>
    <message>
        <source>应纳税所得额为0</source>
        <translation>taxable income is 0</translation>
    </message>
    <message>
        <source>全年应纳税所得额</source>
        <translation>Annual taxable income</translation>
    </message>
    <message>
        <source>缴费不少于应纳税所得额</source>
        <translation>the contribution is not less than the taxable income</translation>
    </message>
    <message>
        <source>领取时单独按%1计税</source>
        <translation>taxed separately at %1 when received</translation>
    </message>
</context>
<context>
    <name>UProductInfo</name>
    <message>
        <source>青算个税计算器</source>
        <translation>QingSuan Income Tax Calculator</translation>
    </message>
</context>
<context>
    <name>UPropertyIncome2019Calculator</name>
    <message>
        <source>持股1个月以内(含1个月)</source>
        <translation>Up to 1 month (incl.)</translation>
    </message>
    <message>
        <source>持股1个月以上至1年(含1年)</source>
        <translation>Over 1 month to 1 year (incl.)</translation>
    </message>
    <message>
        <source>持股1年以上</source>
        <translation>Over 1 year</translation>
    </message>
    <message>
        <source>非上市公司股息红利</source>
        <translation>Unlisted company</translation>
    </message>
    <message>
        <source>应纳税所得额</source>
        <translation>Taxable income</translation>
    </message>
    <message>
        <source>适用税率</source>
        <translation>Tax rate</translation>
    </message>
    <message>
        <source>应纳税额</source>
        <translation>Tax payable</translation>
    </message>
    <message>
        <source>税后收入</source>
        <translation>After-tax income</translation>
    </message>
    <message>
        <source>财产租赁（按月，减除税费、修缮费用后减除800元或20%，税率20%，个人出租住房10%）</source>
        <translation>Lease of property (monthly; after taxes and repair costs, 800 yuan or 20% deducted; tax rate 20%, 10% for letting a personal residence)</translation>
    </message>
    <message>
        <source>月租金收入</source>
        <translation>Monthly rent</translation>
    </message>
    <message>
        <source>一个月内取得的租金收入</source>
        <translation>The rent received in one month</translation>
    </message>
    <message>
        <source>租金</source>
        <translation>Rent</translation>
    </message>
    <message>
        <source>租金收入</source>
        <translation>Rent</translation>
    </message>
    <message>
        <source>出租缴纳的税费</source>
        <translation>Taxes paid on letting</translation>
    </message>
    <message>
        <source>出租财产时缴纳的税金和教育费附加等（可选）</source>
        <translation>Taxes, education surcharge etc. paid on letting the property (optional)</translation>
    </message>
    <message>
        <source>税费</source>
        <translation>Taxes</translation>
    </message>
    <message>
        <source>修缮费用</source>
        <translation>Repair costs</translation>
    </message>
    <message>
        <source>本月由出租人负担的修缮费用，每月最多扣除800元（可选）</source>
        <translation>Repair costs borne by the lessor this month; at most 800 yuan deducted a month (optional)</translation>
    </message>
    <message>
        <source>修缮费</source>
        <translation>Repairs</translation>
    </message>
    <message>
        <source>个人出租住房</source>
        <translation>Letting a personal residence</translation>
    </message>
    <message>
        <source>出租的是住房（税率10%），否则税率20%</source>
        <translation>The property let is a residence (tax rate 10%); otherwise the tax rate is 20%</translation>
    </message>
    <message>
        <source>住房出租</source>
        <translation>Letting a residence</translation>
    </message>
    <message>
        <source>住房</source>
        <translation>Housing</translation>
    </message>
    <message>
        <source>由月租金收入计算</source>
        <translation>From the monthly rent</translation>
    </message>
    <message>
        <source>股息、红利（上市公司、新三板按持股期限差别化计税，税率20%）</source>
        <translation>Dividends and bonuses (listed companies and NEEQ companies taxed by holding period; tax rate 20%)</translation>
    </message>
    <message>
        <source>股息红利金额</source>
        <translation>Dividends and bonuses</translation>
    </message>
    <message>
        <source>取得的股息、红利</source>
        <translation>The dividends and bonuses received</translation>
    </message>
    <message>
        <source>股息</source>
        <translation>Dividends</translation>
    </message>
    <message>
        <source>红利</source>
        <translation>Bonuses</translation>
    </message>
    <message>
        <source>股息红利</source>
        <translation>Dividends and bonuses</translation>
    </message>
    <message>
        <source>持股期限</source>
        <translation>Holding period</translation>
    </message>
    <message>
        <source>持股期限，默认1个月以内</source>
        <translation>Holding period; up to 1 month by default</translation>
    </message>
    <message>
        <source>持股时间</source>
        <translation>Holding period</translation>
    </message>
    <message>
        <source>由股息红利金额计算</source>
        <translation>From the dividends and bonuses</translation>
    </message>
    <message>
        <source>偶然所得（中奖、中彩等，税率20%；福利彩票、体育彩票一次中奖不超过1万元免税）</source>
        <translation>Incidental income (prizes, lottery winnings etc.; tax rate 20%; a single welfare or sports lottery win up to 10000 yuan is exempt)</translation>
    </message>
    <message>
        <source>偶然所得</source>
        <translation>Incidental income</translation>
    </message>
    <message>
        <source>每次取得的偶然所得（如中奖金额）</source>
        <translation>The incidental income received each time (such as winnings)</translation>
    </message>
    <message>
        <source>中奖金额</source>
        <translation>Winnings</translation>
    </message>
    <message>
        <source>收入金额</source>
        <translation>Income</translation>
    </message>
    <message>
        <source>福利彩票、体育彩票中奖</source>
        <translation>Welfare or sports lottery win</translation>
    </message>
    <message>
        <source>福利彩票、体育彩票中奖（一次中奖不超过10000元的免税）</source>
        <translation>Welfare or sports lottery win (a single win up to 10000 yuan is exempt)</translation>
    </message>
    <message>
        <source>彩票</source>
        <translation>Lottery</translation>
    </message>
    <message>
        <source>由偶然所得计算</source>
        <translation>From the incidental income</translation>
    </message>
    <message>
        <source>财产转让（转让收入减除财产原值和合理费用后的余额，税率20%）</source>
        <translation>Transfer of property (the proceeds less the original value of the property and reasonable expenses; tax rate 20%)</translation>
    </message>
    <message>
        <source>转让收入</source>
        <translation>Proceeds</translation>
    </message>
    <message>
        <source>转让财产取得的收入</source>
        <translation>The proceeds from transferring the property</translation>
    </message>
    <message>
        <source>转让收入额</source>
        <translation>Proceeds</translation>
    </message>
    <message>
        <source>收入</source>
        <translation>Income</translation>
    </message>
    <message>
        <source>财产原值</source>
        <translation>Original value</translation>
    </message>
    <message>
        <source>被转让财产的原值</source>
        <translation>The original value of the property transferred</translation>
    </message>
    <message>
        <source>原值</source>
        <translation>Original value</translation>
    </message>
    <message>
        <source>合理费用</source>
        <translation>Reasonable expenses</translation>
    </message>
    <message>
        <source>转让时按规定支付的有关税费等合理费用（可选）</source>
        <translation>Reasonable expenses such as the taxes and fees paid as required on the transfer (optional)</translation>
    </message>
    <message>
        <source>合理税费</source>
        <translation>Reasonable taxes and fees</translation>
    </message>
    <message>
        <source>由转让收入计算</source>
        <translation>From the proceeds</translation>
    </message>
    <message>
        <source>可扣除的修缮费用</source>
        <translation>Repair costs deductible</translation>
    </message>
    <message>
        <source>每月最多扣除%1元，其余在以后月份扣除</source>
        <translation>at most %1 yuan a month, the rest deducted in later months</translation>
    </message>
    <message>
        <source>减除税费和修缮费用后的余额</source>
        <translation>Balance after taxes and fees and repair costs</translation>
    </message>
    <message>
        <source>余额</source>
        <translation>balance</translation>
    </message>
    <message>
        <source>余额不超过%1元，不纳税</source>
        <translation>balance not over %1 yuan: no tax</translation>
    </message>
    <message>
        <source>，暂免征收</source>
        <translation>, temporarily exempt</translation>
    </message>
    <message>
        <source>，按%1计入应纳税所得额</source>
        <translation>, %1 counted in taxable income</translation>
    </message>
    <message>
        <source>全额计税</source>
        <translation>the whole amount is taxed</translation>
    </message>
    <message>
        <source>福利彩票、体育彩票一次中奖不超过%1元，免税</source>
        <translation>a welfare or sports lottery win of not over %1 yuan at a time: exempt</translation>
    </message>
    <message>
        <source>转让收入减除财产原值和合理费用</source>
        <translation>income from the transfer less the original value of the property and reasonable expenses</translation>
    </message>
    <message>
        <source>减除后余额</source>
        <translation>Balance after deductions</translation>
    </message>
    <message>
        <source>余额不超过0，不纳税</source>
        <translation>balance not above 0: no tax</translation>
    </message>
</context>
<context>
    <name>URemuneration2019Calculator</name>
    <message>
        <source>劳务报酬、稿酬、特许权使用费（按次预扣预缴或代扣代缴）</source>
        <translation>Remuneration for personal services, author's remuneration, royalties (withheld per payment)</translation>
    </message>
    <message>
        <source>每次收入</source>
        <translation>Income per payment</translation>
    </message>
    <message>
        <source>每次收入（税前）</source>
        <translation>Income per payment (before tax)</translation>
    </message>
    <message>
        <source>收入</source>
        <translation>Income</translation>
    </message>
    <message>
        <source>所得项目</source>
        <translation>Income category</translation>
    </message>
    <message>
        <source>所得项目，默认劳务报酬所得</source>
        <translation>Income category; income from remuneration for personal services by default</translation>
    </message>
    <message>
        <source>项目</source>
        <translation>Category</translation>
    </message>
    <message>
        <source>劳务报酬所得</source>
        <translation>Income from remuneration for personal services</translation>
    </message>
    <message>
        <source>稿酬所得</source>
        <translation>Income from author's remuneration</translation>
    </message>
    <message>
        <source>特许权使用费所得</source>
        <translation>Income from royalties</translation>
    </message>
    <message>
        <source>纳税人身份</source>
        <translation>Taxpayer status</translation>
    </message>
    <message>
        <source>非居民个人（代扣代缴，按月换算后的税率表）</source>
        <translation>Non-resident individual (tax withheld with the monthly rate table)</translation>
    </message>
    <message>
        <source>非居民个人</source>
        <translation>Non-resident individual</translation>
    </message>
    <message>
        <source>居民个人(预扣预缴)</source>
        <translation>Resident individual (withholding)</translation>
    </message>
    <message>
        <source>非居民个人(代扣代缴)</source>
        <translation>Non-resident individual (tax withheld)</translation>
    </message>
    <message>
        <source>税后收入</source>
        <translation>After-tax income</translation>
    </message>
    <message>
        <source>反算：由税后收入求每次收入</source>
        <translation>Reverse: the income per payment from the after-tax income</translation>
    </message>
    <message>
        <source>收入金额</source>
        <translation>Income</translation>
    </message>
    <message>
        <source>减除费用</source>
        <translation>Basic deduction</translation>
    </message>
    <message>
        <source>稿酬减除30%</source>
        <translation>Author's remuneration less 30%</translation>
    </message>
    <message>
        <source>应纳税所得额</source>
        <translation>Taxable income</translation>
    </message>
    <message>
        <source>税率(预扣率)</source>
        <translation>Tax rate (withholding rate)</translation>
    </message>
    <message>
        <source>速算扣除数</source>
        <translation>Quick deduction</translation>
    </message>
    <message>
        <source>应扣缴税额</source>
        <translation>Tax to withhold</translation>
    </message>
    <message>
        <source>由每次收入计算</source>
        <translation>From the income per payment</translation>
    </message>
    <message>
        <source>由税后收入反算每次收入</source>
        <translation>Income per payment worked back from the after-tax income</translation>
    </message>
    <message>
        <source>remuneration-2019 --income 10000 --kind 稿酬所得</source>
        <translation>remuneration-2019 --income 10000 --kind 稿酬所得</translation>
    </message>
    <message>
        <source>预扣预缴应纳税所得额</source>
        <translation>Taxable income for withholding</translation>
    </message>
    <message>
        <source>居民个人%1</source>
        <translation>resident individual: %1</translation>
    </message>
    <message>
        <source>非居民个人按收入减除%1</source>
        <translation>non-resident individual: %1 of the income deducted</translation>
    </message>
    <message>
        <source>收入额</source>
        <translation>Income amount</translation>
    </message>
    <message>
        <source>收入额不超过0，不纳税</source>
        <translation>income amount not above 0: no tax</translation>
    </message>
    <message>
        <source>不纳税，即收入金额</source>
        <translation>no tax: the income itself</translation>
    </message>
    <message>
        <source>稿酬所得的收入额减按70%计算</source>
        <translation>the income amount of income from author's remuneration is counted at 70%</translation>
    </message>
    <message>
        <source>反算：已知%1</source>
        <translation>Reverse calculation: %1 given</translation>
    </message>
    <message>
        <source>不超过%1元，不纳税，收入金额即税后收入</source>
        <translation>not over %1 yuan: no tax, the income is the after-tax income</translation>
    </message>
    <message>
        <source>收入不超过%1元，减除%2元</source>
        <translation>income not over %1 yuan, %2 yuan deducted</translation>
    </message>
    <message>
        <source>应纳税所得额为收入的%1</source>
        <translation>the taxable income is %1 of the income</translation>
    </message>
</context>
<context>
    <name>USalary2019Calculator</name>
    <message>
        <source>计算月份</source>
        <translation>Month</translation>
    </message>
    <message>
        <source>计算第几个月的预扣税额，空为1月</source>
        <translation>The month whose withholding is calculated; empty: January</translation>
    </message>
    <message>
        <source>月份</source>
        <translation>Month</translation>
    </message>
    <message>
        <source>本月工资</source>
        <translation>Wage this month</translation>
    </message>
    <message>
        <source>本月税前工资</source>
        <translation>The month's wage before tax</translation>
    </message>
    <message>
        <source>工资</source>
        <translation>Wage</translation>
    </message>
    <message>
        <source>专项扣除</source>
        <translation>Special deductions</translation>
    </message>
    <message>
        <source>本月个人缴纳的基本养老保险、基本医疗保险、失业保险和住房公积金</source>
        <translation>The month's employee contributions to basic pension, basic medical and unemployment insurance and the housing fund</translation>
    </message>
    <message>
        <source>五险一金</source>
        <translation>Social insurance and housing fund</translation>
    </message>
    <message>
        <source>三险一金</source>
        <translation>Social insurance and housing fund</translation>
    </message>
    <message>
        <source>子女教育</source>
        <translation>Children's education</translation>
    </message>
    <message>
        <source>子女教育的子女个数，每个每月按纳税年度的标准扣除</source>
        <translation>Number of children in education, each deducted monthly at the tax year's standard</translation>
    </message>
    <message>
        <source>子女教育夫妻各扣50%</source>
        <translation>Children's education 50% each</translation>
    </message>
    <message>
        <source>子女教育由夫妻各扣50%</source>
        <translation>Children's education deducted 50% by each spouse</translation>
    </message>
    <message>
        <source>婴幼儿照护</source>
        <translation>Infant care</translation>
    </message>
    <message>
        <source>3岁以下婴幼儿个数，每个每月按纳税年度的标准扣除；设立该项扣除以前的年度须为0</source>
        <translation>Number of infants under 3, each deducted monthly at the tax year's standard; must be 0 in years before this deduction was introduced</translation>
    </message>
    <message>
        <source>婴幼儿照护夫妻各扣50%</source>
        <translation>Infant care 50% each</translation>
    </message>
    <message>
        <source>婴幼儿照护由夫妻各扣50%</source>
        <translation>Infant care deducted 50% by each spouse</translation>
    </message>
    <message>
        <source>学历(学位)继续教育</source>
        <translation>Degree education</translation>
    </message>
    <message>
        <source>学历(学位)继续教育，每月400元</source>
        <translation>Continuing education for a degree, 400 yuan a month</translation>
    </message>
    <message>
        <source>学历继续教育</source>
        <translation>Degree education</translation>
    </message>
    <message>
        <source>本年取得职业资格证书</source>
        <translation>Professional qualification obtained this year</translation>
    </message>
    <message>
        <source>本年取得职业资格证书，扣除3600元</source>
        <translation>Professional qualification certificate obtained this year: 3600 yuan deducted</translation>
    </message>
    <message>
        <source>职业资格继续教育</source>
        <translation>Professional qualification education</translation>
    </message>
    <message>
        <source>证书扣除月份</source>
        <translation>Certificate month</translation>
    </message>
    <message>
        <source>职业资格证书的3600元自该月起扣除，取得证书时才读，空为1月</source>
        <translation>The month from which the certificate's 3600 yuan is deducted, read only with a certificate; empty: January</translation>
    </message>
    <message>
        <source>住房</source>
        <translation>Housing</translation>
    </message>
    <message>
        <source>住房贷款利息或住房租金，空为无</source>
        <translation>Housing loan interest or housing rent; empty: none</translation>
    </message>
    <message>
        <source>住房贷款利息或住房租金</source>
        <translation>Housing loan interest or housing rent</translation>
    </message>
    <message>
        <source>无</source>
        <translation>None</translation>
    </message>
    <message>
        <source>住房贷款利息(本人扣除)</source>
        <translation>Housing loan interest (yours)</translation>
    </message>
    <message>
        <source>住房贷款利息(婚前各自购房，各扣50%)</source>
        <translation>Loan interest (pre-marital homes, 50%)</translation>
    </message>
    <message>
        <source>住房租金(直辖市、省会、计划单列市等)</source>
        <translation>Rent (municipalities, capitals etc.)</translation>
    </message>
    <message>
        <source>住房租金(市辖区户籍人口超过100万)</source>
        <translation>Rent (districts over 1 million people)</translation>
    </message>
    <message>
        <source>住房租金(市辖区户籍人口不超过100万)</source>
        <translation>Rent (districts up to 1 million people)</translation>
    </message>
    <message>
        <source>赡养老人</source>
        <translation>Elderly support</translation>
    </message>
    <message>
        <source>赡养老人，空为无</source>
        <translation>Elderly support; empty: none</translation>
    </message>
    <message>
        <source>独生子女</source>
        <translation>Only child</translation>
    </message>
    <message>
        <source>非独生子女</source>
        <translation>Not an only child</translation>
    </message>
    <message>
        <source>本人分摊额</source>
        <translation>Your share</translation>
    </message>
    <message>
        <source>赡养老人为非独生子女时必填：本人每月分摊额，不超过纳税年度的上限</source>
        <translation>Required for elderly support when not an only child: your monthly share, up to the tax year's limit</translation>
    </message>
    <message>
        <source>赡养老人分摊额</source>
        <translation>Elderly support share</translation>
    </message>
    <message>
        <source>其他扣除</source>
        <translation>Other deductions</translation>
    </message>
    <message>
        <source>本月其他扣除，如个人养老金、商业健康保险</source>
        <translation>The month's other deductions, such as private pension and commercial health insurance</translation>
    </message>
    <message>
        <source>其他</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>上年各月均在本单位预扣且全年工资不超过6万元</source>
        <translation>Withheld by this employer every month last year, wages for the year not above 60000 yuan</translation>
    </message>
    <message>
        <source>自1月起一次扣除全年减除费用60000元（国家税务总局公告2020年第19号）</source>
        <translation>The year's basic deduction of 60000 yuan taken at once from January (SAT Announcement No. 19 of 2020)</translation>
    </message>
    <message>
        <source>全年减除费用</source>
        <translation>Full-year basic deduction</translation>
    </message>
    <message>
        <source>每月专项附加扣除</source>
        <translation>Monthly special additional deductions</translation>
    </message>
    <message>
        <source>累计收入</source>
        <translation>Cumulative income</translation>
    </message>
    <message>
        <source>累计减除费用</source>
        <translation>Cumulative basic deduction</translation>
    </message>
    <message>
        <source>累计专项扣除</source>
        <translation>Cumulative special deductions</translation>
    </message>
    <message>
        <source>累计专项附加扣除</source>
        <translation>Cumulative special additional deductions</translation>
    </message>
    <message>
        <source>累计其他扣除</source>
        <translation>Cumulative other deductions</translation>
    </message>
    <message>
        <source>累计应纳税所得额</source>
        <translation>Cumulative taxable income</translation>
    </message>
    <message>
        <source>预扣率</source>
        <translation>Withholding rate</translation>
    </message>
    <message>
        <source>速算扣除数</source>
        <translation>Quick deduction</translation>
    </message>
    <message>
        <source>累计应预扣税额</source>
        <translation>Cumulative tax to withhold</translation>
    </message>
    <message>
        <source>累计已预扣税额</source>
        <translation>Cumulative tax already withheld</translation>
    </message>
    <message>
        <source>本月应预扣税额</source>
        <translation>Tax to withhold this month</translation>
    </message>
    <message>
        <source>本月税后工资</source>
        <translation>Wage after tax this month</translation>
    </message>
    <message>
        <source>全年预扣税额合计</source>
        <translation>Tax withheld for the year</translation>
    </message>
    <message>
        <source>全年税后工资合计</source>
        <translation>Wages after tax for the year</translation>
    </message>
    <message>
        <source>工资薪金（累计预扣法）：所选月份的预扣税额和全年合计</source>
        <translation>Wages and salaries (cumulative withholding method): the tax withheld in the month chosen and the year's totals</translation>
    </message>
    <message>
        <source>由本月工资计算</source>
        <translation>From the month's wage</translation>
    </message>
    <message>
        <source>累计扣除合计</source>
        <translation>Cumulative deductions</translation>
    </message>
    <message>
        <source>本月预扣税额</source>
        <translation>Tax withheld this month</translation>
    </message>
    <message>
        <source>税后工资</source>
        <translation>Wage after tax</translation>
    </message>
    <message>
        <source>继续教育</source>
        <translation>Continuing education</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>，按%1年度标准</source>
        <translation>, at the standards of tax year %1</translation>
    </message>
    <message>
        <source>上年各月均在本单位预扣且全年工资不超过6万元，自1月起扣除全年%1元</source>
        <translation>withheld by this employer in every month of last year, with wages of the year not over 60000 yuan: the whole year's %1 yuan deducted from month 1</translation>
    </message>
    <message>
        <source>含本年取得职业资格证书的一次扣除</source>
        <translation>including the one-time deduction for a professional qualification certificate obtained this year</translation>
    </message>
    <message>
        <source>累计预扣预缴应纳税所得额</source>
        <translation>Cumulative taxable income for withholding</translation>
    </message>
    <message>
        <source>累计减除后余额</source>
        <translation>Cumulative balance after deductions</translation>
    </message>
    <message>
        <source>余额不超过0，不预扣税款</source>
        <translation>balance not above 0: no tax withheld</translation>
    </message>
    <message>
        <source>1月之前没有预扣</source>
        <translation>nothing withheld before month 1</translation>
    </message>
    <message>
        <source>1月的本月应预扣税额</source>
        <translation>the tax to withhold in month 1</translation>
    </message>
    <message>
        <source>1月至%1月各月的本月应预扣税额</source>
        <translation>the tax to withhold in each month from month 1 to month %1</translation>
    </message>
    <message>
        <source>累计应预扣减已预扣</source>
        <translation>Cumulative tax to withhold less tax already withheld</translation>
    </message>
    <message>
        <source>为负时本月不预扣，多预扣的在以后月份抵减或年度汇算时退还</source>
        <translation>when negative nothing is withheld this month; the excess withheld is set off in later months or refunded in the annual reconciliation</translation>
    </message>
    <message>
        <source>1月至12月</source>
        <translation>months 1 to 12</translation>
    </message>
</context>
<context>
    <name>USalaryCalculator</name>
    <message>
        <source>收入金额</source>
        <translation>Income</translation>
    </message>
    <message>
        <source>税前月收入</source>
        <translation>Monthly income before tax</translation>
    </message>
    <message>
        <source>工资</source>
        <translation>Wage</translation>
    </message>
    <message>
        <source>月收入</source>
        <translation>Monthly income</translation>
    </message>
    <message>
        <source>五险一金</source>
        <translation>Social insurance and housing fund</translation>
    </message>
    <message>
        <source>个人缴纳的社保及公积金</source>
        <translation>The employee's social insurance and housing fund contributions</translation>
    </message>
    <message>
        <source>社保及公积金</source>
        <translation>Social insurance and housing fund</translation>
    </message>
    <message>
        <source>社保公积金</source>
        <translation>Social insurance and housing fund</translation>
    </message>
    <message>
        <source>纳税类型</source>
        <translation>Taxpayer type</translation>
    </message>
    <message>
        <source>外籍人士（起征额4800元）</source>
        <translation>Foreign national (threshold 4800 yuan)</translation>
    </message>
    <message>
        <source>外籍</source>
        <translation>Foreign</translation>
    </message>
    <message>
        <source>国内人士</source>
        <translation>Chinese national</translation>
    </message>
    <message>
        <source>外籍人士</source>
        <translation>Foreign national</translation>
    </message>
    <message>
        <source>应纳税额</source>
        <translation>Tax payable</translation>
    </message>
    <message>
        <source>反算：由应纳税额求税前收入</source>
        <translation>Reverse: the income before tax from the tax payable</translation>
    </message>
    <message>
        <source>个税</source>
        <translation>Income tax</translation>
    </message>
    <message>
        <source>税后收入</source>
        <translation>After-tax income</translation>
    </message>
    <message>
        <source>反算：由税后收入求税前收入</source>
        <translation>Reverse: the income before tax from the after-tax income</translation>
    </message>
    <message>
        <source>实发工资</source>
        <translation>Net pay</translation>
    </message>
    <message>
        <source>起征额</source>
        <translation>Threshold</translation>
    </message>
    <message>
        <source>应纳税所得额</source>
        <translation>Taxable income</translation>
    </message>
    <message>
        <source>适用税率</source>
        <translation>Tax rate</translation>
    </message>
    <message>
        <source>速算扣除数</source>
        <translation>Quick deduction</translation>
    </message>
    <message>
        <source>工资薪金（月薪，起征额3500元，外籍人士4800元）</source>
        <translation>Wages and salaries (monthly; threshold 3500 yuan, foreign nationals 4800 yuan)</translation>
    </message>
    <message>
        <source>由税前收入计算</source>
        <translation>From the income before tax</translation>
    </message>
    <message>
        <source>由应纳税额反算税前收入</source>
        <translation>Income before tax worked back from the tax payable</translation>
    </message>
    <message>
        <source>由税后收入反算税前收入</source>
        <translation>Income before tax worked back from the after-tax income</translation>
    </message>
    <message>
        <source>工资薪金旧版（2011年9月1日前，起征额2000元）</source>
        <translation>Wages and salaries, old law (before 2011-09-01; threshold 2000 yuan)</translation>
    </message>
    <message>
        <source>减除后余额</source>
        <translation>Balance after deductions</translation>
    </message>
    <message>
        <source>余额不超过0，不纳税</source>
        <translation>balance not above 0: no tax</translation>
    </message>
    <message>
        <source>不纳税，即收入金额</source>
        <translation>no tax: the income itself</translation>
    </message>
    <message>
        <source>反算：已知%1</source>
        <translation>Reverse calculation: %1 given</translation>
    </message>
    <message>
        <source>不超过起征额%1元，不纳税，收入金额即税后收入</source>
        <translation>not over the threshold of %1 yuan: no tax, the income is the after-tax income</translation>
    </message>
    <message>
        <source>税后收入减起征额</source>
        <translation>After-tax income less the threshold</translation>
    </message>
</context>
<context>
    <name>USettlement2019Calculator</name>
    <message>
        <source>工资薪金收入</source>
        <translation>Wages and salaries</translation>
    </message>
    <message>
        <source>全年工资薪金收入（税前）</source>
        <translation>The year's wages and salaries (before tax)</translation>
    </message>
    <message>
        <source>工资薪金</source>
        <translation>Wages and salaries</translation>
    </message>
    <message>
        <source>劳务报酬收入</source>
        <translation>Remuneration for personal services</translation>
    </message>
    <message>
        <source>全年劳务报酬收入，不减费用</source>
        <translation>The year's remuneration for personal services, no expenses deducted</translation>
    </message>
    <message>
        <source>劳务报酬</source>
        <translation>Remuneration for personal services</translation>
    </message>
    <message>
        <source>稿酬收入</source>
        <translation>Author's remuneration</translation>
    </message>
    <message>
        <source>全年稿酬收入，不减费用</source>
        <translation>The year's author's remuneration, no expenses deducted</translation>
    </message>
    <message>
        <source>稿酬</source>
        <translation>Author's remuneration</translation>
    </message>
    <message>
        <source>特许权使用费收入</source>
        <translation>Royalties</translation>
    </message>
    <message>
        <source>全年特许权使用费收入，不减费用</source>
        <translation>The year's royalties, no expenses deducted</translation>
    </message>
    <message>
        <source>特许权使用费</source>
        <translation>Royalties</translation>
    </message>
    <message>
        <source>专项扣除(三险一金)</source>
        <translation>Special deductions (social insurance and housing fund)</translation>
    </message>
    <message>
        <source>全年个人缴纳的基本养老保险、基本医疗保险、失业保险和住房公积金</source>
        <translation>The year's employee contributions to basic pension, basic medical and unemployment insurance and the housing fund</translation>
    </message>
    <message>
        <source>三险一金</source>
        <translation>Social insurance and housing fund</translation>
    </message>
    <message>
        <source>子女教育</source>
        <translation>Children's education</translation>
    </message>
    <message>
        <source>全年子女教育扣除</source>
        <translation>The year's deduction for children's education</translation>
    </message>
    <message>
        <source>婴幼儿照护</source>
        <translation>Infant care</translation>
    </message>
    <message>
        <source>全年3岁以下婴幼儿照护扣除；设立该项扣除以前的年度须为0</source>
        <translation>The year's deduction for care of infants under 3; must be 0 in years before this deduction was introduced</translation>
    </message>
    <message>
        <source>继续教育</source>
        <translation>Continuing education</translation>
    </message>
    <message>
        <source>全年继续教育扣除，不超过8400元</source>
        <translation>The year's deduction for continuing education, at most 8400 yuan</translation>
    </message>
    <message>
        <source>住房贷款利息或住房租金</source>
        <translation>Housing loan interest or housing rent</translation>
    </message>
    <message>
        <source>全年住房贷款利息或住房租金扣除，不超过18000元</source>
        <translation>The year's deduction for housing loan interest or housing rent, at most 18000 yuan</translation>
    </message>
    <message>
        <source>住房</source>
        <translation>Housing</translation>
    </message>
    <message>
        <source>赡养老人</source>
        <translation>Elderly support</translation>
    </message>
    <message>
        <source>全年赡养老人扣除，不超过纳税年度标准的12个月</source>
        <translation>The year's deduction for elderly support, at most 12 months of the tax year's standard</translation>
    </message>
    <message>
        <source>大病医疗自付金额</source>
        <translation>Serious illness, self-paid</translation>
    </message>
    <message>
        <source>全年医保目录内自付的医药费用；超过15000元的部分在80000元内扣除</source>
        <translation>The year's self-paid medical costs within the medical insurance catalogue; the part above 15000 yuan is deducted up to 80000 yuan</translation>
    </message>
    <message>
        <source>大病医疗</source>
        <translation>Medical treatment for serious illness</translation>
    </message>
    <message>
        <source>个人养老金缴费</source>
        <translation>Private pension contributions</translation>
    </message>
    <message>
        <source>全年个人养老金缴费，最多扣除12000元；2022、2023年度仅限先行城市，设立以前的年度须为0</source>
        <translation>The year's private pension contributions, at most 12000 yuan deducted; pilot cities only in tax years 2022 and 2023; must be 0 in earlier years</translation>
    </message>
    <message>
        <source>个人养老金</source>
        <translation>Private pension</translation>
    </message>
    <message>
        <source>其他扣除</source>
        <translation>Other deductions</translation>
    </message>
    <message>
        <source>全年其他扣除</source>
        <translation>Other deductions for the year</translation>
    </message>
    <message>
        <source>已预缴税额</source>
        <translation>Tax prepaid</translation>
    </message>
    <message>
        <source>全年已预扣预缴的税额</source>
        <translation>The tax withheld (prepaid) during the year</translation>
    </message>
    <message>
        <source>标准：</source>
        <translation>Standards: </translation>
    </message>
    <message>
        <source>子女教育每个子女每月</source>
        <translation>children's education </translation>
    </message>
    <message>
        <source>元；</source>
        <translation> yuan per child a month; </translation>
    </message>
    <message>
        <source>子女教育、婴幼儿照护每个子女每月</source>
        <translation>children's education and care of infants under 3 </translation>
    </message>
    <message>
        <source>元、婴幼儿照护每个子女每月</source>
        <translation> yuan, care of infants under 3 </translation>
    </message>
    <message>
        <source>继续教育学历每月</source>
        <translation>continuing education for a degree </translation>
    </message>
    <message>
        <source>元、职业资格当年</source>
        <translation> yuan a month, for a professional qualification </translation>
    </message>
    <message>
        <source>元；住房贷款利息每月</source>
        <translation> yuan in the year; housing loan interest </translation>
    </message>
    <message>
        <source>元或住房租金每月</source>
        <translation> yuan a month or housing rent </translation>
    </message>
    <message>
        <source>元；赡养老人每月</source>
        <translation> yuan a month; elderly support </translation>
    </message>
    <message>
        <source>元(非独生子女本人不超过</source>
        <translation> yuan a month (at most </translation>
    </message>
    <message>
        <source>元)；大病医疗自付超过</source>
        <translation> yuan for a taxpayer who is not an only child); medical treatment for serious illness: self-paid costs above </translation>
    </message>
    <message>
        <source>元的部分在</source>
        <translation> yuan deducted up to </translation>
    </message>
    <message>
        <source>元内扣除</source>
        <translation> yuan</translation>
    </message>
    <message>
        <source>；个人养老金每年最多扣除</source>
        <translation>; private pension at most </translation>
    </message>
    <message>
        <source>元</source>
        <translation> yuan a year</translation>
    </message>
    <message>
        <source>。</source>
        <translation>.</translation>
    </message>
    <message>
        <source>综合所得年度汇算：全年应纳税额、应补或应退税额，以及是否需要办理</source>
        <translation>Annual reconciliation of comprehensive income: the year's tax payable, the tax due or refundable, and whether to file</translation>
    </message>
    <message>
        <source>综合所得收入合计</source>
        <translation>Total comprehensive income</translation>
    </message>
    <message>
        <source>综合所得收入额</source>
        <translation>Comprehensive income amount</translation>
    </message>
    <message>
        <source>减除费用</source>
        <translation>Basic deduction</translation>
    </message>
    <message>
        <source>专项扣除</source>
        <translation>Special deductions</translation>
    </message>
    <message>
        <source>大病医疗扣除额</source>
        <translation>Serious illness deduction</translation>
    </message>
    <message>
        <source>专项附加扣除合计</source>
        <translation>Special additional deductions</translation>
    </message>
    <message>
        <source>个人养老金扣除额</source>
        <translation>Private pension deduction</translation>
    </message>
    <message>
        <source>应纳税所得额</source>
        <translation>Taxable income</translation>
    </message>
    <message>
        <source>适用税率</source>
        <translation>Tax rate</translation>
    </message>
    <message>
        <source>速算扣除数</source>
        <translation>Quick deduction</translation>
    </message>
    <message>
        <source>全年应纳税额</source>
        <translation>Tax payable for the year</translation>
    </message>
    <message>
        <source>应补税额</source>
        <translation>Tax due</translation>
    </message>
    <message>
        <source>应退税额</source>
        <translation>Tax refundable</translation>
    </message>
    <message>
        <source>是否需办理汇算</source>
        <translation>Filing required?</translation>
    </message>
    <message>
        <source>由全年收入计算</source>
        <translation>From the year's income</translation>
    </message>
    <message>
        <source>纳税年度</source>
        <translation>Tax year</translation>
    </message>
    <message>
        <source>扣除标准与汇算规定按该年度</source>
        <translation>deduction standards and reconciliation rules of that year</translation>
    </message>
    <message>
        <source>劳务报酬收入额</source>
        <translation>Income amount from remuneration for personal services</translation>
    </message>
    <message>
        <source>稿酬收入额</source>
        <translation>Income amount from author's remuneration</translation>
    </message>
    <message>
        <source>特许权使用费收入额</source>
        <translation>Income amount from royalties</translation>
    </message>
    <message>
        <source>自付超过%1元的部分，最多%2元</source>
        <translation>the part paid by oneself over %1 yuan, at most %2 yuan</translation>
    </message>
    <message>
        <source>自付超过%1元的部分</source>
        <translation>the part paid by oneself over %1 yuan</translation>
    </message>
    <message>
        <source>自付不超过%1元，不扣除</source>
        <translation>paid by oneself not over %1 yuan: no deduction</translation>
    </message>
    <message>
        <source>子女教育、婴幼儿照护、继续教育、住房、赡养老人、大病医疗</source>
        <translation>children's education, infant care, continuing education, housing, elderly support, medical treatment for serious illness</translation>
    </message>
    <message>
        <source>%1年度最多扣除%2元</source>
        <translation>at most %2 yuan in tax year %1</translation>
    </message>
    <message>
        <source>减除后余额</source>
        <translation>Balance after deductions</translation>
    </message>
    <message>
        <source>余额不超过0，不纳税</source>
        <translation>balance not above 0: no tax</translation>
    </message>
    <message>
        <source>全年应纳税所得额</source>
        <translation>Annual taxable income</translation>
    </message>
    <message>
        <source>全年应纳税额等于已预缴税额，不补不退</source>
        <translation>the year's tax payable equals the tax already prepaid: nothing to pay or refund</translation>
    </message>
</context>
<context>
    <name>USeverance2019Calculator</name>
    <message>
        <source>解除劳动关系一次性补偿收入（当地上年职工平均工资3倍以内免税，超过部分单独计税）</source>
        <translation>One-off compensation for termination of employment (exempt up to 3 times the local average wage of the previous year; the rest taxed separately)</translation>
    </message>
    <message>
        <source>一次性补偿收入</source>
        <translation>One-off compensation</translation>
    </message>
    <message>
        <source>解除劳动关系取得的一次性补偿收入（经济补偿金、生活补助费等）</source>
        <translation>The one-off compensation received on termination of employment (economic compensation, living allowance etc.)</translation>
    </message>
    <message>
        <source>补偿收入</source>
        <translation>Compensation</translation>
    </message>
    <message>
        <source>补偿金额</source>
        <translation>Compensation</translation>
    </message>
    <message>
        <source>经济补偿金</source>
        <translation>Economic compensation</translation>
    </message>
    <message>
        <source>当地上年职工平均工资</source>
        <translation>Local average wage last year</translation>
    </message>
    <message>
        <source>当地上年职工平均工资（全年）</source>
        <translation>The local average wage of employees in the previous year (for the whole year)</translation>
    </message>
    <message>
        <source>平均工资</source>
        <translation>Average wage</translation>
    </message>
    <message>
        <source>上年平均工资</source>
        <translation>Previous year's average wage</translation>
    </message>
    <message>
        <source>从补偿收入中缴纳的社保及公积金</source>
        <translation>Contributions paid from compensation</translation>
    </message>
    <message>
        <source>按规定从补偿收入中缴纳的住房公积金和基本养老、医疗、失业保险费（可选）</source>
        <translation>The housing fund and basic pension, medical and unemployment insurance paid as required out of the compensation (optional)</translation>
    </message>
    <message>
        <source>三险一金</source>
        <translation>Social insurance and housing fund</translation>
    </message>
    <message>
        <source>五险一金</source>
        <translation>Social insurance and housing fund</translation>
    </message>
    <message>
        <source>社保及公积金</source>
        <translation>Social insurance and housing fund</translation>
    </message>
    <message>
        <source>免税部分</source>
        <translation>Exempt part</translation>
    </message>
    <message>
        <source>应纳税所得额</source>
        <translation>Taxable income</translation>
    </message>
    <message>
        <source>适用税率</source>
        <translation>Tax rate</translation>
    </message>
    <message>
        <source>速算扣除数</source>
        <translation>Quick deduction</translation>
    </message>
    <message>
        <source>应纳税额</source>
        <translation>Tax payable</translation>
    </message>
    <message>
        <source>税后收入</source>
        <translation>After-tax income</translation>
    </message>
    <message>
        <source>由一次性补偿收入计算</source>
        <translation>From the one-off compensation</translation>
    </message>
    <message>
        <source>免税限额</source>
        <translation>Exempt limit</translation>
    </message>
    <message>
        <source>当地上年职工平均工资的%1倍</source>
        <translation>%1 times the local average wage of the previous year</translation>
    </message>
    <message>
        <source>补偿收入不超过免税限额，全部免税</source>
        <translation>compensation not over the exempt limit: all exempt</translation>
    </message>
    <message>
        <source>即免税限额</source>
        <translation>that is, the exempt limit</translation>
    </message>
    <message>
        <source>减除后余额</source>
        <translation>Balance after deductions</translation>
    </message>
    <message>
        <source>余额不超过0，不纳税</source>
        <translation>balance not above 0: no tax</translation>
    </message>
</context>
<context>
    <name>UStatusText</name>
    <message>
        <source> 软件不断更新升级中 请及时到官网下载最新版本 当前版本</source>
        <translation> Updated regularly: get the latest version from the official website. Version </translation>
    </message>
    <message>
        <source>  在线客服QQ:</source>
        <translation>  Support QQ: </translation>
    </message>
</context>
<context>
    <name>UStepsPanel</name>
    <message>
        <source>显示计算过程</source>
        <translation>Show working</translation>
    </message>
</context>
<context>
    <name>UTaxYear</name>
    <message>
        <source>纳税年度</source>
        <translation>Tax year</translation>
    </message>
    <message>
        <source>按该年度的扣除标准和政策计算，空为上一年度（按系统日期）</source>
        <translation>Calculated with that year's deduction standards and policies; empty: the previous year (by the system date)</translation>
    </message>
    <message>
        <source>按该年度的扣除标准和政策计算，空为本年度（按系统日期）</source>
        <translation>Calculated with that year's deduction standards and policies; empty: the current year (by the system date)</translation>
    </message>
    <message>
        <source>税款所属年度</source>
        <translation>Tax period year</translation>
    </message>
    <message>
        <source>年度</source>
        <translation>Year</translation>
    </message>
    <message>
        <source>年</source>
        <translation>, month </translation>
    </message>
    <message>
        <source>月起适用，</source>
        <translation> on; it cannot be chosen for tax year </translation>
    </message>
</context>
<context>
    <name>UTransferCalculator</name>
    <message>
        <source>财产转让（转让收入减去财产原值和合理费用后的余额，税率20%）</source>
        <translation>Transfer of property (the proceeds less the original value of the property and reasonable expenses; tax rate 20%)</translation>
    </message>
    <message>
        <source>收入金额</source>
        <translation>Income</translation>
    </message>
    <message>
        <source>转让财产收入额减去财产原值和合理费用后的余额</source>
        <translation>The proceeds from the transfer less the original value of the property and reasonable expenses</translation>
    </message>
    <message>
        <source>转让所得</source>
        <translation>Income from the transfer</translation>
    </message>
    <message>
        <source>应纳税所得额</source>
        <translation>Taxable income</translation>
    </message>
    <message>
        <source>适用税率</source>
        <translation>Tax rate</translation>
    </message>
    <message>
        <source>应纳税额</source>
        <translation>Tax payable</translation>
    </message>
    <message>
        <source>税后收入</source>
        <translation>After-tax income</translation>
    </message>
    <message>
        <source>由收入金额计算</source>
        <translation>From the income</translation>
    </message>
    <message>
        <source>收入金额全额计税</source>
        <translation>the whole income is taxed</translation>
    </message>
</context>
<context>
    <name>UYearAward2019Calculator</name>
    <message>
        <source>全年一次性奖金单独计税（执行至2027年12月31日），与并入综合所得比较，并提示盲区</source>
        <translation>Annual one-off bonus taxed separately (until 2027-12-31), compared with combining it with comprehensive income, with a blind-zone warning</translation>
    </message>
    <message>
        <source>全年一次性奖金</source>
        <translation>Annual one-off bonus</translation>
    </message>
    <message>
        <source>全年一次性奖金金额</source>
        <translation>The annual one-off bonus</translation>
    </message>
    <message>
        <source>年终奖</source>
        <translation>Year-end bonus</translation>
    </message>
    <message>
        <source>全年工资薪金(不含奖金)</source>
        <translation>Year's wages and salaries (without bonus)</translation>
    </message>
    <message>
        <source>比较并入综合所得用（可不填；比较用的四项都不填则不比较）：全年工资薪金，不含奖金</source>
        <translation>For comparing with combined taxation (optional; with none of the four comparison items filled in, no comparison is made): the year's wages and salaries, without the bonus</translation>
    </message>
    <message>
        <source>全年工资薪金</source>
        <translation>Year's wages and salaries</translation>
    </message>
    <message>
        <source>全年专项扣除</source>
        <translation>Year's special deductions</translation>
    </message>
    <message>
        <source>比较用（可不填）：全年个人缴纳的三险一金</source>
        <translation>For the comparison (optional): the year's employee social insurance and housing fund contributions</translation>
    </message>
    <message>
        <source>全年专项附加扣除</source>
        <translation>Year's special additional deductions</translation>
    </message>
    <message>
        <source>比较用（可不填）：全年专项附加扣除合计</source>
        <translation>For the comparison (optional): the year's total special additional deductions</translation>
    </message>
    <message>
        <source>全年其他扣除</source>
        <translation>Other deductions for the year</translation>
    </message>
    <message>
        <source>比较用（可不填）：全年其他扣除</source>
        <translation>For the comparison (optional): the year's other deductions</translation>
    </message>
    <message>
        <source>年终奖金额</source>
        <translation>Year-end bonus</translation>
    </message>
    <message>
        <source>月均额(奖金÷12)</source>
        <translation>Monthly average (bonus ÷ 12)</translation>
    </message>
    <message>
        <source>适用税率</source>
        <translation>Tax rate</translation>
    </message>
    <message>
        <source>速算扣除数</source>
        <translation>Quick deduction</translation>
    </message>
    <message>
        <source>应纳税额</source>
        <translation>Tax payable</translation>
    </message>
    <message>
        <source>税后年终奖</source>
        <translation>Bonus after tax</translation>
    </message>
    <message>
        <source>不含奖金应纳税所得额</source>
        <translation>Taxable income without bonus</translation>
    </message>
    <message>
        <source>不含奖金全年税额</source>
        <translation>Year's tax without bonus</translation>
    </message>
    <message>
        <source>并入后应纳税所得额</source>
        <translation>Taxable income combined</translation>
    </message>
    <message>
        <source>并入后全年税额</source>
        <translation>Year's tax combined</translation>
    </message>
    <message>
        <source>奖金增加的税额</source>
        <translation>Extra tax from bonus</translation>
    </message>
    <message>
        <source>并入后税后年终奖</source>
        <translation>Bonus after tax, combined</translation>
    </message>
    <message>
        <source>单独计税全年税额合计</source>
        <translation>Year's tax, bonus taxed separately</translation>
    </message>
    <message>
        <source>并入计税全年税额合计</source>
        <translation>Year's tax, bonus combined</translation>
    </message>
    <message>
        <source>比较结论</source>
        <translation>Comparison result</translation>
    </message>
    <message>
        <source>盲区提示</source>
        <translation>Blind zone advice</translation>
    </message>
    <message>
        <source>由全年一次性奖金计算</source>
        <translation>From the annual one-off bonus</translation>
    </message>
    <message>
        <source>余额不超过0</source>
        <translation>balance not above 0</translation>
    </message>
    <message>
        <source>不纳税</source>
        <translation>no tax</translation>
    </message>
    <message>
        <source>全年应纳税所得额</source>
        <translation>Annual taxable income</translation>
    </message>
    <message>
        <source>月均额</source>
        <translation>Monthly average</translation>
    </message>
    <message>
        <source>不含奖金减除后余额</source>
        <translation>Balance after deductions without the bonus</translation>
    </message>
    <message>
        <source>并入后减除后余额</source>
        <translation>Balance after deductions with the bonus combined</translation>
    </message>
    <message>
        <source>即并入后全年税额</source>
        <translation>that is, the year's tax with the bonus combined</translation>
    </message>
</context>
<context>
    <name>UYearAwardCalculator</name>
    <message>
        <source>全年一次性奖金（年终奖，含盲区提醒）</source>
        <translation>Annual one-off bonus (year-end bonus, with a blind-zone warning)</translation>
    </message>
    <message>
        <source>年终奖金</source>
        <translation>Year-end bonus</translation>
    </message>
    <message>
        <source>全年一次性奖金金额</source>
        <translation>The annual one-off bonus</translation>
    </message>
    <message>
        <source>年终奖</source>
        <translation>Year-end bonus</translation>
    </message>
    <message>
        <source>当月工资</source>
        <translation>Wage that month</translation>
    </message>
    <message>
        <source>发放年终奖当月的工资薪金（不足起征额的差额从奖金中减除）</source>
        <translation>The wages and salaries of the month the bonus is paid (any shortfall below the threshold is deducted from the bonus)</translation>
    </message>
    <message>
        <source>工资</source>
        <translation>Wage</translation>
    </message>
    <message>
        <source>月收入</source>
        <translation>Monthly income</translation>
    </message>
    <message>
        <source>五险一金</source>
        <translation>Social insurance and housing fund</translation>
    </message>
    <message>
        <source>当月个人缴纳的社保及公积金</source>
        <translation>The employee's social insurance and housing fund contributions that month</translation>
    </message>
    <message>
        <source>社保及公积金</source>
        <translation>Social insurance and housing fund</translation>
    </message>
    <message>
        <source>社保公积金</source>
        <translation>Social insurance and housing fund</translation>
    </message>
    <message>
        <source>纳税类型</source>
        <translation>Taxpayer type</translation>
    </message>
    <message>
        <source>外籍人士（起征额4800元）</source>
        <translation>Foreign national (threshold 4800 yuan)</translation>
    </message>
    <message>
        <source>外籍</source>
        <translation>Foreign</translation>
    </message>
    <message>
        <source>国内人士</source>
        <translation>Chinese national</translation>
    </message>
    <message>
        <source>外籍人士</source>
        <translation>Foreign national</translation>
    </message>
    <message>
        <source>年终奖金额</source>
        <translation>Year-end bonus</translation>
    </message>
    <message>
        <source>应纳税所得额</source>
        <translation>Taxable income</translation>
    </message>
    <message>
        <source>起征额</source>
        <translation>Threshold</translation>
    </message>
    <message>
        <source>年终奖平均数</source>
        <translation>Monthly average of bonus</translation>
    </message>
    <message>
        <source>适用税率</source>
        <translation>Tax rate</translation>
    </message>
    <message>
        <source>速算扣除数</source>
        <translation>Quick deduction</translation>
    </message>
    <message>
        <source>应纳税额</source>
        <translation>Tax payable</translation>
    </message>
    <message>
        <source>税后收入</source>
        <translation>After-tax income</translation>
    </message>
    <message>
        <source>友情提醒</source>
        <translation>Reminder</translation>
    </message>
    <message>
        <source>由年终奖金计算</source>
        <translation>From the year-end bonus</translation>
    </message>
    <message>
        <source>年薪（按月领取部分与年终一次领取部分分别计税）</source>
        <translation>Annual salary (the monthly part and the part paid at the year end taxed separately)</translation>
    </message>
    <message>
        <source>年薪收入</source>
        <translation>Annual salary</translation>
    </message>
    <message>
        <source>全年年薪总额</source>
        <translation>The year's total annual salary</translation>
    </message>
    <message>
        <source>年薪</source>
        <translation>Annual salary</translation>
    </message>
    <message>
        <source>每月领取</source>
        <translation>Paid monthly</translation>
    </message>
    <message>
        <source>每月领取的工资（12个月合计不能超过年薪）</source>
        <translation>The wage paid each month (12 months together cannot exceed the annual salary)</translation>
    </message>
    <message>
        <source>月薪</source>
        <translation>Monthly salary</translation>
    </message>
    <message>
        <source>每月工资</source>
        <translation>Monthly wage</translation>
    </message>
    <message>
        <source>月缴社保</source>
        <translation>Monthly contributions</translation>
    </message>
    <message>
        <source>每月个人缴纳的社保及公积金</source>
        <translation>The employee's social insurance and housing fund contributions a month</translation>
    </message>
    <message>
        <source>其它奖金</source>
        <translation>Other bonuses</translation>
    </message>
    <message>
        <source>年终与剩余年薪一并发放的其他奖金</source>
        <translation>Other bonuses paid at the year end with the rest of the annual salary</translation>
    </message>
    <message>
        <source>其他奖金</source>
        <translation>Other bonuses</translation>
    </message>
    <message>
        <source>月缴个税</source>
        <translation>Monthly tax</translation>
    </message>
    <message>
        <source>月税后收入</source>
        <translation>Monthly after-tax income</translation>
    </message>
    <message>
        <source>剩余年薪</source>
        <translation>Rest of annual salary</translation>
    </message>
    <message>
        <source>年终奖缴税</source>
        <translation>Tax on year-end bonus</translation>
    </message>
    <message>
        <source>年终奖税后收入</source>
        <translation>Year-end bonus after tax</translation>
    </message>
    <message>
        <source>由年薪收入计算</source>
        <translation>From the annual salary</translation>
    </message>
    <message>
        <source>当月工资不足起征额的差额</source>
        <translation>Shortfall of the month's wage below the threshold</translation>
    </message>
    <message>
        <source>减除差额后余额</source>
        <translation>Balance after the shortfall</translation>
    </message>
    <message>
        <source>余额不超过0，不纳税</source>
        <translation>balance not above 0: no tax</translation>
    </message>
    <message>
        <source>不纳税，即年终奖金额</source>
        <translation>no tax: the year-end bonus itself</translation>
    </message>
    <message>
        <source>当月工资减五险一金不低于起征额，奖金全额计税</source>
        <translation>the month's wage less social insurance and housing fund is not below the threshold: the whole bonus is taxed</translation>
    </message>
    <message>
        <source>每月应纳税所得额</source>
        <translation>Monthly taxable income</translation>
    </message>
    <message>
        <source>每月减除后余额</source>
        <translation>Monthly balance after deductions</translation>
    </message>
    <message>
        <source>不纳税，即每月领取的金额</source>
        <translation>no tax: the monthly payment itself</translation>
    </message>
    <message>
        <source>年终奖应纳税所得额</source>
        <translation>Taxable year-end bonus</translation>
    </message>
</context>
<context>
    <name>UYearPlan2019Calculator</name>
    <message>
        <source>税前工资薪金收入（含免税收入，不含年终奖）</source>
        <translation>Wages and salaries before tax (tax-exempt income included, year-end bonus not included)</translation>
    </message>
    <message>
        <source>免税收入</source>
        <translation>Tax-exempt income</translation>
    </message>
    <message>
        <source>个人缴纳的三险一金</source>
        <translation>The employee's social insurance and housing fund contributions</translation>
    </message>
    <message>
        <source>专项附加扣除</source>
        <translation>Special additional deductions</translation>
    </message>
    <message>
        <source>其他扣除，如个人养老金、商业健康保险</source>
        <translation>Other deductions, such as private pension and commercial health insurance</translation>
    </message>
    <message>
        <source>专项扣除</source>
        <translation>Special deductions</translation>
    </message>
    <message>
        <source>入职月份</source>
        <translation>Month of joining</translation>
    </message>
    <message>
        <source>本年在本单位入职的月份，之前各月无本单位工资，空为1月</source>
        <translation>The month the employee joined this employer this year, with no wage from it in earlier months; empty: January</translation>
    </message>
    <message>
        <source>减除费用</source>
        <translation>Basic deduction</translation>
    </message>
    <message>
        <source>减除费用的累计方式，空为按月累计</source>
        <translation>How the basic deduction adds up; empty: month by month</translation>
    </message>
    <message>
        <source>全年一次性奖金</source>
        <translation>Annual one-off bonus</translation>
    </message>
    <message>
        <source>全年一次性奖金，空为无</source>
        <translation>The annual one-off bonus; empty: none</translation>
    </message>
    <message>
        <source>年终奖</source>
        <translation>Year-end bonus</translation>
    </message>
    <message>
        <source>奖金发放月份</source>
        <translation>Bonus month</translation>
    </message>
    <message>
        <source>发放奖金的月份，空为12月</source>
        <translation>The month the bonus is paid; empty: December</translation>
    </message>
    <message>
        <source>奖金计税方式</source>
        <translation>Bonus taxation</translation>
    </message>
    <message>
        <source>奖金单独计税、并入综合所得或自动选优（全年税额较少的一种），空为自动选优</source>
        <translation>Bonus taxed separately, combined with comprehensive income, or the better way chosen automatically (the one with less tax for the year); empty: chosen automatically</translation>
    </message>
    <message>
        <source>劳务报酬收入</source>
        <translation>Remuneration for personal services</translation>
    </message>
    <message>
        <source>全年劳务报酬收入（税前）</source>
        <translation>The year's remuneration for personal services (before tax)</translation>
    </message>
    <message>
        <source>稿酬收入</source>
        <translation>Author's remuneration</translation>
    </message>
    <message>
        <source>全年稿酬收入（税前）</source>
        <translation>The year's author's remuneration (before tax)</translation>
    </message>
    <message>
        <source>特许权使用费收入</source>
        <translation>Royalties</translation>
    </message>
    <message>
        <source>全年特许权使用费收入（税前）</source>
        <translation>The year's royalties (before tax)</translation>
    </message>
    <message>
        <source>其他所得已预扣税额</source>
        <translation>Tax withheld on other income</translation>
    </message>
    <message>
        <source>劳务报酬、稿酬、特许权使用费已预扣的税额</source>
        <translation>The tax already withheld on remuneration for personal services, author's remuneration and royalties</translation>
    </message>
    <message>
        <source>全年工资薪金收入</source>
        <translation>Year's wages and salaries</translation>
    </message>
    <message>
        <source>工资薪金预扣税额合计</source>
        <translation>Tax withheld on wages</translation>
    </message>
    <message>
        <source>年终奖计税方式</source>
        <translation>Bonus taxation</translation>
    </message>
    <message>
        <source>年终奖单独计税税额</source>
        <translation>Tax on bonus taxed separately</translation>
    </message>
    <message>
        <source>全年税后收入</source>
        <translation>After-tax income for the year</translation>
    </message>
    <message>
        <source>年度汇算应纳税所得额</source>
        <translation>Taxable income at reconciliation</translation>
    </message>
    <message>
        <source>年度汇算应纳税额</source>
        <translation>Tax payable at reconciliation</translation>
    </message>
    <message>
        <source>已预缴税额</source>
        <translation>Tax prepaid</translation>
    </message>
    <message>
        <source>应退税额</source>
        <translation>Tax refundable</translation>
    </message>
    <message>
        <source>应补税额</source>
        <translation>Tax due</translation>
    </message>
    <message>
        <source>年度汇算</source>
        <translation>Annual reconciliation</translation>
    </message>
    <message>
        <source>全年税额合计</source>
        <translation>Total tax for the year</translation>
    </message>
    <message>
        <source>工资薪金与年终奖合计</source>
        <translation>Wages and bonus together</translation>
    </message>
    <message>
        <source>最优年终奖</source>
        <translation>Best year-end bonus</translation>
    </message>
    <message>
        <source>最优方案全年税额</source>
        <translation>Year's tax of the best plan</translation>
    </message>
    <message>
        <source>比当前方案少缴</source>
        <translation>Saving over current plan</translation>
    </message>
    <message>
        <source>最优年终奖建议</source>
        <translation>Best year-end bonus advice</translation>
    </message>
    <message>
        <source>全年工资规划：各月工资不同、年中入职、年终奖计税方式、年度汇算和最优年终奖</source>
        <translation>Year wage plan: different wages each month, joining during the year, the year-end bonus's taxation, the annual reconciliation and the best year-end bonus</translation>
    </message>
    <message>
        <source>由各月工资计算</source>
        <translation>From the monthly wages</translation>
    </message>
    <message>
        <source>月份</source>
        <translation>Month</translation>
    </message>
    <message>
        <source>工资薪金收入</source>
        <translation>Wages and salaries</translation>
    </message>
    <message>
        <source>专项扣除(三险一金)</source>
        <translation>Special deductions (social insurance and housing fund)</translation>
    </message>
    <message>
        <source>其他扣除</source>
        <translation>Other deductions</translation>
    </message>
    <message>
        <source>累计收入</source>
        <translation>Cumulative income</translation>
    </message>
    <message>
        <source>累计减除费用</source>
        <translation>Cumulative basic deduction</translation>
    </message>
    <message>
        <source>累计专项扣除</source>
        <translation>Cumulative special deductions</translation>
    </message>
    <message>
        <source>累计专项附加扣除</source>
        <translation>Cumulative special additional deductions</translation>
    </message>
    <message>
        <source>累计其他扣除</source>
        <translation>Cumulative other deductions</translation>
    </message>
    <message>
        <source>累计应纳税所得额</source>
        <translation>Cumulative taxable income</translation>
    </message>
    <message>
        <source>预扣率</source>
        <translation>Withholding rate</translation>
    </message>
    <message>
        <source>速算扣除数</source>
        <translation>Quick deduction</translation>
    </message>
    <message>
        <source>累计应纳税额</source>
        <translation>Cumulative tax payable</translation>
    </message>
    <message>
        <source>已预扣预缴税额</source>
        <translation>Tax already withheld</translation>
    </message>
    <message>
        <source>本月应预扣预缴税额</source>
        <translation>Tax to withhold this month</translation>
    </message>
    <message>
        <source>本月税后收入</source>
        <translation>After-tax income this month</translation>
    </message>
    <message>
        <source>按月累计</source>
        <translation>Month by month</translation>
    </message>
    <message>
        <source>本年首次取得工资薪金</source>
        <translation>First wages and salaries of the year</translation>
    </message>
    <message>
        <source>上年同一单位且全年工资不超过6万元</source>
        <translation>Same employer last year, wages for the year not above 60000 yuan</translation>
    </message>
    <message>
        <source>单独计税</source>
        <translation>Taxed separately</translation>
    </message>
    <message>
        <source>并入综合所得</source>
        <translation>Combined with comprehensive income</translation>
    </message>
    <message>
        <source>自动选优</source>
        <translation>Best way, chosen automatically</translation>
    </message>
    <message>
        <source>年终奖月均额</source>
        <translation>Monthly average of the year-end bonus</translation>
    </message>
    <message>
        <source>月均额</source>
        <translation>Monthly average</translation>
    </message>
    <message>
        <source>年终奖适用税率</source>
        <translation>Tax rate of the year-end bonus</translation>
    </message>
    <message>
        <source>年终奖速算扣除数</source>
        <translation>Quick deduction of the year-end bonus</translation>
    </message>
    <message>
        <source>年终奖金额</source>
        <translation>Year-end bonus</translation>
    </message>
    <message>
        <source>减除费用自入职月份起每月%1元</source>
        <translation>basic deduction of %1 yuan a month from the month of joining</translation>
    </message>
    <message>
        <source>减除费用自1月起每月%1元</source>
        <translation>basic deduction of %1 yuan a month from month 1</translation>
    </message>
    <message>
        <source>减除费用自1月起一次扣除全年%1元</source>
        <translation>basic deduction of the whole year's %1 yuan at once from month 1</translation>
    </message>
    <message>
        <source>、累计免税收入</source>
        <translation>, cumulative exempt income</translation>
    </message>
    <message>
        <source>、累计减除费用、累计专项扣除、累计专项附加扣除、累计其他扣除；</source>
        <translation>, cumulative basic deduction, cumulative special deductions, cumulative special additional deductions, cumulative other deductions; </translation>
    </message>
    <message>
        <source>；</source>
        <translation>; </translation>
    </message>
    <message>
        <source>本月收入含并入的年终奖%1</source>
        <translation>this month's income includes the combined year-end bonus %1</translation>
    </message>
    <message>
        <source>累计减除后余额</source>
        <translation>Cumulative balance after deductions</translation>
    </message>
    <message>
        <source>余额不超过0，不预扣税款</source>
        <translation>balance not above 0: no tax withheld</translation>
    </message>
    <message>
        <source>累计预扣预缴应纳税所得额</source>
        <translation>Cumulative taxable income for withholding</translation>
    </message>
    <message>
        <source>此前没有预扣</source>
        <translation>nothing withheld before</translation>
    </message>
    <message>
        <source>减去此前各月已预扣预缴税额</source>
        <translation>less the tax withheld in the months before</translation>
    </message>
    <message>
        <source>累计应纳税额%1少于已预扣%2，本月不预扣</source>
        <translation>cumulative tax payable %1 is less than the %2 already withheld: nothing withheld this month</translation>
    </message>
    <message>
        <source>纳税年度</source>
        <translation>Tax year</translation>
    </message>
    <message>
        <source>年度汇算的扣除标准与规定按该年度</source>
        <translation>deduction standards and rules of the annual reconciliation of that year</translation>
    </message>
    <message>
        <source>%1月至12月，不含年终奖</source>
        <translation>months %1 to 12, without the year-end bonus</translation>
    </message>
    <message>
        <source>%1月至12月各月本月应预扣预缴税额</source>
        <translation>the tax to withhold in each month from month %1 to 12</translation>
    </message>
    <message>
        <source>单独计税时年终奖税额</source>
        <translation>Tax on the year-end bonus taxed separately</translation>
    </message>
    <message>
        <source>单独计税全年税额</source>
        <translation>Year's tax, bonus taxed separately</translation>
    </message>
    <message>
        <source>年度汇算应纳税额加年终奖税额</source>
        <translation>tax payable of the annual reconciliation plus the tax on the year-end bonus</translation>
    </message>
    <message>
        <source>年终奖并入%1月工资预扣，全年按综合所得汇算</source>
        <translation>year-end bonus withheld with the wages of month %1, the year reconciled as comprehensive income</translation>
    </message>
    <message>
        <source>并入综合所得全年税额</source>
        <translation>Year's tax, bonus combined with comprehensive income</translation>
    </message>
    <message>
        <source>：应纳税所得额 × 税率 − 速算扣除数</source>
        <translation>: taxable income × tax rate − quick deduction</translation>
    </message>
    <message>
        <source>：应纳税所得额为0</source>
        <translation>: taxable income is 0</translation>
    </message>
    <message>
        <source>所选方式</source>
        <translation>the way chosen</translation>
    </message>
    <message>
        <source>自动选优：并入综合所得全年税额较少</source>
        <translation>best chosen: the year's tax is lower combined with comprehensive income</translation>
    </message>
    <message>
        <source>自动选优：单独计税全年税额不多于并入综合所得</source>
        <translation>best chosen: the year's tax taxed separately is not more than combined with comprehensive income</translation>
    </message>
    <message>
        <source>年终奖计税方式 </source>
        <translation>Year-end bonus: </translation>
    </message>
    <message>
        <source>（</source>
        <translation> (</translation>
    </message>
    <message>
        <source>）</source>
        <translation>)</translation>
    </message>
    <message>
        <source>%1月至12月各月本月税后收入</source>
        <translation>after-tax income of each month from month %1 to 12</translation>
    </message>
    <message>
        <source>，发放月含税后年终奖</source>
        <translation>, the month of payment including the after-tax year-end bonus</translation>
    </message>
    <message>
        <source>年度汇算工资薪金收入</source>
        <translation>Income from wages and salaries in the annual reconciliation</translation>
    </message>
    <message>
        <source>减去免税收入，加并入的年终奖</source>
        <translation>less exempt income, plus the combined year-end bonus</translation>
    </message>
    <message>
        <source>减去免税收入</source>
        <translation>less exempt income</translation>
    </message>
    <message>
        <source>劳务报酬收入额</source>
        <translation>Income amount from remuneration for personal services</translation>
    </message>
    <message>
        <source>稿酬收入额</source>
        <translation>Income amount from author's remuneration</translation>
    </message>
    <message>
        <source>特许权使用费收入额</source>
        <translation>Income amount from royalties</translation>
    </message>
    <message>
        <source>年度汇算收入额</source>
        <translation>Income amount in the annual reconciliation</translation>
    </message>
    <message>
        <source>减除费用、专项扣除、专项附加扣除、其他扣除</source>
        <translation>basic deduction, special deductions, special additional deductions, other deductions</translation>
    </message>
    <message>
        <source>年度汇算减除后余额</source>
        <translation>Balance after deductions in the annual reconciliation</translation>
    </message>
    <message>
        <source>余额不超过0，不纳税</source>
        <translation>balance not above 0: no tax</translation>
    </message>
    <message>
        <source>全年应纳税所得额</source>
        <translation>Annual taxable income</translation>
    </message>
    <message>
        <source>工资薪金预扣税额合计加其他所得已预扣税额</source>
        <translation>tax withheld on wages and salaries plus tax already withheld on other income</translation>
    </message>
    <message>
        <source>即工资薪金预扣税额合计</source>
        <translation>that is, the tax withheld on wages and salaries</translation>
    </message>
    <message>
        <source>年度汇算应纳税额等于已预缴税额，不补不退</source>
        <translation>tax payable of the annual reconciliation equals the tax already prepaid: nothing to pay or refund</translation>
    </message>
    <message>
        <source>年度汇算应纳税额加年终奖单独计税税额</source>
        <translation>tax payable of the annual reconciliation plus the tax on the year-end bonus taxed separately</translation>
    </message>
    <message>
        <source>即年度汇算应纳税额</source>
        <translation>that is, the tax payable of the annual reconciliation</translation>
    </message>
    <message>
        <source>全年工资薪金收入减免税收入，加年终奖</source>
        <translation>income from wages and salaries of the year less exempt income, plus the year-end bonus</translation>
    </message>
    <message>
        <source>比较年终奖为0、为全部、为本方案的金额及使税率换档的各金额，取全年税额最少且不在盲区内的</source>
        <translation>compares a year-end bonus of 0, of everything, of this plan's amount and of each amount where the rate changes; takes the one with the least tax for the year outside the blind zones</translation>
    </message>
    <message>
        <source>其余%1作为工资薪金，按年度汇算计税</source>
        <translation>the remaining %1 as wages and salaries, taxed in the annual reconciliation</translation>
    </message>
    <message>
        <source>本方案已是全年税额最少的方案之一</source>
        <translation>this plan already has the least tax for the year</translation>
    </message>
</context>
<context>
    <name>UYearPlanCommand</name>
    <message>
        <source>月份</source>
        <translation>Month</translation>
    </message>
    <message>
        <source>工资薪金收入</source>
        <translation>Wages and salaries</translation>
    </message>
    <message>
        <source>工资</source>
        <translation>Wage</translation>
    </message>
    <message>
        <source>收入</source>
        <translation>Income</translation>
    </message>
    <message>
        <source>免税收入</source>
        <translation>Tax-exempt income</translation>
    </message>
    <message>
        <source>专项扣除(三险一金)</source>
        <translation>Special deductions (social insurance and housing fund)</translation>
    </message>
    <message>
        <source>专项扣除</source>
        <translation>Special deductions</translation>
    </message>
    <message>
        <source>三险一金</source>
        <translation>Social insurance and housing fund</translation>
    </message>
    <message>
        <source>专项附加扣除</source>
        <translation>Special additional deductions</translation>
    </message>
    <message>
        <source>其他扣除</source>
        <translation>Other deductions</translation>
    </message>
    <message>
        <source>  --month N:工资,免税收入,专项扣除,专项附加扣除,其他扣除
                          第N月(1–12)起各月的金额，直到下一个给出的月份；可省略后面的金额，
                          金额中不用千位分隔符；第一个给出金额的月份即入职月份（另有--join-month时除外）
  文件.csv|-              各月金额的CSV文件：12行（1月起，各行为工资、免税收入、专项扣除、
                          专项附加扣除、其他扣除），或带表头的任意行（列名income、exempt、golds、
                          additional、other、month或页面导出的中文列名）；与--month二选一
</source>
        <translation>  --month N:WAGE,EXEMPT,SPECIAL,ADDITIONAL,OTHER
                          the amounts of month N (1–12) and each month after it, up to the next
                          month given; the later amounts may be left out; no thousands
                          separators in amounts; the first month given amounts is the month of
                          joining (unless --join-month is given)
  FILE.csv|-              a CSV file of the monthly amounts: 12 rows (from January, each row
                          wage, tax-exempt income, special deductions, special additional
                          deductions, other deductions), or any rows with a header (columns
                          income, exempt, golds, additional, other, month, or the Chinese column
                          names the page exports); instead of --month
</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>用法：qingsuan-cli 子命令 [选项 ...] [--explain] [--json]
      qingsuan-cli 子命令 --help
      qingsuan-cli batch 类别 [输入.csv|-] [-o 输出.csv|-] [选项 ...]
      qingsuan-cli payroll 工资表.csv [--employee 工号] [--json]
      qingsuan-cli page 类名 [动作 ...] [--json] [--settings-dir 目录]

子命令（每个计算器一个，计算并显示结果）：
%s
  batch             CSV批量计算，见 qingsuan-cli batch --help

payroll 按工资表（见 qingsuan-cli batch payroll-2019 --help）列出一名员工全年十二个月的累计预扣，
见 qingsuan-cli payroll --help。

每个命令都可加 --lang zh|en：文字的语言，zh 为中文（默认，不随系统语言），en 为英文；
金额、比率和日期的写法不变。

page 在屏幕外打开程序的页面或对话框（如主窗口所示），从左到右执行动作，然后输出它显示的内容。

动作：
  --set 名称=文本        把文本粘贴到编辑框（适用长度限制，不经按键过滤）
  --type 名称=文本       逐键输入文本（\n 为回车键）
                         表格的单元格写作“表格名[行,列]”（从0起）：--set 与 --type 在单元格中
                         输入文本后按回车确认，如 --set GridPlan[0,1]=10000
  --key 名称=Enter       在控件中按回车键
  --click 名称           点击按钮、链接标签、图片、菜单项或工具栏按钮
  --check 名称           选中单选按钮或复选框
  --uncheck 名称         取消复选框
  --select 名称=序号     选择下拉列表的第几项（从0起）
  --date 名称=YYYY-MM-DD 设置日期
选项：
  --today YYYY-MM-DD     程序视为今天的日期
  --settings-dir 目录    读写该目录中的init.ini（默认：程序所在目录）
  --no-programs          如同桌面上没有可用的程序：打开文件、网址和启动程序都失败
  --save-as 文件         保存文件和打印的对话框都以该文件作答（打印即输出为PDF）；
                         不加时这些对话框视为取消
  --shot 文件.png        动作之后把页面画成PNG图片（查看布局用）
  --json                 输出一个JSON对象：page、texts、checked、index、dates、focus、
                         selection、messageBoxes、clipboard、clipboardHtml、opened、
                         fileDialogs、modalResult
不加 --json 时输出“名称: 文本”行。
退出状态：0 每个动作都已执行（输入错误显示在页面上）；2 未知的页面、控件或动作。
</source>
        <translation>Usage: qingsuan-cli SUBCOMMAND [options ...] [--explain] [--json]
       qingsuan-cli SUBCOMMAND --help
       qingsuan-cli batch CATEGORY [INPUT.csv|-] [-o OUTPUT.csv|-] [options ...]
       qingsuan-cli payroll PAYROLL.csv [--employee NO] [--json]
       qingsuan-cli page CLASS [actions ...] [--json] [--settings-dir DIR]

Subcommands (one per calculator; each calculates and shows the results):
%s
  batch             CSV batch calculation, see qingsuan-cli batch --help

payroll lists one employee's cumulative withholding for the twelve months of the year from a payroll
(see qingsuan-cli batch payroll-2019 --help); see qingsuan-cli payroll --help.

Every command takes --lang zh|en: the language of its texts, zh Chinese (the default, whatever
the system's language) or en English; amounts, rates and dates are written alike in both.

page opens a page or dialog of the program off screen (named as in the main window), performs the
actions from left to right, then prints what it shows.

Actions:
  --set NAME=TEXT        paste the text into an edit (length limits apply, no key filtering)
  --type NAME=TEXT       type the text key by key (\n is the Enter key)
                         a grid cell is written "GRID[row,column]" (from 0): --set and --type
                         confirm the text typed into a cell with Enter, e.g. --set GridPlan[0,1]=10000
  --key NAME=Enter       press Enter in the control
  --click NAME           click a button, link label, picture, menu item or toolbar button
  --check NAME           check a radio button or check box
  --uncheck NAME         clear a check box
  --select NAME=INDEX    choose an item of a drop-down list (from 0)
  --date NAME=YYYY-MM-DD set a date
Options:
  --today YYYY-MM-DD     the date the program takes as today
  --settings-dir DIR     read and write init.ini in that folder (default: the program's folder)
  --no-programs          as on a desktop with no programs: opening files and web addresses and
                         starting programs all fail
  --save-as FILE         the save and print dialogs answer with this file (printing writes a PDF);
                         without it these dialogs count as cancelled
  --shot FILE.png        after the actions, draw the page into a PNG picture (to look at the layout)
  --json                 print one JSON object: page, texts, checked, index, dates, focus,
                         selection, messageBoxes, clipboard, clipboardHtml, opened,
                         fileDialogs, modalResult
Without --json it prints "NAME: TEXT" lines.
Exit status: 0 every action performed (input errors are shown on the page); 2 unknown page,
control or action.
</translation>
    </message>
</context>
</TS>
