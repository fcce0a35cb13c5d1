#pragma once
// The day's movement files the back office books the branch's day from: for every till with
// movements on a day, one file per movement kind ("Hr", "Hd", "Hi", "To" + ddMMyy + "." + till)
// in the folder "HAREKET" beside the executable, each the clip text of what
// "SP_POS_HAREKET_LIST;1" returns for that till, day and kind, copied to the back-office share
// [SETTINGS] PATHHAREKET. The lines are the procedure's: the till writes them unchanged.
//
// Both exports run after a document is already stored, so they never raise: a procedure, file
// or share error is written to the log and shown once, and the next export writes the day's
// files again.

#include <QDate>
#include <QString>

#include <functional>
#include <optional>

// A share path shorter than this ("C:" and the like) is no share: no file goes there.
inline constexpr int EnKisaPaylasim = 3;

// The name of a movement or stock-count file of a till and day ("Hr141125.007").
using TDosyaAdi = QString (*)(const QString& KasaNo, QDate Tarih);

// The two message lines of the sales screen.
using TShowMyMessage = std::function<void(const QString& Line1, const QString& Line2)>;

// The files of one day, Tarih: the server's date when the caller asks (the day asked for names
// every file). Nothing when [SETTINGS] HAREKETDOSYASIOLUSMASIN holds a non-zero number.
// With the share reachable a file goes there only when its lines changed, after the days from
// [SERVER] LASTUPLOADDATE up to Tarih were handed over again; LASTUPLOADDATE never moves past
// the first day whose files did not all reach the share.
// Without the share the files are only written locally. False when something failed.
bool CreateHareketDosyasi(QDate Tarih);

// The files of every day from IlkTarih to SonTarih (none when IlkTarih is later), written
// locally day by day, then all of them copied to the share when it is reachable. Shows each
// day on the message lines and the end of the export, then waits 2 seconds. False when
// something failed.
bool CreateHareketDosyalari(QDate IlkTarih, QDate SonTarih, const TShowMyMessage& ShowMyMessage);

// [SERVER] LASTUPLOADDATE, the first day the share may still lack files of, as the data timer and
// older tills write it ("/" or "." between); none when empty or unreadable.
std::optional<QDate> SonYukleme();
