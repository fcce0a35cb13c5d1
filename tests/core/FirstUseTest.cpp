// A new till's first start, as its owner does it on a 1024x768 touch screen with no keyboard:
// the program starts on an empty application folder, the settings dialog comes up, a finger
// picks an existing branch database through the connection editor and the file chooser,
// enters the program user code on the dialog's own keyboard and saves; the program restarts
// itself and reaches the cashier login. Every touch is checked to land on a visible widget
// that lies wholly inside the screen.

#include "StartupTestSupport.h"
#include "fixtures/ScreenChild.h"

#include "core/data/untDataModule.h"
#include "core/data/untDemoData.h"
#include "core/dialogs/untDataLink.h"
#include "core/dialogs/untKasiyerPassword.h"
#include "core/dialogs/untMessage.h"
#include "core/dialogs/untSettings.h"
#include "core/startup/untStartup.h"
#include "core/widgets/untTouchKeyboard.h"
#include "platform/AppDir.h"
#include "platform/IniFile.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

constexpr int BoundMs = 90000;
constexpr int StepMs = 20000;
const QString BranchFolder = QStringLiteral("sube");
const QString BranchFile = QStringLiteral("sube.db");
const QString DemoUserCode = QStringLiteral("001");

// What the till did, one line each, appended at once: a run that ends by restarting the program
// never returns to the test framework, so its findings must already be on disk.
// "touch <widget>", "problem <what>", "login", "end <exit code>".
void note(const QString& line)
{
    QFile log(AppFile(QStringLiteral("first-use.log")));
    if (log.open(QIODevice::WriteOnly | QIODevice::Append))
        log.write((line + u'\n').toUtf8());
}

QString nameOf(const QWidget* widget)
{
    if (!widget->objectName().isEmpty())
        return widget->objectName();
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        return u'"' + button->text() + u'"';
    return QString::fromLatin1(widget->metaObject()->className());
}

// Touches a point of a widget as a finger would, once it has checked that the touch lands
// there: the widget is shown, wholly inside the screen and in view, and the screen has it
// (or one of its children) at that point.
void touchAt(QWidget* widget, const QPoint& local, const QRect& target)
{
    const QString name = nameOf(widget);
    const QRect screen = widget->screen()->geometry();
    const QRect global(widget->mapToGlobal(target.topLeft()), target.size());
    if (!widget->isVisible())
        note("problem " + name + " is not shown");
    if (!screen.contains(global))
        note(QStringLiteral("problem %1 lies outside the screen at %2,%3 %4x%5")
                 .arg(name)
                 .arg(global.x())
                 .arg(global.y())
                 .arg(global.width())
                 .arg(global.height()));
    if (!widget->visibleRegion().contains(target))
        note("problem " + name + " is not wholly in view");
    const QWidget* hit = QApplication::widgetAt(widget->mapToGlobal(local));
    if (hit != widget && !widget->isAncestorOf(hit))
        note("problem the touch meant for " + name + " lands on " + (hit ? nameOf(hit) : QStringLiteral("nothing")));
    note("touch " + name);
    QTest::mouseClick(widget, Qt::LeftButton, {}, local);
}

void touch(QWidget* widget) { touchAt(widget, widget->rect().center(), widget->rect()); }

// An entry of the file chooser's list, found by its name once the folder has been read.
QModelIndex entry(const QAbstractItemView* view, const QString& name)
{
    const QAbstractItemModel* model = view->model();
    for (int row = 0; row < model->rowCount(view->rootIndex()); ++row) {
        const QModelIndex index = model->index(row, 0, view->rootIndex());
        if (index.data().toString() == name)
            return index;
    }
    return {};
}

void touchEntry(QAbstractItemView* view, const QString& name)
{
    QModelIndex index;
    if (!WaitUntil([&] { return (index = entry(view, name)).isValid(); }, StepMs)) {
        note("problem the file chooser does not list " + name);
        return;
    }
    view->scrollTo(index);
    const QRect item = view->visualRect(index);
    touchAt(view->viewport(), item.center(), item);
}

// The file chooser opens in the folder the till was started from: onto the branch folder and
// "Kaydet", which opens it, onto the database and "Kaydet".
void chooseBranchDatabase(QWidget* chooser)
{
    QAbstractItemView* files = nullptr;
    for (QAbstractItemView* view : chooser->findChildren<QAbstractItemView*>()) {
        if (view->isVisible() && (view->objectName() == "listView" || view->objectName() == "treeView"))
            files = view;
    }
    auto* buttons = chooser->findChild<QDialogButtonBox*>("buttonBox");
    QPushButton* save = buttons ? buttons->button(QDialogButtonBox::Save) : nullptr;
    if (!files || !save) {
        note("problem the file chooser shows no list of files or no save button");
        return;
    }
    touchEntry(files, BranchFolder);
    touch(save);
    touchEntry(files, BranchFile);
    touch(save);
}

// Clears the field that has the focus and types the text on the dialog's keyboard.
void typeOnKeyboard(TTouchKeyboard* keyboard, QLineEdit* field, const QString& text)
{
    for (qsizetype left = field->text().size(); left > 0; --left)
        touch(keyboard->Key(QStringLiteral("⌫")));
    for (const QChar c : text)
        touch(keyboard->Key(QString(c)));
}

void configureByTouch(TfrmSettings* settings)
{
    touch(settings->btnConnStr);  // returns once the connection editor is closed
    if (!settings->BranchConnectionString().contains(BranchFolder + u'/' + BranchFile))
        note("problem the branch database was not taken: " + settings->edtConnStr->text());
    touch(settings->edtUserCode);
    touch(settings->btnKlavye);
    typeOnKeyboard(settings->kbdEkran, settings->edtUserCode, DemoUserCode);
    if (settings->edtUserCode->text() != DemoUserCode)
        note("problem the user code reads " + settings->edtUserCode->text());
    touch(settings->btnSave);  // saves and restarts the program: never returns
    note("problem saving did not restart the program");
}

class NoMainForm : public IMainForm {
public:
    QWidget* Form() override { return &m_form; }
    void SetStatusPanelText(int, const QString&) override { }

private:
    QWidget m_form;
};

// The branch database the till is to use: the demo data set in a folder of its own.
void makeBranchDatabase(const QString& file)
{
    db::SetSqliteDefinitionDir(QString::fromLatin1(BranchDbDefinitionDir));
    db::TDbConnection connection;
    connection.setConnectionString("Provider=SQLite;Data Source=" + file);
    connection.open();
    LoadDemoData(connection);
}

QStringList logLines(const QString& file)
{
    QFile log(file);
    if (!log.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromUtf8(log.readAll()).split(u'\n');
    lines.removeAll(QString());
    return lines;
}

}  // namespace

// Run only by the test below, in a process of its own whose screen is a till's, and again by
// the program restarting itself after the settings were saved.
TEST(FirstUseChild, DISABLED_ConfiguresByTouchAndReachesTheLogin)
{
    const bool restarted = QFileInfo::exists(AppFile("R.txt"));
    OnModal settings("TfrmSettings", [restarted](QWidget* dialog) {
        if (restarted) {
            note("problem the settings came up again after the restart");
            static_cast<TfrmSettings*>(dialog)->reject();
            return;
        }
        configureByTouch(static_cast<TfrmSettings*>(dialog));
    });
    OnModal dataLink("TfrmDataLink", [](QWidget* dialog) {
        auto* editor = static_cast<TfrmDataLink*>(dialog);
        touch(editor->btnDosya);  // returns once the file chooser is closed
        touch(editor->btnTamam);
    });
    OnModal chooser("QFileDialog", [](QWidget* dialog) { chooseBranchDatabase(dialog); });
    OnModal message("TfrmMessage", [](QWidget* dialog) {
        QStringList texts;
        for (const QLabel* label : dialog->findChildren<QLabel*>())
            texts << label->text();
        note("problem a message came up: " + texts.join(u' ').simplified());
        static_cast<QDialog*>(dialog)->reject();
    });
    OnModal login("TfrmKasiyerPassword", [restarted](QWidget* dialog) {
        note(restarted ? QStringLiteral("login") : QStringLiteral("problem the login came before the settings"));
        touch(static_cast<TfrmKasiyerPassword*>(dialog)->btnKapat);
    });
    const int exitCode = RunZentoria([] { return std::make_unique<NoMainForm>(); });
    note(QStringLiteral("end %1").arg(exitCode));
}

TEST(FirstUse, AnEmptyFolderIsSetUpByTouchAt1024x768AndReachesTheLogin)
{
    QTemporaryDir root;
    const QDir top(root.path());
    ASSERT_TRUE(top.mkpath("uygulama") && top.mkpath(BranchFolder) && top.mkpath("run"));
    const QString home = top.filePath("uygulama");
    const QString database = top.filePath(BranchFolder + u'/' + BranchFile);
    makeBranchDatabase(database);

    QProcess till;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("ZENTORIA_HOME", home);
    env.insert("ZENTORIA_RUNTIME_DIR", top.filePath("run"));
    env.insert("QT_QPA_PLATFORM", OffscreenScreenPlatform(root, QSize(1024, 768)));
    till.setProcessEnvironment(env);
    till.setWorkingDirectory(root.path());
    // The restarted program inherits the output; it must outlive the first one.
    till.setStandardOutputFile(top.filePath("till.out"));
    till.setStandardErrorFile(top.filePath("till.out"));
    till.start(QCoreApplication::applicationFilePath(),
               {"--gtest_filter=FirstUseChild.*", "--gtest_also_run_disabled_tests"});
    ASSERT_TRUE(till.waitForFinished(BoundMs));

    const QString log = QDir(home).filePath("first-use.log");
    const bool ended = WaitUntil([&] { return logLines(log).filter(QRegularExpression("^end ")).size() > 0; }, BoundMs);
    QFile output(top.filePath("till.out"));
    const QString printed = output.open(QIODevice::ReadOnly) ? QString::fromUtf8(output.readAll()) : QString();
    ASSERT_TRUE(ended) << "the till did not come to an end:\n"
                       << logLines(log).join('\n').toStdString() << "\n"
                       << printed.toStdString();
    const QStringList lines = logLines(log);
    EXPECT_EQ(lines.filter(QRegularExpression("^problem ")), QStringList()) << printed.toStdString();
    EXPECT_EQ(lines.filter(QRegularExpression("^(login|end )")), QStringList({"login", "end 0"}));
    EXPECT_TRUE(lines.contains("touch btnSave"));
    const QString ini = QDir(home).filePath("Zentoria.ini");
    EXPECT_EQ(IniRead(ini, "SETTINGS", "CONNSTR"), "Provider=SQLite;Data Source=" + database);
    EXPECT_EQ(IniRead(ini, "SETTINGS", "USERCODE"), DemoUserCode);
}
