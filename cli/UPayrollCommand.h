// UPayrollCommand: qingsuan-cli payroll, the twelve months of one employee of a payroll file, for
// checking one person.
#pragma once

#include <string_view>
#include <vector>

// args start with "payroll". Exit status: 0 every row of the employee calculated, 1 some refused,
// 2 a usage error or a file that cannot be calculated.
int RunPayrollCommand(const std::vector<std::string_view>& args);
