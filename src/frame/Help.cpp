#include "frame/Help.h"

#include "frame/ComponentFolder.h"
#include "frame/HelpBrowser.h"
#include "frame/HelpWindow.h"
#include "frame/strings/Strings.h"

#include <QDir>
#include <QFileInfo>
#include <QApplication>
#include <QHelpEngine>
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
// in a private temporary folder, and the window. The window reads its
// contents, index and search widgets from the engine, so both live as long
// as the thread: closing the window only hides it.
struct HelpState {
    std::unique_ptr<QTemporaryDir> folder;
    std::unique_ptr<QHelpEngine> engine;
    QPointer<HelpWindow> window;
    HelpLauncher launcher;
};

HelpState &state()
{
    static thread_local HelpState s;
    return s;
}

// The window and the engine go with the application that runs them: after
// it, neither could be closed cleanly.
void releaseHelp()
{
    HelpState &s = state();
    delete s.window.data();
    s.engine.reset();
    s.folder.reset();
}

QHelpEngine *engine()
{
    HelpState &s = state();
    if (!s.engine) {
        s.folder = std::make_unique<QTemporaryDir>();
        if (!s.folder->isValid())
            return nullptr;
        auto made = std::make_unique<QHelpEngine>(s.folder->filePath(QStringLiteral("help.qhc")));
        made->setReadOnly(false); // registering writes to the collection
        made->setUsesFilterEngine(true);
        if (!made->setupData())
            return nullptr;
        s.engine = std::move(made);
        qAddPostRoutine(releaseHelp);
    }
    return s.engine.get();
}

// The help file in the language of the component's texts: beside the file
// the host named, with the language before the extension (vantorel_de.qch
// for vantorel.qch when the German texts are in use); the named file itself
// when there is no such file.
QString localizedHelpFile(const QString &path)
{
    const QString language = stringLanguage();
    if (language.isEmpty())
        return path;
    const QFileInfo file(path);
    const QString localized = file.dir().filePath(file.completeBaseName() + QLatin1Char('_') + language +
                                                  QLatin1Char('.') + file.suffix());
    return QFileInfo(localized).isFile() ? localized : path;
}

// The namespace of the help file at path, registered with the engine as its
// only file, so contents, index and search cover the one file shown; empty
// when the file cannot be read.
QString registered(QHelpEngineCore &help, const QString &path)
{
    const QString name = QHelpEngineCore::namespaceName(path);
    if (name.isEmpty())
        return {};
    for (const QString &other : help.registeredDocumentations())
        if (other != name)
            help.unregisterDocumentation(other);
    const QString known = help.documentationFileName(name);
    if (!known.isEmpty() && QFileInfo(known) != QFileInfo(path))
        help.unregisterDocumentation(name);
    if (help.documentationFileName(name).isEmpty() && !help.registerDocumentation(path))
        return {};
    return name;
}

// The address of topic in the help file, or of its default page when it has
// no such page (asked then says false); empty when it has neither.
QUrl pageUrl(QHelpEngineCore &help, const QString &name, const QString &topic, bool *asked)
{
    const QList<QUrl> files = help.files(name, QString(), QStringLiteral("htm"));
    const QString wanted = topic.isEmpty() ? DefaultPage : topic;
    for (const QString &page : {wanted, DefaultPage}) {
        for (const QUrl &url : files)
            if (url.path().endsWith(QLatin1Char('/') + page, Qt::CaseInsensitive)) {
                *asked = page == wanted;
                return url;
            }
    }
    *asked = false;
    return files.isEmpty() ? QUrl() : files.first();
}

// The window that asked for help: the running dialog, else the active one.
QWidget *asker(const QWidget *help)
{
    QWidget *modal = QApplication::activeModalWidget();
    if (modal && modal != help)
        return modal;
    QWidget *active = QApplication::activeWindow();
    return active != help ? active : nullptr;
}

enum class Page { AsAsked, OrDefault };

bool showInWindow(const QString &path, const QString &topic, Page page)
{
    QHelpEngine *help = engine();
    if (!help || !QFileInfo(path).isFile())
        return false;
    const QString name = registered(*help, path);
    if (name.isEmpty())
        return false;
    bool asked = false;
    const QUrl url = pageUrl(*help, name, topic, &asked);
    if (url.isEmpty() || (page == Page::AsAsked && !asked))
        return false;
    HelpState &s = state();
    if (!s.window)
        s.window = new HelpWindow(*help);
    s.window->showPage(url, asker(s.window));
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
        const QString named = componentPath(QString(), helpFileName);
        // A page not translated yet shows from the file the host named.
        if (const QString localized = localizedHelpFile(named);
            localized != named && showInWindow(localized, topic, Page::AsAsked))
            return;
        if (!showInWindow(named, topic, Page::OrDefault))
            startAssistant(named, topic);
    } catch (...) {
        // Help never interrupts the dialog that asked for it.
    }
}

void closeHelpWindow()
{
    HelpState &s = state();
    if (s.window)
        s.window->close();
}

QWidget *helpWindow()
{
    // A window the user closed is no longer the open help window.
    const HelpState &s = state();
    return s.window && s.window->isVisible() ? s.window.data() : nullptr;
}

QUrl shownHelpPage()
{
    const HelpState &s = state();
    return helpWindow() ? s.window->browser().source() : QUrl();
}

void setHelpLauncher(HelpLauncher launcher) { state().launcher = std::move(launcher); }

} // namespace vantorel
