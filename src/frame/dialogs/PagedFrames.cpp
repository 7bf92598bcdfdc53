/*
 * Ties a QTabBar to a list of page frames so that the frame at the current tab's index is the one
 * shown. Clicks, page keys and selectPage all change the strip's current index, and its
 * currentChanged signal leads to showSelectedPage, which hides the other frames and places the
 * selected one. Tab i and m_frames[i] belong together, while callers count pages from 1. New
 * captions can change the tab height, so placeStrip runs before the page is placed again.
 */
#include "frame/dialogs/PagedFrames.h"

#include "frame/dialogs/AccessKeys.h"
#include "frame/dialogs/Controls.h"
#include "frame/dialogs/DialogForm.h"

#include <QFrame>
#include <QShortcut>
#include <QTabBar>

#include <algorithm>
#include <stdexcept>

namespace vantorel {

namespace {

const char *const CaptionProperty = "Caption";
const char *const BorderProperty = "BorderStyle";

bool hasProperty(const QWidget *widget, const char *name) { return widget->metaObject()->indexOfProperty(name) >= 0; }

} // namespace

PagedFrames::PagedFrames(DialogForm &form, Layout layout)
    : QObject(&form), m_layout(std::move(layout)), m_strip(new QTabBar(&form)), m_body(new QFrame(&form))
{
    // The strip's body, on which the shown page stands.
    m_body->setFrameShape(QFrame::StyledPanel);
    m_strip->setObjectName(m_layout.stripName);
    m_strip->setDrawBase(false);
    placeStrip();
    m_body->lower();

    connect(&form, &DialogForm::translated, this, [this] { copyCaptions(); });
    connect(m_strip, &QTabBar::currentChanged, this, [this] { showSelectedPage(); });

    // The page keys of every tabbed dialog, wherever the focus is.
    const auto pageKeys = [this, &form](std::initializer_list<QKeySequence> keys, int step) {
        for (const QKeySequence &key : keys) {
            auto *shortcut = new QShortcut(key, &form);
            shortcut->setContext(Qt::WindowShortcut);
            connect(shortcut, &QShortcut::activated, this, [this, step] { stepPage(step); });
        }
    };
    // With Shift held, Qt reports the Tab key as Key_Backtab, so the backward shortcut is written
    // with that key.
    pageKeys({QKeySequence(Qt::CTRL | Qt::Key_Tab), QKeySequence(Qt::CTRL | Qt::Key_PageDown)}, 1);
    pageKeys({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), QKeySequence(Qt::CTRL | Qt::Key_PageUp)}, -1);
}

void PagedFrames::stepPage(int step)
{
    if (!isStripVisible() || pageCount() < 2)
        return;
    const int count = pageCount();
    int index = m_strip->currentIndex();
    for (int tried = 0; tried < count; ++tried) {
        // Adding count keeps the index from going negative: with 3 pages, index 0 and step -1 give
        // (0 - 1 + 3) % 3 = 2. If no tab can be selected, count steps lead back to the starting
        // index.
        index = (index + step + count) % count;
        if (m_strip->isTabEnabled(index) && m_strip->isTabVisible(index))
            break;
    }
    m_strip->setCurrentIndex(index);
    // The focus may have stood on the page just hidden.
    QWidget *focus = m_strip->window()->focusWidget();
    if (!focus || !focus->isVisible())
        m_strip->setFocus(Qt::TabFocusReason);
}

void PagedFrames::addFrame(QWidget *frame, const QString &helpTopic)
{
    // A page that is no frame is a fault in the form.
    if (!hasProperty(frame, CaptionProperty) || !hasProperty(frame, BorderProperty))
        throw std::logic_error("page of " + m_layout.stripName.toStdString() + " is no frame");
    // The frame joins the list before its tab exists: adding the first tab makes it current and
    // emits currentChanged, and showSelectedPage must then find the frame. It also makes
    // pageCount() the new page's own number, so the first frame's name is built with 1.
    m_frames.push_back(frame);
    AccessKeys::markPage(frame);
    frame->setObjectName(Controls::arrayName(m_layout.framesName, pageCount()));
    frame->setGeometry(pagePixels());
    // The tab's tag is its help topic and nothing else; its caption is the
    // page's.
    const int tab = m_strip->addTab(frame->property(CaptionProperty).toString());
    m_strip->setTabData(tab, helpTopic);
    placeStrip();
    // Later tabs leave the current index as it is and emit nothing, so this call is what hides
    // their frames.
    showSelectedPage();
}

QWidget &PagedFrames::page(int number) const
{
    if (number < 1 || number > pageCount())
        throw std::logic_error(m_layout.framesName.toStdString() + " has no page " + std::to_string(number));
    return *m_frames[static_cast<std::size_t>(number - 1)];
}

void PagedFrames::selectPage(int number)
{
    // Called only for its range check, which throws before the strip is touched.
    page(number);
    if (m_strip->currentIndex() == number - 1)
        showSelectedPage(); // the page may have been hidden or moved since
    else
        m_strip->setCurrentIndex(number - 1);
}

// Gives 0 while the strip has no tabs, because currentIndex() is then -1.
int PagedFrames::selectedPage() const { return m_strip->currentIndex() + 1; }

QString PagedFrames::helpTopic() const
{
    if (!isStripVisible() && !m_layout.hiddenStripTopic.isEmpty())
        return m_layout.hiddenStripTopic;
    return m_strip->tabData(m_strip->currentIndex()).toString();
}

void PagedFrames::setHelpTopic(int number, const QString &topic)
{
    page(number);
    m_strip->setTabData(number - 1, topic);
}

void PagedFrames::setStripVisible(bool visible)
{
    m_strip->setVisible(visible);
    m_body->setVisible(visible);
}

// Asks for the strip's own hidden state, not isVisible(), which would also be false whenever the
// form itself is not on screen.
bool PagedFrames::isStripVisible() const { return !m_strip->isHidden(); }

HiddenForRun PagedFrames::hideStripForRun() { return HiddenForRun({m_strip, m_body}); }

void PagedFrames::copyCaptions()
{
    for (int i = 0; i < pageCount(); ++i)
        m_strip->setTabText(i, m_frames[static_cast<std::size_t>(i)]->property(CaptionProperty).toString());
    placeStrip();
    showSelectedPage();
}

void PagedFrames::placeStrip()
{
    // The tabs' height follows their captions and font, which come only
    // with the pages and the translation; the body starts below them.
    const int tabHeight = std::max(m_strip->sizeHint().height(), m_strip->fontMetrics().height() + 8);
    const QRect strip = m_layout.strip.toPixels();
    m_strip->setGeometry(strip.left(), strip.top(), strip.width(), tabHeight);
    // The body starts one pixel above the end of the tabs so that the two join: with the strip's
    // top at 10 and tabs 24 high, the tabs cover rows 10 to 33 and the body begins at 33.
    m_body->setGeometry(strip.adjusted(0, tabHeight - 1, 0, 0));
}

void PagedFrames::showSelectedPage()
{
    const int selected = m_strip->currentIndex();
    for (int i = 0; i < pageCount(); ++i) {
        QWidget *frame = m_frames[static_cast<std::size_t>(i)];
        if (i != selected) {
            frame->hide();
            continue;
        }
        // Set on every showing, since placeStrip may have moved the body since the page was added.
        frame->setGeometry(pagePixels());
        frame->setProperty(BorderProperty, 0);
        frame->show();
        frame->raise();
    }
}

QRect PagedFrames::pagePixels() const
{
    if (m_layout.page)
        return m_layout.page->toPixels();
    // Keeps the page inside the body's border: a frame width of 1 takes one pixel off each side.
    // The body keeps its geometry while hidden, so this also holds without the strip.
    const int border = m_body->frameWidth();
    return m_body->geometry().adjusted(border, border, -border, -border);
}

} // namespace vantorel
