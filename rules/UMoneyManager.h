// UMoneyManager: an RMB amount in figures written out in Chinese capital numerals (大写).
#pragma once

#include <string>

// The written field has 15 positions, from 10^12 yuan down to fen: amounts must stay below this.
constexpr double CapitalsAmountLimit = 1e13;

class TMoneyManager
{
public:
    // amount is in yuan, already rounded to cents, 0 <= amount < CapitalsAmountLimit: the caller
    // refuses anything else. UTF-8 text; empty for 0.
    static std::string ToCapitals(double amount);
};
