<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
    <context>
        <name></name>
        <message id="20">
            <source>Dialog font face</source>
            <extracomment>Font face of every dialog. Leave it untranslated to keep the system&apos;s font.</extracomment>
            <translation type="unfinished"></translation>
        </message>
        <message id="21">
            <source>Dialog font size</source>
            <extracomment>Point size of the dialog font, a whole number. Leave it untranslated to keep the system&apos;s size.</extracomment>
            <translation type="unfinished"></translation>
        </message>
        <message id="101">
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message id="102">
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message id="103">
            <source>Help</source>
            <translation>Hilfe</translation>
        </message>
        <message id="104">
            <source>About ...</source>
            <translation>Info ...</translation>
        </message>
        <message id="105">
            <source>Done</source>
            <translation>Fertig</translation>
        </message>
        <message id="106">
            <source>Yes</source>
            <translation>Ja</translation>
        </message>
        <message id="107">
            <source>No</source>
            <translation>Nein</translation>
        </message>
        <message id="110">
            <source>&amp;Contents</source>
            <translation>&amp;Inhalt</translation>
        </message>
        <message id="111">
            <source>&amp;Index</source>
            <translation>In&amp;dex</translation>
        </message>
        <message id="112">
            <source>&amp;Search</source>
            <translation>&amp;Suche</translation>
        </message>
        <message id="113">
            <source>Back</source>
            <translation>Zurück</translation>
        </message>
        <message id="114">
            <source>Forward</source>
            <translation>Vor</translation>
        </message>
        <message id="115">
            <source>Back to the page shown before (Alt+Left)</source>
            <translation>Zurück zur vorher gezeigten Seite (Alt+Links)</translation>
        </message>
        <message id="116">
            <source>Forward to the next page (Alt+Right)</source>
            <translation>Vor zur nächsten Seite (Alt+Rechts)</translation>
        </message>
        <message id="117">
            <source>Look for a word</source>
            <translation>Stichwort suchen</translation>
        </message>
        <message id="118">
            <source>Search for:</source>
            <translation>Suchen nach:</translation>
        </message>
        <message id="119">
            <source>Search</source>
            <translation>Suchen</translation>
        </message>
        <message id="2001">
            <source>Select Color</source>
            <translation>Farbe auswählen</translation>
        </message>
        <message id="2002">
            <source>Standard Colors</source>
            <translation>Standardfarben</translation>
        </message>
        <message id="2003">
            <source>Gray Shades</source>
            <translation>Graustufen</translation>
        </message>
        <message id="2004">
            <source>Full Color Palette</source>
            <translation>Vollständige Farbpalette</translation>
        </message>
        <message id="2005">
            <source>Color and Index</source>
            <translation>Farbe und Index</translation>
        </message>
        <message id="3001">
            <source>Select Layer</source>
            <translation>Layer auswählen</translation>
        </message>
        <message id="3002">
            <source>Layer Name</source>
            <translation>Layername</translation>
        </message>
        <message id="3003">
            <source>Material Preset</source>
            <translation>Materialvorgabe</translation>
        </message>
        <message id="4001">
            <source>Lighting</source>
            <translation>Beleuchtung</translation>
        </message>
        <message id="4002">
            <source>Presets</source>
            <translation>Vorgaben</translation>
        </message>
        <message id="4003">
            <source>Eye Light</source>
            <translation>Betrachterlicht</translation>
        </message>
        <message id="4004">
            <source>Side Light</source>
            <translation>Seitenlicht</translation>
        </message>
        <message id="4005">
            <source>Sun Light</source>
            <translation>Sonnenlicht</translation>
        </message>
        <message id="4006">
            <source>Back Light</source>
            <translation>Gegenlicht</translation>
        </message>
        <message id="4007">
            <source>Lights (click to edit)</source>
            <translation>Lichtquellen (zum Bearbeiten anklicken)</translation>
        </message>
        <message id="4008">
            <source>Add</source>
            <translation>Hinzufügen</translation>
        </message>
        <message id="4009">
            <source>Delete</source>
            <translation>Löschen</translation>
        </message>
        <message id="4010">
            <source>Name:</source>
            <translation>Name:</translation>
        </message>
        <message id="4011">
            <source>Light Type</source>
            <translation>Lichtart</translation>
        </message>
        <message id="4012">
            <source>Coordinate System</source>
            <translation>Koordinatensystem</translation>
        </message>
        <message id="4013">
            <source>View</source>
            <translation>Ansicht</translation>
        </message>
        <message id="4014">
            <source>World</source>
            <translation>Welt</translation>
        </message>
        <message id="4015">
            <source>XYZ</source>
            <translation>XYZ</translation>
        </message>
        <message id="4016">
            <source>Color</source>
            <translation>Farbe</translation>
        </message>
        <message id="4017">
            <source>Elevation</source>
            <translation>Höhenwinkel</translation>
        </message>
        <message id="4018">
            <source>Intensity</source>
            <translation>Intensität</translation>
        </message>
        <message id="4019">
            <source>Light Coordinates</source>
            <translation>Lichtkoordinaten</translation>
        </message>
        <message id="4020">
            <source>Azimuth</source>
            <translation>Azimut</translation>
        </message>
        <message id="4021">
            <source>Distance</source>
            <translation>Entfernung</translation>
        </message>
        <message id="4022">
            <source>New Light</source>
            <translation>Neues Licht</translation>
        </message>
        <message id="4023">
            <source>Ambient</source>
            <translation>Umgebungslicht</translation>
        </message>
        <message id="4024">
            <source>Point</source>
            <translation>Punktlicht</translation>
        </message>
        <message id="4025">
            <source>X</source>
            <translation>X</translation>
        </message>
        <message id="4026">
            <source>Y</source>
            <translation>Y</translation>
        </message>
        <message id="4027">
            <source>Z</source>
            <translation>Z</translation>
        </message>
        <message id="4028">
            <source>Fill</source>
            <translation>Fülllicht</translation>
        </message>
        <message id="4029">
            <source>Diameter</source>
            <translation>Durchmesser</translation>
        </message>
        <message id="4030">
            <source>Distant</source>
            <translation>Entferntes Licht</translation>
        </message>
        <message id="4031">
            <source>Sun Position Calculator</source>
            <translation>Sonnenstandsrechner</translation>
        </message>
        <message id="4032">
            <source>Month / Day</source>
            <translation>Monat / Tag</translation>
        </message>
        <message id="4033">
            <source>Time</source>
            <translation>Uhrzeit</translation>
        </message>
        <message id="4034">
            <source>Calculate Azimuth and Elevation</source>
            <translation>Azimut und Höhenwinkel berechnen</translation>
        </message>
        <message id="4035">
            <source>Edit Site Position</source>
            <translation>Standort bearbeiten</translation>
        </message>
        <message id="5001">
            <source>Material Assignment</source>
            <translation>Materialzuweisung</translation>
        </message>
        <message id="5003">
            <source>Surface Pattern</source>
            <translation>Oberflächenmuster</translation>
        </message>
        <message id="5004">
            <source>Color Map</source>
            <translation>Farbskala</translation>
        </message>
        <message id="5006">
            <source>No colormap needed for this pattern.</source>
            <translation>Dieses Muster benötigt keine Farbskala.</translation>
        </message>
        <message id="5007">
            <source>Value Range</source>
            <translation>Wertebereich</translation>
        </message>
        <message id="5008">
            <source>Colors</source>
            <translation>Farben</translation>
        </message>
        <message id="5009">
            <source>Click and drag bars to adjust values.  Click on buttons to adjust colors.</source>
            <translation>Ziehen Sie die Balken, um die Werte anzupassen. Klicken Sie auf die Schaltflächen, um die Farben zu ändern.</translation>
        </message>
        <message id="5010">
            <source>Save</source>
            <translation>Speichern</translation>
        </message>
        <message id="5011">
            <source>Clear Assignment</source>
            <translation>Zuweisung aufheben</translation>
        </message>
        <message id="5014">
            <source>No preview available for</source>
            <translation>Keine Vorschau verfügbar für</translation>
        </message>
        <message id="5016">
            <source>Pattern Type</source>
            <translation>Musterart</translation>
        </message>
        <message id="5017">
            <source>Image Filename</source>
            <translation>Bilddatei</translation>
        </message>
        <message id="5018">
            <source>Browse</source>
            <translation>Durchsuchen</translation>
        </message>
        <message id="5019">
            <source>Pattern Parameters</source>
            <translation>Musterparameter</translation>
        </message>
        <message id="5020">
            <source>Center</source>
            <translation>Mittelpunkt</translation>
        </message>
        <message id="5021">
            <source>Scale</source>
            <translation>Skalierung</translation>
        </message>
        <message id="5022">
            <source>Rotation</source>
            <translation>Drehung</translation>
        </message>
        <message id="5023">
            <source>Skew</source>
            <translation>Scherung</translation>
        </message>
        <message id="5024">
            <source>Auto</source>
            <translation>Auto</translation>
        </message>
        <message id="5025">
            <source>Noise Octaves</source>
            <translation>Rauschoktaven</translation>
        </message>
        <message id="5026">
            <source>Fractal Dimension</source>
            <translation>Fraktale Dimension</translation>
        </message>
        <message id="5027">
            <source>Lacunarity</source>
            <translation>Lakunarität</translation>
        </message>
        <message id="5028">
            <source>Turbulence</source>
            <translation>Turbulenz</translation>
        </message>
        <message id="5031">
            <source>Surface Finish</source>
            <translation>Oberflächengüte</translation>
        </message>
        <message id="5032">
            <source>Metallic Finish</source>
            <translation>Metallische Oberfläche</translation>
        </message>
        <message id="5033">
            <source>Ambient Light</source>
            <translation>Umgebungslicht</translation>
        </message>
        <message id="5034">
            <source>Diffuse Light</source>
            <translation>Diffuses Licht</translation>
        </message>
        <message id="5035">
            <source>Specular Reflection</source>
            <translation>Spiegelnde Reflexion</translation>
        </message>
        <message id="5036">
            <source>Light Reflection</source>
            <translation>Glanzlicht</translation>
        </message>
        <message id="5037">
            <source>Light Reflection Size</source>
            <translation>Größe des Glanzlichts</translation>
        </message>
        <message id="5038">
            <source>Transparency</source>
            <translation>Transparenz</translation>
        </message>
        <message id="5039">
            <source>Cylindrical</source>
            <translation>Zylindrisch</translation>
        </message>
        <message id="5040">
            <source>Spherical</source>
            <translation>Kugelförmig</translation>
        </message>
        <message id="5041">
            <source>Planar</source>
            <translation>Planar</translation>
        </message>
        <message id="5042">
            <source>Save Material Properties</source>
            <translation>Materialeigenschaften speichern</translation>
        </message>
        <message id="5043">
            <source>Texture File</source>
            <translation>Texturdatei</translation>
        </message>
        <message id="5044">
            <source>Use Entity Color</source>
            <translation>Objektfarbe verwenden</translation>
        </message>
        <message id="5045">
            <source>Solid Color</source>
            <translation>Volltonfarbe</translation>
        </message>
        <message id="5046">
            <source>Image</source>
            <translation>Bild</translation>
        </message>
        <message id="5047">
            <source>Gradient</source>
            <translation>Verlauf</translation>
        </message>
        <message id="5048">
            <source>Grit</source>
            <translation>Körnung</translation>
        </message>
        <message id="5049">
            <source>Marble</source>
            <translation>Marmor</translation>
        </message>
        <message id="5050">
            <source>Wood</source>
            <translation>Holz</translation>
        </message>
        <message id="5051">
            <source>Checker</source>
            <translation>Schachbrett</translation>
        </message>
        <message id="5052">
            <source>Solid Checker</source>
            <translation>Räumliches Schachbrett</translation>
        </message>
        <message id="5053">
            <source>Agate</source>
            <translation>Achat</translation>
        </message>
        <message id="5054">
            <source>Bozo</source>
            <translation>Bozo</translation>
        </message>
        <message id="5055">
            <source>Granite</source>
            <translation>Granit</translation>
        </message>
        <message id="5056">
            <source>Onion</source>
            <translation>Zwiebel</translation>
        </message>
        <message id="5057">
            <source>Tile</source>
            <translation>Fliesen</translation>
        </message>
        <message id="5058">
            <source>Brick</source>
            <translation>Ziegel</translation>
        </message>
        <message id="5059">
            <source>Texture Image File</source>
            <translation>Texturbilddatei</translation>
        </message>
        <message id="5060">
            <source>Image Files</source>
            <translation>Bilddateien</translation>
        </message>
        <message id="5061">
            <source>Pattern Colors</source>
            <translation>Musterfarben</translation>
        </message>
        <message id="5062">
            <source>Pattern Color</source>
            <translation>Musterfarbe</translation>
        </message>
        <message id="5063">
            <source>No material selected.</source>
            <translation>Kein Material ausgewählt.</translation>
        </message>
        <message id="5100">
            <source>New</source>
            <translation>Neu</translation>
        </message>
        <message id="5101">
            <source>Edit</source>
            <translation>Bearbeiten</translation>
        </message>
        <message id="5102">
            <source>Remove</source>
            <translation>Entfernen</translation>
        </message>
        <message id="5103">
            <source>Reload</source>
            <translation>Neu laden</translation>
        </message>
        <message id="5104">
            <source>Reload All</source>
            <translation>Alle neu laden</translation>
        </message>
        <message id="5105">
            <source>Preview</source>
            <translation>Vorschau</translation>
        </message>
        <message id="5106">
            <source>All</source>
            <translation>Alle</translation>
        </message>
        <message id="5107">
            <source>Drawing</source>
            <translation>Zeichnung</translation>
        </message>
        <message id="5108">
            <source>Library</source>
            <translation>Bibliothek</translation>
        </message>
        <message id="5109">
            <source>X Axis</source>
            <translation>X-Achse</translation>
        </message>
        <message id="5110">
            <source>Y Axis</source>
            <translation>Y-Achse</translation>
        </message>
        <message id="5111">
            <source>Z Axis</source>
            <translation>Z-Achse</translation>
        </message>
        <message id="5112">
            <source>Specify</source>
            <translation>Angeben</translation>
        </message>
        <message id="5113">
            <source>Use Entity Normal</source>
            <translation>Objektnormale verwenden</translation>
        </message>
        <message id="5114">
            <source>Tile</source>
            <translation>Kacheln</translation>
        </message>
        <message id="5115">
            <source>Maintain AR</source>
            <translation>Seitenverhältnis beibehalten</translation>
        </message>
        <message id="5116">
            <source>Fit</source>
            <translation>Einpassen</translation>
        </message>
        <message id="5117">
            <source>Plane</source>
            <translation>Ebene</translation>
        </message>
        <message id="5118">
            <source>Sphere</source>
            <translation>Kugel</translation>
        </message>
        <message id="5119">
            <source>Cube</source>
            <translation>Würfel</translation>
        </message>
        <message id="5120">
            <source>Plane Normal Vector</source>
            <translation>Normalenvektor der Ebene</translation>
        </message>
        <message id="5121">
            <source>Cylinder Major Axis</source>
            <translation>Hauptachse des Zylinders</translation>
        </message>
        <message id="5122">
            <source>Sphere Major Axis</source>
            <translation>Hauptachse der Kugel</translation>
        </message>
        <message id="5123">
            <source>File &apos;</source>
            <translation>Die Datei &apos;</translation>
        </message>
        <message id="5124">
            <source>&apos; Exists, Do you want to overwrite it?</source>
            <translation>&apos; ist bereits vorhanden. Möchten Sie sie überschreiben?</translation>
        </message>
        <message id="5125">
            <source>Texture Files</source>
            <translation>Texturdateien</translation>
        </message>
        <message id="5126">
            <source>Rename</source>
            <translation>Umbenennen</translation>
        </message>
        <message id="5127">
            <source>Hide Surface</source>
            <translation>Oberfläche ausblenden</translation>
        </message>
        <message id="5128">
            <source>Search materials</source>
            <translation>Materialien suchen</translation>
        </message>
        <message id="5129">
            <source>Rename Material File</source>
            <translation>Materialdatei umbenennen</translation>
        </message>
        <message id="5130">
            <source>The file &apos;%1&apos; exists already. Do you want to replace it?</source>
            <translation>Die Datei &apos;%1&apos; ist bereits vorhanden. Möchten Sie sie ersetzen?</translation>
        </message>
        <message id="5131">
            <source>The file &apos;%1&apos; cannot be renamed: %2</source>
            <translation>Die Datei &apos;%1&apos; kann nicht umbenannt werden: %2</translation>
        </message>
        <message id="5132">
            <source>Render Options</source>
            <translation>Renderoptionen</translation>
        </message>
        <message id="5133">
            <source>Material Name</source>
            <translation>Materialname</translation>
        </message>
        <message id="5134">
            <source>Delete Material File</source>
            <translation>Materialdatei löschen</translation>
        </message>
        <message id="5135">
            <source>The file &apos;%1&apos; cannot be moved to the trash.

Delete it permanently?</source>
            <translation>Die Datei &apos;%1&apos; kann nicht in den Papierkorb verschoben werden.

Möchten Sie sie endgültig löschen?</translation>
        </message>
        <message id="5136">
            <source>The file &apos;%1&apos; cannot be deleted: %2</source>
            <translation>Die Datei &apos;%1&apos; kann nicht gelöscht werden: %2</translation>
        </message>
        <message id="5137">
            <source>The material &apos;%1&apos; comes with the component and cannot be removed. Your own materials are kept in &apos;%2&apos;; those can be removed.</source>
            <translation>Das Material &apos;%1&apos; gehört zum Lieferumfang der Komponente und kann nicht entfernt werden. Ihre eigenen Materialien liegen in &apos;%2&apos;; diese können entfernt werden.</translation>
        </message>
        <message id="5141">
            <source>The file &apos;%1&apos; goes to the trash.</source>
            <translation>Die Datei &apos;%1&apos; wird in den Papierkorb verschoben.</translation>
        </message>
        <message id="5142">
            <source>This is not a number: %1 is used instead.</source>
            <translation>Das ist keine Zahl: Stattdessen wird %1 verwendet.</translation>
        </message>
        <message id="5143">
            <source>This number is too large here: %1 is used instead.</source>
            <translation>Diese Zahl ist hier zu groß: Stattdessen wird %1 verwendet.</translation>
        </message>
        <message id="5144">
            <source>The image file cannot be found.</source>
            <translation>Die Bilddatei wurde nicht gefunden.</translation>
        </message>
        <message id="5145">
            <source>The image file cannot be read.</source>
            <translation>Die Bilddatei kann nicht gelesen werden.</translation>
        </message>
        <message id="5146">
            <source>The image is too large for a preview.</source>
            <translation>Das Bild ist für eine Vorschau zu groß.</translation>
        </message>
        <message id="5151">
            <source>Grid</source>
            <translation>Raster</translation>
        </message>
        <message id="5152">
            <source>Up</source>
            <translation>Nach oben</translation>
        </message>
        <message id="5153">
            <source>Back to the folder above (Backspace)</source>
            <translation>Zurück zum übergeordneten Ordner (Rücktaste)</translation>
        </message>
        <message id="6001">
            <source>Render Settings</source>
            <translation>Rendereinstellungen</translation>
        </message>
        <message id="6002">
            <source>Rendering</source>
            <translation>Rendern</translation>
        </message>
        <message id="6003">
            <source>Shadows</source>
            <translation>Schatten</translation>
        </message>
        <message id="6004">
            <source>Floor</source>
            <translation>Boden</translation>
        </message>
        <message id="6005">
            <source>Rendering Quality</source>
            <translation>Renderqualität</translation>
        </message>
        <message id="6006">
            <source>Rendered Image Control</source>
            <translation>Gerendertes Bild</translation>
        </message>
        <message id="6007">
            <source>Redisplay Last Image</source>
            <translation>Letztes Bild erneut anzeigen</translation>
        </message>
        <message id="6008">
            <source>Save Last Image</source>
            <translation>Letztes Bild speichern</translation>
        </message>
        <message id="6009">
            <source>Antialiasing</source>
            <translation>Kantenglättung</translation>
        </message>
        <message id="6010">
            <source>Enable</source>
            <translation>Aktivieren</translation>
        </message>
        <message id="6011">
            <source>Number of Samples:</source>
            <translation>Anzahl der Abtastwerte:</translation>
        </message>
        <message id="6012">
            <source>Surface Settings</source>
            <translation>Oberflächeneinstellungen</translation>
        </message>
        <message id="6013">
            <source>Surface Smoothing</source>
            <translation>Oberflächenglättung</translation>
        </message>
        <message id="6014">
            <source>Double Sided</source>
            <translation>Zweiseitig</translation>
        </message>
        <message id="6016">
            <source>Shadow Depth</source>
            <translation>Schattentiefe</translation>
        </message>
        <message id="6017">
            <source>Maximum Number of Ray Reflections</source>
            <translation>Maximale Anzahl der Strahlreflexionen</translation>
        </message>
        <message id="6018">
            <source>Adaptive Shadow Testing</source>
            <translation>Adaptive Schattenprüfung</translation>
        </message>
        <message id="6019">
            <source>Floor Options</source>
            <translation>Bodenoptionen</translation>
        </message>
        <message id="6020">
            <source>Enable Floor</source>
            <translation>Boden anzeigen</translation>
        </message>
        <message id="6021">
            <source>Edit Floor Material</source>
            <translation>Bodenmaterial bearbeiten</translation>
        </message>
        <message id="6022">
            <source>Floor Size</source>
            <translation>Bodengröße</translation>
        </message>
        <message id="6023">
            <source>Minimum</source>
            <translation>Minimum</translation>
        </message>
        <message id="6024">
            <source>Maximum</source>
            <translation>Maximum</translation>
        </message>
        <message id="6025">
            <source>Floor Properties</source>
            <translation>Bodeneigenschaften</translation>
        </message>
        <message id="6026">
            <source>Low Quality</source>
            <translation>Niedrige Qualität</translation>
        </message>
        <message id="6027">
            <source>Medium Quality</source>
            <translation>Mittlere Qualität</translation>
        </message>
        <message id="6028">
            <source>High Quality</source>
            <translation>Hohe Qualität</translation>
        </message>
        <message id="6029">
            <source>Very High Quality</source>
            <translation>Sehr hohe Qualität</translation>
        </message>
        <message id="6030">
            <source>Rendered Image Save File</source>
            <translation>Gerendertes Bild speichern unter</translation>
        </message>
        <message id="6031">
            <source>Area Lights/Soft Shadows</source>
            <translation>Flächenlichter/Weiche Schatten</translation>
        </message>
        <message id="6032">
            <source>Number of Shadow Samples per Light</source>
            <translation>Schattenabtastwerte pro Lichtquelle</translation>
        </message>
        <message id="6040">
            <source>Render to File</source>
            <translation>In Datei rendern</translation>
        </message>
        <message id="6041">
            <source>Image Dimensions</source>
            <translation>Bildgröße</translation>
        </message>
        <message id="6042">
            <source>Width</source>
            <translation>Breite</translation>
        </message>
        <message id="6043">
            <source>Height</source>
            <translation>Höhe</translation>
        </message>
        <message id="6045">
            <source>Render</source>
            <translation>Rendern</translation>
        </message>
        <message id="6046">
            <source>Site</source>
            <translation>Standort</translation>
        </message>
        <message id="6047">
            <source>Site Location</source>
            <translation>Geografische Lage</translation>
        </message>
        <message id="6048">
            <source>Nearest Major City</source>
            <translation>Nächste Großstadt</translation>
        </message>
        <message id="6049">
            <source>Latitude</source>
            <translation>Breitengrad</translation>
        </message>
        <message id="6050">
            <source>Longitude</source>
            <translation>Längengrad</translation>
        </message>
        <message id="6051">
            <source>Time Zone</source>
            <translation>Zeitzone</translation>
        </message>
        <message id="6052">
            <source>Site Orientation</source>
            <translation>Ausrichtung</translation>
        </message>
        <message id="6053">
            <source>North</source>
            <translation>Norden</translation>
        </message>
        <message id="7001">
            <source>Background Properties</source>
            <translation>Hintergrundeigenschaften</translation>
        </message>
        <message id="8005">
            <source>Material Assignment</source>
            <translation>Materialzuweisung</translation>
        </message>
        <message id="8006">
            <source>Material Editor</source>
            <translation>Materialeditor</translation>
        </message>
        <message id="8007">
            <source>Material Library</source>
            <translation>Materialbibliothek</translation>
        </message>
        <message id="8008">
            <source>Material Mapping</source>
            <translation>Materialprojektion</translation>
        </message>
        <message id="8009">
            <source>Projection Type</source>
            <translation>Projektionsart</translation>
        </message>
        <message id="8010">
            <source>Position, Scale, and Rotation</source>
            <translation>Position, Skalierung und Drehung</translation>
        </message>
        <message id="8011">
            <source>Scaling Options</source>
            <translation>Skalierungsoptionen</translation>
        </message>
        <message id="8013">
            <source>Brightness</source>
            <translation>Helligkeit</translation>
        </message>
        <message id="9000">
            <source>Are you sure you&apos;d like to remove the material assignments for this object?</source>
            <translation>Möchten Sie die Materialzuweisungen dieses Objekts wirklich entfernen?</translation>
        </message>
        <message id="9001">
            <source>Clear Material Assignment?</source>
            <translation>Materialzuweisung aufheben?</translation>
        </message>
        <message id="9002">
            <source>Are you sure you&apos;d like to remove the material </source>
            <translation>Möchten Sie das Material </translation>
        </message>
        <message id="9003">
            <source> from this drawing?</source>
            <translation> wirklich aus dieser Zeichnung entfernen?</translation>
        </message>
        <message id="9004">
            <source>Remove Material from Drawing?</source>
            <translation>Material aus der Zeichnung entfernen?</translation>
        </message>
        <message id="9005">
            <source>That material is not loaded in the current drawing.</source>
            <translation>Dieses Material ist in der aktuellen Zeichnung nicht geladen.</translation>
        </message>
        <message id="9006">
            <source>Material Not Loaded</source>
            <translation>Material nicht geladen</translation>
        </message>
        <message id="9007">
            <source>Save Material</source>
            <translation>Material speichern</translation>
        </message>
        <message id="9008">
            <source>UTC</source>
            <extracomment>Prefix of every time-zone entry (UTC-05:00). It must be exactly three characters long: the build refuses a translation that is not.</extracomment>
            <translation>UTC</translation>
        </message>
        <message id="9009">
            <source>Please enter a name for the new material.</source>
            <translation>Bitte geben Sie einen Namen für das neue Material ein.</translation>
        </message>
        <message id="9010">
            <source>No Material Name</source>
            <translation>Kein Materialname</translation>
        </message>
        <message id="9011">
            <source>You may not change the folder location of the material using the rename command.</source>
            <translation>Mit dem Befehl „Umbenennen“ lässt sich der Ordner eines Materials nicht ändern.</translation>
        </message>
        <message id="9012">
            <source>Error in Material Name</source>
            <translation>Fehler im Materialnamen</translation>
        </message>
    </context>
</TS>
