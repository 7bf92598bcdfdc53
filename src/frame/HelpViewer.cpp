#include "frame/HelpViewer.h"

#include <QApplication>
#include <QHelpEngineCore>
#include <QWindow>

namespace vantorel {

HelpViewer::HelpViewer(std::shared_ptr<QHelpEngineCore> engine) : QTextBrowser(nullptr), m_engine(std::move(engine))
{
    setObjectName(QStringLiteral("HelpViewer"));
    setWindowFlag(Qt::Window);
    setAttribute(Qt::WA_DeleteOnClose);
    setOpenExternalLinks(true);
    resize(640, 560);
    connect(this, &QTextBrowser::sourceChanged, this, [this] { setWindowTitle(documentTitle()); });
}

void HelpViewer::showPage(const QUrl &url)
{
    setSource(url);
    // Help opened from a modal dialog must not be blocked by it: a window
    // whose transient parent is the modal one takes input beside it.
    winId();
    if (QWidget *modal = QApplication::activeModalWidget(); modal && windowHandle())
        windowHandle()->setTransientParent(modal->window()->windowHandle());
    show();
    raise();
    activateWindow();
}

QVariant HelpViewer::loadResource(int type, const QUrl &name)
{
    if (name.scheme() == QLatin1String("qthelp"))
        return m_engine->fileData(name);
    return QTextBrowser::loadResource(type, name);
}

} // namespace vantorel
