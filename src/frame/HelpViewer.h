// The component's help window: a text browser showing the pages of a QtHelp
// file (.qch). Links between the pages and their pictures are read from the
// help file itself.
#pragma once

#include <QTextBrowser>

#include <memory>

class QHelpEngineCore;

namespace vantorel {

class HelpViewer : public QTextBrowser {
    Q_OBJECT
public:
    // A viewer reading from engine; it is a window of its own that deletes
    // itself when closed.
    explicit HelpViewer(std::shared_ptr<QHelpEngineCore> engine);

    // Shows the page url (a qthelp:// address) and raises the window.
    void showPage(const QUrl &url);

    QVariant loadResource(int type, const QUrl &name) override;

private:
    std::shared_ptr<QHelpEngineCore> m_engine;
};

} // namespace vantorel
