#pragma once
// What SQL Server's ROUND gives for money: checked on the embedded database in every run, and on
// a real server by tools/check_sqlserver.

namespace ServerRoundCases {

struct Case {
    const char* name;
    const char* value;
    int decimals;
    const char* expected;
};

// Expected values written by hand from SQL Server's ROUND on decimal: the documentation's own
// examples (123.9994 / 123.9995 to 3, 123.4545 to 2, 748.58 to -1, 150.75 to 0) and the limits
// of money, which a decimal(19,4) holds whole.
inline const Case Table[] = {
    {"DocsBelowHalfStays", "123,9994", 3, "123,999"},
    {"DocsHalfCarriesIntoTheUnits", "123,9995", 3, "124"},
    {"DocsTwoDecimals", "123,4545", 2, "123,45"},
    {"DocsWholeUnits", "150,75", 0, "151"},
    {"DocsTens", "748,58", -1, "750"},
    {"HalfCentUp", "2,345", 2, "2,35"},
    {"HalfCentNegativeAwayFromZero", "-2,345", 2, "-2,35"},
    {"SmallestHalf", "0,005", 2, "0,01"},
    {"SmallestNegativeHalf", "-0,005", 2, "-0,01"},
    {"JustBelowHalf", "0,0049", 2, "0"},
    {"JustBelowNegativeHalf", "-0,0049", 2, "0"},
    {"HalfUnitNegative", "-2,5", 0, "-3"},
    {"EvenIsNotPreferred", "0,125", 2, "0,13"},
    {"QuantityThreeDecimals", "1,2345", 3, "1,235"},
    {"QuantityNegative", "-1,2345", 3, "-1,235"},
    {"FourDecimalsUnchanged", "12,3456", 4, "12,3456"},
    {"MoreDecimalsThanHeld", "12,3456", 6, "12,3456"},
    {"CarryThroughEveryDigit", "99999999999999,995", 2, "100000000000000"},
    {"LargestToCents", "922337203685477,5807", 2, "922337203685477,58"},
    {"LargeHalfToThreeDecimals", "922337203685477,5795", 3, "922337203685477,58"},
    {"SmallestToCents", "-922337203685477,5808", 2, "-922337203685477,58"},
    {"LargeNegativeHalfToThreeDecimals", "-922337203685477,5795", 3, "-922337203685477,58"},
    {"LargeHalfCent", "123456789012345,6785", 2, "123456789012345,68"},
    {"LargeNegativeHalfCent", "-123456789012345,6785", 2, "-123456789012345,68"},
    {"Zero", "0", 2, "0"},
};

}  // namespace ServerRoundCases
