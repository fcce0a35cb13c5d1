#pragma once
// Fixture programs started so that they begin their work at the same moment: each prints
// "ready" and waits for a line on stdin; go() waits until all are ready and then lets them go.

#include <QCoreApplication>
#include <QProcess>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

class ProgramsStartedTogether {
public:
    ProgramsStartedTogether() = default;
    ~ProgramsStartedTogether()
    {
        for (const auto& program : m_programs) {
            program->kill();
            program->waitForFinished(5000);
        }
    }
    ProgramsStartedTogether(const ProgramsStartedTogether&) = delete;
    ProgramsStartedTogether& operator=(const ProgramsStartedTogether&) = delete;

    // Starts a program that lies beside the test executable.
    QProcess& start(const QString& name, const QStringList& args)
    {
        QProcess& program = *m_programs.emplace_back(std::make_unique<QProcess>());
        program.start(QCoreApplication::applicationDirPath() + u'/' + name, args);
        EXPECT_TRUE(program.waitForStarted(5000)) << program.errorString().toStdString();
        return program;
    }

    void go()
    {
        for (const auto& program : m_programs) {
            while (!program->canReadLine() && program->waitForReadyRead(10000)) { }
            ASSERT_EQ(program->readLine().trimmed(), "ready") << program->readAllStandardError().toStdString();
        }
        for (const auto& program : m_programs)
            tell(*program, "go");
    }

    static void tell(QProcess& program, const QByteArray& line)
    {
        program.write(line + '\n');
        program.waitForBytesWritten(5000);
    }

    // Waits for every program to end; false when one has not ended in time.
    bool waitForAll(int timeoutMs)
    {
        for (const auto& program : m_programs) {
            if (!program->waitForFinished(timeoutMs))
                return false;
        }
        return true;
    }

    const std::vector<std::unique_ptr<QProcess>>& programs() const { return m_programs; }

private:
    std::vector<std::unique_ptr<QProcess>> m_programs;
};
