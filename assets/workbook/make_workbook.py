#!/usr/bin/python3
"""Writes the batch-calculation workbook (Excel 97-2003) that the main window's "批量计算" opens.

The formulas follow the program's rules: amounts are read rounded to cents, a taxable amount is
compared with the bracket bounds as whole cents (a bound belongs to the lower level), the quick
deduction is taken once, and every amount shown is rounded to cents, halves away from zero.
The current law's sheets come first: wages withheld by the cumulative method, and the year-end
bonus taxed on its own; then the 2011 law's. Each sheet prints its filled rows on A4 landscape.
Usage: make_workbook.py OUTPUT.xls
"""
import struct
import sys

import xlwt

READY_ROWS = 500  # rows with formulas after the examples, ready for the user's own figures
NOTES_ROW = 10  # the notes start on this row (0-based), under the rule tables
DEFAULT_WIDTH = 0x0B6D  # xlwt's column width where none is set, in 1/256 of a character


def text_width(text):
    """About how wide a note runs, in 1/256 of a character: a Chinese character takes two."""
    return 256 * sum(2 if ord(c) > 0x2E7F else 1 for c in text)

HEADER = xlwt.easyxf(
    "font: bold on; align: horiz center, vert center, wrap on;"
    "pattern: pattern solid, fore_colour pale_blue; borders: bottom thin")
TABLE_HEADER = xlwt.easyxf("font: bold on; align: wrap on; pattern: pattern solid, fore_colour ice_blue")
MONEY = xlwt.easyxf(num_format_str="0.00")
RATE = xlwt.easyxf(num_format_str="0%")
TAX = xlwt.easyxf("font: bold on, colour dark_red", num_format_str="0.00")
NOTE = xlwt.easyxf("font: colour grey50")
WARN = xlwt.easyxf("font: colour red")
PLAIN = xlwt.easyxf("")

# The monthly wage table (2011 law, in force from 2011-09-01): a level covers taxable income
# above its bound up to the next level's bound. The year-end bonus looks it up by the monthly
# average of the taxable bonus.
WAGE_TABLE = [(0, 0.03, 0), (1500, 0.10, 105), (4500, 0.20, 555), (9000, 0.25, 1005),
              (35000, 0.30, 2755), (55000, 0.35, 5505), (80000, 0.45, 13505)]
# Current law (from 2019-01-01): the annual comprehensive-income table, by which wages are withheld
# on the cumulative taxable income; a level covers the income above its bound up to the next bound.
ANNUAL_TABLE = [(0, 0.03, 0), (36000, 0.10, 2520), (144000, 0.20, 16920), (300000, 0.25, 31920),
                (420000, 0.30, 52920), (660000, 0.35, 85920), (960000, 0.45, 181920)]
# The same table converted to months: a year-end bonus taxed on its own looks it up by its twelfth.
MONTHLY_TABLE = [(0, 0.03, 0), (3000, 0.10, 210), (12000, 0.20, 1410), (25000, 0.25, 2660),
                 (35000, 0.30, 4410), (55000, 0.35, 7160), (80000, 0.45, 15160)]
# The current-law bonus blind zones: above the lower bound, up to the upper.
BLIND_ZONES_2019 = [(36000, 38566.67, "(36000,38566.67]"), (144000, 160500, "(144000,160500]"),
                    (300000, 318333.33, "(300000,318333.33]"), (420000, 447500, "(420000,447500]"),
                    (660000, 706538.46, "(660000,706538.46]"), (960000, 1120000, "(960000,1120000]")]
# Labour remuneration, per payment: taxable income above the bound, with the surcharge levels.
LABOUR_TABLE = [(0, 0.20, 0), (20000, 0.30, 2000), (50000, 0.40, 7000)]
# Year-end bonus blind zones over the taxable bonus: above the lower bound, up to the upper.
BLIND_ZONES = [(18000, 19283.33, "(18000,19283.33]"), (54000, 60187.5, "(54000,60187.50]"),
               (108000, 114600, "(108000,114600]"), (420000, 447500, "(420000,447500]"),
               (660000, 706538.46, "(660000,706538.46]"), (960000, 1120000, "(960000,1120000]")]


def letter(index):
    return chr(ord("A") + index)


class PrintableWorkbook(xlwt.Workbook):
    """xlwt writes no defined names, so neither a print area nor rows repeated on each page; this
    adds the two built-in names of BIFF8 for each sheet to the workbook's link table."""

    PRINT_AREA, PRINT_TITLES = 0x06, 0x07

    def __init__(self, **options):
        super().__init__(**options)
        self.print_ranges = []  # (sheet index, last row, last column), 0-based and inclusive

    def set_print_range(self, sheet, last_row, last_col):
        self.print_ranges.append((self.sheet_index(sheet.name), last_row, last_col))

    def _sheet_ref(self, index):
        """The EXTERNSHEET entry for one sheet, made the way xlwt makes one for a 3-D reference."""
        refs = self._Workbook__sheet_refs
        if self._ownbook_supbookx is None:
            self.setup_ownbook()
        return refs.setdefault((self._ownbook_supbookx, index, index), len(refs))

    @staticmethod
    def _name_record(builtin, sheet, ref, rows, cols):
        # tArea3d: EXTERNSHEET entry, first and last row, first and last column, all absolute.
        rpn = struct.pack("<BHHHHH", 0x3B, ref, rows[0], rows[1], cols[0], cols[1])
        # Flags 0x20 mark a built-in name: one character, stored as an 8-bit string.
        data = struct.pack("<HBBHHHBBBBBB", 0x0020, 0, 1, len(rpn), 0, sheet + 1, 0, 0, 0, 0, 0, builtin) + rpn
        return struct.pack("<HH", 0x0018, len(data)) + data

    def _Workbook__all_links_rec(self):
        refs = [self._sheet_ref(index) for index, _, _ in self.print_ranges]
        names = b"".join(
            self._name_record(self.PRINT_AREA, index, ref, (0, last_row), (0, last_col))
            + self._name_record(self.PRINT_TITLES, index, ref, (0, 0), (0, 0xFF))
            for ref, (index, last_row, last_col) in zip(refs, self.print_ranges))
        return xlwt.Workbook._Workbook__all_links_rec(self) + names


def page_setup(wb, sheet, last_row, last_col):
    """A4 landscape, as many pages down as the rows need but one page across, the heading row on
    every page, and only the filled rows printed: the ready rows would print as blank pages."""
    ws = sheet.ws
    ws.paper_size_code = 9
    ws.portrait = False
    ws.fit_num_pages = 1
    ws.fit_width_to_pages = 1
    ws.fit_height_to_pages = 0
    ws.print_centered_horz = True
    wb.set_print_range(ws, last_row, last_col)


def level_row(value, bounds):
    """1-based row of the level holding the value: the count of lower bounds strictly below it,
    so that a value equal to a bound stays in the lower level."""
    return 'COUNTIF(%s,"<"&%s)' % (bounds, value)


class Sheet:
    """Calculation columns from A; then, after a blank column, the rule tables and notes."""

    def __init__(self, wb, name, width):
        self.wb = wb
        self.ws = wb.add_sheet(name)
        self.widths = {}
        self.width = width
        self.next_col = width + 1
        self.ws.set_panes_frozen(True)
        self.ws.set_horz_split_pos(1)
        self.ws.row(0).height_mismatch = True
        self.ws.row(0).height = 20 * 30

    def table(self, headings, rows, styles):
        """Writes a rule table to the right; returns the absolute range of each of its columns."""
        first = self.next_col
        for i, heading in enumerate(headings):
            self.ws.write(0, first + i, heading, TABLE_HEADER)
            self.ws.col(first + i).width = self.widths[first + i] = 256 * 14
            for r, row in enumerate(rows, start=1):
                self.ws.write(r, first + i, row[i], styles[i])
        self.next_col = first + len(headings) + 1
        return ["$%s$2:$%s$%d" % (letter(first + i), letter(first + i), len(rows) + 1)
                for i in range(len(headings))]

    def fill(self, columns, examples, notes):
        """columns: (heading, width, formula, style); a formula of None marks an input column.
        A formula names the cells of its own row as {B}, {C} ..., those of the row above as {pB},
        {pC} ... Examples give the inputs."""
        assert len(columns) == self.width
        for i, (heading, width, _, _) in enumerate(columns):
            self.ws.write(0, i, heading, HEADER)
            self.ws.col(i).width = self.widths[i] = 256 * width
        for index in range(len(examples) + READY_ROWS):
            row = index + 1
            cells = {letter(i): "%s%d" % (letter(i), row + 1) for i in range(self.width)}
            cells.update({"p" + letter(i): "%s%d" % (letter(i), row) for i in range(self.width)})
            example = iter(examples[index]) if index < len(examples) else None
            for i, (_, _, formula, style) in enumerate(columns):
                if formula is not None:
                    self.ws.write(row, i, xlwt.Formula(formula.format(**cells)), style)
                elif example is not None:
                    value = next(example)
                    if value is not None:
                        self.ws.write(row, i, value, PLAIN)
        for i, text in enumerate(notes):
            self.ws.write(NOTES_ROW + i, self.width + 1, text, NOTE)
        # The printed columns reach past the rule tables as far as the longest note runs on.
        last_col = self.next_col - 2
        run = sum(self.widths.get(c, DEFAULT_WIDTH) for c in range(self.width + 1, last_col + 1))
        while run < max(map(text_width, notes)):
            last_col += 1
            run += self.widths.get(last_col, DEFAULT_WIDTH)
        page_setup(self.wb, self, max(len(examples), NOTES_ROW + len(notes) - 1), last_col)


def salary_sheet(wb, name, start_point, examples):
    sheet = Sheet(wb, name, 10)
    bounds, rates, deducts = sheet.table(["应纳税所得额超过", "税率", "速算扣除数"], WAGE_TABLE,
                                         [MONEY, RATE, MONEY])
    income, golds = "ROUND({B},2)", "ROUND({C},2)"
    skip = 'OR({B}="",{J}<>"")'
    level = level_row("{E}", bounds)
    tax = "{E}*{F}-{G}"
    sheet.fill([
        ("姓名", 10, None, PLAIN),
        ("收入金额", 12, None, PLAIN),
        ("五险一金", 12, None, PLAIN),
        ("起征额", 10, 'IF(%s,"",%d)' % (skip, start_point), MONEY),
        ("应纳税所得额", 14, 'IF(%s,"",MAX(0,ROUND(%s-%s-%d,2)))' % (skip, income, golds, start_point), MONEY),
        ("适用税率", 10, 'IF(%s,"",IF({E}>0,INDEX(%s,%s),0))' % (skip, rates, level), RATE),
        ("速算扣除数", 12, 'IF(%s,"",IF({E}>0,INDEX(%s,%s),0))' % (skip, deducts, level), MONEY),
        ("应纳税额", 12, 'IF(%s,"",ROUND(%s,2))' % (skip, tax), TAX),
        # With nothing taxable the program shows the income itself as after tax.
        ("税后收入", 12, 'IF(%s,"",IF({E}>0,ROUND(%s-%s-(%s),2),%s))' % (skip, income, golds, tax, income), MONEY),
        ("备注", 18, 'IF({B}="","",IF(NOT(ISNUMBER({B})),"收入金额无效",IF(ROUND({B},2)<=0,"收入金额应大于0",'
                     'IF(ROUND({C},2)<0,"五险一金不能小于0",""))))', WARN),
    ], examples, [
        "说明：在“收入金额”“五险一金”两列填写每月的金额，其余各列自动计算。",
        "起征额%d元；五险一金不填按0计算。" % start_point,
        "应纳税所得额 = 收入金额 − 五险一金 − 起征额。",
        "应纳税额 = 应纳税所得额 × 税率 − 速算扣除数。",
        "恰好等于某级上限的所得额适用该级税率。",
        "金额四舍五入保留两位小数。",
        "应纳税所得额不大于0时不纳税，税后收入即为收入金额。",
    ])


def bonus_sheet(wb, examples):
    sheet = Sheet(wb, "年终奖金", 14)
    bounds, rates, deducts = sheet.table(["月平均额超过", "税率", "速算扣除数"], WAGE_TABLE,
                                         [MONEY, RATE, MONEY])
    lowers, uppers, texts = sheet.table(["盲区下限(不含)", "盲区上限(含)", "盲区"], BLIND_ZONES,
                                        [MONEY, MONEY, PLAIN])
    bonus, income, golds = "ROUND({B},2)", "ROUND({C},2)", "ROUND({D},2)"
    skip = 'OR({B}="",{N}<>"")'
    # What the month's salary after contributions falls short of the start point comes off the bonus.
    taxable = "ROUND(%s-MAX(0,{F}-(%s-%s)),2)" % (bonus, income, golds)
    level = level_row("{G}/12", bounds)
    tax = "{G}*{I}-{J}"
    zone = level_row("{G}", lowers)
    sheet.fill([
        ("姓名", 10, None, PLAIN),
        ("年终奖金", 12, None, PLAIN),
        ("当月工资", 12, None, PLAIN),
        ("五险一金", 12, None, PLAIN),
        ("纳税类型", 11, None, PLAIN),
        ("起征额", 10, 'IF(%s,"",IF({E}="外籍人士",4800,3500))' % skip, MONEY),
        ("应纳税所得额", 14, 'IF(%s,"",MAX(0,%s))' % (skip, taxable), MONEY),
        ("年终奖平均数", 13, 'IF(%s,"",ROUND({G}/12,2))' % skip, MONEY),
        ("适用税率", 10, 'IF(%s,"",IF({G}>0,INDEX(%s,%s),0))' % (skip, rates, level), RATE),
        ("速算扣除数", 12, 'IF(%s,"",IF({G}>0,INDEX(%s,%s),0))' % (skip, deducts, level), MONEY),
        ("应纳税额", 12, 'IF(%s,"",ROUND(%s,2))' % (skip, tax), TAX),
        ("税后收入", 12, 'IF(%s,"",ROUND(%s-(%s),2))' % (skip, bonus, tax), MONEY),
        ("盲区提示", 18, 'IF(%s,"",IF(%s=0,"",IF({G}<=INDEX(%s,%s),INDEX(%s,%s),"")))'
         % (skip, zone, uppers, zone, texts, zone), WARN),
        ("备注", 18, 'IF({B}="","",IF(NOT(ISNUMBER({B})),"年终奖金无效",IF(ROUND({B},2)<=0,"年终奖金应大于0",'
                     'IF(ROUND({C},2)<0,"当月工资不能小于0",IF(ROUND({D},2)<0,"五险一金不能小于0","")))))', WARN),
    ], examples, [
        "说明：填写年终奖金、发放当月的工资和五险一金，其余各列自动计算。",
        "纳税类型填“外籍人士”时起征额为4800元，不填为国内人士（3500元）。",
        "当月工资减五险一金低于起征额时，差额从年终奖金中扣除。",
        "年终奖平均数 = 应纳税所得额 ÷ 12，用来确定税率和速算扣除数。",
        "应纳税额 = 应纳税所得额 × 税率 − 速算扣除数（只减一次）。",
        "盲区提示：应纳税所得额落在盲区内时，多发的奖金反而使税后收入减少。",
    ])


def cumulative_salary_sheet(wb, examples):
    """One row per employee and month; a month's cumulative figures continue those of the row
    above, which must be the same employee's previous month."""
    sheet = Sheet(wb, "工资薪金(累计预扣)", 17)
    bounds, rates, deducts = sheet.table(["累计应纳税所得额超过", "预扣率", "速算扣除数"], ANNUAL_TABLE,
                                         [MONEY, RATE, MONEY])
    wage, golds, special, other = "ROUND({C},2)", "ROUND({D},2)", "ROUND({E},2)", "ROUND({F},2)"
    skip = 'OR({C}="",{Q}<>"")'
    first = "{B}=1"  # January, or the first month of employment: nothing to carry
    level = level_row("{J}", bounds)
    sheet.fill([
        ("姓名", 10, None, PLAIN),
        ("月份", 6, None, PLAIN),
        ("本月工资", 12, None, PLAIN),
        ("专项扣除(三险一金)", 12, None, PLAIN),
        ("专项附加扣除", 12, None, PLAIN),
        ("其他扣除", 10, None, PLAIN),
        ("累计收入", 13, 'IF(%s,"",ROUND(IF(%s,0,{pG})+%s,2))' % (skip, first, wage), MONEY),
        ("累计减除费用", 12, 'IF(%s,"",5000*{B})' % skip, MONEY),
        ("累计专项及其他扣除", 13,
         'IF(%s,"",ROUND(IF(%s,0,{pI})+%s+%s+%s,2))' % (skip, first, golds, special, other), MONEY),
        ("累计应纳税所得额", 14, 'IF(%s,"",MAX(0,ROUND({G}-{H}-{I},2)))' % skip, MONEY),
        ("预扣率", 8, 'IF(%s,"",IF({J}>0,INDEX(%s,%s),0))' % (skip, rates, level), RATE),
        ("速算扣除数", 11, 'IF(%s,"",IF({J}>0,INDEX(%s,%s),0))' % (skip, deducts, level), MONEY),
        ("累计应纳税额", 13, 'IF(%s,"",IF({J}>0,ROUND({J}*{K}-{L},2),0))' % skip, MONEY),
        ("已预扣税额", 12, 'IF(%s,"",IF(%s,0,ROUND({pN}+{pO},2)))' % (skip, first), MONEY),
        # A negative rest is not refunded during the year; later months absorb it.
        ("本月预扣税额", 13, 'IF(%s,"",MAX(0,ROUND({M}-{N},2)))' % skip, TAX),
        ("税后工资", 12, 'IF(%s,"",ROUND(%s-%s-{O},2))' % (skip, wage, golds), MONEY),
        ("备注", 20, 'IF({C}="","",IF(NOT(ISNUMBER({C})),"本月工资无效",IF(ROUND({C},2)<=0,"本月工资应大于0",'
                     'IF(OR(NOT(ISNUMBER({B})),{B}<1,{B}>12,{B}<>INT({B})),"月份应为1至12",'
                     'IF(AND({B}>1,OR({pA}<>{A},{pB}<>{B}-1,{pQ}<>"")),"上一行应为同一人的上一个月",'
                     'IF(OR(%s<0,%s<0,%s<0),"扣除金额不能小于0",""))))))' % (golds, special, other), WARN),
    ], examples, [
        "说明：每人每月一行，按月份顺序连续填写；填写本月工资和各项扣除，其余各列自动计算。",
        "累计收入、累计扣除接续上一行（同一人的上一个月）；1月（或入职首月）填月份1重新起算。",
        "累计减除费用 = 5000 × 月份；累计专项及其他扣除 = 三险一金、专项附加扣除、其他扣除的累计。",
        "累计应纳税所得额 = 累计收入 − 累计减除费用 − 累计专项及其他扣除，不小于0。",
        "累计应纳税额 = 累计应纳税所得额 × 预扣率 − 速算扣除数（综合所得年度税率表）。",
        "本月预扣税额 = 累计应纳税额 − 已预扣税额；为负数时本月不预扣，也不退税。",
        "税后工资 = 本月工资 − 三险一金 − 本月预扣税额。金额四舍五入保留两位小数。",
    ])


def bonus_2019_sheet(wb, examples):
    sheet = Sheet(wb, "全年一次性奖金(2019起)", 9)
    bounds, rates, deducts = sheet.table(["月平均额超过", "税率", "速算扣除数"], MONTHLY_TABLE,
                                         [MONEY, RATE, MONEY])
    lowers, uppers, texts = sheet.table(["盲区下限(不含)", "盲区上限(含)", "盲区"], BLIND_ZONES_2019,
                                        [MONEY, MONEY, PLAIN])
    bonus = "ROUND({B},2)"
    skip = 'OR({B}="",{I}<>"")'
    # The level comes from the unrounded twelfth: 36000.01 / 12 shows as 3000.00 but lies above 3000.
    level = level_row("%s/12" % bonus, bounds)
    tax = "%s*{D}-{E}" % bonus
    zone = level_row(bonus, lowers)
    sheet.fill([
        ("姓名", 10, None, PLAIN),
        ("全年一次性奖金", 14, None, PLAIN),
        ("月平均额", 12, 'IF(%s,"",%s/12)' % (skip, bonus), MONEY),
        ("适用税率", 10, 'IF(%s,"",INDEX(%s,%s))' % (skip, rates, level), RATE),
        ("速算扣除数", 12, 'IF(%s,"",INDEX(%s,%s))' % (skip, deducts, level), MONEY),
        ("应纳税额", 12, 'IF(%s,"",ROUND(%s,2))' % (skip, tax), TAX),
        ("税后奖金", 12, 'IF(%s,"",ROUND(%s-(%s),2))' % (skip, bonus, tax), MONEY),
        ("盲区提示", 18, 'IF(%s,"",IF(%s=0,"",IF(%s<=INDEX(%s,%s),INDEX(%s,%s),"")))'
         % (skip, zone, bonus, uppers, zone, texts, zone), WARN),
        ("备注", 18, 'IF({B}="","",IF(NOT(ISNUMBER({B})),"奖金金额无效",IF(ROUND({B},2)<=0,"奖金金额应大于0","")))',
         WARN),
    ], examples, [
        "说明：在“全年一次性奖金”列填写奖金金额，单独计税，其余各列自动计算。",
        "月平均额 = 奖金 ÷ 12，按月度税率表确定税率和速算扣除数。",
        "应纳税额 = 奖金 × 税率 − 速算扣除数（只减一次）。",
        "盲区提示：奖金落在盲区内时，多发的奖金反而使税后奖金减少。",
        "单独计税的办法执行至2027年12月31日。金额四舍五入保留两位小数。",
    ])


def labour_sheet(wb, examples):
    sheet = Sheet(wb, "劳务报酬", 9)
    bounds, rates, deducts = sheet.table(["应纳税所得额超过", "税率", "速算扣除数"], LABOUR_TABLE,
                                         [MONEY, RATE, MONEY])
    income = "ROUND({B},2)"
    skip = 'OR({B}="",{I}<>"")'
    fee = "IF(%s<4000,800,%s*0.2)" % (income, income)
    taxable = "(%s-%s)" % (income, fee)
    level = level_row(taxable, bounds)
    tax = "%s*{E}-{F}" % taxable
    taxed = "%s>800" % income  # 800 or less is not taxed
    sheet.fill([
        ("姓名", 10, None, PLAIN),
        ("收入金额", 12, None, PLAIN),
        ("费用减除", 12, 'IF(%s,"",IF(%s,ROUND(%s,2),0))' % (skip, taxed, fee), MONEY),
        ("应纳税所得额", 14, 'IF(%s,"",IF(%s,ROUND(%s,2),0))' % (skip, taxed, taxable), MONEY),
        ("适用税率", 10, 'IF(%s,"",IF(%s,INDEX(%s,%s),"0.00%%"))' % (skip, taxed, rates, level), RATE),
        ("速算扣除数", 12, 'IF(%s,"",IF(%s,INDEX(%s,%s),0))' % (skip, taxed, deducts, level), MONEY),
        ("应纳税额", 12, 'IF(%s,"",IF(%s,ROUND(%s,2),0))' % (skip, taxed, tax), TAX),
        ("税后收入", 12, 'IF(%s,"",IF(%s,ROUND(%s-(%s),2),%s))' % (skip, taxed, income, tax, income), MONEY),
        ("备注", 18, 'IF({B}="","",IF(NOT(ISNUMBER({B})),"收入金额无效",IF(ROUND({B},2)<=0,"收入金额应大于0","")))',
         WARN),
    ], examples, [
        "说明：在“收入金额”列填写每次取得的劳务报酬，其余各列自动计算。",
        "每次收入不超过4000元的减除费用800元，4000元以上的减除20%。",
        "应纳税额 = 应纳税所得额 × 税率 − 速算扣除数。",
        "收入不超过800元的不纳税。",
        "金额四舍五入保留两位小数。",
    ])


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    wb = PrintableWorkbook(encoding="utf-8")
    # The law in force first. The same figures every month, as the wage page assumes; one employee
    # reaches a bound exactly in December, one types a half cent, one owes nothing.
    cumulative_salary_sheet(wb, [
        ("示例甲", month, 30000, 4500, 2000, None) for month in range(1, 13)] + [
        ("示例乙", month, 8000, 0, None, None) for month in range(1, 13)] + [
        ("示例丙", month, 12000, 1500.005, 1000, 500) for month in range(1, 13)] + [
        ("示例丁", month, 5000, 500, None, None) for month in range(1, 4)])
    bonus_2019_sheet(wb, [
        ("示例1", 36000), ("示例2", 36000.01), ("示例3", 38566.67), ("示例4", 38566.68), ("示例5", 50000),
        ("示例6", 160500), ("示例7", 1000000), ("示例8", 30000.005), ("示例9", 500),
    ])
    # Examples: the inputs of each row in column order; None leaves the cell empty. Among them the
    # bracket bounds and one cent above, and typed amounts ending in half a cent.
    salary_sheet(wb, "月薪(国内人士)", 3500, [
        ("示例1", 10000, 1000), ("示例2", 5000, None), ("示例3", 5000.01, None),
        ("示例4", 4000, 1000), ("示例5", 8000.005, 500), ("示例6", 12000, 1200.005),
        ("示例7", 38500, 0), ("示例8", 100000, 2000),
    ])
    salary_sheet(wb, "月薪(外籍人士)", 4800, [
        ("示例1", 10000, 1000), ("示例2", 4800, None), ("示例3", 6300, None),
        ("示例4", 6300.01, None), ("示例5", 20000.005, 0),
    ])
    bonus_sheet(wb, [
        ("示例1", 24000, 5000, 500, None), ("示例2", 24000, 3000, None, None),
        ("示例3", 18000, 5000, None, None), ("示例4", 18001, 5000, None, None),
        ("示例5", 500, 3000, None, None), ("示例6", 1000, 4000, None, "外籍人士"),
        ("示例7", 1000000, 8000, 1000, None), ("示例8", 36000.005, 5000, None, None),
        ("示例9", 24000, 3500.01, 0.01, None),
    ])
    labour_sheet(wb, [
        ("示例1", 800), ("示例2", 800.01), ("示例3", 3000), ("示例4", 4000), ("示例5", 25000),
        ("示例6", 25000.01), ("示例7", 62500), ("示例8", 100000), ("示例9", 30000.005),
    ])
    wb.save(sys.argv[1])


if __name__ == "__main__":
    main()
