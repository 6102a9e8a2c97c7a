// UFrmYearPlan2019: a year of wages planned month by month, its reconciliation and its best bonus.
#include "pages/UFrmYearPlan2019.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <algorithm>

#include "calculators/UYearPlan2019Calculator.h"
#include "common/UApplication.h"
#include "common/UDesktop.h"
#include "common/UUtils.h"
#include "core/UMessages.h"
#include "core/UProductInfo.h"
#include "core/UTranslation.h"
#include "csv/UCsv.h"

namespace {

using namespace YearPlan2019;

// Amount cells take what an amount edit of the page takes.
constexpr int CellInputLimit = 12;
constexpr int MonthColumn = 0;
constexpr int PlanColumnWidths[] = {50, 108, 108, 108, 108, 108};
constexpr int ResultColumnWidths[] = {40, 72, 72, 72, 72, 72, 80, 44, 64, 72, 72, 80, 72};
constexpr int CellPadding = 12;

// A cell's editor is an amount edit: the number key filter and the page's input limit.
class TAmountCellDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        auto* edit = new QLineEdit(parent);
        edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        edit->setProperty("inputLimit", CellInputLimit);
        // The editor is the only edit in the grid's viewport.
        ApplyInputLimits(parent);
        BindKeyPress({edit}, [](QLineEdit* line, char16_t& key) {
            if (key == 13) key = 0;
            TUtils::FilterNumberKey(line, key);
        });
        return edit;
    }
};

void SetupHeader(QTableWidget* grid)
{
    QHeaderView* header = grid->horizontalHeader();
    header->setDefaultAlignment(Qt::Alignment::fromInt(Qt::AlignCenter | Qt::TextWordWrap));
    header->setFixedHeight(40);
    header->setSectionsMovable(false);
    header->setSectionsClickable(false);
    header->setSectionResizeMode(QHeaderView::Fixed);
    grid->setSortingEnabled(false);
    for (int row = 0; row < grid->rowCount(); ++row) {
        QTableWidgetItem* month = grid->item(row, MonthColumn);
        month->setTextAlignment(Qt::AlignCenter);
        month->setFlags(Qt::ItemIsEnabled);
    }
}

// Result columns widen to show a long amount whole; the grid then scrolls sideways. Cells hold
// digits, so the longest text of a column is the widest: one measure per column.
void FitResultColumns(QTableWidget* grid)
{
    for (int column = 0; column < grid->columnCount(); ++column) {
        QString longest;
        for (int row = 0; row < grid->rowCount(); ++row)
            if (const QTableWidgetItem* item = grid->item(row, column); item && item->text().size() > longest.size())
                longest = item->text();
        const int width =
            std::max({ResultColumnWidths[column], grid->fontMetrics().horizontalAdvance(longest) + CellPadding,
                      HeaderWordWidth(grid, column)});
        if (grid->columnWidth(column) != width) grid->setColumnWidth(column, width);
    }
}

} // namespace

TFrmYearPlan2019::TFrmYearPlan2019(QWidget* parent) : TPage(parent)
{
    ui.setupUi(this);
    // The unit after the bonus's month ("12 月") is not written in English: "Month paid: 12".
    ui.StaticText10->setVisible(CurrentLanguage() == QLatin1String("zh"));
    SetupPage(nullptr, YearPlanRuleNote);
    ui.CmbBonusMonth->setCurrentIndex(DefaultBonusMonth - 1);
    ui.CmbBonusMode->setCurrentIndex(DefaultBonusMode);

    SetupHeader(ui.GridPlan);
    SetupHeader(ui.GridResult);
    ui.GridPlan->horizontalHeader()->setStretchLastSection(true);
    for (int column = 0; column < ui.GridPlan->columnCount(); ++column)
        ui.GridPlan->setColumnWidth(column, std::max(PlanColumnWidths[column], HeaderWordWidth(ui.GridPlan, column)));
    FitResultColumns(ui.GridResult);
    if (CurrentLanguage() != QLatin1String("zh")) {
        FitHeaderHeight(ui.GridPlan);
        FitHeaderHeight(ui.GridResult);
    }
    for (int row = 0; row < ui.GridPlan->rowCount(); ++row)
        for (int column = 1; column < ui.GridPlan->columnCount(); ++column) {
            auto* item = new QTableWidgetItem;
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            ui.GridPlan->setItem(row, column, item);
        }
    // Tab moves between cells while one is being typed in, else on to the next control: the
    // keyboard never gets stuck in the grid.
    ui.GridPlan->setTabKeyNavigation(false);
    auto* delegate = new TAmountCellDelegate(ui.GridPlan);
    ui.GridPlan->setItemDelegate(delegate);
    MarkJoinedRows();

    // A typed cell counts once its editor has closed, so that the grid has moved on (Tab, Enter)
    // before the results follow; a refusal may then move it to the cell at fault.
    connect(ui.GridPlan, &QTableWidget::itemChanged, this, [this] {
        if (!Writing) CellTyped = true;
    });
    connect(delegate, &QAbstractItemDelegate::closeEditor, this,
            [this](QWidget*, QAbstractItemDelegate::EndEditHint hint) {
                // Enter goes on to the next month, as in a spreadsheet.
                const int row = ui.GridPlan->currentRow();
                if (hint == QAbstractItemDelegate::SubmitModelCache && row + 1 < ui.GridPlan->rowCount())
                    ui.GridPlan->setCurrentCell(row + 1, ui.GridPlan->currentColumn());
                if (!CellTyped) return;
                CellTyped = false;
                GridPlanChanged();
            });

    connect(ui.BtnCalc, &QPushButton::clicked, this, &TFrmYearPlan2019::BtnCalcClick);
    connect(ui.BtnReset, &QPushButton::clicked, this, &TFrmYearPlan2019::BtnResetClick);
    connect(ui.BtnFill, &QPushButton::clicked, this, &TFrmYearPlan2019::BtnFillClick);
    connect(ui.BtnExport, &QPushButton::clicked, this, &TFrmYearPlan2019::BtnExportClick);
    connect(ui.BtnHelp, &QPushButton::clicked, this, &TFrmYearPlan2019::BtnHelpClick);
    connect(ui.CmbJoinMonth, &QComboBox::currentIndexChanged, this, &TFrmYearPlan2019::CmbJoinMonthChange);
    for (QComboBox* list : {ui.CmbDeductMode, ui.CmbBonusMonth, ui.CmbBonusMode})
        connect(list, &QComboBox::currentIndexChanged, this, &TFrmYearPlan2019::CmbPlanChange);
    BindKeyPress({ui.TxtBonus, ui.TxtLabour, ui.TxtAuthor, ui.TxtRoyalty, ui.TxtOtherWithheld},
                 [this](QLineEdit* edit, char16_t& key) { TxtBonusKeyPress(edit, key); });
    BindKeyDown({ui.TxtBonus, ui.TxtLabour, ui.TxtAuthor, ui.TxtRoyalty, ui.TxtOtherWithheld},
                [this](QLineEdit* edit, int key) { TxtBonusKeyDown(edit, key); });

    std::vector<TInputControl> inputs{{JoinMonth, ui.CmbJoinMonth}, {DeductMode, ui.CmbDeductMode}};
    for (int month = 1; month <= static_cast<int>(Months); ++month)
        for (std::size_t column = 0; column < CellColumns; ++column)
            inputs.push_back({.Input = Cell(month, column),
                              .Control = ui.GridPlan,
                              .Message = ui.TxtMsgPlan,
                              .Row = month - 1,
                              .Column = static_cast<int>(column) + 1});
    inputs.push_back({Bonus, ui.TxtBonus, ui.TxtMsgBonus});
    inputs.push_back({BonusMonth, ui.CmbBonusMonth, ui.TxtMsgBonus});
    inputs.push_back({BonusMode, ui.CmbBonusMode, ui.TxtMsgBonus});
    inputs.push_back({Labour, ui.TxtLabour, ui.TxtMsgLabour});
    inputs.push_back({Author, ui.TxtAuthor, ui.TxtMsgAuthor});
    inputs.push_back({Royalty, ui.TxtRoyalty, ui.TxtMsgRoyalty});
    inputs.push_back({OtherWithheld, ui.TxtOtherWithheld, ui.TxtMsgOtherWithheld});
    inputs.push_back({Year, ui.CmbTaxYear});
    Form = MakeCalcForm(YearPlan2019Calculator(), std::move(inputs),
                        {{Wages, ui.TxtWages},
                         {WageTax, ui.TxtWageTax},
                         {BonusWay, ui.TxtBonusWay},
                         {BonusTax, ui.TxtBonusTax},
                         {AfterTax, ui.TxtAfterTax},
                         {TaxableIncome, ui.TxtTaxableIncome},
                         {YearTax, ui.TxtYearTax},
                         {Paid, ui.TxtPaid},
                         {Refund, ui.TxtRefund},
                         {Pay, ui.TxtPay},
                         {Filing, ui.TxtFiling},
                         {TotalTax, ui.TxtTotalTax},
                         {Cash, ui.TxtCash},
                         {BestBonus, ui.TxtBestBonus},
                         {BestTax, ui.TxtBestTax},
                         {Saving, ui.TxtSaving},
                         {BestAdvice, ui.TxtBestAdvice}});
}

void TFrmYearPlan2019::PageShown()
{
    TPage::PageShown();
    ui.GridPlan->setFocus();
    ui.GridPlan->setCurrentCell(ui.CmbJoinMonth->currentIndex(), 1);
}

// The page's own message labels, without a search of its controls on every keystroke's recalculation.
void TFrmYearPlan2019::ClearMessages()
{
    for (QLabel* label :
         {ui.TxtMsgPlan, ui.TxtMsgBonus, ui.TxtMsgLabour, ui.TxtMsgAuthor, ui.TxtMsgRoyalty, ui.TxtMsgOtherWithheld})
        label->clear();
}

// The calculator reads, checks and calculates the year; the page carries texts and fills the grid.
void TFrmYearPlan2019::BtnCalcClick() { Calculate(); }

bool TFrmYearPlan2019::Calculate()
{
    ClearMessages();
    Writing = true;
    const TCalcResult& result = Form->Run(0);
    Writing = false;
    if (result.Refused()) return false;
    FillResultGrid(result.Table);
    ResultsShown = true;
    return true;
}

void TFrmYearPlan2019::FillResultGrid(const std::vector<std::vector<std::string>>& table)
{
    for (int row = 0; row < ui.GridResult->rowCount(); ++row)
        for (int column = 1; column < ui.GridResult->columnCount(); ++column) {
            QTableWidgetItem* item = ui.GridResult->item(row, column);
            if (!item) {
                item = new QTableWidgetItem;
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
                item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
                ui.GridResult->setItem(row, column, item);
            }
            if (const QString text = QString::fromStdString(table[row][column]); item->text() != text)
                item->setText(text);
        }
    FitResultColumns(ui.GridResult);
}

void TFrmYearPlan2019::ClearResults()
{
    for (QLabel* label :
         {ui.TxtWages, ui.TxtWageTax, ui.TxtBonusTax, ui.TxtAfterTax, ui.TxtTotalTax, ui.TxtTaxableIncome,
          ui.TxtYearTax, ui.TxtPaid, ui.TxtRefund, ui.TxtPay, ui.TxtCash, ui.TxtBestBonus, ui.TxtBestTax, ui.TxtSaving})
        label->setText(QStringLiteral("0.00"));
    for (QLabel* label : {ui.TxtBonusWay, ui.TxtFiling, ui.TxtBestAdvice}) label->clear();
    ui.GridResult->clearSelection();
    for (int row = 0; row < ui.GridResult->rowCount(); ++row)
        for (int column = 1; column < ui.GridResult->columnCount(); ++column)
            delete ui.GridResult->takeItem(row, column);
    FitResultColumns(ui.GridResult);
    ResultsShown = false;
}

void TFrmYearPlan2019::BtnResetClick()
{
    ClearMessages();
    // Results first: the lists set back below must not calculate again.
    ClearResults();
    Writing = true;
    for (int row = 0; row < ui.GridPlan->rowCount(); ++row)
        for (int column = 1; column < ui.GridPlan->columnCount(); ++column) ui.GridPlan->item(row, column)->setText({});
    Writing = false;
    for (QLineEdit* edit : {ui.TxtBonus, ui.TxtLabour, ui.TxtAuthor, ui.TxtRoyalty, ui.TxtOtherWithheld}) edit->clear();
    ui.CmbJoinMonth->setCurrentIndex(0);
    ui.CmbDeductMode->setCurrentIndex(0);
    ui.CmbBonusMonth->setCurrentIndex(DefaultBonusMonth - 1);
    ui.CmbBonusMode->setCurrentIndex(DefaultBonusMode);
    MarkJoinedRows();
    ui.GridPlan->setFocus();
    ui.GridPlan->setCurrentCell(0, 1);
}

void TFrmYearPlan2019::BtnFillClick()
{
    const int first = ui.CmbJoinMonth->currentIndex();
    Writing = true;
    for (int row = first + 1; row < ui.GridPlan->rowCount(); ++row)
        for (int column = 1; column < ui.GridPlan->columnCount(); ++column)
            ui.GridPlan->item(row, column)->setText(ui.GridPlan->item(first, column)->text());
    Writing = false;
    Recalculate();
}

void TFrmYearPlan2019::MarkJoinedRows()
{
    const int first = ui.CmbJoinMonth->currentIndex();
    Writing = true;
    for (int row = 0; row < ui.GridPlan->rowCount(); ++row)
        for (int column = 1; column < ui.GridPlan->columnCount(); ++column)
            // Before joining the cell keeps what was typed, for a later choice of an earlier month.
            ui.GridPlan->item(row, column)
                ->setFlags(row < first ? Qt::NoItemFlags
                                       : Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
    Writing = false;
}

void TFrmYearPlan2019::CmbJoinMonthChange()
{
    MarkJoinedRows();
    CmbPlanChange();
}

void TFrmYearPlan2019::CmbPlanChange()
{
    if (ResultsShown) Recalculate();
}

void TFrmYearPlan2019::GridPlanChanged() { Recalculate(); }

void TFrmYearPlan2019::Recalculate()
{
    // The results follow what is being typed without taking the page away from it; only a fault
    // brings its field into view.
    QScrollBar* bar = ui.ScrollMain->verticalScrollBar();
    const int at = bar->value();
    if (Calculate()) bar->setValue(at);
}

void TFrmYearPlan2019::BtnExportClick()
{
    QFileDialog dialog(this, QString::fromUtf8(Tr(ExportTitle)), QString::fromUtf8(Tr(ExportName)),
                       QString::fromUtf8(Tr(ExportFilter)));
    dialog.setObjectName(QStringLiteral("DlgExport"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("csv"));
    // The same dialog on every desktop, and one the headless driver can fill in.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    const QString path = dialog.selectedFiles().constFirst();

    // The plan as it counts (nothing before the month of joining) and the results as shown, under
    // the grids' own headers; UTF-8 with a BOM, as a spreadsheet program reads Chinese.
    std::string text;
    TCsvWriter csv(text, ',');
    const auto header = [&](const QTableWidget* grid, int from) {
        for (int column = from; column < grid->columnCount(); ++column) {
            if (column) csv.Put(',');
            csv.Field(grid->horizontalHeaderItem(column)->text().toStdString());
        }
    };
    const auto cells = [&](const QTableWidget* grid, int row, int from, bool counted) {
        for (int column = from; column < grid->columnCount(); ++column) {
            if (column) csv.Put(',');
            const QTableWidgetItem* item = grid->item(row, column);
            if (item && (counted || column == MonthColumn)) csv.Field(item->text().toStdString());
        }
    };
    header(ui.GridPlan, 0);
    header(ui.GridResult, 1);
    csv.Put('\r');
    csv.Put('\n');
    for (int row = 0; row < ui.GridPlan->rowCount(); ++row) {
        cells(ui.GridPlan, row, 0, row >= ui.CmbJoinMonth->currentIndex());
        cells(ui.GridResult, row, 1, true);
        csv.Put('\r');
        csv.Put('\n');
    }
    csv.Finish();
    text.insert(0, "\xEF\xBB\xBF");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(text.data(), static_cast<qint64>(text.size())) != static_cast<qint64>(text.size()) || !file.flush())
        Desktop().ShowMessage(QString::fromUtf8(Tr(ApplicationTitle)),
                              QString::fromUtf8(Tr(MsgCannotWrite)).arg(QDir::toNativeSeparators(path)),
                              TBoxIcon::Warning);
}

void TFrmYearPlan2019::BtnHelpClick() { TUtils::OpenHelp("020.htm"); }

void TFrmYearPlan2019::TxtBonusKeyPress(QLineEdit* edit, char16_t& key)
{
    if (key == 13) key = 0;
    TUtils::FilterNumberKey(edit, key);
}

void TFrmYearPlan2019::TxtBonusKeyDown(QLineEdit*, int key)
{
    if (key == 13) BtnCalcClick();
}
