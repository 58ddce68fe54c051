<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Colour</name>
    <message>
        <source>pink</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hot pink</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>deep pink</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>violet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>magenta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>purple</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dark violet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>indigo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dark red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>orange</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dark orange</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>orange-red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>yellow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>light yellow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>khaki</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dark khaki</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>green-yellow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lime</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>light green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dark green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>yellow-green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>teal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cyan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>light cyan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>light blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dark blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>brown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>maroon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>white</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>beige</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>light gray</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>silver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dark gray</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gray</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>black</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DataFiles</name>
    <message>
        <source>Unable to open file &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 MiB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is a directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to read file &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File &quot;%1&quot; is not a readable JPEG picture: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File &quot;%1&quot; is larger than the limit of %2 for a picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it does not hold JPEG data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the JPEG data cannot be decoded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it declares %1 x %2 pixels, more than %3 x %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the data is truncated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File &quot;%1&quot; is larger than the limit of %2 for a text file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File &quot;%1&quot; has more than the limit of %2 lines for a text file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File &quot;%1&quot; has a line longer than the limit of %2 characters for a text file: line %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LedDisplay</name>
    <message>
        <source> LED is off </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LED off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> LED color = %1 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>red %1, green %2, blue %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>red %1, green %2, blue %3: %4</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unexpected error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfHelp</name>
    <message>
        <source>Quorvel</source>
        <extracomment>The window&apos;s title: the program&apos;s name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Electronics:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simple simulation of a color mixing circuit with common anode or common cathode RBG LED.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version 1.0, a classroom simulator of colour mixing with an RGB LED.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfZarnov</name>
    <message>
        <source>Quorvel</source>
        <extracomment>The window&apos;s title: the program&apos;s name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simulation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset all off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset all on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RGB LED type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Common cathode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Common anode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RGB values display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decimal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable LED brightness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P1 (red)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P2 (green)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P3 (blue)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P1 position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P2 position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P3 position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RGB LED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>closed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Common anode RGB LED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Common cathode RGB LED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About &quot;Zarnov&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Electronics simulation: Simple Quorvel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <extracomment>The switch&apos;s name, its state and the LED&apos;s state, spoken by a screen reader.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, position %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Usage: zarnov (no options; it reads power_supply.jpg, power_supply2.jpg and help.txt from the current folder)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zarnov needs a graphical display (X11 or Wayland) to show its window.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
