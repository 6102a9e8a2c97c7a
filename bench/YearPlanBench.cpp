// The year planner's whole recalculation (twelve months, the reconciliation, the best bonus),
// timed at three depths: the rules from numbers, the calculator from the page's texts to the
// texts it shows, and the page itself offscreen (a committed cell to the filled grid). Prints the
// median and the 99th percentile of each in microseconds (target: under 1000).
#include <QApplication>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "calculators/UYearPlan2019Calculator.h"
#include "common/UApplication.h"
#include "driver/UPageDriver.h"
#include "rules/UYearPlan2019Manager.h"

namespace {

using Clock = std::chrono::steady_clock;

template <typename F> void Time(const char* what, int runs, F&& run)
{
    std::vector<double> micros;
    for (int i = 0; i < runs; ++i) {
        const auto start = Clock::now();
        run(i);
        micros.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
    }
    std::sort(micros.begin(), micros.end());
    std::printf("%-44s median %8.1f us   p99 %8.1f us   (%d runs)\n", what, micros[micros.size() / 2],
                micros[micros.size() * 99 / 100], runs);
}

// A year of its own: a raise in July, unpaid leave in September, a pension contribution in
// December, a bonus whose best way must be found, labour income for the reconciliation.
const char* const Incomes[] = {"18000", "18000", "18000", "18000", "18000", "18000",
                               "21000", "21000", "0",     "21000", "21000", "21000"};

} // namespace

int main(int argc, char* argv[])
{
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 2000;

    TYearPlan2019Input input;
    for (int m = 0; m < 12; ++m)
        input.Months[m] = {.Income = std::atof(Incomes[m]),
                           .Exempt = 0,
                           .Golds = m == 8 ? 0.0 : 2100,
                           .Additional = 3000,
                           .Other = m == 11 ? 12000.0 : 0};
    input.Bonus = 50000;
    input.BonusMonth = 12;
    input.BonusMode = TBonusMode::Auto;
    input.Labour = 30000;
    input.OtherWithheld = 4800;
    const TYearPlan2019Manager manager;
    double sink = 0;
    Time("rules (TYearPlan2019Manager::Calc)", runs, [&](int i) {
        input.Months[0].Income = 18000 + i % 7;
        sink += manager.Calc(input).BestYearTax;
    });

    std::vector<std::string> texts(YearPlan2019Calculator().Inputs.size());
    using namespace YearPlan2019;
    for (int m = 1; m <= 12; ++m) {
        texts[Cell(m, CellIncome)] = Incomes[m - 1];
        texts[Cell(m, CellGolds)] = m == 9 ? "" : "2100";
        texts[Cell(m, CellAdditional)] = "3000";
    }
    texts[Cell(12, CellOther)] = "12000";
    texts[Bonus] = "50000";
    texts[Labour] = "30000";
    texts[OtherWithheld] = "4800";
    TCalcResult result;
    Time("calculator (texts in, texts and table out)", runs, [&](int i) {
        texts[Cell(1, CellIncome)] = std::to_string(18000 + i % 7);
        const std::vector<std::string_view> views(texts.begin(), texts.end());
        YearPlan2019Calculator().Run(0, views, result);
    });

    QApplication app(argc, argv);
    PrepareApplication(app);
    TPageDriver driver;
    driver.Open(QStringLiteral("TFrmYearPlan2019"));
    for (int m = 0; m < 12; ++m) {
        driver.Set(QStringLiteral("GridPlan[%1,1]").arg(m), QString::fromLatin1(Incomes[m]));
        driver.Set(QStringLiteral("GridPlan[%1,4]").arg(m), QStringLiteral("3000"));
    }
    driver.Set(QStringLiteral("TxtBonus"), QStringLiteral("50000"));
    driver.Set(QStringLiteral("TxtLabour"), QStringLiteral("30000"));
    // What the event loop does between two keystrokes: the closed editors go.
    const auto settle = [] { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); };
    settle();
    Time("page (a cell typed and committed, grid filled)", std::max(1, runs / 10), [&](int i) {
        driver.Set(QStringLiteral("GridPlan[0,1]"), QString::number(18000 + i % 7));
        settle();
    });
    // The same cell typed again unchanged: the editor alone, no recalculation.
    driver.Set(QStringLiteral("GridPlan[0,1]"), QStringLiteral("18000"));
    settle();
    Time("page (the same cell, unchanged: its editor only)", std::max(1, runs / 10), [&](int) {
        driver.Set(QStringLiteral("GridPlan[0,1]"), QStringLiteral("18000.00"));
        settle();
    });
    Time("page (开始计算 clicked)", std::max(1, runs / 10), [&](int) { driver.Click(QStringLiteral("BtnCalc")); });
    // With the working shown its text is laid out again on each recalculation.
    driver.Check(QStringLiteral("chbShowSteps"));
    Time("page (a cell committed, the working shown)", std::max(1, runs / 10), [&](int i) {
        driver.Set(QStringLiteral("GridPlan[0,1]"), QString::number(18000 + i % 7));
        settle();
    });
    driver.Apply({"uncheck", "chbShowSteps", {}});
    std::printf("%s\n", driver.Text(QStringLiteral("TxtBestAdvice")).toStdString().c_str());
    return sink > 0 ? 0 : 1;
}
