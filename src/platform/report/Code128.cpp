#include "platform/report/Code128.h"

#include <array>
#include <numeric>

namespace {

// Bar and space widths of the symbols 0..106 (106 is the stop pattern with its final bar).
constexpr std::array<const char*, 107> Patterns {{
    "212222", "222122", "222221", "121223", "121322", "131222", "122213", "122312",  "132212", "221213", "221312",
    "231212", "112232", "122132", "122231", "113222", "123122", "123221", "223211",  "221132", "221231", "213212",
    "223112", "312131", "311222", "321122", "321221", "312212", "322112", "322211",  "212123", "212321", "232121",
    "111323", "131123", "131321", "112313", "132113", "132311", "211313", "231113",  "231311", "112133", "112331",
    "132131", "113123", "113321", "133121", "313121", "211331", "231131", "213113",  "213311", "213131", "311123",
    "311321", "331121", "312113", "312311", "332111", "314111", "221411", "431111",  "111224", "111422", "121124",
    "121421", "141122", "141221", "112214", "112412", "122114", "122411", "142112",  "142211", "241211", "221114",
    "413111", "241112", "134111", "111242", "121142", "121241", "114212", "124112",  "124211", "411212", "421112",
    "421211", "212141", "214121", "412121", "111143", "111341", "131141", "114113",  "114311", "411113", "411311",
    "113141", "114131", "311141", "411131", "211412", "211214", "211232", "2331112",
}};

constexpr int CodeC = 99;
constexpr int CodeB = 100;
constexpr int StartB = 104;
constexpr int StartC = 105;
constexpr int Stop = 106;

qsizetype digitRun(const QString& text, qsizetype from)
{
    qsizetype n = 0;
    while (from + n < text.size() && text[from + n].isDigit() && text[from + n].unicode() < 128)
        ++n;
    return n;
}

int pairValue(const QString& text, qsizetype at)
{
    return (text[at].unicode() - '0') * 10 + (text[at + 1].unicode() - '0');
}

// Code set C pays off for four digits or more, and for a text that is just two digits.
bool worthCodeC(const QString& text, qsizetype at)
{
    const qsizetype run = digitRun(text, at);
    return run >= 4 || (at == 0 && run == 2 && text.size() == 2);
}

}  // namespace

int Code128::modules() const { return std::accumulate(widths.begin(), widths.end(), 0); }

ReportResult<Code128> Code128::encode(const QString& text)
{
    if (text.isEmpty())
        return ReportResult<Code128>::failure(QStringLiteral("barkod boş"));
    for (QChar c : text) {
        if (c.unicode() < 32 || c.unicode() > 126)
            return ReportResult<Code128>::failure(QStringLiteral("\"%1\" karakteri Code 128 barkoda yazılamaz").arg(c));
    }
    Code128 code;
    bool inC = worthCodeC(text, 0);
    code.symbols.push_back(inC ? StartC : StartB);
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype run = digitRun(text, i);
        if (inC && run < 2) {
            code.symbols.push_back(CodeB);
            inC = false;
        } else if (!inC && worthCodeC(text, i) && run % 2 == 0) {
            code.symbols.push_back(CodeC);
            inC = true;
        }
        if (inC) {
            code.symbols.push_back(pairValue(text, i));
            i += 2;
        } else {
            code.symbols.push_back(text[i].unicode() - 32);
            ++i;
        }
    }
    int checksum = code.symbols.front();
    for (size_t i = 1; i < code.symbols.size(); ++i)
        checksum += int(i) * code.symbols[i];
    code.symbols.push_back(checksum % 103);
    code.symbols.push_back(Stop);
    for (int symbol : code.symbols) {
        for (const char* w = Patterns[size_t(symbol)]; *w; ++w)
            code.widths.push_back(*w - '0');
    }
    return ReportResult<Code128>::success(std::move(code));
}
