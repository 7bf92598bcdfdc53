#include "frame/Help.h"

#include "frame/ComponentFolder.h"
#include "frame/HelpViewer.h"

#include <QDir>
#include <QFileInfo>
#include <QHelpEngineCore>
#include <QLibraryInfo>
#include <QPointer>
#include <QProcess>
#include <QTemporaryDir>
#include <QUrl>

#include <memory>

namespace vantorel {

namespace {

const QString DefaultPage = QStringLiteral("index.htm");

// What the help module keeps per thread: the help engine over a collection
// in a private temporary folder, and the window.
struct HelpState {
    std::unique_ptr<QTemporaryDir> folder;
    std::shared_ptr<QHelpEngineCore> engine;
    QPointer<HelpViewer> window;
    HelpLauncher launcher;
};

HelpState &state()
{
    static thread_local HelpState s;
    return s;
}

QHelpEngineCore *engine()
{
    HelpState &s = state();
    if (!s.engine) {
        s.folder = std::make_unique<QTemporaryDir>();
        if (!s.folder->isValid())
            return nullptr;
        auto made = std::make_shared<QHelpEngineCore>(s.folder->filePath(QStringLiteral("help.qhc")));
        made->setReadOnly(false); // registering writes to the collection
        made->setUsesFilterEngine(true);
        if (!made->setupData())
            return nullptr;
        s.engine = std::move(made);
    }
    return s.engine.get();
}

// The namespace of the help file at path, registered with the engine; empty
// when the file cannot be read.
QString registered(QHelpEngineCore &help, const QString &path)
{
    const QString name = QHelpEngineCore::namespaceName(path);
    if (name.isEmpty())
        return {};
    const QString known = help.documentationFileName(name);
    if (!known.isEmpty() && QFileInfo(known) != QFileInfo(path))
        help.unregisterDocumentation(name);
    if (help.documentationFileName(name).isEmpty() && !help.registerDocumentation(path))
        return {};
    return name;
}

// The address of page in the help file, or of its default page when it has
// no such page; empty when it has neither.
QUrl pageUrl(QHelpEngineCore &help, const QString &name, const QString &topic)
{
    const QList<QUrl> files = help.files(name, QString(), QStringLiteral("htm"));
    for (const QString &page : {topic, DefaultPage}) {
        if (page.isEmpty())
            continue;
        for (const QUrl &url : files)
            if (url.path().endsWith(QLatin1Char('/') + page, Qt::CaseInsensitive))
                return url;
    }
    return files.isEmpty() ? QUrl() : files.first();
}

bool showInWindow(const QString &path, const QString &topic)
{
    QHelpEngineCore *help = engine();
    if (!help || !QFileInfo(path).isFile())
        return false;
    const QString name = registered(*help, path);
    if (name.isEmpty())
        return false;
    const QUrl url = pageUrl(*help, name, topic);
    if (url.isEmpty())
        return false;
    HelpState &s = state();
    if (!s.window)
        s.window = new HelpViewer(s.engine);
    s.window->showPage(url);
    return true;
}

QString assistantProgram()
{
    const QString beside = QLibraryInfo::path(QLibraryInfo::BinariesPath) + QStringLiteral("/assistant");
    return QFileInfo(beside).isExecutable() ? beside : QStringLiteral("assistant");
}

void startDetached(const QString &program, const QStringList &arguments)
{
    QProcess::startDetached(program, arguments, componentFolder());
}

void startAssistant(const QString &path, const QString &topic)
{
    const HelpLauncher &launch = state().launcher ? state().launcher : HelpLauncher(startDetached);
    QStringList arguments{QStringLiteral("-register"), path};
    const QString name = QHelpEngineCore::namespaceName(path);
    if (!name.isEmpty())
        arguments << QStringLiteral("-showUrl")
                  << QStringLiteral("qthelp://%1/%2").arg(name, topic.isEmpty() ? DefaultPage : topic);
    launch(assistantProgram(), arguments);
}

} // namespace

void showHelp(const QString &helpFileName, const QString &topic)
{
    try {
        const QString path = componentPath(QString(), helpFileName);
        if (!showInWindow(path, topic))
            startAssistant(path, topic);
    } catch (...) {
        // Help never interrupts the dialog that asked for it.
    }
}

void closeHelpWindow()
{
    HelpState &s = state();
    if (s.window)
        s.window->close();
    s.window = nullptr;
}

QWidget *helpWindow() { return state().window; }

void setHelpLauncher(HelpLauncher launcher) { state().launcher = std::move(launcher); }

} // namespace vantorel
