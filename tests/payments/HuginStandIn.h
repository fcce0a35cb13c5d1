#pragma once
// Stands in for the Hugin interface program on the test's exchange folder. It looks at the
// folder every time events are served: it notes when each file first appeared (and the clock
// when the sale document did), and once "Mesaj.Txt" is there it keeps every file byte for byte
// and writes its answer to a temporary name that it renames into place, as a program that
// never lets the till read half a file.

#include "core/data/untIniSettings.h"
#include "platform/TimeService.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QTimer>

// The exchange folder "pos" in the application folder, made and set as [POS] PATH; "" when it
// cannot be made.
inline QString MakeExchangeFolder(const QString& AppFolder)
{
    const QString folder = QDir(AppFolder).filePath("pos");
    if (!QDir().mkpath(folder))
        return {};
    WriteIniValue("POS", "PATH", folder);
    return folder;
}

class HuginStandIn {
public:
    // AnswerFile: "VX675Onay.Txt" or "VX675Red.Txt"; empty for no answer.
    HuginStandIn(const QString& Folder, const QString& AnswerFile, const QByteArray& Answer)
        : m_folder(Folder)
        , m_answerFile(AnswerFile)
        , m_answer(Answer)
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] { Look(); });
        m_timer.start(0);
    }

    // Before the answer, an empty answer file (one the program has created but not yet written).
    void AnswerEmptyFirst() { m_emptyFirst = true; }

    // Every file of the folder (paths relative to it) when "Mesaj.Txt" appeared.
    const QMap<QString, QByteArray>& Files() const { return m_files; }
    bool SawMesaj() const { return m_sawMesaj; }
    // The round of looking in which a file was first seen.
    int FirstSeen(const QString& Name) const { return m_firstSeen.value(Name, -1); }
    QDateTime DocumentTime() const { return m_documentTime; }

private:
    void Look()
    {
        ++m_round;
        QDirIterator it(m_folder, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString name = QDir(m_folder).relativeFilePath(it.next());
            if (!m_firstSeen.contains(name))
                m_firstSeen.insert(name, m_round);
            if (name == QLatin1String("JSONSaleDoc.txt") && !m_documentTime.isValid())
                m_documentTime = Now();
        }
        if (m_sawMesaj) {
            if (m_emptyFirst && m_round > m_answerRound + 2) {
                m_emptyFirst = false;
                WriteAnswer(m_answer);
            }
            return;
        }
        if (!QFile::exists(QDir(m_folder).filePath("Mesaj.Txt")))
            return;
        m_sawMesaj = true;
        m_answerRound = m_round;
        QDirIterator files(m_folder, QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            if (file.open(QIODevice::ReadOnly))
                m_files.insert(QDir(m_folder).relativeFilePath(file.fileName()), file.readAll());
        }
        WriteAnswer(m_emptyFirst ? QByteArray() : m_answer);
    }

    void WriteAnswer(const QByteArray& Bytes)
    {
        if (m_answerFile.isEmpty())
            return;
        const QString temporary = QDir(m_folder).filePath("answer.tmp");
        QFile file(temporary);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return;
        file.write(Bytes);
        file.close();
        const QString target = QDir(m_folder).filePath(m_answerFile);
        QFile::remove(target);
        QFile::rename(temporary, target);
    }

    QString m_folder;
    QString m_answerFile;
    QByteArray m_answer;
    QTimer m_timer;
    bool m_emptyFirst = false;
    bool m_sawMesaj = false;
    int m_round = 0;
    int m_answerRound = 0;
    QMap<QString, int> m_firstSeen;
    QDateTime m_documentTime;
    QMap<QString, QByteArray> m_files;
};
