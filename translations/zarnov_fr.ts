<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AppStream</name>
    <message>
        <source>Learn how transistors mix the colour of an RGB LED</source>
        <extracomment>The one line a software centre shows under the program&apos;s name: at most about 60 characters, no full stop at the end.</extracomment>
        <translation>Comprendre comment des transistors mélangent la couleur d’une LED RVB</translation>
    </message>
    <message>
        <source>Zarnov shows the schematic of a colour-mixing circuit: three transistor stages, each set by a potentiometer, drive the red, green and blue parts of one RGB LED.</source>
        <extracomment>The first paragraph of the software centre&apos;s description.</extracomment>
        <translation>Zarnov montre le schéma d’un circuit de mélange des couleurs&#x202f;: trois étages à transistor, réglés chacun par un potentiomètre, commandent le rouge, le vert et le bleu d’une seule LED RVB.</translation>
    </message>
    <message>
        <source>Students move the three sliders, click the drawn switch to power the circuit and watch the LED take the mixed colour, with the red, green and blue levels shown in decimal or hexadecimal and the names of well-known colours.</source>
        <extracomment>The second paragraph of the software centre&apos;s description.</extracomment>
        <translation>Les élèves déplacent les trois curseurs, cliquent sur l’interrupteur dessiné pour alimenter le circuit et voient la LED prendre la couleur mélangée, avec les niveaux de rouge, de vert et de bleu en décimal ou en hexadécimal et le nom des couleurs connues.</translation>
    </message>
    <message>
        <source>The circuit comes in two forms: a common cathode LED with NPN transistors and a common anode LED with PNP transistors. A help window explains how it works. Nothing is saved and nothing is sent anywhere.</source>
        <extracomment>The third paragraph of the software centre&apos;s description.</extracomment>
        <translation>Le circuit existe sous deux formes&#x202f;: une LED à cathode commune avec des transistors NPN et une LED à anode commune avec des transistors PNP. Une fenêtre d’aide explique son fonctionnement. Rien n’est enregistré et rien n’est envoyé nulle part.</translation>
    </message>
</context>
<context>
    <name>Colour</name>
    <message>
        <source>pink</source>
        <translation>rose</translation>
    </message>
    <message>
        <source>hot pink</source>
        <translation>rose vif</translation>
    </message>
    <message>
        <source>deep pink</source>
        <translation>rose foncé</translation>
    </message>
    <message>
        <source>violet</source>
        <translation>violet</translation>
    </message>
    <message>
        <source>magenta</source>
        <translation>magenta</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>pourpre</translation>
    </message>
    <message>
        <source>dark violet</source>
        <translation>violet foncé</translation>
    </message>
    <message>
        <source>indigo</source>
        <translation>indigo</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rouge</translation>
    </message>
    <message>
        <source>dark red</source>
        <translation>rouge foncé</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>orange</translation>
    </message>
    <message>
        <source>dark orange</source>
        <translation>orange foncé</translation>
    </message>
    <message>
        <source>orange-red</source>
        <translation>rouge orangé</translation>
    </message>
    <message>
        <source>gold</source>
        <translation>or</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>jaune</translation>
    </message>
    <message>
        <source>light yellow</source>
        <translation>jaune clair</translation>
    </message>
    <message>
        <source>khaki</source>
        <translation>kaki</translation>
    </message>
    <message>
        <source>dark khaki</source>
        <translation>kaki foncé</translation>
    </message>
    <message>
        <source>green-yellow</source>
        <translation>vert-jaune</translation>
    </message>
    <message>
        <source>lime</source>
        <translation>vert citron</translation>
    </message>
    <message>
        <source>light green</source>
        <translation>vert clair</translation>
    </message>
    <message>
        <source>green</source>
        <translation>vert</translation>
    </message>
    <message>
        <source>dark green</source>
        <translation>vert foncé</translation>
    </message>
    <message>
        <source>yellow-green</source>
        <translation>jaune-vert</translation>
    </message>
    <message>
        <source>teal</source>
        <translation>bleu sarcelle</translation>
    </message>
    <message>
        <source>cyan</source>
        <translation>cyan</translation>
    </message>
    <message>
        <source>light cyan</source>
        <translation>cyan clair</translation>
    </message>
    <message>
        <source>light blue</source>
        <translation>bleu clair</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>bleu</translation>
    </message>
    <message>
        <source>dark blue</source>
        <translation>bleu foncé</translation>
    </message>
    <message>
        <source>tan</source>
        <translation>marron clair</translation>
    </message>
    <message>
        <source>brown</source>
        <translation>marron</translation>
    </message>
    <message>
        <source>maroon</source>
        <translation>bordeaux</translation>
    </message>
    <message>
        <source>white</source>
        <translation>blanc</translation>
    </message>
    <message>
        <source>beige</source>
        <translation>beige</translation>
    </message>
    <message>
        <source>light gray</source>
        <translation>gris clair</translation>
    </message>
    <message>
        <source>silver</source>
        <translation>argent</translation>
    </message>
    <message>
        <source>dark gray</source>
        <translation>gris foncé</translation>
    </message>
    <message>
        <source>gray</source>
        <translation>gris</translation>
    </message>
    <message>
        <source>black</source>
        <translation>noir</translation>
    </message>
</context>
<context>
    <name>DataFiles</name>
    <message>
        <source>Unable to open file &quot;%1&quot;: %2</source>
        <translation>Impossible d’ouvrir le fichier «&#xa0;%1&#xa0;»&#x202f;: %2</translation>
    </message>
    <message>
        <source>%1 MiB</source>
        <translation>%1 Mio</translation>
    </message>
    <message>
        <source>is not a regular file</source>
        <translation>ce n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>is a directory</source>
        <translation>c’est un dossier</translation>
    </message>
    <message>
        <source>Unable to read file &quot;%1&quot;: %2</source>
        <translation>Impossible de lire le fichier «&#xa0;%1&#xa0;»&#x202f;: %2</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; is not a readable JPEG picture: %2</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» n’est pas une image JPEG lisible&#x202f;: %2</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; is larger than the limit of %2 for a picture</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» dépasse la limite de %2 pour une image</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>le fichier est vide</translation>
    </message>
    <message>
        <source>it does not hold JPEG data</source>
        <translation>il ne contient pas de données JPEG</translation>
    </message>
    <message>
        <source>the JPEG data cannot be decoded</source>
        <translation>les données JPEG ne peuvent pas être décodées</translation>
    </message>
    <message>
        <source>it declares %1 x %2 pixels, more than %3 x %3</source>
        <translation>il annonce %1 x %2 pixels, plus de %3 x %3</translation>
    </message>
    <message>
        <source>the data is truncated</source>
        <translation>les données sont tronquées</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; is larger than the limit of %2 for a text file</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» dépasse la limite de %2 pour un fichier texte</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; has more than the limit of %2 lines for a text file</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» dépasse la limite de %2 lignes pour un fichier texte</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; has a line longer than the limit of %2 characters for a text file: line %3</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» a une ligne plus longue que la limite de %2 caractères pour un fichier texte&#x202f;: ligne %3</translation>
    </message>
    <message>
        <source>it is stored in %1 scans, more than %2</source>
        <translation>il est enregistré en %1 passes, plus de %2</translation>
    </message>
    <message>
        <source>the data is damaged</source>
        <translation>les données sont endommagées</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; has a character of more than the limit of %2 parts (a letter with its combining marks, or joined emoji) for a text file: line %3</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» contient un caractère de plus de %2 éléments, la limite pour un fichier texte (une lettre avec ses signes combinants, ou des emoji joints)&#x202f;: ligne %3</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; has a letter with more than the limit of %2 combining marks for a text file: line %3</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» contient une lettre portant plus de %2 signes combinants, la limite pour un fichier texte&#x202f;: ligne %3</translation>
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
        <translation>Circuit de mélange des couleurs</translation>
    </message>
    <message>
        <source>Learn how three transistor stages mix the colour of an RGB LED</source>
        <extracomment>The tooltip of the program in application menus: one short sentence, no full stop.</extracomment>
        <translation>Comprendre comment trois étages à transistor mélangent la couleur d’une LED RVB</translation>
    </message>
    <message>
        <source>electronics;transistor;RGB;LED;colour;color;circuit;</source>
        <extracomment>Words a search in the application menu finds the program by, each followed by a semicolon, the last one too; no other punctuation. Use your language&apos;s words; &quot;RGB&quot; and &quot;LED&quot; may stay.</extracomment>
        <translation>électronique;transistor;RVB;RGB;LED;couleur;circuit;schéma;</translation>
    </message>
</context>
<context>
    <name>LedDisplay</name>
    <message>
        <source> LED is off </source>
        <translation> LED éteinte </translation>
    </message>
    <message>
        <source>LED off</source>
        <translation>LED éteinte</translation>
    </message>
    <message>
        <source> LED color = %1 </source>
        <translation> Couleur de la LED = %1 </translation>
    </message>
    <message>
        <source>red %1, green %2, blue %3</source>
        <translation>rouge %1, vert %2, bleu %3</translation>
    </message>
    <message>
        <source>red %1, green %2, blue %3: %4</source>
        <translation>rouge %1, vert %2, bleu %3&#x202f;: %4</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Unexpected error</source>
        <translation>Erreur inattendue</translation>
    </message>
    <message>
        <source>Looked in: %1</source>
        <translation>Cherché dans&#x202f;: %1</translation>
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
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Texte d’aide</translation>
    </message>
    <message>
        <source>Electronics:</source>
        <translation>Électronique&#x202f;:</translation>
    </message>
    <message>
        <source>Simple simulation of a color mixing circuit with common anode or common cathode RBG LED.</source>
        <translation>Simulation simple d’un circuit de mélange des couleurs avec une LED RVB à anode commune ou à cathode commune.</translation>
    </message>
    <message>
        <source>Version 1.0, a classroom simulator of colour mixing with an RGB LED.</source>
        <translation>Version 1.0, un simulateur pour la classe&#x202f;: le mélange des couleurs avec une LED RVB.</translation>
    </message>
    <message>
        <source>The help file could not be read.</source>
        <translation>Le fichier d’aide n’a pas pu être lu.</translation>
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
        <translation>Tout éteindre</translation>
    </message>
    <message>
        <source>Reset all on</source>
        <translation>Tout allumer</translation>
    </message>
    <message>
        <source>Reset red</source>
        <translation>Rouge seul</translation>
    </message>
    <message>
        <source>Reset green</source>
        <translation>Vert seul</translation>
    </message>
    <message>
        <source>Reset blue</source>
        <translation>Bleu seul</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>RGB LED type</source>
        <translation>Type de LED RVB</translation>
    </message>
    <message>
        <source>Common cathode</source>
        <translation>Cathode commune</translation>
    </message>
    <message>
        <source>Common anode</source>
        <translation>Anode commune</translation>
    </message>
    <message>
        <source>RGB values display</source>
        <translation>Affichage des valeurs RVB</translation>
    </message>
    <message>
        <source>Decimal</source>
        <translation>Décimal</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translation>Hexadécimal</translation>
    </message>
    <message>
        <source>Disable LED brightness</source>
        <translation>Désactiver la luminosité de la LED</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>P1 (red)</source>
        <translation>P1 (rouge)</translation>
    </message>
    <message>
        <source>P2 (green)</source>
        <translation>P2 (vert)</translation>
    </message>
    <message>
        <source>P3 (blue)</source>
        <translation>P3 (bleu)</translation>
    </message>
    <message>
        <source>P1 position</source>
        <translation>Position de P1</translation>
    </message>
    <message>
        <source>P2 position</source>
        <translation>Position de P2</translation>
    </message>
    <message>
        <source>P3 position</source>
        <translation>Position de P3</translation>
    </message>
    <message>
        <source>Red value</source>
        <translation>Valeur du rouge</translation>
    </message>
    <message>
        <source>Green value</source>
        <translation>Valeur du vert</translation>
    </message>
    <message>
        <source>Blue value</source>
        <translation>Valeur du bleu</translation>
    </message>
    <message>
        <source>Switch S</source>
        <translation>Interrupteur S</translation>
    </message>
    <message>
        <source>RGB LED</source>
        <translation>LED RVB</translation>
    </message>
    <message>
        <source>closed</source>
        <translation>fermé</translation>
    </message>
    <message>
        <source>open</source>
        <translation>ouvert</translation>
    </message>
    <message>
        <source>Common anode RGB LED</source>
        <translation>LED RVB à anode commune</translation>
    </message>
    <message>
        <source>Common cathode RGB LED</source>
        <translation>LED RVB à cathode commune</translation>
    </message>
    <message>
        <source>About &quot;Zarnov&quot;</source>
        <translation>À propos de «&#xa0;Zarnov&#xa0;»</translation>
    </message>
    <message>
        <source>Electronics simulation: Simple Quorvel.</source>
        <translation>Simulation électronique&#x202f;: Quorvel simple.</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <extracomment>The switch&apos;s name, its state and the LED&apos;s state, spoken by a screen reader.</extracomment>
        <translation>%1, %2, %3</translation>
    </message>
    <message>
        <source>%1, position %2</source>
        <translation>%1, position %2</translation>
    </message>
    <message>
        <source>Copy circuit picture</source>
        <translation>Copier l’image du circuit</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Actual size</source>
        <translation>Taille réelle</translation>
    </message>
    <message>
        <source>Common anode: supply rails swapped, PNP 8550 transistors, all pots at 0</source>
        <translation>Anode commune&#x202f;: rails d’alimentation inversés, transistors PNP 8550, tous les potentiomètres à 0</translation>
    </message>
    <message>
        <source>Common cathode: supply rails as at start, NPN 8050 transistors, all pots at 0</source>
        <translation>Cathode commune&#x202f;: rails d’alimentation comme au départ, transistors NPN 8050, tous les potentiomètres à 0</translation>
    </message>
    <message>
        <source>Decimal: values in decimal from the next change</source>
        <translation>Décimal&#x202f;: valeurs en décimal à partir du prochain changement</translation>
    </message>
    <message>
        <source>Hexadecimal: values in hexadecimal from the next change</source>
        <translation>Hexadécimal&#x202f;: valeurs en hexadécimal à partir du prochain changement</translation>
    </message>
    <message>
        <source>LED brightness disabled: the LED solid from the next change</source>
        <translation>Luminosité de la LED désactivée&#x202f;: LED pleine à partir du prochain changement</translation>
    </message>
    <message>
        <source>LED brightness enabled: dim colours hatched from the next change</source>
        <translation>Luminosité de la LED activée&#x202f;: couleurs faibles hachurées à partir du prochain changement</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>The switch&apos;s state, then the LED&apos;s, as a screen reader reads them on the switch.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>P%1 to %2</source>
        <translation>P%1 à %2</translation>
    </message>
    <message>
        <source>no pot moved</source>
        <translation>aucun potentiomètre n’a bougé</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a preset&apos;s menu item, then the pots it moved</comment>
        <translation>%1&#x202f;: %2</translation>
    </message>
    <message>
        <source>%1 menu</source>
        <translation>menu %1</translation>
    </message>
    <message>
        <source>Zoom %1 %</source>
        <translation>Zoom %1&#xa0;%</translation>
    </message>
    <message>
        <source>Circuit picture copied</source>
        <translation>Image du circuit copiée</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Usage: zarnov (no options; it reads power_supply.jpg, power_supply2.jpg and help.txt from the current folder)</source>
        <translation>Utilisation&#x202f;: zarnov (sans option&#x202f;; il lit power_supply.jpg, power_supply2.jpg et help.txt dans le dossier courant)</translation>
    </message>
    <message>
        <source>zarnov needs a graphical display (X11 or Wayland) to show its window.</source>
        <translation>zarnov a besoin d’un affichage graphique (X11 ou Wayland) pour montrer sa fenêtre.</translation>
    </message>
    <message>
        <source>zarnov: cannot connect to the display &quot;%1&quot;</source>
        <translation>zarnov&#x202f;: impossible de se connecter à l’affichage «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>zarnov: cannot connect to the display: the Qt platform &quot;%1&quot; cannot start</source>
        <translation>zarnov&#x202f;: impossible de se connecter à l’affichage&#x202f;: la plateforme Qt «&#xa0;%1&#xa0;» ne peut pas démarrer</translation>
    </message>
</context>
</TS>
