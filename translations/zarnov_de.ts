<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AppStream</name>
    <message>
        <source>Learn how transistors mix the colour of an RGB LED</source>
        <extracomment>The one line a software centre shows under the program&apos;s name: at most about 60 characters, no full stop at the end.</extracomment>
        <translation>Lernen, wie Transistoren die Farbe einer RGB-LED mischen</translation>
    </message>
    <message>
        <source>Zarnov shows the schematic of a colour-mixing circuit: three transistor stages, each set by a potentiometer, drive the red, green and blue parts of one RGB LED.</source>
        <extracomment>The first paragraph of the software centre&apos;s description.</extracomment>
        <translation>Zarnov zeigt den Schaltplan einer Farbmischschaltung: Drei Transistorstufen, jede mit einem Potentiometer eingestellt, steuern den roten, grünen und blauen Teil einer RGB-LED.</translation>
    </message>
    <message>
        <source>Students move the three sliders, click the drawn switch to power the circuit and watch the LED take the mixed colour, with the red, green and blue levels shown in decimal or hexadecimal and the names of well-known colours.</source>
        <extracomment>The second paragraph of the software centre&apos;s description.</extracomment>
        <translation>Schülerinnen und Schüler bewegen die drei Schieberegler, schalten mit einem Klick auf den gezeichneten Schalter die Schaltung ein und sehen, wie die LED die gemischte Farbe annimmt, mit den Rot-, Grün- und Blaustufen dezimal oder hexadezimal und den Namen bekannter Farben.</translation>
    </message>
    <message>
        <source>The circuit comes in two forms: a common cathode LED with NPN transistors and a common anode LED with PNP transistors. A help window explains how it works. Nothing is saved and nothing is sent anywhere.</source>
        <extracomment>The third paragraph of the software centre&apos;s description.</extracomment>
        <translation>Die Schaltung gibt es in zwei Formen: eine LED mit gemeinsamer Kathode und NPN-Transistoren und eine LED mit gemeinsamer Anode und PNP-Transistoren. Ein Hilfefenster erklärt, wie sie funktioniert. Nichts wird gespeichert und nichts wird irgendwohin gesendet.</translation>
    </message>
</context>
<context>
    <name>Colour</name>
    <message>
        <source>pink</source>
        <translation>Rosa</translation>
    </message>
    <message>
        <source>hot pink</source>
        <translation>Pink</translation>
    </message>
    <message>
        <source>deep pink</source>
        <translation>Tiefrosa</translation>
    </message>
    <message>
        <source>violet</source>
        <translation>Violett</translation>
    </message>
    <message>
        <source>magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>Purpur</translation>
    </message>
    <message>
        <source>dark violet</source>
        <translation>Dunkelviolett</translation>
    </message>
    <message>
        <source>indigo</source>
        <translation>Indigo</translation>
    </message>
    <message>
        <source>red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>dark red</source>
        <translation>Dunkelrot</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>dark orange</source>
        <translation>Dunkelorange</translation>
    </message>
    <message>
        <source>orange-red</source>
        <translation>Orangerot</translation>
    </message>
    <message>
        <source>gold</source>
        <translation>Gold</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>light yellow</source>
        <translation>Hellgelb</translation>
    </message>
    <message>
        <source>khaki</source>
        <translation>Khaki</translation>
    </message>
    <message>
        <source>dark khaki</source>
        <translation>Dunkelkhaki</translation>
    </message>
    <message>
        <source>green-yellow</source>
        <translation>Grüngelb</translation>
    </message>
    <message>
        <source>lime</source>
        <translation>Limettengrün</translation>
    </message>
    <message>
        <source>light green</source>
        <translation>Hellgrün</translation>
    </message>
    <message>
        <source>green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>dark green</source>
        <translation>Dunkelgrün</translation>
    </message>
    <message>
        <source>yellow-green</source>
        <translation>Gelbgrün</translation>
    </message>
    <message>
        <source>teal</source>
        <translation>Petrol</translation>
    </message>
    <message>
        <source>cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>light cyan</source>
        <translation>Hellcyan</translation>
    </message>
    <message>
        <source>light blue</source>
        <translation>Hellblau</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>dark blue</source>
        <translation>Dunkelblau</translation>
    </message>
    <message>
        <source>tan</source>
        <translation>Hellbraun</translation>
    </message>
    <message>
        <source>brown</source>
        <translation>Braun</translation>
    </message>
    <message>
        <source>maroon</source>
        <translation>Kastanienbraun</translation>
    </message>
    <message>
        <source>white</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>beige</source>
        <translation>Beige</translation>
    </message>
    <message>
        <source>light gray</source>
        <translation>Hellgrau</translation>
    </message>
    <message>
        <source>silver</source>
        <translation>Silber</translation>
    </message>
    <message>
        <source>dark gray</source>
        <translation>Dunkelgrau</translation>
    </message>
    <message>
        <source>gray</source>
        <translation>Grau</translation>
    </message>
    <message>
        <source>black</source>
        <translation>Schwarz</translation>
    </message>
</context>
<context>
    <name>DataFiles</name>
    <message>
        <source>Unable to open file &quot;%1&quot;: %2</source>
        <translation>Die Datei „%1“ lässt sich nicht öffnen: %2</translation>
    </message>
    <message>
        <source>%1 MiB</source>
        <translation>%1 MiB</translation>
    </message>
    <message>
        <source>is not a regular file</source>
        <translation>sie ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>is a directory</source>
        <translation>sie ist ein Ordner</translation>
    </message>
    <message>
        <source>Unable to read file &quot;%1&quot;: %2</source>
        <translation>Die Datei „%1“ lässt sich nicht lesen: %2</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; is not a readable JPEG picture: %2</source>
        <translation>Die Datei „%1“ ist kein lesbares JPEG-Bild: %2</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; is larger than the limit of %2 for a picture</source>
        <translation>Die Datei „%1“ überschreitet die Grenze von %2 für ein Bild</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>die Datei ist leer</translation>
    </message>
    <message>
        <source>it does not hold JPEG data</source>
        <translation>sie enthält keine JPEG-Daten</translation>
    </message>
    <message>
        <source>the JPEG data cannot be decoded</source>
        <translation>die JPEG-Daten lassen sich nicht dekodieren</translation>
    </message>
    <message>
        <source>it declares %1 x %2 pixels, more than %3 x %3</source>
        <translation>sie gibt %1 x %2 Pixel an, mehr als %3 x %3</translation>
    </message>
    <message>
        <source>the data is truncated</source>
        <translation>die Daten sind abgeschnitten</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; is larger than the limit of %2 for a text file</source>
        <translation>Die Datei „%1“ überschreitet die Grenze von %2 für eine Textdatei</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; has more than the limit of %2 lines for a text file</source>
        <translation>Die Datei „%1“ hat mehr als die für eine Textdatei erlaubten %2 Zeilen</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; has a line longer than the limit of %2 characters for a text file: line %3</source>
        <translation>Die Datei „%1“ hat eine Zeile mit mehr als den für eine Textdatei erlaubten %2 Zeichen: Zeile %3</translation>
    </message>
    <message>
        <source>it is stored in %1 scans, more than %2</source>
        <translation>es ist in %1 Durchgängen gespeichert, mehr als %2</translation>
    </message>
    <message>
        <source>the data is damaged</source>
        <translation>die Daten sind beschädigt</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; has a character of more than the limit of %2 parts (a letter with its combining marks, or joined emoji) for a text file: line %3</source>
        <translation>Die Datei „%1“ enthält ein Zeichen aus mehr als den für eine Textdatei erlaubten %2 Teilen (ein Buchstabe mit seinen Zusatzzeichen oder verbundene Emoji): Zeile %3</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; has a letter with more than the limit of %2 combining marks for a text file: line %3</source>
        <translation>Die Datei „%1“ enthält einen Buchstaben mit mehr als den für eine Textdatei erlaubten %2 Zusatzzeichen: Zeile %3</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Zarnov</source>
        <extracomment>The program&apos;s name in the desktop&apos;s application menu. Keep &quot;Zarnov&quot; unless your language writes names in a script of its own.</extracomment>
        <translation>Zarnov</translation>
    </message>
    <message>
        <source>Colour Mixing Circuit</source>
        <extracomment>What the program is, shown under or beside its name in application menus: a few words, at most about 30 characters, capitalised as a title is in your language.</extracomment>
        <translation>Farbmischschaltung</translation>
    </message>
    <message>
        <source>Learn how three transistor stages mix the colour of an RGB LED</source>
        <extracomment>The tooltip of the program in application menus: one short sentence, no full stop.</extracomment>
        <translation>Lernen, wie drei Transistorstufen die Farbe einer RGB-LED mischen</translation>
    </message>
    <message>
        <source>electronics;transistor;RGB;LED;colour;color;circuit;</source>
        <extracomment>Words a search in the application menu finds the program by, each followed by a semicolon, the last one too; no other punctuation. Use your language&apos;s words; &quot;RGB&quot; and &quot;LED&quot; may stay.</extracomment>
        <translation>Elektronik;Transistor;RGB;LED;Farbe;Farbmischung;Schaltung;Schaltplan;</translation>
    </message>
</context>
<context>
    <name>LedDisplay</name>
    <message>
        <source> LED is off </source>
        <translation> LED ist aus </translation>
    </message>
    <message>
        <source>LED off</source>
        <translation>LED aus</translation>
    </message>
    <message>
        <source> LED color = %1 </source>
        <translation> LED-Farbe = %1 </translation>
    </message>
    <message>
        <source>red %1, green %2, blue %3</source>
        <translation>Rot %1, Grün %2, Blau %3</translation>
    </message>
    <message>
        <source>red %1, green %2, blue %3: %4</source>
        <translation>Rot %1, Grün %2, Blau %3: %4</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Unexpected error</source>
        <translation>Unerwarteter Fehler</translation>
    </message>
    <message>
        <source>Looked in: %1</source>
        <translation>Gesucht in: %1</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>TfHelp</name>
    <message>
        <source>Quorvel</source>
        <extracomment>The window&apos;s title: the program&apos;s name.</extracomment>
        <translation>Quorvel</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Hilfetext</translation>
    </message>
    <message>
        <source>Electronics:</source>
        <translation>Elektronik:</translation>
    </message>
    <message>
        <source>Simple simulation of a color mixing circuit with common anode or common cathode RBG LED.</source>
        <translation>Einfache Simulation einer Farbmischschaltung mit einer RGB-LED mit gemeinsamer Anode oder gemeinsamer Kathode.</translation>
    </message>
    <message>
        <source>Version 1.0, a classroom simulator of colour mixing with an RGB LED.</source>
        <translation>Version 1.0, ein Simulator für den Unterricht: Farbmischung mit einer RGB-LED.</translation>
    </message>
    <message>
        <source>The help file could not be read.</source>
        <translation>Die Hilfedatei konnte nicht gelesen werden.</translation>
    </message>
</context>
<context>
    <name>TfZarnov</name>
    <message>
        <source>Quorvel</source>
        <extracomment>The window&apos;s title: the program&apos;s name.</extracomment>
        <translation>Quorvel</translation>
    </message>
    <message>
        <source>Simulation</source>
        <translation>Simulation</translation>
    </message>
    <message>
        <source>Reset all off</source>
        <translation>Alle aus</translation>
    </message>
    <message>
        <source>Reset all on</source>
        <translation>Alle an</translation>
    </message>
    <message>
        <source>Reset red</source>
        <translation>Nur Rot</translation>
    </message>
    <message>
        <source>Reset green</source>
        <translation>Nur Grün</translation>
    </message>
    <message>
        <source>Reset blue</source>
        <translation>Nur Blau</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>RGB LED type</source>
        <translation>RGB-LED-Typ</translation>
    </message>
    <message>
        <source>Common cathode</source>
        <translation>Gemeinsame Kathode</translation>
    </message>
    <message>
        <source>Common anode</source>
        <translation>Gemeinsame Anode</translation>
    </message>
    <message>
        <source>RGB values display</source>
        <translation>Anzeige der RGB-Werte</translation>
    </message>
    <message>
        <source>Decimal</source>
        <translation>Dezimal</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translation>Hexadezimal</translation>
    </message>
    <message>
        <source>Disable LED brightness</source>
        <translation>LED-Helligkeit deaktivieren</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über Zarnov</translation>
    </message>
    <message>
        <source>P1 (red)</source>
        <translation>P1 (Rot)</translation>
    </message>
    <message>
        <source>P2 (green)</source>
        <translation>P2 (Grün)</translation>
    </message>
    <message>
        <source>P3 (blue)</source>
        <translation>P3 (Blau)</translation>
    </message>
    <message>
        <source>P1 position</source>
        <translation>Stellung von P1</translation>
    </message>
    <message>
        <source>P2 position</source>
        <translation>Stellung von P2</translation>
    </message>
    <message>
        <source>P3 position</source>
        <translation>Stellung von P3</translation>
    </message>
    <message>
        <source>Red value</source>
        <translation>Rotwert</translation>
    </message>
    <message>
        <source>Green value</source>
        <translation>Grünwert</translation>
    </message>
    <message>
        <source>Blue value</source>
        <translation>Blauwert</translation>
    </message>
    <message>
        <source>Switch S</source>
        <translation>Schalter S</translation>
    </message>
    <message>
        <source>RGB LED</source>
        <translation>RGB-LED</translation>
    </message>
    <message>
        <source>closed</source>
        <translation>geschlossen</translation>
    </message>
    <message>
        <source>open</source>
        <translation>offen</translation>
    </message>
    <message>
        <source>Common anode RGB LED</source>
        <translation>RGB-LED mit gemeinsamer Anode</translation>
    </message>
    <message>
        <source>Common cathode RGB LED</source>
        <translation>RGB-LED mit gemeinsamer Kathode</translation>
    </message>
    <message>
        <source>About &quot;Zarnov&quot;</source>
        <translation>Über „Zarnov“</translation>
    </message>
    <message>
        <source>Electronics simulation: Simple Quorvel.</source>
        <translation>Elektronik-Simulation: Einfaches Quorvel.</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <extracomment>The switch&apos;s name, its state and the LED&apos;s state, spoken by a screen reader.</extracomment>
        <translation>%1, %2, %3</translation>
    </message>
    <message>
        <source>%1, position %2</source>
        <translation>%1, Stellung %2</translation>
    </message>
    <message>
        <source>Copy circuit picture</source>
        <translation>Schaltungsbild kopieren</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Actual size</source>
        <translation>Originalgröße</translation>
    </message>
    <message>
        <source>Common anode: supply rails swapped, PNP 8550 transistors, all pots at 0</source>
        <translation>Gemeinsame Anode: Versorgungsschienen vertauscht, PNP-Transistoren 8550, alle Potis auf 0</translation>
    </message>
    <message>
        <source>Common cathode: supply rails as at start, NPN 8050 transistors, all pots at 0</source>
        <translation>Gemeinsame Kathode: Versorgungsschienen wie am Anfang, NPN-Transistoren 8050, alle Potis auf 0</translation>
    </message>
    <message>
        <source>Decimal: values in decimal from the next change</source>
        <translation>Dezimal: Werte ab der nächsten Änderung dezimal</translation>
    </message>
    <message>
        <source>Hexadecimal: values in hexadecimal from the next change</source>
        <translation>Hexadezimal: Werte ab der nächsten Änderung hexadezimal</translation>
    </message>
    <message>
        <source>LED brightness disabled: the LED solid from the next change</source>
        <translation>LED-Helligkeit deaktiviert: LED ab der nächsten Änderung voll ausgefüllt</translation>
    </message>
    <message>
        <source>LED brightness enabled: dim colours hatched from the next change</source>
        <translation>LED-Helligkeit aktiviert: schwache Farben ab der nächsten Änderung schraffiert</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>The switch&apos;s state, then the LED&apos;s, as a screen reader reads them on the switch.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>P%1 to %2</source>
        <translation>P%1 auf %2</translation>
    </message>
    <message>
        <source>no pot moved</source>
        <translation>kein Poti bewegt</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a preset&apos;s menu item, then the pots it moved</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 menu</source>
        <translation>Menü %1</translation>
    </message>
    <message>
        <source>Zoom %1 %</source>
        <translation>Zoom %1 %</translation>
    </message>
    <message>
        <source>Circuit picture copied</source>
        <translation>Schaltungsbild kopiert</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Usage: zarnov (no options; it reads power_supply.jpg, power_supply2.jpg and help.txt from the current folder)</source>
        <translation>Aufruf: zarnov (keine Optionen; es liest power_supply.jpg, power_supply2.jpg und help.txt aus dem aktuellen Ordner)</translation>
    </message>
    <message>
        <source>zarnov needs a graphical display (X11 or Wayland) to show its window.</source>
        <translation>zarnov braucht eine grafische Anzeige (X11 oder Wayland), um sein Fenster zu zeigen.</translation>
    </message>
    <message>
        <source>zarnov: cannot connect to the display &quot;%1&quot;</source>
        <translation>zarnov: keine Verbindung zur Anzeige „%1“ möglich</translation>
    </message>
    <message>
        <source>zarnov: cannot connect to the display: the Qt platform &quot;%1&quot; cannot start</source>
        <translation>zarnov: keine Verbindung zur Anzeige möglich: die Qt-Plattform „%1“ startet nicht</translation>
    </message>
</context>
</TS>
