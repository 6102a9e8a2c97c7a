// UCliText: what every subcommand writes the same way: option names, usage errors, aligned
// columns and JSON strings.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "calculators/UCalculator.h"

// "after_tax" is given as --after-tax.
std::string OptionName(const TCalcInput& input);
// "qingsuan-cli: TEXT" on standard error; returns the exit status of a usage error, 2.
int Usage(const std::string& text);
// Terminal columns of UTF-8 text: CJK and full-width characters take two.
std::size_t DisplayWidth(std::string_view text);
// Text with blanks after it up to `width` terminal columns.
std::string Padded(std::string text, std::size_t width);
// A JSON string literal, quotes and control characters escaped.
std::string JsonString(std::string_view text);
