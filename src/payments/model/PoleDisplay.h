#pragma once
// The pole display: two lines of 20 characters on a serial port, showing the sales screen's
// message lines. Every pair is queued as its 40 characters folded to plain ASCII (`GostergeYaz`);
// the fast timer's step (`tmrGostergeTimer`) writes only the newest of them, and only when it
// differs from what the display shows. Each write opens the port afresh and gives the display
// 100 ms (through the time service); a failed write is tried once more, then dropped.

#include <QString>
#include <QStringList>

class ISerialPort;

class TPoleDisplay {
public:
    // The 40 characters the display gets for a pair: in each line a carriage return becomes a
    // blank and a line feed goes, the line is cut or padded to 20, Turkish letters are folded
    // and any other character outside plain ASCII becomes "?".
    static QString GostergeMetni(const QString& Satir1, const QString& Satir2);

    // Queues the pair; a closed port (PortOpen false) takes nothing.
    void GostergeYaz(const QString& Satir1, const QString& Satir2, bool PortOpen);
    // Writes the newest queued text to the port (reopened as port PortNo with Settings) unless
    // the display shows it already; the queue is empty afterwards.
    void tmrGostergeTimer(ISerialPort& Port, int PortNo, const QString& Settings);

private:
    QStringList GostergeKuyrugu;
    QString GostergeSonYazi;  // the text on the display: the last one written
};
