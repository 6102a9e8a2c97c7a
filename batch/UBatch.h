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

    bool Names(std::string_view header) const { return header == Name || header == Caption; }
};

// A category may have several entries of one name: reverse calculations start from another
// amount. The entry used is the first whose first input is a column of the header. Entries of one
// name stand together, the forward calculation first.
struct TBatchCategory
{
    const char* Name;
    const char* Summary;
    std::vector<TBatchColumn> Inputs; // the first is the one that must be there
    std::vector<TBatchColumn> Results;
    // One row: the input texts in the order of Inputs give the result texts, or the message of
    // the first faulty field.
    const char* (*Calc)(const std::vector<std::string_view>& inputs, std::vector<std::string>& results);
    // Run once before the first row, where a category reads what every row shares (settings).
    void (*Start)() = nullptr;
};

const std::vector<TBatchCategory>& BatchCategories();
// The first entry of that name (the forward calculation), or none.
const TBatchCategory* FindBatchCategory(std::string_view name);
// The entry of that name whose first input is named firstInput (in English or by its caption).
const TBatchCategory* FindBatchCategory(std::string_view name, std::string_view firstInput);

// qingsuan-cli batch CATEGORY [IN.csv|-] [-o OUT.csv|-] [options]. Exit status: 0 every row
// calculated, 1 some row failed, 2 a usage error or an input that cannot be read.
int RunBatch(const std::vector<std::string>& args);
