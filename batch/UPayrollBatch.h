// UPayrollBatch: the payroll category of the batch. Its rows are not independent: the months of an
// employee are withheld cumulatively, one after another, so the file is grouped by employee
// before the rows are calculated (or carries each employee's year to date on the row).
#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

inline constexpr const char* PayrollCategory = "payroll-2019";

// qingsuan-cli batch payroll-2019 [IN.csv|-] [-o OUT.csv|-] [options]; args start with the category.
// Exit status as the batch's: 0 every row calculated, 1 some row refused, 2 a usage error or an
// input that cannot be read.
int RunPayrollBatch(const std::vector<std::string>& args);

// The category's lines in the list of `batch --help`.
std::string PayrollCategoryLines();

struct TPayrollRun
{
    std::string InputEncoding; // "" to detect, "utf-8" or "gbk"
    bool Gbk = false;          // write GBK
    bool Bom = true;           // a UTF-8 BOM before the header
    unsigned Jobs = 1;
    bool Notes = true;                        // the header notes on standard error
    std::string InputName = "standard input"; // for messages
};

// Where RunPayroll's text goes; false when it cannot be written.
using TPayrollWrite = std::function<bool(std::string_view)>;

// The batch on an open file: what `batch payroll-2019` writes for `in`, handed to `write`. 2 with
// the reason in `message` when the input cannot be calculated at all (empty when a write failed).
int RunPayroll(std::FILE* in, const TPayrollWrite& write, const TPayrollRun& run, std::string& message);

// One row of an employee as `payroll-2019` calculates it.
struct TPayrollLine
{
    uint64_t Row = 0;                // in the file, the header being row 1
    int Month = 0;                   // 0: the month cannot be read
    std::string Income;              // the month's income as the batch reads it ("30000" as 30000.00)
    std::vector<std::string> Values; // the results in the order of the calculator's outputs; empty when refused
    std::string Error;
};

// The rows of one employee in a payroll file (of the file's only employee when `employee` is
// empty, which then names it), calculated as the whole file is: an employee's figures depend on
// the employee's rows only. 2 with the reason in `message` when the file cannot be calculated or
// holds no such employee.
int PayrollOfEmployee(std::FILE* in, const std::string& name, const std::string& inputEncoding, std::string& employee,
                      std::vector<TPayrollLine>& lines, std::string& message);
