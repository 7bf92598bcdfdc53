// Pages behind a tab strip, written once for every dialog that has them.
//
// In the form's constructor (a DialogForm), the strip and its pages:
//
//     m_pages = new PagedFrames(*this, {.stripName = "TextureTabs", .framesName = "TextureFrames",
//                                       .strip = {120, 120, 5535, 5295}, .page = TwipsRect{240, 480, 5295, 4815}});
//     m_library = m_pages->addPage(new KavoFrame(this), "materials.htm");  // TextureFrames_1, tab 1
//     m_mapping = m_pages->addPage(new MaterialMappingPage(this), "materialmapping.htm"); // _2, tab 2
//
// Give each page its caption's ID (Controls::setTag(page, Sid::...)); the tabs
// copy the translated captions when the form loads. Then the show procedures
// call selectPage(n) and hideStripForRun(), and the Help button opens
// helpTopic(). Ctrl+Tab and Ctrl+PgDn select the next shown page,
// Ctrl+Shift+Tab and Ctrl+PgUp the one before, wherever the focus is. A page
// is a frame: any widget with the Q_PROPERTYs Caption
// and BorderStyle (KavoFrame and what derives from it).
#pragma once

#include "frame/Twips.h"
#include "frame/dialogs/Visibility.h"

#include <QObject>
#include <QString>

#include <optional>
#include <vector>

class QFrame;
class QTabBar;

namespace vantorel {

class DialogForm;

class PagedFrames : public QObject {
    Q_OBJECT
public:
    struct Layout {
        // objectName of the tab strip, and of the frame array: page n is
        // framesName_n.
        QString stripName;
        QString framesName;
        // Where the strip stands, its tabs along the top (twips, in the form).
        TwipsRect strip;
        // Where the shown page stands (twips, in the form); without it the
        // page fills the strip below its tabs.
        std::optional<TwipsRect> page;
        // The help topic while the strip is hidden; empty: the selected
        // page's own topic even then.
        QString hiddenStripTopic;
    };

    // Builds the strip on form; the form owns it and the pages.
    PagedFrames(DialogForm &form, Layout layout);

    // Adds frame as the next page (numbered from 1, like its tab), with the
    // help topic its tab carries as its tag; returns frame.
    template <class Frame>
    Frame *addPage(Frame *frame, const QString &helpTopic)
    {
        addFrame(frame, helpTopic);
        return frame;
    }

    int pageCount() const { return static_cast<int>(m_frames.size()); }
    // Page number (1 to pageCount()).
    QWidget &page(int number) const;
    QTabBar &strip() const { return *m_strip; }

    // Selects tab number and shows its page alone, at the page place and
    // without border. The user's click on a tab does the same.
    void selectPage(int number);
    // The selected page's number.
    int selectedPage() const;

    // The topic the Help button opens: the selected tab's tag, or the hidden
    // strip's topic while the strip is hidden.
    QString helpTopic() const;
    // Changes the topic tab number carries (a dialog that shows the same
    // page for another purpose).
    void setHelpTopic(int number, const QString &topic);

    // Shows or hides the strip; the selected page stays shown either way.
    void setStripVisible(bool visible);
    bool isStripVisible() const;

    // Hides the strip until the returned guard ends (for one run of the
    // dialog); then gives it back the visibility it had, unless the form is
    // gone by then.
    [[nodiscard]] HiddenForRun hideStripForRun();

private:
    void addFrame(QWidget *frame, const QString &helpTopic);
    void stepPage(int step);
    void copyCaptions();
    void placeStrip();
    void showSelectedPage();
    QRect pagePixels() const;

    Layout m_layout;
    QTabBar *m_strip;
    QFrame *m_body;
    std::vector<QWidget *> m_frames;
};

} // namespace vantorel
