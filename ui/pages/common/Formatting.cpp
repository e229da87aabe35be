/*
 * Formats numbers as text, rounding decimals half away from zero on the exact value of the double.
 * 0.125 is stored exactly and gives "0.13" at two places, while 2.675 is stored slightly lower and
 * gives "2.67".
 */
#include "ui/pages/common/Formatting.h"

#include <charconv>
#include <cmath>
#include <string>

namespace {

// Digits enough for the exact decimal expansion of any double's fraction.
constexpr int kExactPlaces = 1100;

} // namespace

QString decimalText(double value, int places)
{
    if (!std::isfinite(value)) {
        return QString::number(value);
    }
    // The exact expansion decides the rounding; the shortest or rounded forms would not.
    std::string digits(kExactPlaces + 320, '\0');
    const auto written = std::to_chars(digits.data(), digits.data() + digits.size(),
                                       std::fabs(value), std::chars_format::fixed, kExactPlaces);
    digits.resize(written.ptr - digits.data());
    const std::size_t point = digits.find('.');
    std::string kept = digits.substr(0, point) + digits.substr(point + 1, places);
    // Reads the first dropped digit, so places must lie between 0 and kExactPlaces - 1.
    const bool up = digits[point + 1 + places] >= '5';
    if (up) {
        int i = int(kept.size()) - 1;
        while (i >= 0 && kept[i] == '9') {
            kept[i] = '0';
            --i;
        }
        // Every digit was a 9: 9.996 at two places goes from "999" to "000" and then "1000",
        // printed as "10.00".
        if (i < 0) {
            kept.insert(kept.begin(), '1');
        } else {
            ++kept[i];
        }
    }
    std::string text = kept.substr(0, kept.size() - places);
    if (places > 0) {
        text += '.' + kept.substr(kept.size() - places);
    }
    // Tested after rounding, so -0.004 at two places shows "0.00" without a minus.
    const bool zero = kept.find_first_not_of('0') == std::string::npos;
    if (value < 0 && !zero) {
        text.insert(text.begin(), '-');
    }
    return QString::fromStdString(text);
}

QString yuanText(qint64 yuan)
{
    return QStringLiteral("¥ ") + QString::number(yuan);
}
