// UCapitalsCalculator: an RMB amount in capitals; the amount is shown back in its shortest form.
#include "calculators/UCapitalsCalculator.h"

#include "core/UMessages.h"
#include "core/UNumberText.h"
#include "core/UTranslation.h"
#include "rules/UMoneyManager.h"

namespace {

using namespace Capitals;

void Run(std::size_t, TInputTexts texts, TCalcResult& result)
{
    TCalcReader read(CapitalsCalculator(), texts, result);
    const auto amount = read.Amount(Amount, MoneyLowercaseCheck);
    if (!amount) return;
    // Only a paste brings a sign or an exponent: an amount the capitals cannot hold is refused
    // like text that is no number.
    if (*amount >= CapitalsAmountLimit) {
        read.Stop(Amount, MsgLowercaseInvalid);
        return;
    }
    read.WriteBack(Amount, *amount);
    read.Show(FormatGeneral(*amount), TMoneyManager::ToCapitals(*amount));
}

} // namespace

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
