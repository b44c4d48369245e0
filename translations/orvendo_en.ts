<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>orvendo::navigation</name>
    <message>
        <source>zu Teletext-Level 1.5 wechseln</source>
        <translation>switch to teletext level 1.5</translation>
    </message>
    <message>
        <source>zu Teletext-Level 2.5 wechseln</source>
        <translation>switch to teletext level 2.5</translation>
    </message>
    <message>
        <source>zu Teletext-Level 3.5 wechseln</source>
        <translation>switch to teletext level 3.5</translation>
    </message>
    <message>
        <source>zu Teletext-Level 1.0 wechseln</source>
        <translation>switch to teletext level 1.0</translation>
    </message>
</context>
<context>
    <name>orvendo::settings</name>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>Wird abgebrochen ...</source>
        <translation>Cancelling ...</translation>
    </message>
    <message>
        <source>Eingabepfad für Teletexttafeln (*.htt) wählen:</source>
        <translation>Choose the input folder for teletext pages (*.htt):</translation>
    </message>
    <message>
        <source>Der gewählte Pfad existiert bereits in der Liste!<byte value="xd"/>Er kann nicht ein zweites Mal hinzugefügt werden.</source>
        <translation>The chosen folder is already in the list!<byte value="xd"/>It cannot be added a second time.</translation>
    </message>
    <message>
        <source>Der gewählte Pfad enthält ein Semikolon (;)!<byte value="xd"/>Ordner mit diesem Zeichen im Namen können nicht hinzugefügt werden.</source>
        <translation>The chosen folder contains a semicolon (;)!<byte value="xd"/>Folders with this character in their name cannot be added.</translation>
    </message>
</context>
<context>
    <name>orvendo::settings::pfade_dialog</name>
    <message>
        <source>Pfad(e) festlegen</source>
        <translation>Set folder(s)</translation>
    </message>
    <message>
        <source>Ordner mit Teletexttafeln (*.htt):</source>
        <translation>Folders with teletext pages (*.htt):</translation>
    </message>
    <message>
        <source>Hinzufügen ...</source>
        <translation>Add ...</translation>
    </message>
    <message>
        <source>Entfernen</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Nach oben</source>
        <translation>Move up</translation>
    </message>
    <message>
        <source>Nach unten</source>
        <translation>Move down</translation>
    </message>
    <message>
        <source>Achtung!</source>
        <translation>Attention!</translation>
    </message>
    <message>
        <source>Der Ordner %1 enthält selbst keine Tafeln, aber %2 Unterordner mit zusammen %3 Tafeldateien (*.htt).<byte value="xd"/><byte value="xd"/>Alle diese Unterordner hinzufügen?<byte value="xd"/>(Nein fügt den Ordner selbst hinzu.)</source>
        <translation>The folder %1 holds no pages itself, but %2 subfolders with %3 page files (*.htt) in all.<byte value="xd"/><byte value="xd"/>Add all these subfolders?<byte value="xd"/>(No adds the folder itself.)</translation>
    </message>
    <message>
        <source>Frage</source>
        <translation>Question</translation>
    </message>
</context>
<context>
    <name>orvendo::shell</name>
    <message>
        <source>Achtung!</source>
        <translation>Attention!</translation>
    </message>
    <message>
        <source>Orvendo läuft bereits! Sie können es nicht ein zweites Mal starten.</source>
        <translation>Orvendo is already running! You cannot start it a second time.</translation>
    </message>
    <message>
        <source>Das gibt es nicht:
</source>
        <translation>This does not exist:
</translation>
    </message>
    <message>
        <source>Wollen Sie Orvendo wirklich beenden?</source>
        <translation>Do you really want to quit Orvendo?</translation>
    </message>
    <message>
        <source>Registry-Einträge konnten nicht vollständig geladen werden.

Es werden Standardwerte gesetzt.</source>
        <translation>The settings could not be read completely.

Default values are used.</translation>
    </message>
    <message>
        <source>© 2026 die Entwickler von Orvendo</source>
        <translation>© 2026 the Orvendo developers</translation>
    </message>
    <message>
        <source>Orvendo V</source>
        <translation>Orvendo V</translation>
    </message>
    <message>
        <source>Programm beenden</source>
        <translation>Quit program</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Pfad(e) festlegen ...</source>
        <translation>Set folder(s) ...</translation>
    </message>
    <message>
        <source>Ansicht</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Verdecktes anzeigen</source>
        <translation>Reveal concealed text</translation>
    </message>
    <message>
        <source>Steuerzeichen anzeigen</source>
        <translation>Show control codes</translation>
    </message>
    <message>
        <source>Teletext-Level</source>
        <translation>Teletext level</translation>
    </message>
    <message>
        <source>Fenster verbergen</source>
        <translation>Hide window</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>About</translation>
    </message>
    <message>
        <source>nach Updates suchen</source>
        <translation>check for updates</translation>
    </message>
    <message>
        <source>Keine Tafeln gefunden.

Ordner mit *.htt-Dateien wählen:
Einstellungen → Pfad(e) festlegen ...</source>
        <translation>No pages found.

Choose folders with *.htt files:
Settings → Set folder(s) ...</translation>
    </message>
</context>
<context>
    <name>orvendo::shell::archiv_baum</name>
    <message>
        <source>Sender und Tage</source>
        <translation>Services and days</translation>
    </message>
    <message>
        <source>Seiten</source>
        <translation>Pages</translation>
    </message>
    <message>
        <source>1 Fassung</source>
        <translation>1 version</translation>
    </message>
    <message>
        <source>%1 Fassungen</source>
        <translation>%1 versions</translation>
    </message>
    <message>
        <source>%1 Dateien an diesem Tag</source>
        <translation>%1 files on this day</translation>
    </message>
</context>
<context>
    <name>orvendo::shell::haupt_fenster</name>
    <message>
        <source>Tafel</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>Dateiname</source>
        <translation>File name</translation>
    </message>
    <message>
        <source>Verbergen</source>
        <translation>Hide</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Anzeigen</source>
        <translation>Show</translation>
    </message>
    <message>
        <source>rote Taste</source>
        <translation>red key</translation>
    </message>
    <message>
        <source>grüne Taste</source>
        <translation>green key</translation>
    </message>
    <message>
        <source>gelbe Taste</source>
        <translation>yellow key</translation>
    </message>
    <message>
        <source>blaue Taste</source>
        <translation>blue key</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>vorige Tafel</source>
        <translation>previous page</translation>
    </message>
    <message>
        <source>nächste Tafel</source>
        <translation>next page</translation>
    </message>
    <message>
        <source>Verdecktes anzeigen</source>
        <translation>Reveal concealed text</translation>
    </message>
    <message>
        <source>Steuerzeichen anzeigen</source>
        <translation>Show control codes</translation>
    </message>
    <message>
        <source>Aktualisieren</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Ordner neu einlesen</source>
        <translation>read the folders again</translation>
    </message>
    <message>
        <source>Achtung!</source>
        <translation>Attention!</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Frage</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Katalog: Seitendateien werden gelesen</source>
        <translation>Catalogue: reading page files</translation>
    </message>
    <message>
        <source>Katalog: ein anderes Orvendo führt ihn gerade nach</source>
        <translation>Catalogue: another Orvendo is updating it</translation>
    </message>
    <message>
        <source>Katalog: ein anderes Orvendo führt ihn gerade nach (%1 / %2)</source>
        <translation>Catalogue: another Orvendo is updating it (%1 / %2)</translation>
    </message>
    <message>
        <source>Katalog: %1 Seitendateien</source>
        <translation>Catalogue: %1 page files</translation>
    </message>
    <message>
        <source>Katalog: %1 Seitendateien (unvollständig)</source>
        <translation>Catalogue: %1 page files (incomplete)</translation>
    </message>
    <message>
        <source>; Ordner fehlt, Einträge bleiben</source>
        <translation>; folder missing, entries kept</translation>
    </message>
    <message>
        <source>Nicht da oder nicht lesbar: %1. Seine Einträge bleiben im Katalog.</source>
        <translation>Missing or unreadable: %1. Its entries stay in the catalogue.</translation>
    </message>
    <message>
        <source>&amp;Katalog</source>
        <translation>&amp;Catalogue</translation>
    </message>
    <message>
        <source>&amp;Suchen...</source>
        <translation>&amp;Search...</translation>
    </message>
    <message>
        <source>&amp;Nächster Treffer (bei offener Suche, sonst gelbe Taste)</source>
        <translation>&amp;Next hit (with the search open, else yellow key)</translation>
    </message>
    <message>
        <source>V&amp;origer Treffer (bei offener Suche, sonst gelbe Taste)</source>
        <translation>P&amp;revious hit (with the search open, else yellow key)</translation>
    </message>
    <message>
        <source>&amp;Verlauf...</source>
        <translation>&amp;History...</translation>
    </message>
    <message>
        <source>Mit voriger Fassung ver&amp;gleichen...</source>
        <translation>&amp;Compare with previous version...</translation>
    </message>
    <message>
        <source>Ä&amp;ltere Fassung</source>
        <translation>&amp;Older version</translation>
    </message>
    <message>
        <source>N&amp;euere Fassung</source>
        <translation>N&amp;ewer version</translation>
    </message>
    <message>
        <source>Keine ältere Fassung dieser Tafel im Katalog.</source>
        <translation>No older version of this page in the catalogue.</translation>
    </message>
    <message>
        <source>Keine neuere Fassung dieser Tafel im Katalog.</source>
        <translation>No newer version of this page in the catalogue.</translation>
    </message>
    <message>
        <source>Quelle: </source>
        <translation>Source: </translation>
    </message>
    <message>
        <source>Seitenliste voll: %1 von %2 Seitendateien fehlen darin.</source>
        <translation>Page list full: %1 of %2 page files are missing from it.</translation>
    </message>
    <message>
        <source>&amp;Sprache</source>
        <translation>&amp;Language</translation>
    </message>
    <message>
        <source>Die Sprache gilt ab dem nächsten Start.</source>
        <translation>The language takes effect at the next start.</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>&amp;Einstellungen</source>
        <translation>&amp;Settings</translation>
    </message>
    <message>
        <source>&amp;Ansicht</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>&amp;Tafel</source>
        <translation>&amp;Page</translation>
    </message>
    <message>
        <source>&amp;Öffnen ...</source>
        <translation>&amp;Open ...</translation>
    </message>
    <message>
        <source>&amp;Speichern unter ...</source>
        <translation>Save &amp;as ...</translation>
    </message>
    <message>
        <source>Tafel &amp;kopieren</source>
        <translation>&amp;Copy page</translation>
    </message>
    <message>
        <source>Tafel &amp;speichern unter ...</source>
        <translation>&amp;Save page as ...</translation>
    </message>
    <message>
        <source>&amp;Nächste Unterseite	Rechts</source>
        <translation>&amp;Next subpage	Right</translation>
    </message>
    <message>
        <source>&amp;Vorige Unterseite	Links</source>
        <translation>&amp;Previous subpage	Left</translation>
    </message>
    <message>
        <source>Unterseite &amp;anhalten	H</source>
        <translation>&amp;Hold subpage	H</translation>
    </message>
    <message>
        <source>&amp;Vollbild</source>
        <translation>&amp;Full screen</translation>
    </message>
    <message>
        <source>Fenster f&amp;üllen</source>
        <translation>&amp;Fill window</translation>
    </message>
    <message>
        <source>&amp;Fernsehformat 4:3</source>
        <translation>&amp;Television format 4:3</translation>
    </message>
    <message>
        <source>Tafel beim Aktualisieren &amp;behalten</source>
        <translation>&amp;Keep page on refresh</translation>
    </message>
    <message>
        <source>vorige Unterseite (Pfeil links)</source>
        <translation>previous subpage (left arrow)</translation>
    </message>
    <message>
        <source>Unterseite auf dem Schirm / höchste Unterseite</source>
        <translation>subpage on screen / highest subpage</translation>
    </message>
    <message>
        <source>nächste Unterseite (Pfeil rechts)</source>
        <translation>next subpage (right arrow)</translation>
    </message>
    <message>
        <source>Halt</source>
        <translation>Hold</translation>
    </message>
    <message>
        <source>Unterseite anhalten (H)</source>
        <translation>hold the subpage (H)</translation>
    </message>
    <message>
        <source>Unterseite &amp;weiterlaufen lassen	H</source>
        <translation>&amp;Release subpage	H</translation>
    </message>
    <message>
        <source>Die Tafel konnte nicht gespeichert werden.</source>
        <translation>The page could not be saved.</translation>
    </message>
    <message>
        <source>Fehler...</source>
        <translation>Error...</translation>
    </message>
    <message>
        <source>PNG-Bild in Bildschirmgröße (*.png)</source>
        <translation>PNG picture at screen size (*.png)</translation>
    </message>
    <message>
        <source>PNG-Bild 1:1 (*.png)</source>
        <translation>PNG picture 1:1 (*.png)</translation>
    </message>
    <message>
        <source>Text UTF-8 (*.txt)</source>
        <translation>Text UTF-8 (*.txt)</translation>
    </message>
    <message>
        <source>Text UTF-8, getrennte Mosaike zusammenhängend (*.txt)</source>
        <translation>Text UTF-8, separated mosaics as contiguous (*.txt)</translation>
    </message>
    <message>
        <source>HTML-Seite (*.html)</source>
        <translation>HTML page (*.html)</translation>
    </message>
    <message>
        <source>Tafel speichern unter</source>
        <translation>Save page as</translation>
    </message>
    <message>
        <source>Die Zwischenablage hat die Tafel nicht angenommen.</source>
        <translation>The clipboard did not take the page.</translation>
    </message>
    <message>
        <source>Tafel oder Aufnahme öffnen</source>
        <translation>Open page or capture</translation>
    </message>
    <message>
        <source>Tafeln und Aufnahmen (*.htt *.t42 *.ts *.tti *.ttix);;Tafeln (*.htt);;Alle Dateien (*)</source>
        <translation>Pages and captures (*.htt *.t42 *.ts *.tti *.ttix);;Pages (*.htt);;All files (*)</translation>
    </message>
    <message>
        <source>Das kann nicht gelesen werden:</source>
        <translation>This cannot be read:</translation>
    </message>
    <message>
        <source>Das ist keine Tafeldatei (*.htt):</source>
        <translation>This is no page file (*.htt):</translation>
    </message>
    <message>
        <source>Es gibt keinen Ordner für eingelesene Aufnahmen.</source>
        <translation>There is no folder for captures read in.</translation>
    </message>
    <message>
        <source>Die Aufnahme kann nicht gelesen werden:</source>
        <translation>The capture cannot be read:</translation>
    </message>
    <message>
        <source>Diese Aufnahme ist schon eingelesen: %1</source>
        <translation>This capture has been read in already: %1</translation>
    </message>
    <message>
        <source>Der Ordner für die Aufnahme kann nicht angelegt werden:</source>
        <translation>The folder for the capture cannot be made:</translation>
    </message>
    <message>
        <source>Aufnahme wird eingelesen ...</source>
        <translation>Reading the capture ...</translation>
    </message>
    <message>
        <source>Tafeln werden geschrieben ...</source>
        <translation>Writing the pages ...</translation>
    </message>
    <message>
        <source>Die Aufnahme konnte nicht eingelesen werden.</source>
        <translation>The capture could not be read in.</translation>
    </message>
    <message>
        <source>Seitenliste voll: %1 von %2 Seitendateien fehlen darin. Suche und Verlauf erreichen alle.</source>
        <translation>Page list full: %1 of %2 page files are missing from it. Search and history reach them all.</translation>
    </message>
    <message>
        <source>1 Verknüpfung zeigt aus den Ordnern hinaus und wurde nicht verfolgt.</source>
        <translation>1 link points out of the folders and was not followed.</translation>
    </message>
    <message>
        <source>%1 Verknüpfungen zeigen aus den Ordnern hinaus und wurden nicht verfolgt.</source>
        <translation>%1 links point out of the folders and were not followed.</translation>
    </message>
    <message>
        <source>Sender und &amp;Tage</source>
        <translation>Services and &amp;days</translation>
    </message>
    <message>
        <source>&amp;Transparenz schwarz zeigen</source>
        <translation>Show &amp;transparency as black</translation>
    </message>
    <message>
        <source>&amp;Unterseiten selbst wechseln</source>
        <translation>Step through &amp;subpages</translation>
    </message>
    <message>
        <source>aus (Takt der Seite)</source>
        <translation>off (the page&apos;s own period)</translation>
    </message>
    <message>
        <source>alle %1 Sekunden</source>
        <translation>every %1 seconds</translation>
    </message>
    <message>
        <source>Tafel.Unterseitencode | Zeichensatz der Tafel und woher er kommt: C-bits = Steuerbits der Kopfzeile, X/28 = Paket der Tafel, M/29 = Paket des Magazins | letzte Änderung der Datei</source>
        <translation>Page.subcode | character set of the page and where it comes from: C-bits = control bits of the header, X/28 = packet of the page, M/29 = packet of the magazine | last change of the file</translation>
    </message>
    <message>
        <source>&amp;Unterseiten als Streifen...</source>
        <translation>Sub&amp;pages as a strip...</translation>
    </message>
    <message>
        <source>Nur die Tafel, über den ganzen Schirm; F11 oder Esc zurück</source>
        <translation>Only the page, over the whole screen; F11 or Esc to go back</translation>
    </message>
</context>
<context>
    <name>orvendo::shell::seitenliste</name>
    <message>
        <source>Tafel&amp;nummer kopieren</source>
        <translation>Copy page &amp;number</translation>
    </message>
    <message>
        <source>&amp;Dateipfad kopieren</source>
        <translation>Copy file &amp;path</translation>
    </message>
</context>
<context>
    <name>orvendo::shell::streifen_fenster</name>
    <message>
        <source>Unterseiten</source>
        <translation>Subpages</translation>
    </message>
    <message>
        <source>Tafel %1: eine Unterseite.</source>
        <translation>Page %1: one subpage.</translation>
    </message>
    <message>
        <source>Tafel %1: %2 Unterseiten.</source>
        <translation>Page %1: %2 subpages.</translation>
    </message>
    <message>
        <source>Diese Unterseite zeigen</source>
        <translation>Show this subpage</translation>
    </message>
</context>
<context>
    <name>orvendo::shell::suche_fenster</name>
    <message>
        <source>Suchen</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Wörter, &quot;Wortgruppe&quot;, Wortanfang*</source>
        <translation>words, &quot;phrase&quot;, prefix*</translation>
    </message>
    <message>
        <source>Neueste zuerst</source>
        <translation>Newest first</translation>
    </message>
    <message>
        <source>Nach Seite</source>
        <translation>By page</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Sender:</source>
        <translation>Service:</translation>
    </message>
    <message>
        <source>alle Sender</source>
        <translation>all services</translation>
    </message>
    <message>
        <source>JJJJ-MM-TT</source>
        <translation>YYYY-MM-DD</translation>
    </message>
    <message>
        <source>von:</source>
        <translation>from:</translation>
    </message>
    <message>
        <source>bis:</source>
        <translation>to:</translation>
    </message>
    <message>
        <source>Seiten:</source>
        <translation>Pages:</translation>
    </message>
    <message>
        <source>Tafel</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>Quelle</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>Sendezeit</source>
        <translation>Broadcast time</translation>
    </message>
    <message>
        <source>Titel</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>Fundstelle</source>
        <translation>Hit</translation>
    </message>
    <message>
        <source>„%1“ ist kein Datum (JJJJ-MM-TT).</source>
        <translation>“%1” is no date (YYYY-MM-DD).</translation>
    </message>
    <message>
        <source>„%1“ ist keine Seite und kein Bereich wie 300-399.</source>
        <translation>“%1” is no page and no range like 300-399.</translation>
    </message>
    <message>
        <source>Suche läuft …</source>
        <translation>Searching …</translation>
    </message>
    <message>
        <source>Suche abgebrochen.</source>
        <translation>Search cancelled.</translation>
    </message>
    <message>
        <source>Keine Seite gefunden.</source>
        <translation>No page found.</translation>
    </message>
    <message>
        <source>Die ersten %1 Seiten; genauere Wörter finden weniger.</source>
        <translation>The first %1 pages; more precise words find fewer.</translation>
    </message>
    <message>
        <source>1 Seite gefunden.</source>
        <translation>1 page found.</translation>
    </message>
    <message>
        <source>%1 Seiten gefunden.</source>
        <translation>%1 pages found.</translation>
    </message>
    <message>
        <source> Der Katalog wurde seither nachgeführt; diese Ergebnisse sind vielleicht veraltet (Enter sucht neu).</source>
        <translation> The catalogue has been updated since; these results may be out of date (Enter searches again).</translation>
    </message>
</context>
<context>
    <name>orvendo::shell::vergleich_fenster</name>
    <message>
        <source>Vergleich</source>
        <translation>Comparison</translation>
    </message>
    <message>
        <source>◀ vorige Änderung</source>
        <translation>◀ previous change</translation>
    </message>
    <message>
        <source>nächste Änderung ▶</source>
        <translation>next change ▶</translation>
    </message>
    <message>
        <source>Kopfzeile mitzählen</source>
        <translation>Count the header row</translation>
    </message>
    <message>
        <source>Keine frühere Änderung.</source>
        <translation>No earlier change.</translation>
    </message>
    <message>
        <source>Keine spätere Änderung.</source>
        <translation>No later change.</translation>
    </message>
    <message>
        <source>Diese Seite ist nicht im Katalog.</source>
        <translation>This page is not in the catalogue.</translation>
    </message>
    <message>
        <source>Die erste Fassung: keine vor ihr.</source>
        <translation>The first version: none before it.</translation>
    </message>
    <message>
        <source>Gleich.</source>
        <translation>Equal.</translation>
    </message>
    <message>
        <source>1 Zelle verschieden.</source>
        <translation>1 cell differs.</translation>
    </message>
    <message>
        <source>%1 Zellen verschieden.</source>
        <translation>%1 cells differ.</translation>
    </message>
    <message>
        <source>%1 · %2 · Tafel %3</source>
        <translation>%1 · %2 · page %3</translation>
    </message>
</context>
<context>
    <name>orvendo::shell::verlauf_fenster</name>
    <message>
        <source>Verlauf</source>
        <translation>History</translation>
    </message>
    <message>
        <source>alle Sender</source>
        <translation>all services</translation>
    </message>
    <message>
        <source>Vergleichen</source>
        <translation>Compare</translation>
    </message>
    <message>
        <source>Die gewählte Fassung neben der vor ihr zeigen</source>
        <translation>Show the chosen version beside the one before it</translation>
    </message>
    <message>
        <source>Sendezeit</source>
        <translation>Broadcast time</translation>
    </message>
    <message>
        <source>Tafel</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>Sender</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Day</translation>
    </message>
    <message>
        <source>Uhrzeit</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Kopien</source>
        <translation>Copies</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Kopfzeile</source>
        <translation>Header row</translation>
    </message>
    <message>
        <source> von %1</source>
        <translation> of %1</translation>
    </message>
    <message>
        <source>Tafel %1: nicht im Katalog.</source>
        <translation>Page %1: not in the catalogue.</translation>
    </message>
    <message>
        <source>Tafel %1%2: %3 Fassungen, %4 verschiedene.</source>
        <translation>Page %1%2: %3 versions, %4 different.</translation>
    </message>
    <message>
        <source>⚠ passt nicht</source>
        <translation>⚠ does not match</translation>
    </message>
    <message>
        <source>zuletzt</source>
        <translation>last</translation>
    </message>
    <message>
        <source>Ordner</source>
        <translation>Folder</translation>
    </message>
</context>
<context>
    <name>orvendo::store</name>
    <message>
        <source> Tafel </source>
        <translation> Page </translation>
    </message>
    <message>
        <source>| letzte Änderung: </source>
        <translation>| last change: </translation>
    </message>
</context>
<context>
    <name>orvendo::update</name>
    <message>
        <source>Ein Update wurde erfolgreich heruntergeladen und installiert. Um die Änderungen anzuwenden, müssen Sie das Programm neu starten.</source>
        <translation>An update has been downloaded and installed. Restart the program to use it.</translation>
    </message>
    <message>
        <source>Update erfolgreich...</source>
        <translation>Update successful...</translation>
    </message>
    <message>
        <source>Fehler...</source>
        <translation>Error...</translation>
    </message>
    <message>
        <source>Suche nach einer neuen Version ...</source>
        <translation>Looking for a new version ...</translation>
    </message>
    <message>
        <source>Ihr Orvendo ist auf dem neuesten Stand.</source>
        <translation>Your Orvendo is up to date.</translation>
    </message>
    <message>
        <source>Glückwunsch...</source>
        <translation>Congratulations...</translation>
    </message>
    <message>
        <source>Update verfügbar...</source>
        <translation>Update available...</translation>
    </message>
    <message>
        <source>Beim Herunterladen des Updates ist ein Fehler (%1) aufgetreten.<byte value="xd"/>Bitte versuchen Sie es später noch einmal.</source>
        <translation>The update could not be downloaded (%1).<byte value="xd"/>Please try again later.</translation>
    </message>
    <message>
        <source>Der Update-Dienst konnte nicht erreicht werden (%1).<byte value="xd"/>Bitte versuchen Sie es später noch einmal.</source>
        <translation>The update service could not be reached (%1).<byte value="xd"/>Please try again later.</translation>
    </message>
    <message>
        <source>Der neue Orvendo Version %1 ist verfügbar.<byte value="xd"/>Ihre momentane Version ist %2.<byte value="xd"/><byte value="xd"/>Wollen Sie das Update jetzt durchführen?</source>
        <translation>The new Orvendo version %1 is available.<byte value="xd"/>Your version is %2.<byte value="xd"/><byte value="xd"/>Do you want to update now?</translation>
    </message>
</context>
</TS>
