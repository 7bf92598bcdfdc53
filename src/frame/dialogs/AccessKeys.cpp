#include "frame/dialogs/AccessKeys.h"

#include "frame/dialogs/ReadingOrder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHash>
#include <QCheckBox>
#include <QLabel>
#include <QMetaProperty>
#include <QPainter>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QShortcut>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTabBar>

#include <algorithm>
#include <functional>
#include <limits>
#include <optional>

namespace vantorel::AccessKeys {

namespace {

const char *const KeyProperty = "accessKey";
const char *const TabKeysProperty = "accessKeys";
const char *const PageProperty = "accessKeyPage";
const QString ShortcutName = QStringLiteral("accessKey");

// The text with its key underlined: "&" before the key's letter, at the
// start of a word where it can be, and every "&" of the text itself doubled.
QString withMnemonic(const QString &text, QChar key)
{
    if (key.isNull())
        return text;
    qsizetype at = -1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].toUpper() != key)
            continue;
        const bool startsWord = i == 0 || !text[i - 1].isLetterOrNumber();
        if (startsWord) {
            at = i;
            break;
        }
        if (at < 0)
            at = i;
    }
    if (at < 0)
        return text;
    QString marked = text;
    marked.replace(QLatin1Char('&'), QStringLiteral("&&"));
    const qsizetype ampersandsBefore = text.left(at).count(QLatin1Char('&'));
    marked.insert(at + ampersandsBefore, QLatin1Char('&'));
    return marked;
}

// The key of the label or tab whose text is drawn.
QChar keyOfText(const QWidget *device, const QString &text)
{
    if (const auto *label = qobject_cast<const QLabel *>(device))
        return label->text() == text ? keyOf(label) : QChar();
    if (const auto *tabs = qobject_cast<const QTabBar *>(device))
        for (int i = 0; i < tabs->count(); ++i)
            if (tabs->tabText(i) == text)
                return keyOf(tabs, i);
    return QChar();
}

// Draws the keys of the controls that have one: the texts they hold carry
// no "&", so the style puts it in just for the drawing.
class AccessKeyStyle : public QProxyStyle {
public:
    explicit AccessKeyStyle(QStyle *base) : QProxyStyle(base) {}

    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override
    {
        if (widget && (element == CE_PushButtonLabel || element == CE_CheckBoxLabel || element == CE_RadioButtonLabel))
            if (const auto *button = qstyleoption_cast<const QStyleOptionButton *>(option)) {
                QStyleOptionButton marked(*button);
                marked.text = withMnemonic(button->text, keyOf(widget));
                QProxyStyle::drawControl(element, &marked, painter, widget);
                return;
            }
        if (element == CE_TabBarTabLabel)
            if (const auto *tabs = qobject_cast<const QTabBar *>(widget))
                if (const auto *tab = qstyleoption_cast<const QStyleOptionTab *>(option))
                    for (int i = 0; i < tabs->count(); ++i)
                        if (tabs->tabText(i) == tab->text) {
                            QStyleOptionTab marked(*tab);
                            marked.text = withMnemonic(tab->text, keyOf(tabs, i));
                            QProxyStyle::drawControl(element, &marked, painter, widget);
                            return;
                        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }

    void drawItemText(QPainter *painter, const QRect &rect, int flags, const QPalette &palette, bool enabled,
                      const QString &text, QPalette::ColorRole textRole) const override
    {
        // Labels (and tabs drawn through a style sheet) draw their text
        // straight through the style, without saying whose text it is; the
        // painter's device does.
        const QChar key = keyOfText(dynamic_cast<const QWidget *>(painter->device()), text);
        if (key.isNull()) {
            QProxyStyle::drawItemText(painter, rect, flags, palette, enabled, text, textRole);
            return;
        }
        int markedFlags = flags | Qt::TextShowMnemonic;
        if (!styleHint(SH_UnderlineShortcut))
            markedFlags |= Qt::TextHideMnemonic;
        QProxyStyle::drawItemText(painter, rect, markedFlags, palette, enabled, withMnemonic(text, key), textRole);
    }
};

QStyle *accessKeyStyle()
{
    // One per thread, kept for the life of the widgets that use it; it draws
    // with the application's style of the time the first form loaded.
    static thread_local QStyle *style = [] {
        QStyle *base = QStyleFactory::create(QApplication::style()->name());
        auto *proxy = new AccessKeyStyle(base);
        proxy->setParent(qApp);
        return proxy;
    }();
    return style;
}

void drawKeyOn(QWidget *widget)
{
    if (widget->style() != accessKeyStyle())
        widget->setStyle(accessKeyStyle());
}

// A control that wants a key: what it shows, what the key does, where it is
// drawn, which page it is on and how early it chooses.
struct Claim {
    QString text;
    QWidget *trigger;  // the key works while this is shown and enabled
    QWidget *drawnOn;  // the key is stored on and drawn by this one
    int tab = -1;      // for a tab of a strip
    int rank = 0;      // lower chooses first
    int order = 0;     // reading order within the rank
    QWidget *page = nullptr;
    std::function<void()> activate;
    bool hidden = false;
};

QWidget *pageOf(const QWidget *control)
{
    for (QWidget *w = control->parentWidget(); w && !w->isWindow(); w = w->parentWidget())
        if (w->property(PageProperty).toBool())
            return w;
    return nullptr;
}

void focus(QWidget *target)
{
    if (target->isEnabled())
        target->setFocus(Qt::ShortcutFocusReason);
}

// The option of an option group that Tab and its key go to: the checked
// one.
QWidget *entryOf(QWidget *input)
{
    auto *option = qobject_cast<QRadioButton *>(input);
    if (!option || !option->autoExclusive() || option->isChecked())
        return input;
    for (QRadioButton *sibling : option->parentWidget()->findChildren<QRadioButton *>(Qt::FindDirectChildrenOnly))
        if (sibling->autoExclusive() && sibling->isChecked())
            return sibling;
    return input;
}

bool hasCaptionProperty(const QWidget *widget) { return widget->metaObject()->indexOfProperty("Caption") >= 0; }

QString captionOf(const QWidget *widget)
{
    return widget->metaObject()->property(widget->metaObject()->indexOfProperty("Caption")).read(widget).toString();
}

QChar mnemonicOf(const QString &text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&'))
            continue;
        if (text[i + 1] == QLatin1Char('&')) {
            ++i;
            continue;
        }
        return text[i + 1].toUpper();
    }
    return QChar();
}

bool usable(QChar c) { return c.isDigit() || (c.isLetter() && c.toUpper() != c.toLower()); }

// The letters text offers, best first: the first letter of each word, then
// the others in their order.
QList<QChar> choices(const QString &text)
{
    QList<QChar> first, rest;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i].toUpper();
        if (!usable(c))
            continue;
        const bool startsWord = i == 0 || !text[i - 1].isLetterOrNumber();
        (startsWord ? first : rest) << c;
    }
    return first + rest;
}

// Gives each claim a letter of its own where it can, as KDE's accelerator
// manager does, and makes room where it runs out: in the order of the
// claims, each takes its best free letter; when all of its letters are held,
// a claim that chose before moves on to another of its letters, the least
// weighty first (labels before buttons) and one that has a free letter of
// its own before one that must push a third aside. A claim outside the pages
// shows with every page, so it holds its letter on all of them; a claim on a
// page holds it on that page only. The outcome depends only on the claims
// and their order, so the keys stay the same from one showing to the next.
class Matching {
public:
    Matching(const QList<const Claim *> &claims, const QSet<QChar> &windowFixed,
             const QHash<QWidget *, QSet<QChar>> &pageFixed)
        : m_windowFixed(windowFixed), m_pageFixed(pageFixed)
    {
        for (const Claim *claim : claims)
            m_choices.insert(claim, choices(claim->text));
        for (const Claim *claim : claims) {
            m_placed << claim;
            if (!take(claim) && !makeRoom(claim))
                m_placed.removeLast();
        }
    }
    std::optional<QChar> keyOf(const Claim *claim) const
    {
        if (!m_key.contains(claim))
            return std::nullopt;
        return m_key.value(claim);
    }

private:
    // Whether the two claims can show together, so must differ.
    static bool meet(const Claim *a, const Claim *b) { return !a->page || !b->page || a->page == b->page; }

    bool fixedFor(const Claim *claim, QChar c) const
    {
        if (m_windowFixed.contains(c))
            return true;
        if (claim->page)
            return m_pageFixed.value(claim->page).contains(c);
        // Outside the pages a letter a page's own text brings is held too.
        return std::any_of(m_pageFixed.begin(), m_pageFixed.end(), [c](const QSet<QChar> &f) { return f.contains(c); });
    }

    // The placed claims other than claim that hold c where claim shows.
    QList<const Claim *> holders(const Claim *claim, QChar c) const
    {
        QList<const Claim *> list;
        for (const Claim *other : m_placed)
            if (other != claim && m_key.value(other) == c && meet(claim, other))
                list << other;
        return list;
    }

    bool isFree(const Claim *claim, QChar c) const { return !fixedFor(claim, c) && holders(claim, c).isEmpty(); }

    // Gives claim its best free letter other than its own.
    bool take(const Claim *claim)
    {
        for (QChar c : m_choices[claim])
            if (c != m_key.value(claim) && isFree(claim, c)) {
                m_key.insert(claim, c);
                return true;
            }
        return false;
    }

    // Gives claim, which found no free letter, one held by claims that can
    // move: the least weighty kinds first, and among them first where each
    // holder moves straight to a free letter of its own, else along a longer
    // chain.
    bool makeRoom(const Claim *claim)
    {
        struct Option {
            QChar letter;
            int weight; // of the weightiest holder: lower moves first
            int preference;
        };
        QList<Option> options;
        const QList<QChar> &letters = m_choices[claim];
        for (qsizetype i = 0; i < letters.size(); ++i) {
            const QChar c = letters[i];
            if (fixedFor(claim, c) || std::any_of(options.begin(), options.end(), [c](const Option &o) { return o.letter == c; }))
                continue;
            int weight = std::numeric_limits<int>::min();
            for (const Claim *holder : holders(claim, c))
                weight = std::max(weight, -holder->rank);
            options << Option{c, weight, static_cast<int>(i)};
        }
        std::stable_sort(options.begin(), options.end(), [](const Option &a, const Option &b) {
            return std::tie(a.weight, a.preference) < std::tie(b.weight, b.preference);
        });
        // Labels and captions move first, then options and check boxes, then
        // tabs, buttons last: each round lets one more kind move.
        for (const int lightest : {3, 2, 1, 0}) {
            m_lightest = lightest;
            for (const Option &option : options)
                if (moveHolders(claim, option.letter, 1))
                    return true;
            // A letter a chain has reached once is not tried again: the
            // search stays short even when there is no room to be made.
            QSet<QChar> reached;
            for (const Option &option : options)
                reached.insert(option.letter);
            for (const Option &option : options)
                if (moveHolders(claim, option.letter, std::numeric_limits<int>::max(), &reached))
                    return true;
        }
        return false;
    }

    // Moves every holder of c off it, each to another of its letters along
    // chains at most depth claims long, and gives c to claim; leaves all as
    // it was when that cannot be done.
    bool moveHolders(const Claim *claim, QChar c, int depth, QSet<QChar> *reached = nullptr)
    {
        const QHash<const Claim *, QChar> before = m_key;
        const QList<const Claim *> moving = holders(claim, c);
        // While they move, c counts as claim's, so none of them comes back to it.
        m_key.insert(claim, c);
        for (const Claim *holder : moving)
            if (holder->rank < m_lightest || !relocate(holder, depth, reached)) {
                m_key = before;
                return false;
            }
        return true;
    }

    bool relocate(const Claim *claim, int depth, QSet<QChar> *reached)
    {
        if (take(claim))
            return true;
        if (depth <= 1)
            return false;
        for (QChar c : m_choices[claim]) {
            if (reached->contains(c) || fixedFor(claim, c))
                continue;
            reached->insert(c);
            if (moveHolders(claim, c, depth - 1, reached))
                return true;
        }
        return false;
    }

    QSet<QChar> m_windowFixed;
    QHash<QWidget *, QSet<QChar>> m_pageFixed;
    QHash<const Claim *, QList<QChar>> m_choices;
    QList<const Claim *> m_placed;
    int m_lightest = 0; // the lowest rank that may move in this round
    QHash<const Claim *, QChar> m_key;
};

void give(const Claim &claim, QChar key)
{
    if (claim.tab >= 0) {
        QVariantList keys = claim.drawnOn->property(TabKeysProperty).toList();
        while (keys.size() <= claim.tab)
            keys << QString();
        keys[claim.tab] = QString(key);
        claim.drawnOn->setProperty(TabKeysProperty, keys);
    } else {
        claim.drawnOn->setProperty(KeyProperty, QString(key));
    }
    drawKeyOn(claim.drawnOn);
    auto *shortcut = new QShortcut(QKeySequence::mnemonic(QStringLiteral("&") + key), claim.trigger);
    shortcut->setObjectName(ShortcutName);
    shortcut->setContext(Qt::WindowShortcut);
    QObject::connect(shortcut, &QShortcut::activated, claim.trigger, claim.activate);
}

QList<Claim> claims(QWidget *form, QSet<QWidget *> &keyed)
{
    const QList<QWidget *> chain = ReadingOrder::focusChain(form);
    const auto orderOf = [&chain](const QWidget *w) {
        const qsizetype at = chain.indexOf(const_cast<QWidget *>(w));
        return at < 0 ? static_cast<int>(chain.size()) : static_cast<int>(at);
    };
    QList<Claim> list;

    for (QAbstractButton *button : form->findChildren<QAbstractButton *>()) {
        if (button->text().isEmpty() || qobject_cast<QTabBar *>(button->parentWidget()))
            continue;
        const int rank = qobject_cast<QPushButton *>(button) ? 0 : 2;
        list << Claim{button->text(), button, button, -1, rank, orderOf(button), pageOf(button), [button] {
                          if (!button->isEnabled())
                              return;
                          button->setFocus(Qt::ShortcutFocusReason);
                          button->click();
                      }};
        keyed << button;
    }
    for (QTabBar *tabs : form->findChildren<QTabBar *>())
        for (int i = 0; i < tabs->count(); ++i)
            list << Claim{tabs->tabText(i), tabs, tabs, i, 1, orderOf(tabs) * 64 + i, pageOf(tabs), [tabs, i] {
                              if (!tabs->isTabEnabled(i) || !tabs->isTabVisible(i))
                                  return;
                              tabs->setCurrentIndex(i);
                              focus(tabs);
                          }};
    for (QLabel *label : form->findChildren<QLabel *>()) {
        QWidget *input = label->buddy();
        if (!input || label->text().isEmpty() || !ReadingOrder::isFocusable(input))
            continue;
        list << Claim{label->text(), input, label, -1, 3, orderOf(input), pageOf(input),
                      [input] { focus(entryOf(input)); }};
        keyed << input;
    }
    // Groups whose inputs no key reaches otherwise: the caption's key goes to
    // the first of them.
    QList<QWidget *> groups = form->findChildren<QWidget *>();
    // A group inside another (a dial in a frame) chooses first.
    const auto depth = [form](const QWidget *w) {
        int d = 0;
        for (; w && w != form; w = w->parentWidget())
            ++d;
        return d;
    };
    std::stable_sort(groups.begin(), groups.end(),
                     [&depth](const QWidget *a, const QWidget *b) { return depth(a) > depth(b); });
    for (QWidget *group : groups) {
        if (!hasCaptionProperty(group) || group->property(PageProperty).toBool() || ReadingOrder::isFocusable(group))
            continue;
        const QString caption = captionOf(group);
        QLabel *captionLabel = nullptr;
        for (QLabel *label : group->findChildren<QLabel *>(Qt::FindDirectChildrenOnly))
            if (label->text() == caption)
                captionLabel = label;
        if (caption.isEmpty() || !captionLabel)
            continue;
        QWidget *target = nullptr;
        for (QWidget *w : chain)
            if (group->isAncestorOf(w) && ReadingOrder::isInput(w) && !keyed.contains(w)) {
                target = w;
                break;
            }
        if (!target)
            continue;
        list << Claim{caption, target, captionLabel, -1, 4, orderOf(target), pageOf(group),
                      [target] { focus(entryOf(target)); }};
        // The group's key stands for all of it (a dial's readout and bar).
        for (QWidget *w : chain)
            if (group->isAncestorOf(w))
                keyed << w;
    }
    return list;
}

} // namespace

void assign(QWidget *form)
{
    // Keys given before (the form shows again, perhaps in another variant)
    // are given anew.
    for (QShortcut *old : form->findChildren<QShortcut *>(ShortcutName))
        delete old;
    for (QWidget *w : form->findChildren<QWidget *>()) {
        w->setProperty(KeyProperty, QVariant());
        w->setProperty(TabKeysProperty, QVariant());
    }

    QSet<QWidget *> keyed;
    QList<Claim> list = claims(form, keyed);
    // What shows chooses before what the variant hides.
    for (Claim &claim : list)
        claim.hidden = !claim.trigger->isVisibleTo(claim.page ? claim.page : form);
    std::stable_sort(list.begin(), list.end(), [](const Claim &a, const Claim &b) {
        return std::tie(a.hidden, a.rank, a.order) < std::tie(b.hidden, b.rank, b.order);
    });

    // Keys the texts bring themselves ("&Contents") stay theirs.
    QSet<QChar> windowFixed;
    QHash<QWidget *, QSet<QChar>> pageFixed;
    for (const Claim &claim : list)
        if (const QChar own = mnemonicOf(claim.text); !own.isNull())
            (claim.page ? pageFixed[claim.page] : windowFixed).insert(own);

    // The controls outside the pages choose before those on them.
    QList<const Claim *> open;
    for (const Claim &claim : list)
        if (!claim.page && mnemonicOf(claim.text).isNull())
            open << &claim;
    for (const Claim &claim : list)
        if (claim.page && mnemonicOf(claim.text).isNull())
            open << &claim;
    const Matching matching(open, windowFixed, pageFixed);
    for (const Claim *claim : open)
        if (const std::optional<QChar> key = matching.keyOf(claim))
            give(*claim, *key);
}

void markPage(QWidget *page) { page->setProperty(PageProperty, true); }

QChar keyOf(const QWidget *control, int tab)
{
    if (tab >= 0) {
        const QVariantList keys = control->property(TabKeysProperty).toList();
        const QString key = tab < keys.size() ? keys[tab].toString() : QString();
        return key.isEmpty() ? QChar() : key[0];
    }
    const QString key = control->property(KeyProperty).toString();
    return key.isEmpty() ? QChar() : key[0];
}

} // namespace vantorel::AccessKeys
