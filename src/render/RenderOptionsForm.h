// The form of the render settings dialog: five pages behind a tab strip
// (Rendering, Shadows, Floor, Site, Render to File) and OK, Cancel, Help and
// About below them. The controls hold the render settings; RenderOptions
// reads and writes them through the accessors here.
#pragma once

#include "frame/dialogs/DialogForm.h"

#include <vantorel/Enums.h>
#include <vantorel/clsCityList.h>

#include <QStringList>

#include <memory>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QSlider;

namespace vantorel {

class AzimuthControl;
class KavoFrame;
class PagedFrames;
class RenderOptionsDialog;

class RenderOptionsForm : public DialogForm {
    Q_OBJECT
public:
    // The page numbers of the tab strip and of SettingsFrame_1.._5.
    enum Page { RenderingPage = 1, ShadowsPage, FloorPage, SitePage, RenderToFilePage };

    static constexpr QLatin1StringView FormName{"RenderOptionsDialog"};

    explicit RenderOptionsForm(RenderOptionsDialog &dialog);

    void onLoad() override;
    void onTitleBarClose() override;

    // Shows the tab strip and selects page (1-based).
    void showPages(int page);
    // The tab strip and its pages; a show procedure that offers one page
    // hides the strip for its run.
    PagedFrames &pages() const { return *m_pages; }
    // The reduced layout of light mode: no quality and antialiasing groups,
    // the surface settings where the quality list was. Lasts until unloaded.
    void reduceToLightLayout();
    // The quality list's entries in the shown language, lowest first.
    static QStringList qualityLabels();
    QComboBox &renderingQuality() const { return *m_renderingQuality; }
    QCheckBox &enableAA() const { return *m_enableAA; }
    QLineEdit &aaSamples() const { return *m_aaSamples; }
    QCheckBox &enableSmoothing() const { return *m_enableSmoothing; }
    QCheckBox &doubleSided() const { return *m_doubleSided; }
    QComboBox &lightSamples() const { return *m_lightSamples; }
    QLineEdit &rayDepth() const { return *m_rayDepth; }
    QSlider &shadowTestingThreshold() const { return *m_shadowTestingThreshold; }
    QCheckBox &showFloor() const { return *m_showFloor; }
    QSlider &floorSize() const { return *m_floorSize; }
    QComboBox &cityList() const { return *m_cityList; }
    QLineEdit &latitudeEntry() const { return *m_latitudeEntry; }
    QLineEdit &longitudeEntry() const { return *m_longitudeEntry; }
    QComboBox &timeZone() const { return *m_timeZone; }
    AzimuthControl &orientation() const { return *m_orientation; }
    QLineEdit &imageWidth() const { return *m_imageWidth; }
    QLineEdit &imageHeight() const { return *m_imageHeight; }

private:
    void build();
    void buildRenderingPage(QWidget &page);
    void buildShadowsPage(QWidget &page);
    void buildFloorPage(QWidget &page);
    void buildSitePage(QWidget &page);
    void buildRenderToFilePage(QWidget &page);
    void connectHandlers();
    void end(RenderingOptionsCommands command);
    void enableAAChanged();
    void cityPicked();
    void coordinateTyped();
    void renderToFile();
    void saveLastImage();
    // Runs the image file dialog; true when the user chose a file, which
    // then becomes the save file.
    bool chooseImageFile();
    void help();
    void about();
    void editFloor();

    RenderOptionsDialog &m_dialog;
    clsCityList m_cities;
    // True while the dialog writes the site boxes itself, so that their
    // change handlers leave the city selection alone.
    bool m_updating = false;

    PagedFrames *m_pages = nullptr;
    KavoFrame *m_qualityGroup = nullptr;
    KavoFrame *m_aaGroup = nullptr;
    KavoFrame *m_surfaceGroup = nullptr;
    QComboBox *m_renderingQuality = nullptr;
    QCheckBox *m_enableAA = nullptr;
    QLineEdit *m_aaSamples = nullptr;
    QCheckBox *m_enableSmoothing = nullptr;
    QCheckBox *m_doubleSided = nullptr;
    QComboBox *m_lightSamples = nullptr;
    QLineEdit *m_rayDepth = nullptr;
    QSlider *m_shadowTestingThreshold = nullptr;
    QCheckBox *m_showFloor = nullptr;
    QSlider *m_floorSize = nullptr;
    QComboBox *m_cityList = nullptr;
    QLineEdit *m_latitudeEntry = nullptr;
    QLineEdit *m_longitudeEntry = nullptr;
    QComboBox *m_timeZone = nullptr;
    AzimuthControl *m_orientation = nullptr;
    QLineEdit *m_imageWidth = nullptr;
    QLineEdit *m_imageHeight = nullptr;
};

} // namespace vantorel
