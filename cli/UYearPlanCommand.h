// UYearPlanCommand: the year planner's own ways to give the months on the command line:
// --month N:income,exempt,golds,additional,other and a CSV file of the twelve months.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// The options of `year-plan` with its months turned into the calculator's own options
// (--income-N …, and --join-month when not given): a --month counts from its month to the next
// given one, and the first month given is the month of joining unless --join-month says otherwise.
// False with `error` set on a usage error.
bool ExpandYearPlanOptions(const std::vector<std::string_view>& args, std::vector<std::string>& expanded,
                           std::string& error);

// The lines --help adds about these two ways.
std::string YearPlanOptionsHelp();
