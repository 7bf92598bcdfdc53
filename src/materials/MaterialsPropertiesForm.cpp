#include "materials/MaterialsPropertiesForm.h"

#include "controls/KavoFrame.h"
#include "frame/Twips.h"
#include "frame/dialogs/Controls.h"
#include "materials/MaterialMappingPage.h"
#include "materials/MaterialsPropertiesDialog.h"

#include <QFrame>
#include <QTabBar>

namespace vantorel {

namespace {

// Where the tab strip stands and where the selected page goes (twips).
constexpr double TabsLeft = 120, TabsTop = 120, TabsWidth = 5535, TabsHeight = 5295;
constexpr double PageLeft = 240, PageTop = 480;
constexpr double PageWidth = TabsWidth - 2 * (PageLeft - TabsLeft);
constexpr double PageHeight = TabsTop + TabsHeight - PageTop - (PageLeft - TabsLeft);

const QString FramesName = QStringLiteral("TextureFrames");

} // namespace

MaterialsPropertiesDialog::MaterialsPropertiesDialog() : DialogHostOf(QStringLiteral("MaterialsPropertiesDialog")) {}
MaterialsPropertiesDialog::~MaterialsPropertiesDialog() = default;

MaterialsPropertiesForm::MaterialsPropertiesForm(MaterialsPropertiesDialog &dialog)
    : DialogForm(QStringLiteral("MaterialsPropertiesDialog")), m_dialog(dialog)
{
    Controls::setTag(this, 5001);
    setFixedSize(Twips::sizeToPixels(9570, 6015));

    // The tab strip's body, on which the selected page stands.
    auto *body = new QFrame(this);
    body->setFrameShape(QFrame::StyledPanel);
    m_tabs = Controls::named(new QTabBar(this), QStringLiteral("TextureTabs"));
    m_tabs->setDrawBase(false);
    // The tabs' data are their help topics; their captions come from the pages.
    m_tabs->addTab(QString());
    m_tabs->setTabData(0, QStringLiteral("materials.htm"));
    m_tabs->addTab(QString());
    m_tabs->setTabData(1, QStringLiteral("materialmapping.htm"));
    const int tabHeight = m_tabs->sizeHint().height();
    const QRect strip = Twips::toPixels(TabsLeft, TabsTop, TabsWidth, TabsHeight);
    m_tabs->setGeometry(strip.left(), strip.top(), strip.width(), tabHeight);
    body->setGeometry(strip.adjusted(0, tabHeight - 1, 0, 0));

    m_library = Controls::named(new KavoFrame(this), Controls::arrayName(FramesName, 1));
    Controls::setTag(m_library, 8007);
    m_mapping = new MaterialMappingPage(this);
    for (KavoFrame *page : {m_library, static_cast<KavoFrame *>(m_mapping)})
        Twips::setGeometry(page, PageLeft, PageTop, PageWidth, PageHeight);

    connect(m_tabs, &QTabBar::currentChanged, this, [this] { showSelectedPage(); });
}

void MaterialsPropertiesForm::onLoad()
{
    // The tabs follow the translated page captions.
    m_tabs->setTabText(0, m_library->Caption());
    m_tabs->setTabText(1, m_mapping->Caption());
    m_tabs->setCurrentIndex(0);
    showSelectedPage();
    m_dialog.textureName.clear();
}

void MaterialsPropertiesForm::showSelectedPage()
{
    const QString caption = m_tabs->tabText(m_tabs->currentIndex());
    for (KavoFrame *page : {m_library, static_cast<KavoFrame *>(m_mapping)}) {
        if (page->Caption() != caption) {
            page->hide();
            continue;
        }
        page->show();
        page->move(Twips::toPixels(PageLeft, PageTop));
        page->setBorderStyle(0);
        page->raise();
    }
}

} // namespace vantorel
