<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AppStream</name>
    <message>
        <source>Learn how transistors mix the colour of an RGB LED</source>
        <extracomment>The one line a software centre shows under the program&apos;s name: at most about 60 characters, no full stop at the end.</extracomment>
        <translation>了解三极管如何调配 RGB LED 的颜色</translation>
    </message>
    <message>
        <source>Zarnov shows the schematic of a colour-mixing circuit: three transistor stages, each set by a potentiometer, drive the red, green and blue parts of one RGB LED.</source>
        <extracomment>The first paragraph of the software centre&apos;s description.</extracomment>
        <translation>Zarnov 显示一个混色电路的电路图：三路三极管电路各由一个电位器调节，分别驱动同一个 RGB LED 中的红、绿、蓝三个发光单元。</translation>
    </message>
    <message>
        <source>Students move the three sliders, click the drawn switch to power the circuit and watch the LED take the mixed colour, with the red, green and blue levels shown in decimal or hexadecimal and the names of well-known colours.</source>
        <extracomment>The second paragraph of the software centre&apos;s description.</extracomment>
        <translation>学生移动三个滑块，点击电路图中的开关接通电路，就能看到 LED 呈现混合后的颜色，同时以十进制或十六进制显示红、绿、蓝亮度值，并显示常见颜色的名称。</translation>
    </message>
    <message>
        <source>The circuit comes in two forms: a common cathode LED with NPN transistors and a common anode LED with PNP transistors. A help window explains how it works. Nothing is saved and nothing is sent anywhere.</source>
        <extracomment>The third paragraph of the software centre&apos;s description.</extracomment>
        <translation>电路有两种形式：使用 NPN 三极管的共阴极 LED，以及使用 PNP 三极管的共阳极 LED。帮助窗口会讲解电路的工作原理。程序不保存任何数据，也不向外发送任何数据。</translation>
    </message>
</context>
<context>
    <name>CircuitHistory</name>
    <message>
        <source>Undo %1</source>
        <extracomment>The Undo item with the step it takes back. %1 is the step&apos;s name: a menu item (&quot;Common anode&quot;, &quot;Reset red&quot;), &quot;Switch S&quot; or a pot&apos;s name (&quot;P1 (red)&quot;). Join the two as your language joins a command and what it acts on, so that they never read as two commands side by side: &quot;Undo Common anode&quot;, &quot;Rückgängig: Gemeinsame Anode&quot;, &quot;Deshacer “%1”&quot;.</extracomment>
        <translation>撤销：%1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <extracomment>The Redo item with the step it does again; %1 and the joining as for Undo.</extracomment>
        <translation>重做：%1</translation>
    </message>
</context>
<context>
    <name>Colour</name>
    <message>
        <source>pink</source>
        <extracomment>A colour&apos;s name as the LED label shows it after &quot;LED color =&quot;, and as the help text must name it; the colour is (255, 192, 203) in red, green and blue from 0 to 255.</extracomment>
        <translation>粉红色</translation>
    </message>
    <message>
        <source>hot pink</source>
        <extracomment>(255, 105, 180)</extracomment>
        <translation>亮粉红色</translation>
    </message>
    <message>
        <source>deep pink</source>
        <extracomment>(255, 20, 147)</extracomment>
        <translation>深粉红色</translation>
    </message>
    <message>
        <source>violet</source>
        <extracomment>(238, 130, 238)</extracomment>
        <translation>紫罗兰色</translation>
    </message>
    <message>
        <source>magenta</source>
        <extracomment>(255, 0, 255)</extracomment>
        <translation>品红色</translation>
    </message>
    <message>
        <source>purple</source>
        <extracomment>(128, 0, 128)</extracomment>
        <translation>紫色</translation>
    </message>
    <message>
        <source>dark violet</source>
        <extracomment>(148, 0, 211)</extracomment>
        <translation>深紫罗兰色</translation>
    </message>
    <message>
        <source>indigo</source>
        <extracomment>(75, 0, 130)</extracomment>
        <translation>靛蓝色</translation>
    </message>
    <message>
        <source>red</source>
        <extracomment>(255, 0, 0)</extracomment>
        <translation>红色</translation>
    </message>
    <message>
        <source>dark red</source>
        <extracomment>(139, 0, 0)</extracomment>
        <translation>深红色</translation>
    </message>
    <message>
        <source>orange</source>
        <extracomment>(255, 165, 0)</extracomment>
        <translation>橙色</translation>
    </message>
    <message>
        <source>dark orange</source>
        <extracomment>(255, 140, 0)</extracomment>
        <translation>深橙色</translation>
    </message>
    <message>
        <source>orange-red</source>
        <extracomment>(255, 69, 0)</extracomment>
        <translation>橙红色</translation>
    </message>
    <message>
        <source>gold</source>
        <extracomment>(255, 215, 0)</extracomment>
        <translation>金色</translation>
    </message>
    <message>
        <source>yellow</source>
        <extracomment>(255, 255, 0)</extracomment>
        <translation>黄色</translation>
    </message>
    <message>
        <source>light yellow</source>
        <extracomment>(255, 255, 224)</extracomment>
        <translation>浅黄色</translation>
    </message>
    <message>
        <source>khaki</source>
        <extracomment>(240, 230, 140)</extracomment>
        <translation>卡其色</translation>
    </message>
    <message>
        <source>dark khaki</source>
        <extracomment>(189, 183, 107)</extracomment>
        <translation>深卡其色</translation>
    </message>
    <message>
        <source>green-yellow</source>
        <extracomment>(173, 255, 47)</extracomment>
        <translation>绿黄色</translation>
    </message>
    <message>
        <source>lime</source>
        <extracomment>(0, 255, 0): the pure green of the LED; the help text warns that it is not called &quot;green&quot;.</extracomment>
        <translation>酸橙绿</translation>
    </message>
    <message>
        <source>light green</source>
        <extracomment>(144, 238, 144)</extracomment>
        <translation>浅绿色</translation>
    </message>
    <message>
        <source>green</source>
        <extracomment>(0, 128, 0): the darker green the colour tables call green, not the LED&apos;s pure green.</extracomment>
        <translation>绿色</translation>
    </message>
    <message>
        <source>dark green</source>
        <extracomment>(0, 100, 0)</extracomment>
        <translation>深绿色</translation>
    </message>
    <message>
        <source>yellow-green</source>
        <extracomment>(154, 205, 50)</extracomment>
        <translation>黄绿色</translation>
    </message>
    <message>
        <source>teal</source>
        <extracomment>(0, 128, 128)</extracomment>
        <translation>深青色</translation>
    </message>
    <message>
        <source>cyan</source>
        <extracomment>(0, 255, 255)</extracomment>
        <translation>青色</translation>
    </message>
    <message>
        <source>light cyan</source>
        <extracomment>(224, 255, 255)</extracomment>
        <translation>浅青色</translation>
    </message>
    <message>
        <source>light blue</source>
        <extracomment>(173, 216, 230)</extracomment>
        <translation>浅蓝色</translation>
    </message>
    <message>
        <source>blue</source>
        <extracomment>(0, 0, 255)</extracomment>
        <translation>蓝色</translation>
    </message>
    <message>
        <source>dark blue</source>
        <extracomment>(0, 0, 139)</extracomment>
        <translation>深蓝色</translation>
    </message>
    <message>
        <source>tan</source>
        <extracomment>(210, 180, 140)</extracomment>
        <translation>茶色</translation>
    </message>
    <message>
        <source>brown</source>
        <extracomment>(165, 42, 42)</extracomment>
        <translation>棕色</translation>
    </message>
    <message>
        <source>maroon</source>
        <extracomment>(128, 0, 0)</extracomment>
        <translation>栗色</translation>
    </message>
    <message>
        <source>white</source>
        <extracomment>(255, 255, 255)</extracomment>
        <translation>白色</translation>
    </message>
    <message>
        <source>beige</source>
        <extracomment>(245, 245, 220)</extracomment>
        <translation>米色</translation>
    </message>
    <message>
        <source>light gray</source>
        <extracomment>(211, 211, 211)</extracomment>
        <translation>浅灰色</translation>
    </message>
    <message>
        <source>silver</source>
        <extracomment>(192, 192, 192)</extracomment>
        <translation>银色</translation>
    </message>
    <message>
        <source>dark gray</source>
        <extracomment>(169, 169, 169)</extracomment>
        <translation>深灰色</translation>
    </message>
    <message>
        <source>gray</source>
        <extracomment>(128, 128, 128)</extracomment>
        <translation>灰色</translation>
    </message>
    <message>
        <source>black</source>
        <extracomment>(0, 0, 0)</extracomment>
        <translation>黑色</translation>
    </message>
</context>
<context>
    <name>DataFiles</name>
    <message>
        <source>Unable to open file &quot;%1&quot;: %2</source>
        <extracomment>An error box&apos;s text: %1 is the file&apos;s name, %2 why, in the system&apos;s words or in one of this context&apos;s reasons, in lower case after the colon (&quot;is a directory&quot;).</extracomment>
        <translation>无法打开文件“%1”：%2</translation>
    </message>
    <message>
        <source>%1 MiB</source>
        <extracomment>A size limit in the error boxes: %1 is a whole number of mebibytes.</extracomment>
        <translation>%1 MiB</translation>
    </message>
    <message>
        <source>is not a regular file</source>
        <extracomment>Why a file cannot be opened: a device, a pipe or a socket has its name.</extracomment>
        <translation>这不是普通文件</translation>
    </message>
    <message>
        <source>is a directory</source>
        <extracomment>Why a file cannot be opened: a folder has its name.</extracomment>
        <translation>这是一个文件夹</translation>
    </message>
    <message>
        <source>Unable to read file &quot;%1&quot;: %2</source>
        <extracomment>Reading stopped half-way: %1 is the file&apos;s name, %2 why, in the system&apos;s words.</extracomment>
        <translation>无法读取文件“%1”：%2</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; is not a readable JPEG picture: %2</source>
        <extracomment>%1 is a picture&apos;s file name (&quot;power_supply.jpg&quot;), %2 one of the reasons below.</extracomment>
        <translation>文件“%1”不是可读的 JPEG 图片：%2</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; is larger than the limit of %2 for a picture</source>
        <extracomment>An error box&apos;s text: %1 is the file&apos;s name, %2 the limit with its unit (&quot;16 MiB&quot;).</extracomment>
        <translation>文件“%1”超过了图片的大小上限 %2</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <extracomment>Why a picture is not readable, after &quot;… is not a readable JPEG picture:&quot;.</extracomment>
        <translation>文件是空的</translation>
    </message>
    <message>
        <source>it does not hold JPEG data</source>
        <extracomment>Why a picture is not readable: &quot;it&quot; is the file.</extracomment>
        <translation>其中没有 JPEG 数据</translation>
    </message>
    <message>
        <source>the JPEG data cannot be decoded</source>
        <extracomment>Why a picture is not readable: its JPEG data makes no picture.</extracomment>
        <translation>无法解码 JPEG 数据</translation>
    </message>
    <message>
        <source>it declares %1 × %2 pixels, more than %3 × %3</source>
        <extracomment>%1 and %2 are the width and height a picture declares, %3 the largest allowed.</extracomment>
        <translation>图片标明的尺寸为 %1 × %2 像素，超过了 %3 × %3</translation>
    </message>
    <message>
        <source>the data is truncated</source>
        <extracomment>Why a picture is not readable: the file ends before the picture does.</extracomment>
        <translation>数据不完整</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; is larger than the limit of %2 for a text file</source>
        <extracomment>An error box&apos;s text for a help file: %1 is its name, %2 the limit with its unit.</extracomment>
        <translation>文件“%1”超过了文本文件的大小上限 %2</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; has more than the limit of %2 lines for a text file</source>
        <extracomment>%1 is the file&apos;s name, %2 the most lines allowed.</extracomment>
        <translation>文件“%1”的行数超过了文本文件的上限 %2 行</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; has a line longer than the limit of %2 characters for a text file: line %3</source>
        <extracomment>%1 is the file&apos;s name, %2 the most characters of a line, %3 a longer line&apos;s number.</extracomment>
        <translation>文件“%1”中有一行超过了文本文件每行 %2 个字符的上限：第 %3 行</translation>
    </message>
    <message>
        <source>it is stored in %1 scans, more than %2</source>
        <extracomment>A progressive JPEG is stored in passes (&quot;scans&quot;): %1 of them, %2 the most allowed.</extracomment>
        <translation>图片分 %1 次扫描存储，超过了上限 %2 次</translation>
    </message>
    <message>
        <source>the data is damaged</source>
        <extracomment>Why a picture is not readable: the decoder found errors in it.</extracomment>
        <translation>数据已损坏</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; has a character of more than the limit of %2 parts (a letter with its combining marks, or joined emoji) for a text file: line %3</source>
        <extracomment>%1 is the file&apos;s name, %2 the most code points of a character, %3 a line number.</extracomment>
        <translation>文件“%1”中有一个字符（一个字母及其组合符号，或连在一起的表情符号）由多于 %2 个部分组成，超出了文本文件的上限：第 %3 行</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; has a letter with more than the limit of %2 combining marks for a text file: line %3</source>
        <extracomment>%1 is the file&apos;s name, %2 the most accents of one letter, %3 a line number.</extracomment>
        <translation>文件“%1”中有一个字母带有多于 %2 个组合符号，超出了文本文件的上限：第 %3 行</translation>
    </message>
    <message>
        <source>the file gave no answer within %1 seconds</source>
        <extracomment>Why reading stopped: the file (on a network share) stopped answering; %1 is a whole number of seconds.</extracomment>
        <translation>文件在 %1 秒内没有响应</translation>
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
        <translation>混色电路</translation>
    </message>
    <message>
        <source>Learn how three transistor stages mix the colour of an RGB LED</source>
        <extracomment>The tooltip of the program in application menus: one short sentence, no full stop.</extracomment>
        <translation>了解三路三极管驱动电路如何调配 RGB LED 的颜色</translation>
    </message>
    <message>
        <source>electronics;transistor;RGB;LED;colour;color;circuit;</source>
        <extracomment>Words a search in the application menu finds the program by, each followed by a semicolon, the last one too; no other punctuation. Use your language&apos;s words; &quot;RGB&quot; and &quot;LED&quot; may stay.</extracomment>
        <translation>电子;电子学;三极管;晶体管;RGB;LED;颜色;混色;电路;</translation>
    </message>
</context>
<context>
    <name>LedDisplay</name>
    <message>
        <source> LED is off </source>
        <extracomment>The LED label while the switch is open, white on black beside the LED; keep a space at each end, which gives the black box its margin.</extracomment>
        <translation> LED 已熄灭 </translation>
    </message>
    <message>
        <source>LED off</source>
        <extracomment>What a screen reader says of the LED while the switch is open.</extracomment>
        <translation>LED 熄灭</translation>
    </message>
    <message>
        <source> LED color = %1 </source>
        <extracomment>The LED label while the LED shows a colour with a name: %1 is that name (context Colour); keep a space at each end.</extracomment>
        <translation> LED 颜色 = %1 </translation>
    </message>
    <message>
        <source>red %1, green %2, blue %3</source>
        <extracomment>What a screen reader says of the lit LED: the red, green and blue levels as the boxes show them, &quot;0&quot; to &quot;255&quot; or &quot;00&quot; to &quot;FF&quot;.</extracomment>
        <translation>红 %1，绿 %2，蓝 %3</translation>
    </message>
    <message>
        <source>red %1, green %2, blue %3: %4</source>
        <extracomment>The same for a colour with a name, which %4 is (context Colour).</extracomment>
        <translation>红 %1，绿 %2，蓝 %3：%4</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Error</source>
        <extracomment>The title of an error box.</extracomment>
        <translation>错误</translation>
    </message>
    <message>
        <source>Unexpected error</source>
        <extracomment>An error box&apos;s text for a failure the program did not foresee.</extracomment>
        <translation>意外错误</translation>
    </message>
    <message>
        <source>Looked in: %1</source>
        <extracomment>Below an error box&apos;s text: %1 is the folder the program read its files from.</extracomment>
        <translation>查找位置：%1</translation>
    </message>
</context>
<context>
    <name>Narrator</name>
    <message>
        <source>%1, %2</source>
        <extracomment>Two parts of what a screen reader says, in this order: the switch&apos;s state and the LED&apos;s (&quot;closed, red 255, green 0, blue 0: red&quot;), or a command&apos;s news and the circuit after it.</extracomment>
        <translation>%1，%2</translation>
    </message>
    <message>
        <source>closed</source>
        <extracomment>The switch&apos;s state, said after its name (&quot;Switch S, closed&quot;): the word must suit it.</extracomment>
        <translation>闭合</translation>
    </message>
    <message>
        <source>open</source>
        <translation>断开</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <extracomment>The switch&apos;s name, its state and the LED&apos;s state, spoken by a screen reader.</extracomment>
        <translation>%1，%2，%3</translation>
    </message>
    <message>
        <source>P%1 to %2</source>
        <extracomment>A pot a preset moved: %1 its number (1 to 3), %2 its new position (0 to 10000).</extracomment>
        <translation>P%1 设为 %2</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Joins the pots a preset moved (&quot;P1 to 10000, P2 to 0&quot;): a comma and a space, or your language&apos;s own separator of a list.</extracomment>
        <translation>，</translation>
    </message>
    <message>
        <source>no pot moved</source>
        <extracomment>Said after a preset&apos;s name when it left every pot where it was.</extracomment>
        <translation>没有移动任何电位器</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a preset&apos;s menu item, then the pots it moved</comment>
        <extracomment>A preset&apos;s news: %1 is its menu item (&quot;Reset blue&quot;), %2 the pots it moved (&quot;P3 to 10000&quot;) or &quot;no pot moved&quot;. Said as one sentence: &quot;Reset blue: P3 to 10000&quot;.</extracomment>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>Common anode: supply rails swapped, PNP 8550 transistors, all pots at 0</source>
        <extracomment>Said after choosing an LED type: what changed on the board.</extracomment>
        <translation>共阳极：电源线对调，三极管为 PNP 8550，所有电位器设为 0</translation>
    </message>
    <message>
        <source>Common cathode: supply rails as at start, NPN 8050 transistors, all pots at 0</source>
        <translation>共阴极：电源线恢复原样，三极管为 NPN 8050，所有电位器设为 0</translation>
    </message>
    <message>
        <source>Decimal: values in decimal from the next change</source>
        <extracomment>Said after choosing the values&apos; display; it shows from the next change, as on screen.</extracomment>
        <translation>十进制：从下一次改变起以十进制显示数值</translation>
    </message>
    <message>
        <source>Hexadecimal: values in hexadecimal from the next change</source>
        <translation>十六进制：从下一次改变起以十六进制显示数值</translation>
    </message>
    <message>
        <source>LED brightness disabled: the LED solid from the next change</source>
        <extracomment>Said after the brightness option; it shows from the next change, as on screen.</extracomment>
        <translation>已禁用 LED 亮度图案：从下一次改变起 LED 显示为实心</translation>
    </message>
    <message>
        <source>LED brightness enabled: dim colours hatched from the next change</source>
        <translation>已启用 LED 亮度图案：从下一次改变起较暗的颜色用斜线填充显示</translation>
    </message>
    <message>
        <source>Zoom %1 %</source>
        <extracomment>Said after a zoom: %1 is the new size in percent of the start size.</extracomment>
        <translation>缩放 %1%</translation>
    </message>
    <message>
        <source>Circuit picture copied</source>
        <extracomment>Said after &quot;Copy circuit picture&quot;.</extracomment>
        <translation>电路图片已复制</translation>
    </message>
    <message>
        <source>%1 menu</source>
        <extracomment>Said on moving to another menu of the bar: %1 is the menu&apos;s title (&quot;Options menu&quot;).</extracomment>
        <translation>%1菜单</translation>
    </message>
    <message>
        <source>%1, position %2</source>
        <extracomment>A pot&apos;s name (&quot;P1 (red)&quot;) and its position, 0 to 10000: &quot;P1 (red), position 0&quot;.</extracomment>
        <translation>%1，位置 %2</translation>
    </message>
    <message>
        <source>Redone: %1</source>
        <extracomment>Said after Undo or Redo: %1 is the step&apos;s name, as its menu item or &quot;P1 (red)&quot;; the circuit follows after a comma (&quot;Undone: Common anode, Switch S, closed, …&quot;).</extracomment>
        <translation>已重做：%1</translation>
    </message>
    <message>
        <source>Undone: %1</source>
        <translation>已撤销：%1</translation>
    </message>
    <message>
        <source>Full screen, zoom %1 %</source>
        <extracomment>Said on entering or leaving full screen: %1 is the size in percent of the start size.</extracomment>
        <translation>已进入全屏，缩放 %1%</translation>
    </message>
    <message>
        <source>Full screen off, zoom %1 %</source>
        <translation>已退出全屏，缩放 %1%</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>Where your screen reader keeps the keys for itself (browse mode), switch it to focus mode to give them to Zarnov: NVDA+Space in NVDA, Insert+Z in JAWS, Orca+A in Orca. ChromeVox and VoiceOver pass them on.</source>
        <extracomment>The page&apos;s first words for a screen reader&apos;s user, before the circuit window: how its keys reach the program. Keep the readers&apos; own names and their letter keys (NVDA, Z, A); write Space and Insert as your keyboards print them, as the menus and the help do.</extracomment>
        <translation>如果屏幕阅读器自己占用了按键（浏览模式），请把它切换到焦点模式，让按键传给 Zarnov：在 NVDA 中按 NVDA+空格，在 JAWS 中按 Insert+Z，在 Orca 中按 Orca+A。ChromeVox 和 VoiceOver 会直接把按键传给 Zarnov。</translation>
    </message>
    <message>
        <source>Loading Zarnov…</source>
        <extracomment>The page&apos;s line while the program is fetched, before any of it has arrived.</extracomment>
        <translation>正在加载 Zarnov……</translation>
    </message>
    <message>
        <source>Zarnov needs a browser with WebAssembly.</source>
        <extracomment>The page&apos;s line in a browser that cannot run the program at all.</extracomment>
        <translation>Zarnov 需要支持 WebAssembly 的浏览器。</translation>
    </message>
    <message>
        <source>Zarnov needs a browser with WebGL 2.</source>
        <extracomment>The page&apos;s line in a browser, or on a machine, without WebGL 2, which draws the windows.</extracomment>
        <translation>Zarnov 需要支持 WebGL 2 的浏览器。</translation>
    </message>
    <message>
        <source>Zarnov could not be loaded: the file %1 did not arrive (%2). Reload the page to try again.</source>
        <extracomment>The page&apos;s line when one of the program&apos;s own files is not there or did not arrive: %1 is the file&apos;s name (&quot;zarnov.wasm&quot;), %2 what the server or the browser said (&quot;404 Not Found&quot;).</extracomment>
        <translation>无法加载 Zarnov：文件 %1 未能下载（%2）。请重新加载页面再试一次。</translation>
    </message>
    <message>
        <source>Downloading Zarnov: %1 %</source>
        <extracomment>The page&apos;s line while the program downloads: %1 is how much has arrived, in per cent.</extracomment>
        <translation>正在下载 Zarnov：%1%</translation>
    </message>
    <message>
        <source>Starting Zarnov…</source>
        <extracomment>The page&apos;s line once the program has arrived, while the browser prepares and starts it.</extracomment>
        <translation>正在启动 Zarnov……</translation>
    </message>
    <message>
        <source>Zarnov stopped: %1. Reload the page to start it again.</source>
        <extracomment>The page&apos;s line when the program stopped on an error of its own: %1 is the error as the browser gives it, in English.</extracomment>
        <translation>Zarnov 已停止：%1。重新加载页面即可再次启动。</translation>
    </message>
    <message>
        <source>Zarnov has ended. Reload the page to start it again.</source>
        <extracomment>The page&apos;s line once the program has ended by its Exit or its window closed.</extracomment>
        <translation>Zarnov 已退出。重新加载页面即可再次启动。</translation>
    </message>
    <message>
        <source>Zarnov stopped: status %1. Reload the page to start it again.</source>
        <extracomment>The page&apos;s line when the program ended on an error: %1 is its exit status, a number.</extracomment>
        <translation>Zarnov 已停止：退出代码 %1。重新加载页面即可再次启动。</translation>
    </message>
    <message>
        <source>A new version of Zarnov has been downloaded. It starts the next time you open Zarnov.</source>
        <extracomment>A note at the bottom of the page once a new version of the program has been downloaded while this one runs.</extracomment>
        <translation>已下载 Zarnov 的新版本，将在下次打开 Zarnov 时启用。</translation>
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
        <translation>Shift</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Return</source>
        <extracomment>The large key that chooses or confirms, as the keyboards print it (&quot;Enter&quot; on many).</extracomment>
        <translation>Enter</translation>
    </message>
    <message>
        <source>Space</source>
        <extracomment>The space bar: the word your readers call it by.</extracomment>
        <translation>空格</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>PgUp</source>
        <translation>Page Up</translation>
    </message>
    <message>
        <source>PgDown</source>
        <translation>Page Down</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>End</source>
        <translation>End</translation>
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
        <translation>关闭</translation>
    </message>
    <message>
        <source>Help text</source>
        <extracomment>What a screen reader calls the help window&apos;s text.</extracomment>
        <translation>帮助文本</translation>
    </message>
    <message>
        <source>Electronics:</source>
        <extracomment>The About box&apos;s first line.</extracomment>
        <translation>电子技术：</translation>
    </message>
    <message>
        <source>Simple simulation of a color mixing circuit with common anode or common cathode RBG LED.</source>
        <extracomment>The About box&apos;s description. &quot;RBG&quot; is a slip of the original English text, kept there; write RGB.</extracomment>
        <translation>混色电路的简易仿真，可选用共阳极或共阴极 RGB LED。</translation>
    </message>
    <message>
        <source>Version 1.0, a classroom simulator of colour mixing with an RGB LED.</source>
        <extracomment>The About box&apos;s last line, after a blank one; keep &quot;1.0&quot;.</extracomment>
        <translation>版本 1.0，一款用于课堂教学的 RGB LED 混色仿真软件。</translation>
    </message>
    <message>
        <source>The help file could not be read.</source>
        <extracomment>Shown in the empty help window, and said by a screen reader, when the help file could not be read; an error box has said why.</extracomment>
        <translation>无法读取帮助文件。</translation>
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
        <translation>仿真</translation>
    </message>
    <message>
        <source>Reset all off</source>
        <extracomment>A preset: all three pots to 0. The switch stays as it is.</extracomment>
        <translation>全部调到 0</translation>
    </message>
    <message>
        <source>Reset all on</source>
        <extracomment>A preset: all three pots to 10000, the LED white while the switch is closed.</extracomment>
        <translation>全部调到最大</translation>
    </message>
    <message>
        <source>Reset red</source>
        <extracomment>A preset: P1 (red) to 10000, the other two pots to 0.</extracomment>
        <translation>仅红色</translation>
    </message>
    <message>
        <source>Reset green</source>
        <extracomment>A preset: P2 (green) to 10000, the other two pots to 0.</extracomment>
        <translation>仅绿色</translation>
    </message>
    <message>
        <source>Reset blue</source>
        <extracomment>A preset: P3 (blue) to 10000, the other two pots to 0.</extracomment>
        <translation>仅蓝色</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>RGB LED type</source>
        <extracomment>A submenu: the circuit with a common-cathode or a common-anode LED.</extracomment>
        <translation>RGB LED 类型</translation>
    </message>
    <message>
        <source>Common cathode</source>
        <translation>共阴极</translation>
    </message>
    <message>
        <source>Common anode</source>
        <translation>共阳极</translation>
    </message>
    <message>
        <source>RGB values display</source>
        <extracomment>A submenu: the value boxes in decimal (0 to 255) or hexadecimal (00 to FF).</extracomment>
        <translation>RGB 数值显示</translation>
    </message>
    <message>
        <source>Decimal</source>
        <translation>十进制</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translation>十六进制</translation>
    </message>
    <message>
        <source>Disable LED brightness</source>
        <extracomment>Checked: the LED solid at every level; unchecked: dim settings drawn hatched.</extracomment>
        <translation>禁用 LED 亮度图案</translation>
    </message>
    <message>
        <source>Language</source>
        <extracomment>A submenu of the program&apos;s languages, each named in its own words.</extracomment>
        <translation>语言</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>P1 (red)</source>
        <extracomment>The pots&apos; names for a screen reader; also said in &quot;%1, position %2&quot;.</extracomment>
        <translation>P1（红）</translation>
    </message>
    <message>
        <source>P2 (green)</source>
        <translation>P2（绿）</translation>
    </message>
    <message>
        <source>P3 (blue)</source>
        <translation>P3（蓝）</translation>
    </message>
    <message>
        <source>P1 position</source>
        <extracomment>The boxes&apos; names for a screen reader: a pot&apos;s position (0 to 10000) and a colour&apos;s level.</extracomment>
        <translation>P1 位置</translation>
    </message>
    <message>
        <source>P2 position</source>
        <translation>P2 位置</translation>
    </message>
    <message>
        <source>P3 position</source>
        <translation>P3 位置</translation>
    </message>
    <message>
        <source>Red value</source>
        <translation>红色亮度值</translation>
    </message>
    <message>
        <source>Green value</source>
        <translation>绿色亮度值</translation>
    </message>
    <message>
        <source>Blue value</source>
        <translation>蓝色亮度值</translation>
    </message>
    <message>
        <source>Switch S</source>
        <extracomment>The switch&apos;s name for a screen reader; also said before its state (&quot;Switch S, closed&quot;).</extracomment>
        <translation>开关 S</translation>
    </message>
    <message>
        <source>RGB LED</source>
        <extracomment>The LED&apos;s name for a screen reader.</extracomment>
        <translation>RGB LED</translation>
    </message>
    <message>
        <source>Common anode RGB LED</source>
        <extracomment>The LED&apos;s caption on the board, under the LED: room for about 30 characters.</extracomment>
        <translation>共阳极 RGB LED</translation>
    </message>
    <message>
        <source>Common cathode RGB LED</source>
        <translation>共阴极 RGB LED</translation>
    </message>
    <message>
        <source>About &quot;Zarnov&quot;</source>
        <extracomment>The About box&apos;s title. The help texts take the language&apos;s quotation marks from this one.</extracomment>
        <translation>关于“Zarnov”</translation>
    </message>
    <message>
        <source>Electronics simulation: Simple Quorvel.</source>
        <translation>电子仿真：简易 Quorvel</translation>
    </message>
    <message>
        <source>Copy circuit picture</source>
        <extracomment>Puts a picture of the board on the clipboard, for a worksheet.</extracomment>
        <translation>复制电路图片</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <extracomment>Makes the whole window larger, in steps, as far as the screen has room.</extracomment>
        <translation>放大</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <extracomment>Makes the whole window smaller, in steps.</extracomment>
        <translation>缩小</translation>
    </message>
    <message>
        <source>Actual size</source>
        <extracomment>Back to the size the window started at.</extracomment>
        <translation>实际大小</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>全屏</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Usage: zarnov (no options; it reads power_supply.jpg, power_supply2.jpg and help.txt from the current folder)</source>
        <extracomment>The answer to &quot;zarnov --help&quot; on the terminal, one line; the file names and &quot;zarnov&quot; stay as they are.</extracomment>
        <translation>用法：zarnov（不带任何选项；从当前文件夹读取 power_supply.jpg、power_supply2.jpg 和 help.txt）</translation>
    </message>
    <message>
        <source>zarnov needs a graphical display (X11 or Wayland) to show its window.</source>
        <extracomment>A line on the terminal when zarnov is started where there is no display at all.</extracomment>
        <translation>zarnov 需要图形显示环境（X11 或 Wayland）才能显示窗口。</translation>
    </message>
    <message>
        <source>zarnov: cannot connect to the display &quot;%1&quot;</source>
        <extracomment>A line on the terminal when the display cannot be reached: %1 is the display&apos;s name (&quot;:0&quot;). Keep &quot;zarnov&quot; as it is: it is the command&apos;s name.</extracomment>
        <translation>zarnov：无法连接到显示服务器“%1”</translation>
    </message>
    <message>
        <source>zarnov: cannot connect to the display: the Qt platform &quot;%1&quot; cannot start</source>
        <extracomment>The same when a Qt platform was asked for: %1 is its name (&quot;xcb&quot;, &quot;wayland&quot;).</extracomment>
        <translation>zarnov：无法连接到显示服务器：Qt 平台“%1”无法启动</translation>
    </message>
</context>
</TS>
