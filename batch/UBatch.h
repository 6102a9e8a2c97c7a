// UBatch: CSV batch calculation, one row per input row in input order. Needs no toolkit: a
// category is a calculator, run on each row as its page runs it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// qingsuan-cli batch CATEGORY [IN.csv|-] [-o OUT.csv|-] [options]. Exit status: 0 every row
// calculated, 1 some row failed, 2 a usage error or an input that cannot be read.
int RunBatch(const std::vector<std::string>& args);
