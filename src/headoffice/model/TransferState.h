#pragma once
// What outlives one transfer form: the last failure text of a listing or import (`SonHata`,
// one per program run) and whether an import holds its transaction on the branch database now.

#include <QDateTime>
#include <QString>

#include <optional>
#include <stdexcept>

namespace headoffice {

// The command time-out, in seconds, of every procedure and query of a transfer (listing, import,
// its log and its answer to the notice): a head-office import of a large branch takes hours.
inline constexpr int TransferCommandTimeout = 60000;

QString SonHata();
void SetSonHata(const QString& Text);

// The text of a database or step failure, as messages and answers carry it.
QString ErrorText(const std::exception& e);

// [MESAJ] `Key` read as a date and time; none when empty or it does not read.
std::optional<QDateTime> ReadMesajDate(const QString& Key);

// True while an import's transaction is open: the sales form's database timers wait, and the
// transfer form does not close.
bool ImportRunning();

// Marks an import running for its lifetime.
class TImportRunningScope {
public:
    TImportRunningScope();
    ~TImportRunningScope();
    TImportRunningScope(const TImportRunningScope&) = delete;
    TImportRunningScope& operator=(const TImportRunningScope&) = delete;
};

}  // namespace headoffice
