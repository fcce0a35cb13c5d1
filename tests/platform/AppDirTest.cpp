/*
 * Checks how AppDir, ResolvePath and AppFile turn the ZENTORIA_HOME variable and Windows-style
 * relative names into paths on disk. With the variable set, AppDir is that folder, cleaned;
 * without it, AppDir is the executable's folder, not the current one. ResolvePath matches each
 * component of a name against what exists, ignoring case, and keeps the typed spelling for
 * anything missing. HomeVariable scopes each change to the variable, so every test leaves it as it
 * found it.
 */
#include "platform/AppDir.h"
#include "fixtures/CaseNames.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Sets or clears ZENTORIA_HOME for its lifetime and restores what was there before.
class HomeVariable {
public:
    // The old state is read in the initializer list, before the body changes it. A null QString
    // unsets the variable, while an empty one sets it to empty.
    explicit HomeVariable(const QString& value)
        : m_had(qEnvironmentVariableIsSet("ZENTORIA_HOME"))
        , m_old(qgetenv("ZENTORIA_HOME"))
    {
        if (value.isNull())
            qunsetenv("ZENTORIA_HOME");
        else
            qputenv("ZENTORIA_HOME", value.toUtf8());
    }
    // Restores by m_had, not by m_old's contents, so a variable that was set to an empty value
    // comes back set.
    ~HomeVariable()
    {
        if (m_had)
            qputenv("ZENTORIA_HOME", m_old);
        else
            qunsetenv("ZENTORIA_HOME");
    }
    // A copy would restore the variable a second time when it is destroyed.
    HomeVariable(const HomeVariable&) = delete;
    HomeVariable& operator=(const HomeVariable&) = delete;

private:
    // Tells "unset" apart from "set to empty", which qgetenv returns alike as an empty array.
    bool m_had;
    QByteArray m_old;
};

TEST(AppDir, HomeVariableOverridesTheExecutableFolder)
{
    QTemporaryDir home;
    // The trailing slash checks that AppDir cleans the path it reads.
    HomeVariable set(home.path() + "/");
    EXPECT_EQ(AppDir(), QDir::cleanPath(home.path()));
}

TEST(AppDir, WithoutHomeVariableIsTheExecutableFolderNotTheCurrentOne)
{
    QTemporaryDir elsewhere;
    const QString oldCurrent = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(elsewhere.path()));
    // Braces are needed here: with parentheses this line would declare a function instead of an
    // object.
    HomeVariable unset {QString()};
    const QString dir = AppDir();
    // Puts the current folder back before checking, so later tests start from the original one.
    QDir::setCurrent(oldCurrent);
    EXPECT_EQ(dir, QCoreApplication::applicationDirPath());
    EXPECT_NE(dir, QDir::cleanPath(elsewhere.path()));
}

using CaseNames::PrintTo;  // prints a case by its name

struct ResolveCase {
    const char* name;
    const char* expected;  // relative to the folder
};

class ResolvePathTest : public ::testing::TestWithParam<ResolveCase> {
protected:
    void SetUp() override
    {
        QDir root(dir.path());
        root.mkpath("print");
        root.mkpath("LOGS");
        // Data.txt and DATA.TXT both exist, so a name that matches one of them exactly must
        // resolve to that file and not to its other-case twin.
        for (const char* file : {"print/FIS.FR3", "SplashScreen.png", "Data.txt", "DATA.TXT", "ŞUBE.TXT", "FİŞ.FR3"}) {
            QFile f(root.filePath(QString::fromUtf8(file)));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        }
    }
    QTemporaryDir dir;
};

TEST_P(ResolvePathTest, FindsEachComponentIgnoringCase)
{
    const ResolveCase& c = GetParam();
    EXPECT_EQ(ResolvePath(dir.path(), QString::fromUtf8(c.name)), dir.path() + "/" + QString::fromUtf8(c.expected));
}

// A missing file keeps its typed name under the folder that was found (logs\TERAZI.TXT gives
// LOGS/TERAZI.TXT). Missing folders keep their typed case. A doubled backslash counts as one
// separator.
INSTANTIATE_TEST_SUITE_P(
    Names, ResolvePathTest,
    ::testing::Values(ResolveCase {"Print\\fis.fr3", "print/FIS.FR3"}, ResolveCase {"PRINT/Fis.Fr3", "print/FIS.FR3"},
                      ResolveCase {"SplashScreen.PNG", "SplashScreen.png"}, ResolveCase {"Data.txt", "Data.txt"},
                      ResolveCase {"DATA.TXT", "DATA.TXT"}, ResolveCase {"şube.txt", "ŞUBE.TXT"},
                      ResolveCase {"fiş.fr3", "FİŞ.FR3"},
                      ResolveCase {"LOGS\\TERAZI_01012025_LOG.TXT", "LOGS/TERAZI_01012025_LOG.TXT"},
                      ResolveCase {"logs\\TERAZI.TXT", "LOGS/TERAZI.TXT"},
                      ResolveCase {"XML\\SEND\\a.xml", "XML/SEND/a.xml"},
                      ResolveCase {"Print\\\\FATURA.FR3", "print/FATURA.FR3"}));

TEST(AppFile, ResolvesUnderTheApplicationFolder)
{
    QTemporaryDir home;
    ASSERT_TRUE(QDir(home.path()).mkpath("print"));
    HomeVariable set(home.path());
    // A name with nothing on disk comes back as typed, joined to the application folder.
    EXPECT_EQ(AppFile("Print\\FIS.FR3"), home.path() + "/print/FIS.FR3");
    EXPECT_EQ(AppFile("Zentoria.ini"), home.path() + "/Zentoria.ini");
}

TEST(ResolvePath, AbsoluteNameIsResolvedFromTheRoot)
{
    QTemporaryDir other;
    ASSERT_TRUE(QDir(other.path()).mkpath("Hareket"));
    QString name = other.path() + "/HAREKET/Hr010125.001";
    // The root argument is ignored for an absolute name. HAREKET still finds the existing Hareket
    // folder.
    EXPECT_EQ(ResolvePath("/somewhere/else", name), other.path() + "/Hareket/Hr010125.001");
}

}  // namespace
