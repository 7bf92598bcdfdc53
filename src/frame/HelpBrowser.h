// The page pane of the help window: a text browser that reads the pages of
// a QtHelp file (.qch), their pictures and style sheet, from the help engine.
#pragma once

#include <QTextBrowser>

class QHelpEngineCore;

namespace vantorel {

class HelpBrowser : public QTextBrowser {
    Q_OBJECT
public:
    HelpBrowser(QHelpEngineCore &engine, QWidget *parent);

    QVariant loadResource(int type, const QUrl &name) override;

private:
    QHelpEngineCore &m_engine;
};

} // namespace vantorel
