// UCapitalsCalculator: an RMB amount in capitals; the amount is shown back in its shortest form.
#include "calculators/UCapitalsCalculator.h"

#include <cmath>
#include <string>
#include <vector>

#include "calculators/UCalcSteps.h"
#include "core/UMessages.h"
#include "core/UNumberText.h"
#include "core/UTranslation.h"
#include "rules/UMoneyManager.h"

namespace {

using namespace Capitals;

// The entry index goes unused: the calculator has one entry.
void Run(std::size_t, TInputTexts texts, TCalcResult& result)
{
    TCalcReader read(CapitalsCalculator(), texts, result);
    const auto amount = read.Amount(Amount, MoneyLowercaseCheck);
    // The fault is already recorded by the reader.
    if (!amount) return;
    // Only a paste brings a sign or an exponent: an amount the capitals cannot hold is refused
    // like text that is no number.
    if (*amount >= CapitalsAmountLimit) {
        read.Stop(Amount, MsgLowercaseInvalid);
        return;
    }
    // Written back explicitly as the value read, so the edit shows the amount after a run that
    // passed the limit.
    read.WriteBack(Amount, *amount);
    read.Show(FormatGeneral(*amount), TMoneyManager::ToCapitals(*amount));
    // The amount as the place values of its digits, then as written.
    if (!result.WithSteps) return;
    // With no `before`, the lines are appended after any the result already holds.
    TCalcSteps steps(CapitalsCalculator(), result);
    // An amount of zero has no nonzero digit, so the place list would be empty.
    if (*amount == 0) {
        steps.Fact(Amount2, QS_TR_NOOP("UCapitalsCalculator", "金额为0，没有大写金额"));
        return;
    }
    // The amount in fen as digits: 1234.56 gives "123456".
    const std::string fen = std::to_string(std::llround(*amount * 100));
    std::vector<std::string> places;
    // Each nonzero digit becomes its place value. `zeros` counts the digits after it: two or more
    // gives whole yuan with zeros−2 zeros, one gives "0.d" (jiao) and none gives "0.0d" (fen).
    // "123456" gives 1000, 200, 30, 4, 0.5, 0.06.
    for (std::size_t i = 0; i < fen.size(); ++i) {
        if (fen[i] == '0') continue;
        const std::size_t zeros = fen.size() - 1 - i;
        std::string place(1, fen[i]);
        if (zeros >= 2)
            place.append(zeros - 2, '0');
        else
            place = (zeros == 1 ? "0." : "0.0") + place;
        places.push_back(std::move(place));
    }
    std::string sum;
    for (const std::string& place : places) sum += (sum.empty() ? "" : std::string(Plus)) + place;
    // A single place would only repeat the amount as a formula, so it is stated as a fact: 500.00
    // gives just "500".
    if (places.size() > 1)
        steps.Formula(Amount2, sum);
    else
        steps.Fact(Amount2);
    steps.Fact(InCapitals,
               QS_TR_NOOP("UCapitalsCalculator",
                          "各位数字带上它的单位（分、角、元、拾、佰、仟、万、亿）依次写出，连续的零只写一个，"
                          "元、万、亿前的零不写，没有角和分时写“整”"));
}

} // namespace

// Built once. The input's fields are positional: aliases, no items, then WriteBackGeneral true.
// The outputs are in the order Run passes to Show.
const TCalculator& CapitalsCalculator()
{
    static const TCalculator calculator{.Name = "capitals",
                                        .Law = NoLaw,
                                        .Summary = QS_TR_NOOP("UCapitalsCalculator", "人民币金额大写"),
                                        .Inputs = {{"amount",
                                                    QS_TR_NOOP("UCapitalsCalculator", "人民币小写金额"),
                                                    QS_TR_NOOP("UCapitalsCalculator", "小写金额（元，不足10万亿）"),
                                                    TInputKind::Amount,
                                                    {"figures", QS_TR_NOOP("UCapitalsCalculator", "小写金额"),
                                                     QS_TR_NOOP("UCapitalsCalculator", "金额")},
                                                    {},
                                                    true}},
                                        .Outputs = {{"amount2", QS_TR_NOOP("UCapitalsCalculator", "人民币小写金额")},
                                                    {"capitals", QS_TR_NOOP("UCapitalsCalculator", "人民币大写金额")}},
                                        .Entries = {{QS_TR_NOOP("UCapitalsCalculator", "由小写金额转换"), {Amount}}},
                                        .Example = "capitals --amount 1234.56",
                                        .Run = Run};
    return calculator;
}
