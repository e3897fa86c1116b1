// The message policy table. Styles are the message-box flags (icon | buttons | default).
#include "ide/app/message_policy.h"

#include "ui/core/prompt.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace q3v::ide::app {

namespace {

using namespace q3v::ui;

constexpr unsigned kStopOk = kMbIconStop | kMbOk;
constexpr unsigned kExclOk = kMbIconExclamation | kMbOk;
constexpr unsigned kExclOkCancel = kMbIconExclamation | kMbOkCancel;
constexpr unsigned kExclYesNo = kMbIconExclamation | kMbYesNo;
constexpr unsigned kExclYesNoDefNo = kMbIconExclamation | kMbYesNo | kMbDefButton2;
constexpr unsigned kExclYesNoCancel = kMbIconExclamation | kMbYesNoCancel;
constexpr unsigned kInfoOk = kMbIconInformation | kMbOk;
constexpr unsigned kInfoOkCancel = kMbIconInformation | kMbOkCancel;
constexpr unsigned kInfoYesNo = kMbIconInformation | kMbYesNo;
constexpr unsigned kInfoYesNoCancel = kMbIconInformation | kMbYesNoCancel;

constexpr auto X = MessageCall::any;
constexpr auto P = MessageCall::plain;
constexpr auto F = MessageCall::formatted;
constexpr auto S = MessageCall::strings;
constexpr auto A = MessageCall::args;
constexpr auto N = MessageCall::num_str;
constexpr bool kSound = true, kQuiet = false;
constexpr bool kStop = true, kGo = false;
constexpr auto kShown = Suppressed::shown;
constexpr auto kNoBox = Suppressed::no_box;
constexpr auto kYes = Suppressed::yes;

// id, code, call, style, stop sound, stop request, answer while suppressed.
// 2175 has no code: its text is the project-move code's own write failure.
constexpr MessagePolicy kPolicies[] = {
    {2000, "F0001", P, kStopOk, kSound, kStop, kShown},
    {2001, "F0202", P, kStopOk, kSound, kStop, kShown},
    {2002, "F0201", P, kStopOk, kSound, kStop, kShown},
    {2004, "", P, kExclYesNo, kQuiet, kGo, kShown},
    {2005, "F0101", P, kExclOk, kQuiet, kStop, kShown},
    {2006, "F0100", X, kExclOk, kQuiet, kGo, kShown},
    {2007, "Q2000", F, kExclYesNoCancel, kQuiet, kGo, kShown},
    {2008, "F0203", P, kStopOk, kSound, kStop, kShown},
    {2009, "E1002", X, kExclOk, kQuiet, kGo, kShown},
    {2010, "Q2006", P, kExclYesNo, kQuiet, kGo, kShown},
    {2011, "E1009", P, kExclOk, kQuiet, kStop, kShown},
    {2012, "Q2002", F, kExclOkCancel, kQuiet, kGo, kShown},
    {2013, "Q2003", F, kExclYesNoCancel, kQuiet, kGo, kShown},
    {2014, "E1004", P, kExclOk, kQuiet, kStop, kShown},
    {2015, "Q2200", X, kExclOk, kQuiet, kGo, kShown},
    {2016, "Q2201", X, kExclOk, kQuiet, kGo, kShown},
    {2017, "E1010", P, kExclOk, kQuiet, kStop, kShown},
    {2018, "", X, kExclOk, kQuiet, kGo, kShown},
    {2019, "I3200", P, kInfoOk, kQuiet, kGo, kShown},
    {2020, "I3204", P, kInfoOk, kQuiet, kGo, kShown},
    {2021, "I3203", F, kInfoOk, kQuiet, kGo, kShown},
    {2022, "", X, kExclOk, kQuiet, kGo, kShown},
    {2023, "", P, kStopOk, kSound, kStop, kShown},
    {2024, "I3202", N, kInfoOk, kQuiet, kGo, kShown},
    {2025, "I3201", S, kInfoOk, kQuiet, kGo, kShown},
    {2026, "I3004", F, kInfoOk, kQuiet, kGo, kShown},
    {2027, "", P, kExclOk, kQuiet, kStop, kShown},
    {2028, "F0106", P, kExclOk, kQuiet, kStop, kShown},
    {2029, "F0107", P, kExclOk, kQuiet, kStop, kShown},
    {2030, "Q2207", F, kExclYesNo, kQuiet, kGo, kShown},
    {2031, "F0110", X, kExclOk, kQuiet, kGo, kShown},
    {2032, "E1618", X, kExclOk, kQuiet, kGo, kShown},
    {2033, "E1617", X, kExclOk, kQuiet, kGo, kShown},
    {2036, "E1612", X, kExclOk, kQuiet, kGo, kShown},
    {2037, "E1613", X, kExclOk, kQuiet, kGo, kShown},
    {2038, "", X, kExclOk, kQuiet, kGo, kShown},
    {2039, "E1611", X, kExclOk, kQuiet, kGo, kShown},
    {2040, "E1610", X, kExclOk, kQuiet, kGo, kShown},
    {2041, "E1615", X, kExclOk, kQuiet, kGo, kShown},
    {2042, "F0217", X, kExclOk, kQuiet, kGo, kShown},
    {2043, "F0218", X, kExclOk, kQuiet, kGo, kShown},
    {2044, "Q2005", F, kExclYesNoCancel, kQuiet, kGo, kShown},
    {2045, "F0212", X, kExclOk, kQuiet, kGo, kShown},
    {2046, "Q2007", X, kExclOk, kQuiet, kGo, kShown},
    {2047, "F0213", X, kExclOk, kQuiet, kGo, kShown},
    {2048, "F0103", P, kExclOk, kQuiet, kStop, kShown},
    {2049, "", X, kExclOk, kQuiet, kGo, kShown},
    {2050, "E1016", X, kExclOk, kQuiet, kGo, kShown},
    {2051, "", X, kExclOk, kQuiet, kGo, kShown},
    {2052, "", X, kExclOk, kQuiet, kGo, kShown},
    {2053, "", X, kExclOk, kQuiet, kGo, kShown},
    {2054, "", X, kExclOk, kQuiet, kGo, kShown},
    {2055, "E1012", P, kExclOk, kQuiet, kStop, kShown},
    {2056, "Q2702", P, kExclOkCancel, kQuiet, kStop, kShown},
    {2057, "Q2100", X, kExclOk, kQuiet, kGo, kShown},
    {2058, "Q2001", F, kExclYesNo, kQuiet, kGo, kShown},
    {2059, "Q2004", F, kExclYesNo, kQuiet, kGo, kShown},
    {2060, "", X, kExclOk, kQuiet, kGo, kShown},
    {2061, "F0112", P, kExclOk, kQuiet, kStop, kShown},
    {2062, "F0104", P, kExclOk, kQuiet, kStop, kShown},
    {2063, "I3001", P, kInfoOk, kQuiet, kGo, kShown},
    {2064, "F0105", X, kExclOk, kQuiet, kGo, kShown},
    {2065, "Q2008", F, kExclYesNo, kQuiet, kGo, kShown},
    {2066, "E1017", P, kInfoOkCancel, kQuiet, kGo, kShown},
    {2067, "", X, kExclOk, kQuiet, kGo, kShown},
    {2068, "E1014", P, kExclOk, kQuiet, kStop, kShown},
    {2069, "E1015", P, kExclOk, kQuiet, kStop, kShown},
    {2070, "F0210", X, kExclOk, kQuiet, kGo, kShown},
    {2071, "F0216", X, kExclOk, kQuiet, kGo, kShown},
    {2072, "E1011", P, kExclOk, kQuiet, kStop, kShown},
    {2073, "I3600", P, kInfoOk, kQuiet, kGo, kShown},
    {2074, "F0111", X, kExclOk, kQuiet, kGo, kShown},
    {2076, "E1616", X, kExclOk, kQuiet, kGo, kShown},
    {2077, "Q2208", P, kExclYesNoCancel, kQuiet, kGo, kShown},
    {2078, "F0102", P, kExclOk, kQuiet, kStop, kShown},
    {2079, "", P, kInfoOkCancel, kQuiet, kGo, kShown},
    {2080, "E1019", P, kExclOkCancel, kQuiet, kStop, kShown},
    {2081, "F0214", X, kExclOk, kQuiet, kGo, kShown},
    {2082, "F0215", X, kExclOk, kQuiet, kGo, kShown},
    {2083, "E1007", P, kExclOk, kQuiet, kStop, kShown},
    {2084, "E1000", X, kExclOk, kQuiet, kGo, kShown},
    {2085, "E1001", X, kExclOk, kQuiet, kGo, kShown},
    {2086, "I3400", P, kInfoOk, kQuiet, kGo, kShown},
    {2087, "", X, kExclOk, kQuiet, kGo, kShown},
    {2088, "Q2301", X, kExclOk, kQuiet, kGo, kShown},
    {2089, "E1006", X, kExclOk, kQuiet, kGo, kShown},
    {2090, "E1600", X, kExclOk, kQuiet, kGo, kShown},
    // Q2101 is the editor's question before deleting lines of a read-only source file: the
    // delete goes on only on Yes, so the box offers Yes and No.
    {2091, "Q2101", P, kExclYesNo, kQuiet, kGo, kShown},
    {2092, "E1021", P, kExclOk, kQuiet, kStop, kShown},
    {2093, "E1013", P, kExclOk, kQuiet, kStop, kShown},
    {2094, "F0108", P, kExclOk, kQuiet, kStop, kShown},
    {2095, "F0109", P, kExclOk, kQuiet, kStop, kShown},
    {2096, "", X, kExclOk, kQuiet, kGo, kShown},
    {2097, "", X, kExclOk, kQuiet, kGo, kShown},
    {2099, "E1601", X, kExclOk, kQuiet, kGo, kShown},
    {2100, "E1018", P, kExclYesNoCancel, kQuiet, kGo, kShown},
    {2101, "Q2600", F, kExclYesNo, kQuiet, kGo, kShown},
    {2102, "E1614", X, kExclOk, kQuiet, kGo, kShown},
    {2103, "Q2202", X, kExclOk, kQuiet, kGo, kShown},
    {2104, "Q2203", X, kExclOk, kQuiet, kGo, kShown},
    {2105, "Q2009", P, kExclYesNo, kQuiet, kGo, kYes},
    {2106, "", F, kInfoYesNo, kQuiet, kGo, kShown},
    {2111, "Q2204", P, kExclYesNoDefNo, kQuiet, kGo, kShown},
    {2112, "Q2205", X, kExclOk, kQuiet, kGo, kShown},
    {2113, "I3205", P, kInfoOk, kQuiet, kGo, kShown},
    {2115, "Q2206", F, kExclYesNo, kQuiet, kGo, kShown},
    {2116, "E1200", P, kExclOk, kQuiet, kStop, kShown},
    {2117, "E1201", P, kExclOk, kQuiet, kStop, kShown},
    {2118, "E1202", X, kExclOk, kQuiet, kGo, kShown},
    {2121, "", X, kExclOk, kQuiet, kGo, kShown},
    {2122, "", X, kExclOk, kQuiet, kGo, kShown},
    {2123, "", X, kExclOk, kQuiet, kGo, kShown},
    {2124, "", X, kExclOk, kQuiet, kGo, kShown},
    {2125, "", F, kExclYesNoCancel, kQuiet, kGo, kShown},
    {2126, "", X, kExclOk, kQuiet, kGo, kShown},
    {2127, "", X, kExclOk, kQuiet, kGo, kShown},
    {2128, "", F, kInfoYesNo, kQuiet, kGo, kShown},
    {2129, "Q2102", P, kExclYesNo, kQuiet, kGo, kShown},
    {2130, "E1501", P, kExclOk, kQuiet, kGo, kNoBox},
    {2131, "E1500", P, kExclOk, kQuiet, kGo, kNoBox},
    {2132, "Q2103", X, kExclOk, kQuiet, kGo, kShown},
    {2133, "Q2104", X, kExclOk, kQuiet, kGo, kShown},
    {2134, "", P, kInfoYesNoCancel, kQuiet, kGo, kShown},
    {2135, "I3206", F, kInfoOk, kQuiet, kGo, kShown},
    {2136, "", X, kExclOk, kQuiet, kGo, kShown},
    {2139, "Q2700", X, kExclOk, kQuiet, kGo, kShown},
    {2140, "", X, kExclOk, kQuiet, kGo, kShown},
    {2141, "I3700", P, kInfoOk, kQuiet, kGo, kShown},
    {2142, "", X, kExclOk, kQuiet, kGo, kShown},
    {2143, "Q2300", X, kExclOk, kQuiet, kGo, kShown},
    {2144, "Q2701", X, kExclOk, kQuiet, kGo, kShown},
    {2145, "E1100", X, kExclOk, kQuiet, kGo, kShown},
    {2146, "E1005", P, kExclOk, kQuiet, kStop, kShown},
    {2147, "I3002", X, kExclOk, kQuiet, kGo, kShown},
    {2148, "F0002", P, kStopOk, kSound, kStop, kShown},
    {2149, "F0211", P, kExclOk, kQuiet, kStop, kShown},
    {2150, "I3003", F, kInfoOk, kQuiet, kGo, kShown},
    {2151, "E1008", X, kExclOk, kQuiet, kGo, kShown},
    {2152, "E1707", X, kExclOk, kQuiet, kGo, kShown},
    {2153, "F0219", X, kExclOk, kQuiet, kGo, kShown},
    {2154, "I3000", F, kInfoOk, kQuiet, kGo, kShown},
    {2155, "F0200", P, kExclOk, kQuiet, kStop, kShown},
    {2156, "E1003", X, kExclOk, kQuiet, kGo, kShown},
    {2157, "F0403", P, kExclOk, kQuiet, kStop, kShown},
    {2158, "E1412", P, kExclOk, kQuiet, kStop, kShown},
    {2159, "E1031", X, kExclOk, kQuiet, kGo, kShown},
    {2162, "E1703", X, kExclOk, kQuiet, kGo, kShown},
    {2163, "E1704", X, kExclOk, kQuiet, kGo, kShown},
    {2164, "E1705", X, kExclOk, kQuiet, kGo, kShown},
    {2165, "E1706", X, kExclOk, kQuiet, kGo, kShown},
    {2166, "I3500", P, kInfoOk, kQuiet, kGo, kNoBox},
    {2167, "I3501", P, kInfoOk, kQuiet, kGo, kNoBox},
    {2168, "F0400", P, kExclOk, kQuiet, kStop, kNoBox},
    {2169, "I3502", P, kInfoOk, kQuiet, kGo, kNoBox},
    {2170, "F0401", P, kExclOk, kQuiet, kStop, kNoBox},
    {2171, "E1407", X, kExclOk, kQuiet, kGo, kShown},
    {2172, "F0118", P, kExclOk, kQuiet, kStop, kShown},
    {2173, "F0115", P, kExclOk, kQuiet, kStop, kShown},
    {2174, "E1020", P, kExclOk, kQuiet, kStop, kShown},
    {2175, "", P, kExclOk, kQuiet, kStop, kShown},
    {2176, "F0116", P, kExclOk, kQuiet, kStop, kShown},
    {2177, "E1400", P, kExclOk, kQuiet, kStop, kShown},
    {2178, "E1022", X, kExclOk, kQuiet, kGo, kShown},
    {2179, "F0113", X, kExclOk, kQuiet, kGo, kShown},
    {2180, "E1408", X, kExclOk, kQuiet, kGo, kShown},
    {2181, "E1023", P, kExclOk, kQuiet, kStop, kNoBox},
    {2183, "F0114", X, kExclOk, kQuiet, kGo, kShown},
    {2184, "Q2401", F, kExclOkCancel, kQuiet, kGo, kShown},
    {2185, "E1024", X, kExclOk, kQuiet, kGo, kShown},
    {2186, "F0113", X, kExclOk, kQuiet, kGo, kShown},
    {2187, "E1401", X, kExclOk, kQuiet, kGo, kShown},
    {2188, "E1402", X, kExclOk, kQuiet, kGo, kShown},
    {2189, "E1403", X, kExclOk, kQuiet, kGo, kShown},
    {2191, "E1404", P, kExclYesNo, kQuiet, kGo, kShown},
    {2192, "E1406", X, kExclOk, kQuiet, kGo, kShown},
    {2193, "E1405", X, kExclOk, kQuiet, kGo, kShown},
    {2194, "E1502", X, kExclOk, kQuiet, kGo, kShown},
    {2195, "E1503", F, kExclOk, kQuiet, kGo, kNoBox},
    {2196, "E1504", F, kExclOk, kQuiet, kGo, kNoBox},
    {2197, "E1505", P, kExclOk, kQuiet, kGo, kNoBox},
    {2198, "E1506", X, kExclOk, kQuiet, kGo, kShown},
    {2199, "E1507", X, kExclOk, kQuiet, kGo, kShown},
    {2200, "E1700", X, kExclOk, kQuiet, kGo, kShown},
    {2201, "E1701", X, kExclOk, kQuiet, kGo, kShown},
    {2202, "E1702", X, kExclOk, kQuiet, kGo, kShown},
    {2203, "Q2500", P, kExclYesNoCancel, kQuiet, kGo, kNoBox},
    {2204, "F0117", X, kExclOk, kQuiet, kGo, kShown},
    {2206, "F0119", X, kExclOk, kQuiet, kGo, kShown},
    {2207, "F0120", X, kExclOk, kQuiet, kGo, kShown},
    {2208, "E1409", P, kExclOk, kQuiet, kStop, kShown},
    {2209, "E1410", P, kExclOk, kQuiet, kStop, kShown},
    {2210, "E1508", P, kExclOk, kQuiet, kGo, kNoBox},
    {2211, "E1509", P, kExclOk, kQuiet, kGo, kNoBox},
    {2212, "E1411", X, kExclOk, kQuiet, kGo, kShown},
    {2213, "Q2400", A, kExclYesNo, kQuiet, kGo, kShown},
    {2214, "E1708", X, kExclOk, kQuiet, kGo, kShown},
    {2215, "I3701", P, kInfoOk, kQuiet, kGo, kShown},
    {2216, "Q2703", P, kExclOkCancel, kQuiet, kStop, kShown},
    {2217, "E1709", X, kExclOk, kQuiet, kGo, kShown},
    {2218, "Q2704", P, kExclYesNo, kQuiet, kGo, kShown},
    {2219, "E1710", X, kExclOk, kQuiet, kGo, kShown},
    {2220, "F0129", X, kExclOk, kQuiet, kGo, kShown},
    {2221, "E1413", X, kExclOk, kQuiet, kGo, kShown},
    {2222, "E1414", F, kExclYesNo, kQuiet, kGo, kShown},
    {2223, "E1415", X, kExclOk, kQuiet, kGo, kShown},
    {2224, "E1416", X, kExclOk, kQuiet, kGo, kShown},
    {2225, "E1417", X, kExclOk, kQuiet, kGo, kShown},
    {2226, "Q2010", S, kExclYesNo, kQuiet, kGo, kShown},
    {2227, "Q2402", S, kExclYesNo, kQuiet, kGo, kShown},
    {2228, "Q2403", X, kExclOk, kQuiet, kGo, kShown},
    {2229, "E1711", X, kExclOk, kQuiet, kGo, kShown},
    {2230, "E1510", P, kExclOk, kQuiet, kGo, kNoBox},
    {2231, "Q2501", F, kExclYesNoCancel, kQuiet, kGo, kNoBox},
    {2232, "Q2011", X, kExclOk, kQuiet, kGo, kShown},
    {2233, "E1025", X, kExclOk, kQuiet, kGo, kShown},
    {2234, "F0121", X, kExclOk, kQuiet, kGo, kShown},
    {2235, "E1712", X, kExclOk, kQuiet, kGo, kShown},
    {2236, "F0600", X, kExclOk, kQuiet, kGo, kShown},
    {2237, "F0601", X, kExclOk, kQuiet, kGo, kShown},
    {2238, "F0602", X, kExclOk, kQuiet, kGo, kShown},
    {2239, "F0603", X, kExclOk, kQuiet, kGo, kShown},
    {2240, "F0122", X, kExclOk, kQuiet, kGo, kShown},
    {2241, "E1026", X, kExclOk, kQuiet, kGo, kShown},
    {2242, "E1713", X, kExclOk, kQuiet, kGo, kShown},
    {2243, "E1714", X, kExclOk, kQuiet, kGo, kShown},
    {2244, "E1715", X, kExclOk, kQuiet, kGo, kShown},
    {2245, "E1418", X, kExclOk, kQuiet, kGo, kShown},
    {2246, "E1419", X, kExclOk, kQuiet, kGo, kShown},
    {2247, "E1424", X, kExclOk, kQuiet, kGo, kShown},
    {2248, "E1027", X, kExclOk, kQuiet, kGo, kShown},
    {2249, "E1716", X, kExclOk, kQuiet, kGo, kShown},
    {2250, "Q2404", F, kExclYesNo, kQuiet, kGo, kShown},
    {2251, "F0700", X, kExclOk, kQuiet, kGo, kShown},
    {2252, "F0701", X, kExclOk, kQuiet, kGo, kShown},
    {2253, "E1420", X, kExclOk, kQuiet, kGo, kShown},
    {2254, "E1511", X, kExclOk, kQuiet, kGo, kShown},
    {2255, "E1717", X, kExclOk, kQuiet, kGo, kShown},
    {2256, "E1718", X, kExclOk, kQuiet, kGo, kShown},
    {2257, "F0604", X, kExclOk, kQuiet, kGo, kShown},
    {2258, "E1719", X, kExclOk, kQuiet, kGo, kShown},
    {2259, "E1421", X, kExclOk, kQuiet, kGo, kShown},
    {2260, "E1422", X, kExclOk, kQuiet, kGo, kShown},
    {2261, "E1423", X, kExclOk, kQuiet, kGo, kShown},
    {2262, "E1720", X, kExclOk, kQuiet, kGo, kShown},
    {2263, "Q2705", P, kExclYesNo, kQuiet, kGo, kYes},
    {2264, "I3005", S, kExclOk, kQuiet, kGo, kNoBox},
    {2265, "F0123", X, kExclOk, kQuiet, kGo, kShown},
    {2266, "F0124", X, kExclOk, kQuiet, kGo, kShown},
    {2267, "F0125", X, kExclOk, kQuiet, kGo, kShown},
    {2268, "F0300", X, kExclOk, kQuiet, kGo, kShown},
    {2269, "F0301", X, kExclOk, kQuiet, kGo, kShown},
    {2270, "F0126", X, kExclOk, kQuiet, kGo, kShown},
    {2271, "F0127", X, kExclOk, kQuiet, kGo, kShown},
    {2272, "F0128", X, kExclOk, kQuiet, kGo, kShown},
    {2273, "E1425", P, kExclOk, kQuiet, kStop, kShown},
    {2274, "E1028", X, kExclOk, kQuiet, kGo, kShown},
    {2275, "E1029", X, kExclOk, kQuiet, kGo, kShown},
    {2276, "F0130", X, kExclOk, kQuiet, kGo, kShown},
    {2281, "E1035", P, kExclOk, kQuiet, kStop, kShown},
    {2282, "E1030", X, kExclOk, kQuiet, kGo, kShown},
    {2283, "E1033", X, kExclOk, kQuiet, kGo, kShown},
    {2284, "E1426", X, kExclOk, kQuiet, kGo, kShown},
    {2285, "F0131", P, kExclOk, kQuiet, kStop, kShown},
    {2287, "E1032", X, kExclOk, kQuiet, kGo, kShown},
    {2289, "E1427", P, kExclOk, kQuiet, kStop, kShown},
    {2292, "E1036", P, kExclOk, kQuiet, kStop, kShown},
    {2293, "E1037", P, kExclOk, kQuiet, kStop, kShown},
    {2294, "E1512", P, kExclOk, kQuiet, kStop, kShown},
    {2295, "E1513", P, kExclOk, kQuiet, kStop, kShown},
    {2300, "Q2012", A, kExclYesNoDefNo, kQuiet, kGo, kShown},
    {2301, "Q2013", A, kExclYesNoDefNo, kQuiet, kGo, kShown},
    {2302, "Q2014", A, kExclYesNoDefNo, kQuiet, kGo, kShown},
    {2340, "I3800", S, kInfoOk, kQuiet, kGo, kShown},
    {2341, "I3801", S, kInfoOk, kQuiet, kGo, kShown},
    {2460, "E1045", S, kStopOk, kSound, kStop, kShown},
    {2461, "Q2015", S, kExclYesNo, kQuiet, kGo, kShown},
};

static_assert(std::ranges::is_sorted(kPolicies, {}, &MessagePolicy::id));

// The rows that nothing here can raise, so that the table's texts need none for them.
constexpr int kNeverRaised[] = {
    // F0002: the start-up's failure to initialise the embedding service; the environment
    // embeds no such service and has no start-up step that could fail that way.
    2148,
    // The rows of conditions that no command, window or link of the environment detects:
    // each keeps its code and its policy here, but no call site shows it. Without a code:
    // 2004 (key assignments changed, write them?), 2018, 2022, 2023 (drive not ready), 2027
    // (no device file given), 2038, 2087,
    // 2049, 2051 to 2054, 2060, 2067, 2079 (source-file paths not changed), 2096, 2097, 2126,
    // 2127, 2136, 2140, 2142.
    2004, 2018, 2022, 2023, 2027, 2038, 2087, 2049, 2051, 2052, 2053, 2054, 2060, 2067, 2079, 2096, 2097, 2126,
    2127, 2136, 2140, 2142,
    // With a code: F0102, F0403, F0401, E1401, E1402, E1403, E1404, E1406, E1502, E1506,
    // E1507, E1701, F0120, E1417, F0603, F0701.
    2078, 2157, 2170, 2187, 2188, 2189, 2191, 2192, 2194, 2198, 2199, 2201, 2207, 2225, 2239,
    2252,
    // E1017 (an invalid drive for the generated source: a path here names no drive) and
    // E1100 (an object that cannot be edited: a document's objects are pictures, and no
    // command edits one).
    2066, 2145,
};

} // namespace

std::span<const MessagePolicy> MessagePolicies() {
    return kPolicies;
}

const MessagePolicy* FindMessagePolicy(int id) {
    const auto it = std::ranges::lower_bound(kPolicies, id, {}, &MessagePolicy::id);
    return it != std::end(kPolicies) && it->id == id ? it : nullptr;
}

std::span<const int> NeverRaisedMessages() {
    static constexpr auto sorted = [] {
        std::array<int, std::size(kNeverRaised)> a{};
        std::ranges::copy(kNeverRaised, a.begin());
        std::ranges::sort(a);
        return a;
    }();
    return sorted;
}

bool IsNeverRaisedMessage(int id) {
    return std::ranges::binary_search(NeverRaisedMessages(), id);
}

MessagePolicy PolicyFor(int id, MessageCall call) {
    const MessagePolicy* row = FindMessagePolicy(id);
    if (row && row->call == call) return *row;
    MessagePolicy fallback;
    fallback.id = id;
    fallback.style = kExclOk;
    if (row) fallback.code = row->code;
    return fallback;
}

} // namespace q3v::ide::app
