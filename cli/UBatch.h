// UBatch: CSV batch calculation, one row per input row in input order. Needs no toolkit: it reads
// amounts by the pages' input rule (ReadAmountText), calculates with the rules classes and writes
// the figures with the same number text as the pages.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct TBatchColumn
{
    const char* Name;    // English header
    const char* Caption; // the page's caption, the Chinese header
};

struct TBatchCategory
{
    const char* Name;
    const char* Summary;
    std::vector<TBatchColumn> Inputs; // the first is the one that must be there
    std::vector<TBatchColumn> Results;
    // One row: the input texts in the order of Inputs give the result texts, or the message of
    // the first faulty field.
    const char* (*Calc)(const std::vector<std::string_view>& inputs, std::vector<std::string>& results);
};

const std::vector<TBatchCategory>& BatchCategories();
const TBatchCategory* FindBatchCategory(std::string_view name);

// qingsuan-cli batch CATEGORY [IN.csv|-] [-o OUT.csv|-] [options]. Exit status: 0 every row
// calculated, 1 some row failed, 2 a usage error or an input that cannot be read.
int RunBatch(const std::vector<std::string>& args);
