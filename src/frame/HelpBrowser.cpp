/*
 * Answers each resource request by its scheme: qthelp addresses get their bytes from the shared
 * engine, everything else goes through QTextBrowser's own lookup.
 */
#include "frame/HelpBrowser.h"

#include <QHelpEngineCore>

namespace vantorel {

HelpBrowser::HelpBrowser(QHelpEngineCore &engine, QWidget *parent) : QTextBrowser(parent), m_engine(engine)
{
    setObjectName(QStringLiteral("HelpBrowser"));
    setOpenExternalLinks(true);
}

QVariant HelpBrowser::loadResource(int type, const QUrl &name)
{
    if (name.scheme() == QLatin1String("qthelp"))
        return m_engine.fileData(name);
    return QTextBrowser::loadResource(type, name);
}

} // namespace vantorel
