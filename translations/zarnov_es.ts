<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AppStream</name>
    <message>
        <source>Learn how transistors mix the colour of an RGB LED</source>
        <extracomment>The one line a software centre shows under the program&apos;s name: at most about 60 characters, no full stop at the end.</extracomment>
        <translation>Aprende cómo los transistores mezclan el color de un LED RGB</translation>
    </message>
    <message>
        <source>Zarnov shows the schematic of a colour-mixing circuit: three transistor stages, each set by a potentiometer, drive the red, green and blue parts of one RGB LED.</source>
        <extracomment>The first paragraph of the software centre&apos;s description.</extracomment>
        <translation>Zarnov muestra el esquema de un circuito de mezcla de colores: tres etapas de transistores, cada una ajustada con un potenciómetro, controlan las partes roja, verde y azul de un único LED RGB.</translation>
    </message>
    <message>
        <source>Students move the three sliders, click the drawn switch to power the circuit and watch the LED take the mixed colour, with the red, green and blue levels shown in decimal or hexadecimal and the names of well-known colours.</source>
        <extracomment>The second paragraph of the software centre&apos;s description.</extracomment>
        <translation>El alumnado mueve los tres deslizadores, hace clic en el interruptor dibujado para alimentar el circuito y ve cómo el LED toma el color mezclado, con los niveles de rojo, verde y azul en decimal o hexadecimal y los nombres de colores conocidos.</translation>
    </message>
    <message>
        <source>The circuit comes in two forms: a common cathode LED with NPN transistors and a common anode LED with PNP transistors. A help window explains how it works. Nothing is saved and nothing is sent anywhere.</source>
        <extracomment>The third paragraph of the software centre&apos;s description.</extracomment>
        <translation>El circuito se presenta en dos versiones: un LED de cátodo común con transistores NPN y un LED de ánodo común con transistores PNP. Una ventana de ayuda explica cómo funciona. No se guarda nada ni se envía nada a ninguna parte.</translation>
    </message>
</context>
<context>
    <name>CircuitHistory</name>
    <message>
        <source>Undo %1</source>
        <extracomment>The Undo item with the step it takes back. %1 is the step&apos;s name: a menu item (&quot;Common anode&quot;, &quot;Reset red&quot;), &quot;Switch S&quot; or a pot&apos;s name (&quot;P1 (red)&quot;). Join the two as your language joins a command and what it acts on, so that they never read as two commands side by side: &quot;Undo Common anode&quot;, &quot;Rückgängig: Gemeinsame Anode&quot;, &quot;Deshacer “%1”&quot;.</extracomment>
        <translation>Deshacer «%1»</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <extracomment>The Redo item with the step it does again; %1 and the joining as for Undo.</extracomment>
        <translation>Rehacer «%1»</translation>
    </message>
</context>
<context>
    <name>Colour</name>
    <message>
        <source>pink</source>
        <extracomment>A colour&apos;s name as the LED label shows it after &quot;LED color =&quot;, and as the help text must name it; the colour is (255, 192, 203) in red, green and blue from 0 to 255.</extracomment>
        <translation>rosa</translation>
    </message>
    <message>
        <source>hot pink</source>
        <extracomment>(255, 105, 180)</extracomment>
        <translation>rosa intenso</translation>
    </message>
    <message>
        <source>deep pink</source>
        <extracomment>(255, 20, 147)</extracomment>
        <translation>rosa fuerte</translation>
    </message>
    <message>
        <source>violet</source>
        <extracomment>(238, 130, 238)</extracomment>
        <translation>violeta</translation>
    </message>
    <message>
        <source>magenta</source>
        <extracomment>(255, 0, 255)</extracomment>
        <translation>magenta</translation>
    </message>
    <message>
        <source>purple</source>
        <extracomment>(128, 0, 128)</extracomment>
        <translation>púrpura</translation>
    </message>
    <message>
        <source>dark violet</source>
        <extracomment>(148, 0, 211)</extracomment>
        <translation>violeta oscuro</translation>
    </message>
    <message>
        <source>indigo</source>
        <extracomment>(75, 0, 130)</extracomment>
        <translation>índigo</translation>
    </message>
    <message>
        <source>red</source>
        <extracomment>(255, 0, 0)</extracomment>
        <translation>rojo</translation>
    </message>
    <message>
        <source>dark red</source>
        <extracomment>(139, 0, 0)</extracomment>
        <translation>rojo oscuro</translation>
    </message>
    <message>
        <source>orange</source>
        <extracomment>(255, 165, 0)</extracomment>
        <translation>naranja</translation>
    </message>
    <message>
        <source>dark orange</source>
        <extracomment>(255, 140, 0)</extracomment>
        <translation>naranja oscuro</translation>
    </message>
    <message>
        <source>orange-red</source>
        <extracomment>(255, 69, 0)</extracomment>
        <translation>rojo anaranjado</translation>
    </message>
    <message>
        <source>gold</source>
        <extracomment>(255, 215, 0)</extracomment>
        <translation>dorado</translation>
    </message>
    <message>
        <source>yellow</source>
        <extracomment>(255, 255, 0)</extracomment>
        <translation>amarillo</translation>
    </message>
    <message>
        <source>light yellow</source>
        <extracomment>(255, 255, 224)</extracomment>
        <translation>amarillo claro</translation>
    </message>
    <message>
        <source>khaki</source>
        <extracomment>(240, 230, 140)</extracomment>
        <translation>caqui</translation>
    </message>
    <message>
        <source>dark khaki</source>
        <extracomment>(189, 183, 107)</extracomment>
        <translation>caqui oscuro</translation>
    </message>
    <message>
        <source>green-yellow</source>
        <extracomment>(173, 255, 47)</extracomment>
        <translation>verde amarillento</translation>
    </message>
    <message>
        <source>lime</source>
        <extracomment>(0, 255, 0): the pure green of the LED; the help text warns that it is not called &quot;green&quot;.</extracomment>
        <translation>verde lima</translation>
    </message>
    <message>
        <source>light green</source>
        <extracomment>(144, 238, 144)</extracomment>
        <translation>verde claro</translation>
    </message>
    <message>
        <source>green</source>
        <extracomment>(0, 128, 0): the darker green the colour tables call green, not the LED&apos;s pure green.</extracomment>
        <translation>verde</translation>
    </message>
    <message>
        <source>dark green</source>
        <extracomment>(0, 100, 0)</extracomment>
        <translation>verde oscuro</translation>
    </message>
    <message>
        <source>yellow-green</source>
        <extracomment>(154, 205, 50)</extracomment>
        <translation>amarillo verdoso</translation>
    </message>
    <message>
        <source>teal</source>
        <extracomment>(0, 128, 128)</extracomment>
        <translation>verde azulado</translation>
    </message>
    <message>
        <source>cyan</source>
        <extracomment>(0, 255, 255)</extracomment>
        <translation>cian</translation>
    </message>
    <message>
        <source>light cyan</source>
        <extracomment>(224, 255, 255)</extracomment>
        <translation>cian claro</translation>
    </message>
    <message>
        <source>light blue</source>
        <extracomment>(173, 216, 230)</extracomment>
        <translation>azul claro</translation>
    </message>
    <message>
        <source>blue</source>
        <extracomment>(0, 0, 255)</extracomment>
        <translation>azul</translation>
    </message>
    <message>
        <source>dark blue</source>
        <extracomment>(0, 0, 139)</extracomment>
        <translation>azul oscuro</translation>
    </message>
    <message>
        <source>tan</source>
        <extracomment>(210, 180, 140)</extracomment>
        <translation>marrón claro</translation>
    </message>
    <message>
        <source>brown</source>
        <extracomment>(165, 42, 42)</extracomment>
        <translation>marrón</translation>
    </message>
    <message>
        <source>maroon</source>
        <extracomment>(128, 0, 0)</extracomment>
        <translation>granate</translation>
    </message>
    <message>
        <source>white</source>
        <extracomment>(255, 255, 255)</extracomment>
        <translation>blanco</translation>
    </message>
    <message>
        <source>beige</source>
        <extracomment>(245, 245, 220)</extracomment>
        <translation>beis</translation>
    </message>
    <message>
        <source>light gray</source>
        <extracomment>(211, 211, 211)</extracomment>
        <translation>gris claro</translation>
    </message>
    <message>
        <source>silver</source>
        <extracomment>(192, 192, 192)</extracomment>
        <translation>plateado</translation>
    </message>
    <message>
        <source>dark gray</source>
        <extracomment>(169, 169, 169)</extracomment>
        <translation>gris oscuro</translation>
    </message>
    <message>
        <source>gray</source>
        <extracomment>(128, 128, 128)</extracomment>
        <translation>gris</translation>
    </message>
    <message>
        <source>black</source>
        <extracomment>(0, 0, 0)</extracomment>
        <translation>negro</translation>
    </message>
</context>
<context>
    <name>DataFiles</name>
    <message>
        <source>Unable to open file &quot;%1&quot;: %2</source>
        <extracomment>An error box&apos;s text: %1 is the file&apos;s name, %2 why, in the system&apos;s words or in one of this context&apos;s reasons (&quot;is a directory&quot;), each begun as the language begins a sentence after a colon: in lower case in English, with a capital in German.</extracomment>
        <translation>No se puede abrir el archivo «%1»: %2</translation>
    </message>
    <message>
        <source>%1 MiB</source>
        <extracomment>A size limit in the error boxes: %1 is a whole number of mebibytes.</extracomment>
        <translation>%1 MiB</translation>
    </message>
    <message>
        <source>is not a regular file</source>
        <extracomment>Why a file cannot be opened: a device, a pipe or a socket has its name.</extracomment>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>is a directory</source>
        <extracomment>Why a file cannot be opened: a folder has its name.</extracomment>
        <translation>es una carpeta</translation>
    </message>
    <message>
        <source>Unable to read file &quot;%1&quot;: %2</source>
        <extracomment>Reading stopped half-way: %1 is the file&apos;s name, %2 why, in the system&apos;s words.</extracomment>
        <translation>No se puede leer el archivo «%1»: %2</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; is not a readable JPEG picture: %2</source>
        <extracomment>%1 is a picture&apos;s file name (&quot;power_supply.jpg&quot;), %2 one of the reasons below.</extracomment>
        <translation>El archivo «%1» no es una imagen JPEG legible: %2</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; is larger than the limit of %2 for a picture</source>
        <extracomment>An error box&apos;s text: %1 is the file&apos;s name, %2 the limit with its unit (&quot;16 MiB&quot;).</extracomment>
        <translation>El archivo «%1» supera el límite de %2 para una imagen</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <extracomment>Why a picture is not readable, after &quot;… is not a readable JPEG picture:&quot;.</extracomment>
        <translation>el archivo está vacío</translation>
    </message>
    <message>
        <source>it does not hold JPEG data</source>
        <extracomment>Why a picture is not readable: &quot;it&quot; is the file.</extracomment>
        <translation>no contiene datos JPEG</translation>
    </message>
    <message>
        <source>the JPEG data cannot be decoded</source>
        <extracomment>Why a picture is not readable: its JPEG data makes no picture.</extracomment>
        <translation>los datos JPEG no se pueden decodificar</translation>
    </message>
    <message>
        <source>it declares %1 × %2 pixels, more than %3 × %3</source>
        <extracomment>%1 and %2 are the width and height a picture declares, %3 the largest allowed.</extracomment>
        <translation>indica un tamaño de %1 × %2 píxeles, mayor que %3 × %3</translation>
    </message>
    <message>
        <source>the data is truncated</source>
        <extracomment>Why a picture is not readable: the file ends before the picture does.</extracomment>
        <translation>los datos están truncados</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; is larger than the limit of %2 for a text file</source>
        <extracomment>An error box&apos;s text for a help file: %1 is its name, %2 the limit with its unit.</extracomment>
        <translation>El archivo «%1» supera el límite de %2 para un archivo de texto</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; has more than the limit of %2 lines for a text file</source>
        <extracomment>%1 is the file&apos;s name, %2 the most lines allowed.</extracomment>
        <translation>El archivo «%1» supera el límite de %2 líneas para un archivo de texto</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; has a line longer than the limit of %2 characters for a text file: line %3</source>
        <extracomment>%1 is the file&apos;s name, %2 the most characters of a line, %3 a longer line&apos;s number.</extracomment>
        <translation>El archivo «%1» tiene una línea que supera el límite de %2 caracteres para un archivo de texto: línea %3</translation>
    </message>
    <message>
        <source>it is stored in %1 scans, more than %2</source>
        <extracomment>A progressive JPEG is stored in passes (&quot;scans&quot;): %1 of them, %2 the most allowed.</extracomment>
        <translation>está guardado en %1 pasadas, más de las %2 permitidas</translation>
    </message>
    <message>
        <source>the data is damaged</source>
        <extracomment>Why a picture is not readable: the decoder found errors in it.</extracomment>
        <translation>los datos están dañados</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; has a character of more than the limit of %2 parts (a letter with its combining marks, or joined emoji) for a text file: line %3</source>
        <extracomment>%1 is the file&apos;s name, %2 the most code points of a character, %3 a line number.</extracomment>
        <translation>El archivo «%1» tiene un carácter que supera el límite de %2 partes (una letra con sus signos diacríticos o varios emojis unidos) para un archivo de texto: línea %3</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; has a letter with more than the limit of %2 combining marks for a text file: line %3</source>
        <extracomment>%1 is the file&apos;s name, %2 the most accents of one letter, %3 a line number.</extracomment>
        <translation>El archivo «%1» tiene una letra que supera el límite de %2 signos diacríticos para un archivo de texto: línea %3</translation>
    </message>
    <message>
        <source>the file gave no answer within %1 seconds</source>
        <extracomment>Why reading stopped: the file (on a network share) stopped answering; %1 is a whole number of seconds.</extracomment>
        <translation>el archivo no ha respondido en %1 segundos</translation>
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
        <translation>Circuito de mezcla de colores</translation>
    </message>
    <message>
        <source>Learn how three transistor stages mix the colour of an RGB LED</source>
        <extracomment>The tooltip of the program in application menus: one short sentence, no full stop.</extracomment>
        <translation>Aprende cómo tres etapas de transistores mezclan el color de un LED RGB</translation>
    </message>
    <message>
        <source>electronics;transistor;RGB;LED;colour;color;circuit;</source>
        <extracomment>Words a search in the application menu finds the program by, each followed by a semicolon, the last one too; no other punctuation. Use your language&apos;s words; &quot;RGB&quot; and &quot;LED&quot; may stay.</extracomment>
        <translation>electrónica;transistor;RGB;LED;color;circuito;esquema;</translation>
    </message>
</context>
<context>
    <name>LedDisplay</name>
    <message>
        <source> LED is off </source>
        <extracomment>The LED label while the switch is open, white on black beside the LED; keep a space at each end, which gives the black box its margin.</extracomment>
        <translation> LED apagado </translation>
    </message>
    <message>
        <source>LED off</source>
        <extracomment>What a screen reader says of the LED while the switch is open.</extracomment>
        <translation>LED apagado</translation>
    </message>
    <message>
        <source> LED color = %1 </source>
        <extracomment>The LED label while the LED shows a colour with a name: %1 is that name (context Colour); keep a space at each end.</extracomment>
        <translation> Color del LED = %1 </translation>
    </message>
    <message>
        <source>red %1, green %2, blue %3</source>
        <extracomment>What a screen reader says of the lit LED: the red, green and blue levels as the boxes show them, &quot;0&quot; to &quot;255&quot; or &quot;00&quot; to &quot;FF&quot;.</extracomment>
        <translation>rojo %1, verde %2, azul %3</translation>
    </message>
    <message>
        <source>red %1, green %2, blue %3: %4</source>
        <extracomment>The same for a colour with a name, which %4 is (context Colour).</extracomment>
        <translation>rojo %1, verde %2, azul %3: %4</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Error</source>
        <extracomment>The title of an error box.</extracomment>
        <translation>Error</translation>
    </message>
    <message>
        <source>Unexpected error</source>
        <extracomment>An error box&apos;s text for a failure the program did not foresee.</extracomment>
        <translation>Error inesperado</translation>
    </message>
    <message>
        <source>Looked in: %1</source>
        <extracomment>Below an error box&apos;s text: %1 is the folder the program read its files from.</extracomment>
        <translation>Se ha buscado en: %1</translation>
    </message>
</context>
<context>
    <name>Narrator</name>
    <message>
        <source>%1, %2</source>
        <extracomment>Two parts of what a screen reader says, in this order: the switch&apos;s state and the LED&apos;s (&quot;closed, red 255, green 0, blue 0: red&quot;), or a command&apos;s news and the circuit after it.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>closed</source>
        <extracomment>The switch&apos;s state, said after its name (&quot;Switch S, closed&quot;): the word must suit it.</extracomment>
        <translation>cerrado</translation>
    </message>
    <message>
        <source>open</source>
        <translation>abierto</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <extracomment>The switch&apos;s name, its state and the LED&apos;s state, spoken by a screen reader.</extracomment>
        <translation>%1, %2, %3</translation>
    </message>
    <message>
        <source>P%1 to %2</source>
        <extracomment>A pot a preset moved: %1 its number (1 to 3), %2 its new position (0 to 10000).</extracomment>
        <translation>P%1 a %2</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Joins the pots a preset moved (&quot;P1 to 10000, P2 to 0&quot;): a comma and a space, or your language&apos;s own separator of a list.</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>no pot moved</source>
        <extracomment>Said after a preset&apos;s name when it left every pot where it was.</extracomment>
        <translation>no se ha movido ningún potenciómetro</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a preset&apos;s menu item, then the pots it moved</comment>
        <extracomment>A preset&apos;s news: %1 is its menu item (&quot;Reset blue&quot;), %2 the pots it moved (&quot;P3 to 10000&quot;) or &quot;no pot moved&quot;. Said as one sentence: &quot;Reset blue: P3 to 10000&quot;.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Common anode: supply rails swapped, PNP 8550 transistors, all pots at 0</source>
        <extracomment>Said after choosing an LED type: what changed on the board.</extracomment>
        <translation>Ánodo común: líneas de alimentación intercambiadas, transistores PNP 8550, todos los potenciómetros a 0</translation>
    </message>
    <message>
        <source>Common cathode: supply rails as at start, NPN 8050 transistors, all pots at 0</source>
        <translation>Cátodo común: líneas de alimentación como al inicio, transistores NPN 8050, todos los potenciómetros a 0</translation>
    </message>
    <message>
        <source>Decimal: values in decimal from the next change</source>
        <extracomment>Said after choosing the values&apos; display; it shows from the next change, as on screen.</extracomment>
        <translation>Decimal: valores en decimal desde el próximo cambio</translation>
    </message>
    <message>
        <source>Hexadecimal: values in hexadecimal from the next change</source>
        <translation>Hexadecimal: valores en hexadecimal desde el próximo cambio</translation>
    </message>
    <message>
        <source>LED brightness disabled: the LED solid from the next change</source>
        <extracomment>Said after the brightness option; it shows from the next change, as on screen.</extracomment>
        <translation>Brillo del LED desactivado: LED relleno desde el próximo cambio</translation>
    </message>
    <message>
        <source>LED brightness enabled: dim colours hatched from the next change</source>
        <translation>Brillo del LED activado: colores tenues rayados desde el próximo cambio</translation>
    </message>
    <message>
        <source>Zoom %1 %</source>
        <extracomment>Said after a zoom: %1 is the new size in percent of the start size.</extracomment>
        <translation>Zoom %1 %</translation>
    </message>
    <message>
        <source>Circuit picture copied</source>
        <extracomment>Said after &quot;Copy circuit picture&quot;.</extracomment>
        <translation>Imagen del circuito copiada</translation>
    </message>
    <message>
        <source>%1 menu</source>
        <extracomment>Said on moving to another menu of the bar: %1 is the menu&apos;s title (&quot;Options menu&quot;).</extracomment>
        <translation>Menú %1</translation>
    </message>
    <message>
        <source>%1, position %2</source>
        <extracomment>A pot&apos;s name (&quot;P1 (red)&quot;) and its position, 0 to 10000: &quot;P1 (red), position 0&quot;.</extracomment>
        <translation>%1, posición %2</translation>
    </message>
    <message>
        <source>Redone: %1</source>
        <extracomment>Said after Undo or Redo: %1 is the step&apos;s name, as its menu item or &quot;P1 (red)&quot;; the circuit follows after a comma (&quot;Undone: Common anode, Switch S, closed, …&quot;).</extracomment>
        <translation>Rehecho: %1</translation>
    </message>
    <message>
        <source>Undone: %1</source>
        <translation>Deshecho: %1</translation>
    </message>
    <message>
        <source>Full screen, zoom %1 %</source>
        <extracomment>Said on entering or leaving full screen: %1 is the size in percent of the start size.</extracomment>
        <translation>Pantalla completa, zoom %1 %</translation>
    </message>
    <message>
        <source>Full screen off, zoom %1 %</source>
        <translation>Pantalla completa desactivada, zoom %1 %</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>Where your screen reader keeps the keys for itself (browse mode), switch it to focus mode to give them to Zarnov: NVDA+Space in NVDA, Insert+Z in JAWS, Orca+A in Orca. ChromeVox and VoiceOver pass them on.</source>
        <extracomment>The page&apos;s first words for a screen reader&apos;s user, before the circuit window: how its keys reach the program. Keep the readers&apos; own names and their letter keys (NVDA, Z, A); write Space and Insert as your keyboards print them, as the menus and the help do.</extracomment>
        <translation>Si tu lector de pantalla se queda con las teclas (modo exploración), cámbialo al modo foco para que lleguen a Zarnov: NVDA+Barra espaciadora en NVDA, Insert+Z en JAWS, Orca+A en Orca. ChromeVox y VoiceOver las dejan pasar.</translation>
    </message>
    <message>
        <source>Loading Zarnov…</source>
        <extracomment>The page&apos;s line while the program is fetched, before any of it has arrived.</extracomment>
        <translation>Cargando Zarnov…</translation>
    </message>
    <message>
        <source>Zarnov needs a browser with WebAssembly.</source>
        <extracomment>The page&apos;s line in a browser that cannot run the program at all.</extracomment>
        <translation>Zarnov necesita un navegador con WebAssembly.</translation>
    </message>
    <message>
        <source>Zarnov needs a browser with WebGL 2.</source>
        <extracomment>The page&apos;s line in a browser, or on a machine, without WebGL 2, which draws the windows.</extracomment>
        <translation>Zarnov necesita un navegador con WebGL 2.</translation>
    </message>
    <message>
        <source>Zarnov could not be loaded: the file %1 did not arrive (%2). Reload the page to try again.</source>
        <extracomment>The page&apos;s line when one of the program&apos;s own files is not there or did not arrive: %1 is the file&apos;s name (&quot;zarnov.wasm&quot;), %2 what the server or the browser said (&quot;404 Not Found&quot;).</extracomment>
        <translation>No se ha podido cargar Zarnov: el archivo %1 no ha llegado (%2). Vuelve a cargar la página para intentarlo de nuevo.</translation>
    </message>
    <message>
        <source>Downloading Zarnov: %1 %</source>
        <extracomment>The page&apos;s line while the program downloads: %1 is how much has arrived, in per cent.</extracomment>
        <translation>Descargando Zarnov: %1 %</translation>
    </message>
    <message>
        <source>Starting Zarnov…</source>
        <extracomment>The page&apos;s line once the program has arrived, while the browser prepares and starts it.</extracomment>
        <translation>Iniciando Zarnov…</translation>
    </message>
    <message>
        <source>Zarnov stopped: %1. Reload the page to start it again.</source>
        <extracomment>The page&apos;s line when the program stopped on an error of its own: %1 is the error as the browser gives it, in English.</extracomment>
        <translation>Zarnov se ha detenido: %1. Vuelve a cargar la página para iniciarlo de nuevo.</translation>
    </message>
    <message>
        <source>Zarnov has ended. Reload the page to start it again.</source>
        <extracomment>The page&apos;s line once the program has ended by its Exit or its window closed.</extracomment>
        <translation>Zarnov se ha cerrado. Vuelve a cargar la página para iniciarlo de nuevo.</translation>
    </message>
    <message>
        <source>Zarnov stopped: status %1. Reload the page to start it again.</source>
        <extracomment>The page&apos;s line when the program ended on an error: %1 is its exit status, a number.</extracomment>
        <translation>Zarnov se ha detenido: código de salida %1. Vuelve a cargar la página para iniciarlo de nuevo.</translation>
    </message>
    <message>
        <source>A new version of Zarnov has been downloaded. It starts the next time you open Zarnov.</source>
        <extracomment>A note at the bottom of the page once a new version of the program has been downloaded while this one runs.</extracomment>
        <translation>Se ha descargado una nueva versión de Zarnov. Se iniciará la próxima vez que abras Zarnov.</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>Not words: &quot;LTR&quot; for a language written left to right, &quot;RTL&quot; for one written right to left (Arabic, Hebrew, Persian), which turns the menus, boxes and help window around.</extracomment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>QShortcut</name>
    <message>
        <source>Ctrl</source>
        <extracomment>A key&apos;s name, as the menus show it in a shortcut (&quot;Ctrl+Z&quot;) and the help text names it: what the keyboards of your readers&apos; country print on the key. The glossary lists it.</extracomment>
        <translation>Ctrl</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Mayús</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Return</source>
        <extracomment>The large key that chooses or confirms, as the keyboards print it (&quot;Enter&quot; on many).</extracomment>
        <translation>Intro</translation>
    </message>
    <message>
        <source>Space</source>
        <extracomment>The space bar: the word your readers call it by.</extracomment>
        <translation>Barra espaciadora</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>PgUp</source>
        <translation>Re Pág</translation>
    </message>
    <message>
        <source>PgDown</source>
        <translation>Av Pág</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fin</translation>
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
        <extracomment>The help window&apos;s one button: it hides the window. The button widens for a longer word.</extracomment>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Help text</source>
        <extracomment>What a screen reader calls the help window&apos;s text.</extracomment>
        <translation>Texto de ayuda</translation>
    </message>
    <message>
        <source>Electronics:</source>
        <extracomment>The About box&apos;s first line.</extracomment>
        <translation>Electrónica:</translation>
    </message>
    <message>
        <source>Simple simulation of a color mixing circuit with common anode or common cathode RBG LED.</source>
        <extracomment>The About box&apos;s description. &quot;RBG&quot; is a slip of the original English text, kept there; write RGB.</extracomment>
        <translation>Simulación sencilla de un circuito de mezcla de colores con un LED RGB de ánodo común o de cátodo común.</translation>
    </message>
    <message>
        <source>Version 1.0, a classroom simulator of colour mixing with an RGB LED.</source>
        <extracomment>The About box&apos;s last line, after a blank one; keep &quot;1.0&quot;.</extracomment>
        <translation>Versión 1.0: simulador de mezcla de colores con un LED RGB, para el aula.</translation>
    </message>
    <message>
        <source>The help file could not be read.</source>
        <extracomment>Shown in the empty help window, and said by a screen reader, when the help file could not be read; an error box has said why.</extracomment>
        <translation>No se ha podido leer el archivo de ayuda.</translation>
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
        <extracomment>The first menu: the circuit&apos;s presets, undo and redo, the picture and Exit.</extracomment>
        <translation>Simulación</translation>
    </message>
    <message>
        <source>Reset all off</source>
        <extracomment>A preset: all three pots to 0. The switch stays as it is.</extracomment>
        <translation>Todos a 0</translation>
    </message>
    <message>
        <source>Reset all on</source>
        <extracomment>A preset: all three pots to 10000, the LED white while the switch is closed.</extracomment>
        <translation>Todos al máximo</translation>
    </message>
    <message>
        <source>Reset red</source>
        <extracomment>A preset: P1 (red) to 10000, the other two pots to 0.</extracomment>
        <translation>Solo rojo</translation>
    </message>
    <message>
        <source>Reset green</source>
        <extracomment>A preset: P2 (green) to 10000, the other two pots to 0.</extracomment>
        <translation>Solo verde</translation>
    </message>
    <message>
        <source>Reset blue</source>
        <extracomment>A preset: P3 (blue) to 10000, the other two pots to 0.</extracomment>
        <translation>Solo azul</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>RGB LED type</source>
        <extracomment>A submenu: the circuit with a common-cathode or a common-anode LED.</extracomment>
        <translation>Tipo de LED RGB</translation>
    </message>
    <message>
        <source>Common cathode</source>
        <translation>Cátodo común</translation>
    </message>
    <message>
        <source>Common anode</source>
        <translation>Ánodo común</translation>
    </message>
    <message>
        <source>RGB values display</source>
        <extracomment>A submenu: the value boxes in decimal (0 to 255) or hexadecimal (00 to FF).</extracomment>
        <translation>Mostrar valores RGB</translation>
    </message>
    <message>
        <source>Decimal</source>
        <translation>Decimal</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translation>Hexadecimal</translation>
    </message>
    <message>
        <source>Disable LED brightness</source>
        <extracomment>Checked: the LED solid at every level; unchecked: dim settings drawn hatched.</extracomment>
        <translation>Desactivar brillo del LED</translation>
    </message>
    <message>
        <source>Language</source>
        <extracomment>A submenu of the program&apos;s languages, each named in its own words.</extracomment>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>P1 (red)</source>
        <extracomment>The pots&apos; names for a screen reader; also said in &quot;%1, position %2&quot;.</extracomment>
        <translation>P1 (rojo)</translation>
    </message>
    <message>
        <source>P2 (green)</source>
        <translation>P2 (verde)</translation>
    </message>
    <message>
        <source>P3 (blue)</source>
        <translation>P3 (azul)</translation>
    </message>
    <message>
        <source>P1 position</source>
        <extracomment>The boxes&apos; names for a screen reader: a pot&apos;s position (0 to 10000) and a colour&apos;s level.</extracomment>
        <translation>Posición de P1</translation>
    </message>
    <message>
        <source>P2 position</source>
        <translation>Posición de P2</translation>
    </message>
    <message>
        <source>P3 position</source>
        <translation>Posición de P3</translation>
    </message>
    <message>
        <source>Red value</source>
        <translation>Valor del rojo</translation>
    </message>
    <message>
        <source>Green value</source>
        <translation>Valor del verde</translation>
    </message>
    <message>
        <source>Blue value</source>
        <translation>Valor del azul</translation>
    </message>
    <message>
        <source>Switch S</source>
        <extracomment>The switch&apos;s name for a screen reader; also said before its state (&quot;Switch S, closed&quot;).</extracomment>
        <translation>Interruptor S</translation>
    </message>
    <message>
        <source>RGB LED</source>
        <extracomment>The LED&apos;s name for a screen reader.</extracomment>
        <translation>LED RGB</translation>
    </message>
    <message>
        <source>Common anode RGB LED</source>
        <extracomment>The LED&apos;s caption on the board, under the LED: room for about 30 characters.</extracomment>
        <translation>LED RGB de ánodo común</translation>
    </message>
    <message>
        <source>Common cathode RGB LED</source>
        <translation>LED RGB de cátodo común</translation>
    </message>
    <message>
        <source>About &quot;Zarnov&quot;</source>
        <extracomment>The About box&apos;s title. The help texts take the language&apos;s quotation marks from this one.</extracomment>
        <translation>Acerca de «Zarnov»</translation>
    </message>
    <message>
        <source>Electronics simulation: Simple Quorvel.</source>
        <translation>Simulación electrónica sencilla: Quorvel</translation>
    </message>
    <message>
        <source>Copy circuit picture</source>
        <extracomment>Puts a picture of the board on the clipboard, for a worksheet.</extracomment>
        <translation>Copiar imagen del circuito</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <extracomment>Makes the whole window larger, in steps, as far as the screen has room.</extracomment>
        <translation>Ampliar</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <extracomment>Makes the whole window smaller, in steps.</extracomment>
        <translation>Reducir</translation>
    </message>
    <message>
        <source>Actual size</source>
        <extracomment>Back to the size the window started at.</extracomment>
        <translation>Tamaño real</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Pantalla completa</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Usage: zarnov (no options; it reads power_supply.jpg, power_supply2.jpg and help.txt from the current folder)</source>
        <extracomment>The answer to &quot;zarnov --help&quot; on the terminal, one line; the file names and &quot;zarnov&quot; stay as they are.</extracomment>
        <translation>Uso: zarnov (sin opciones; lee power_supply.jpg, power_supply2.jpg y help.txt de la carpeta actual)</translation>
    </message>
    <message>
        <source>zarnov needs a graphical display (X11 or Wayland) to show its window.</source>
        <extracomment>A line on the terminal when zarnov is started where there is no display at all.</extracomment>
        <translation>zarnov necesita un entorno gráfico (X11 o Wayland) para mostrar su ventana.</translation>
    </message>
    <message>
        <source>zarnov: cannot connect to the display &quot;%1&quot;</source>
        <extracomment>A line on the terminal when the display cannot be reached: %1 is the display&apos;s name (&quot;:0&quot;). Keep &quot;zarnov&quot; as it is: it is the command&apos;s name.</extracomment>
        <translation>zarnov: no se puede conectar con la pantalla «%1»</translation>
    </message>
    <message>
        <source>zarnov: cannot connect to the display: the Qt platform &quot;%1&quot; cannot start</source>
        <extracomment>The same when a Qt platform was asked for: %1 is its name (&quot;xcb&quot;, &quot;wayland&quot;).</extracomment>
        <translation>zarnov: no se puede conectar con la pantalla: la plataforma Qt «%1» no puede iniciarse</translation>
    </message>
</context>
</TS>
