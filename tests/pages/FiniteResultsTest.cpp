// Every page the registry knows, driven with extreme inputs: a calculation either stops with a
// message or shows every result as a finite amount ("0.00", or a rate "N%"); never inf, nan or an
// exponent, and never blank but where a page leaves a result blank on purpose and says why. Found
// by control names, so pages added later are covered as they are registered.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>

#include <cfloat>

#include "GoldsFixture.h"
#include "PageFixture.h"
#include "pages/UPageRegistry.h"

namespace {

// Pasted into the edits; the input limit cuts what is longer, as it would for the user.
const char* const Extremes[] = {
    "1e308", "1.79769313486232E308", "9999999999.99", "9999999999", "0.01", "0", "3500", "4500.01", "80000", "1e15"};
// What the edits not under test hold meanwhile.
const char* const Backgrounds[] = {"0", "0.01", ""};

// Settings the dialog accepts: the calculator page must cope with them too.
const TGoldsSetupInfo ExtremeSettings{0, 1e308, 0, DBL_MAX, 0, 100, 0, 0, 100, 0, 0, 0, 0, 0};
const TGoldsSetupInfo OrdinarySettings{1000, 20000, 1869, 9339, 12, 2, 8, 1, 12, 10, 20, 2, 0.5, 0.8};

bool ShowsFiniteAmount(const QString& text)
{
    // Amount labels may lead with " % = " (the contribution page); a rate label shows "N%".
    static const QRegularExpression amount(QStringLiteral(R"(^(?:%\s*=\s*)?-?\d+\.\d\d$|^-?\d+(?:\.\d+)?%$)"));
    return amount.match(text.trimmed()).hasMatch();
}

// Results a page leaves blank on purpose, with the sentence that then says why: the current-law
// bonus page compares with inclusion only when one of its four comparison fields is filled.
struct BlankOnPurpose
{
    const char* Page;
    const char* Reason; // the label that says why
    const char* ReasonText;
    std::vector<QString> Labels;
};

const BlankOnPurpose BlankResults[] = {
    {"TFrmYearAward2019",
     "TxtBetter",
     "填写全年工资薪金等项目后，可比较两种计税方式。",
     {"TxtTaxableWithout", "TxtTaxWithout", "TxtTaxableWith", "TxtTaxWith", "TxtCombinedBonusTax",
      "TxtCombinedAfterTax", "TxtSeparateTotal", "TxtCombinedTotal"}},
};

// " NAME="TEXT"" for a failure message.
std::string Shown(const QString& name, const QString& text)
{
    return QStringLiteral(" %1=\"%2\"").arg(name, text).toStdString();
}

class FiniteResults : public GoldsTest, public ::testing::WithParamInterface<std::string>
{
protected:
    std::vector<QLineEdit*> Inputs() const
    {
        std::vector<QLineEdit*> edits;
        for (QLineEdit* edit : Driver.Root()->findChildren<QLineEdit*>())
            if (edit->objectName().startsWith(QLatin1String("Txt")) && !edit->isReadOnly() && edit->isEnabled())
                edits.push_back(edit);
        return edits;
    }

    std::vector<QString> Buttons() const
    {
        std::vector<QString> names;
        for (QPushButton* button : Driver.Root()->findChildren<QPushButton*>())
            if (button->objectName().startsWith(QLatin1String("BtnCalc")) ||
                button->objectName().startsWith(QLatin1String("BtnAnti")))
                names.push_back(button->objectName());
        return names;
    }

    // After a click: a message label speaks, or every result and every edit the click wrote is an amount.
    void ExpectMessageOrFiniteResults(const QString& button, const std::map<QString, QString>& before,
                                      const std::string& inputs)
    {
        std::string broken;
        for (QLabel* label : Driver.Root()->findChildren<QLabel*>()) {
            const QString name = label->objectName();
            if (name.startsWith(QLatin1String("TxtMsg")) && !label->text().trimmed().isEmpty()) return;
        }
        // The labels left blank on purpose, when the page says why.
        std::vector<QString> blank;
        for (const BlankOnPurpose& page : BlankResults)
            if (GetParam() == page.Page)
                if (const auto* reason = Driver.Root()->findChild<QLabel*>(page.Reason);
                    reason && reason->text() == QString::fromUtf8(page.ReasonText))
                    blank = page.Labels;
        for (QLabel* label : AmountLabels) {
            const bool blankOnPurpose =
                label->text().isEmpty() && std::find(blank.begin(), blank.end(), label->objectName()) != blank.end();
            if (!blankOnPurpose && !ShowsFiniteAmount(label->text()))
                broken += Shown(label->objectName(), label->text());
        }
        for (QLineEdit* edit : Driver.Root()->findChildren<QLineEdit*>()) {
            const auto old = before.find(edit->objectName());
            const bool written = old == before.end() || old->second != edit->text();
            if (written && !ShowsFiniteAmount(edit->text())) broken += Shown(edit->objectName(), edit->text());
        }
        if (!broken.empty()) {
            ADD_FAILURE() << GetParam() << " " << button.toStdString() << " with" << inputs << " shows no message and"
                          << broken;
            ++Failures;
        }
    }

    void Run(const std::vector<QLineEdit*>& chosen, const char* value, const char* background)
    {
        for (const QString& button : Buttons()) {
            std::string inputs;
            for (QLineEdit* edit : Inputs()) {
                const bool isChosen = std::find(chosen.begin(), chosen.end(), edit) != chosen.end();
                const char* text = isChosen ? value : background;
                Driver.Set(edit->objectName(), QString::fromUtf8(text));
                inputs += Shown(edit->objectName(), QString::fromUtf8(text));
            }
            std::map<QString, QString> before;
            for (QLineEdit* edit : Driver.Root()->findChildren<QLineEdit*>()) before[edit->objectName()] = edit->text();
            Driver.Click(button);
            ExpectMessageOrFiniteResults(button, before, inputs);
        }
    }

    // The result labels that open showing an amount ("0.00", "0%"); a label that opens blank holds a
    // sentence (a conclusion, a filing case), not an amount.
    void FindAmountLabels()
    {
        AmountLabels.clear();
        for (QLabel* label : Driver.Root()->findChildren<QLabel*>()) {
            const QString name = label->objectName();
            const bool result = (name.startsWith(QLatin1String("Txt")) && !name.startsWith(QLatin1String("TxtMsg")) &&
                                 name != QLatin1String("TxtFeedBack")) ||
                                name.startsWith(QLatin1String("Lbl"));
            if (result && ShowsFiniteAmount(label->text())) AmountLabels.push_back(label);
        }
    }

    void RunTable()
    {
        FindAmountLabels();
        const std::vector<QLineEdit*> edits = Inputs();
        ASSERT_FALSE(edits.empty());
        ASSERT_FALSE(Buttons().empty()) << "no calculate button";
        for (const char* value : Extremes) {
            for (const char* background : Backgrounds) {
                // One edit at a time, every pair, and all at once.
                for (std::size_t i = 0; i < edits.size() && Failures < 5; ++i) {
                    Run({edits[i]}, value, background);
                    for (std::size_t j = i + 1; j < edits.size() && Failures < 5; ++j)
                        Run({edits[i], edits[j]}, value, background);
                }
            }
            Run(edits, value, "");
        }
    }

    int Failures = 0;
    std::vector<QLabel*> AmountLabels;
};

TEST_P(FiniteResults, MessageOrFiniteAmounts)
{
    for (const TGoldsSetupInfo& settings : {OrdinarySettings, ExtremeSettings}) {
        Save(settings);
        Open(GetParam().c_str());
        RunTable();
    }
}

std::vector<std::string> PageNames()
{
    std::vector<std::string> names;
    for (const TFormEntry* entry : RegisteredForms())
        if (!entry->IsDialog) names.push_back(entry->ClassName.toStdString());
    return names;
}

INSTANTIATE_TEST_SUITE_P(EveryPage, FiniteResults, ::testing::ValuesIn(PageNames()),
                         [](const auto& p) { return p.param; });

} // namespace
