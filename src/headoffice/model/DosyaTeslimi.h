#pragma once
// The data timer's hand-over (`SendHareketDosyalari`): the e-document files of "XML" to the
// integrator's pick-up folder [EARCHIVE] XMLPATH, then this till's movement and stock-count files
// of "HAREKET" to the back-office share [SETTINGS] PATHHAREKET, for every day from
// [SERVER] LASTUPLOADDATE to today. A file goes to the share only when its lines differ from
// the share's copy.
//
// Every file has its own result: a failed copy does not stop the others, and LASTUPLOADDATE
// never moves past the first day whose files did not all arrive, so the next hand-over tries
// that day again. With the share away nothing of it is touched. Each file's comparison and copy
// runs off the UI thread within the share's bound (`RunOnShare`): a share that stalls counts as
// away, its file and those after it as not arrived.

#include <QDate>
#include <QString>
#include <QStringList>

// Hands the files over for the days up to Bugun (the local date); the failures, each naming its
// file, none when everything arrived.
QStringList SendHareketDosyalari(QDate Bugun);

// Whether the two files' texts differ line by line: a byte-order mark decides each file's
// encoding (else the Windows Turkish code page), line ends do not count, a missing file is
// empty text. The shared copy is read only as far as a copy of Yerel's lines could reach.
bool IsFileDifferent(const QString& Yerel, const QString& Paylasilan);
