/*
 * Builds a window with contents, index and search tabs beside a page pane, fed by one help engine.
 * A contents click, an index entry or a search hit ends in open, which sets the browser's source;
 * sourceChanged then updates the title and the selected contents entry, so links inside a page,
 * Back and Forward keep them in step too. showPage is the way in from outside: it loads the page,
 * resets history, texts and position if the window was hidden, and brings it up.
 */
#include "frame/HelpWindow.h"

#include "frame/HelpBrowser.h"
#include "frame/strings/Strings.h"

#include <QAction>
#include <QApplication>
#include <QHelpContentWidget>
#include <QHelpEngine>
#include <QHelpIndexWidget>
#include <QHelpLink>
#include <QHelpSearchEngine>
#include <QHelpSearchQueryWidget>
#include <QHelpSearchResultWidget>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QSplitter>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>

namespace vantorel {

namespace {

constexpr int Gap = 8;
// Lower bound for the width beside the asker, unless the wanted size or the screen is narrower;
// with less room the window overlaps the asker.
constexpr int ReadableWidth = 360;
const QSize PreferredSize(760, 560);

// The index filter hands Up, Down and Enter to the list below it, so the
// keyboard alone finds and opens an entry.
class IndexFilterKeys : public QObject {
public:
    IndexFilterKeys(QHelpIndexWidget *list, QObject *parent) : QObject(parent), m_list(list) {}

    // Returning true keeps the key from the line edit; other keys still reach it, so typing goes
    // on filtering while the focus stays in the field.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        switch (static_cast<QKeyEvent *>(event)->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            QApplication::sendEvent(m_list, event);
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            m_list->activateCurrentItem();
            return true;
        default:
            return QObject::eventFilter(watched, event);
        }
    }

private:
    QHelpIndexWidget *m_list;
};

} // namespace

// QRect::right() is left plus width minus 1, hence the + 1 terms below. Example: a screen from 0
// to 1919 and an asker from 600 to 1299 leave 1919 - 1299 - 8 = 612 on the right, above the
// minimum of 360, so a wanted width of 760 becomes 612 and x is 1308, which ends the window
// exactly at the screen edge.
QRect placeBeside(const QRect &available, const QRect &asker, const QSize &wanted)
{
    const int height = std::min(wanted.height(), available.height());
    const int roomRight = available.right() - asker.right() - Gap;
    const int roomLeft = asker.left() - available.left() - Gap;
    const int minimum = std::min(wanted.width(), ReadableWidth);
    // The left side wins only when it has the minimum and the right has not, or when both fall
    // short and the left is roomier; a tie goes right.
    const bool right = roomRight >= minimum || (roomLeft < minimum && roomRight >= roomLeft);
    const int room = right ? roomRight : roomLeft;
    // The cap at the screen width, like the one on height, keeps each clamp's upper bound from
    // falling below its lower one, which std::clamp requires. With 192 free on both sides of an
    // asker from 200 to 799 on a screen from 0 to 999, the width is 360 and x is pulled from 808
    // to 640, covering 160 of the asker.
    const int width = std::min({wanted.width(), std::max(room, minimum), available.width()});
    int x = right ? asker.right() + 1 + Gap : asker.left() - Gap - width;
    x = std::clamp(x, available.left(), available.right() + 1 - width);
    const int y = std::clamp(asker.top(), available.top(), available.bottom() + 1 - height);
    return QRect(x, y, width, height);
}

HelpWindow::HelpWindow(QHelpEngine &engine) : QWidget(nullptr, Qt::Window), m_engine(engine)
{
    setObjectName(QStringLiteral("HelpWindow"));
    m_browser = new HelpBrowser(engine, this);

    auto *toolbar = new QToolBar(this);
    toolbar->setObjectName(QStringLiteral("HelpToolBar"));
    QAction *back = m_back = toolbar->addAction(style()->standardIcon(QStyle::SP_ArrowBack), QString());
    back->setObjectName(QStringLiteral("HelpBack"));
    back->setShortcut(QKeySequence::Back);
    back->setEnabled(false);
    QAction *forward = m_forward = toolbar->addAction(style()->standardIcon(QStyle::SP_ArrowForward), QString());
    forward->setObjectName(QStringLiteral("HelpForward"));
    forward->setShortcut(QKeySequence::Forward);
    forward->setEnabled(false);
    toolbar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    connect(back, &QAction::triggered, m_browser, &QTextBrowser::backward);
    connect(forward, &QAction::triggered, m_browser, &QTextBrowser::forward);
    connect(m_browser, &QTextBrowser::backwardAvailable, back, &QAction::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, forward, &QAction::setEnabled);

    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("HelpTabs"));
    QHelpContentWidget *contents = engine.contentWidget();
    contents->setObjectName(QStringLiteral("HelpContents"));
    contents->setHeaderHidden(true);
    // A click opens the page, as in a web page's table of contents; Enter
    // and a double-click do too.
    connect(contents, &QHelpContentWidget::linkActivated, this, &HelpWindow::open);
    connect(contents, &QAbstractItemView::clicked, this, [this](const QModelIndex &index) {
        if (const QHelpContentItem *item = m_engine.contentModel()->contentItemAt(index))
            open(item->url());
    });
    m_tabs->addTab(contents, QString());
    m_tabs->addTab(makeIndexPage(), QString());
    m_tabs->addTab(makeSearchPage(), QString());

    auto *splitter = new QSplitter(Qt::Horizontal, this);
    splitter->addWidget(m_tabs);
    splitter->addWidget(m_browser);
    // Extra width goes to the page pane, as the tabs keep stretch factor 0. The starting 220 and
    // 540 add up to the 760 of PreferredSize.
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({220, 540});

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 0, 4, 4);
    layout->setSpacing(2);
    layout->addWidget(toolbar);
    layout->addWidget(splitter, 1);

    // close only hides the window, since WA_DeleteOnClose is not set, so the engine's widgets
    // inside it remain for the next showPage.
    for (const QKeySequence &keys : {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)}) {
        auto *shortcut = new QShortcut(keys, this);
        connect(shortcut, &QShortcut::activated, this, &QWidget::close);
    }
    connect(m_browser, &QTextBrowser::sourceChanged, this, [this](const QUrl &url) {
        setWindowTitle(m_browser->documentTitle());
        selectInContents(url);
    });
    // The contents arrive after the window is built; show where the open
    // page sits once they do.
    connect(engine.contentModel(), &QHelpContentModel::contentsCreated, this,
            [this] { selectInContents(m_browser->source()); });
    // Needs the three tabs and the filter field, so it runs after the pages are made.
    setTexts();
    resize(PreferredSize);
}

// The window's own texts, in the language of the component's texts. The
// window outlives a change of the translation (it is only hidden when
// closed), so they are set again each time it opens afresh. The search
// query's label and button are Qt's; they take the component's texts too,
// so a German window is German throughout.
void HelpWindow::setTexts()
{
    m_back->setText(uiString(Sid::HelpBack));
    m_back->setToolTip(uiString(Sid::HelpBackTip));
    m_forward->setText(uiString(Sid::HelpForward));
    m_forward->setToolTip(uiString(Sid::HelpForwardTip));
    m_tabs->setTabText(0, uiString(Sid::HelpContents));
    m_tabs->setTabText(1, uiString(Sid::HelpIndex));
    m_tabs->setTabText(2, uiString(Sid::HelpSearch));
    m_indexFilter->setPlaceholderText(uiString(Sid::HelpIndexFilter));
    QHelpSearchQueryWidget *query = m_engine.searchEngine()->queryWidget();
    if (auto *label = query->findChild<QLabel *>())
        label->setText(uiString(Sid::HelpSearchFor));
    if (auto *button = query->findChild<QPushButton *>())
        button->setText(uiString(Sid::HelpSearchButton));
}

QWidget *HelpWindow::makeIndexPage()
{
    auto *page = new QWidget(this);
    auto *filter = m_indexFilter = new QLineEdit(page);
    filter->setObjectName(QStringLiteral("HelpIndexFilter"));
    filter->setClearButtonEnabled(true);
    QHelpIndexWidget *index = m_engine.indexWidget();
    index->setObjectName(QStringLiteral("HelpIndex"));
    // The line edit is the parent and deletes the key filter with itself; installEventFilter takes
    // no ownership.
    filter->installEventFilter(new IndexFilterKeys(index, filter));
    connect(filter, &QLineEdit::textChanged, index, [index](const QString &text) { index->filterIndices(text); });
    connect(index, &QHelpIndexWidget::documentActivated, this,
            [this](const QHelpLink &link) { open(link.url); });
    connect(index, &QHelpIndexWidget::documentsActivated, this, [this](const QList<QHelpLink> &links) {
        if (!links.isEmpty())
            open(links.first().url);
    });
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(2, 4, 2, 2);
    layout->addWidget(filter);
    layout->addWidget(index, 1);
    return page;
}

QWidget *HelpWindow::makeSearchPage()
{
    auto *page = new QWidget(this);
    QHelpSearchEngine *search = m_engine.searchEngine();
    QHelpSearchQueryWidget *query = search->queryWidget();
    query->setObjectName(QStringLiteral("HelpSearchQuery"));
    QHelpSearchResultWidget *results = search->resultWidget();
    results->setObjectName(QStringLiteral("HelpSearchResults"));
    connect(query, &QHelpSearchQueryWidget::search, search, [search, query] { search->search(query->searchInput()); });
    connect(results, &QHelpSearchResultWidget::requestShowLink, this, &HelpWindow::open);
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(2, 4, 2, 2);
    layout->addWidget(query);
    layout->addWidget(results, 1);
    return page;
}

// A page absent from the contents, or contents not loaded yet, give an invalid index and leave the
// selection alone. Setting the current index emits neither clicked nor linkActivated, so this does
// not lead back into open.
void HelpWindow::selectInContents(const QUrl &url)
{
    QHelpContentWidget *contents = m_engine.contentWidget();
    const QModelIndex index = contents->indexOf(url);
    if (index.isValid())
        contents->setCurrentIndex(index);
}

void HelpWindow::open(const QUrl &url) { m_browser->setSource(url); }

void HelpWindow::showPage(const QUrl &url, QWidget *asker)
{
    // Loading comes before the history is cleared: clearHistory keeps the current page, so in the
    // other order the last page of the previous visit would remain one step back.
    open(url);
    if (isVisible())
        return bringUp();
    // Opened afresh: Back leads through this visit's pages only.
    m_browser->clearHistory();
    setTexts();
    if (asker) {
        const QScreen *screen = asker->screen();
        const QRect available = screen ? screen->availableGeometry() : QRect();
        // Without a valid screen area the window keeps the geometry it has.
        if (available.isValid())
            setGeometry(placeBeside(available, asker->window()->frameGeometry(), PreferredSize));
    }
    // Help opened from a modal dialog must not be blocked by it: a window
    // whose transient parent is the modal one takes input beside it.
    bringUp();
}

void HelpWindow::bringUp()
{
    // winId creates the native window; until then windowHandle is null, and on the first showing
    // the transient parent would not be set.
    winId();
    if (QWidget *modal = QApplication::activeModalWidget(); modal && modal != this && windowHandle())
        windowHandle()->setTransientParent(modal->window()->windowHandle());
    show();
    raise();
    activateWindow();
}

} // namespace vantorel
