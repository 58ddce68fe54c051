<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>AppStream</name>
    <message>
        <source>Learn how transistors mix the colour of an RGB LED</source>
        <extracomment>The one line a software centre shows under the program&apos;s name: at most about 60 characters, no full stop at the end.</extracomment>
        <translation>تعلّم كيف تمزج الترانزستورات لون RGB LED</translation>
    </message>
    <message>
        <source>Zarnov shows the schematic of a colour-mixing circuit: three transistor stages, each set by a potentiometer, drive the red, green and blue parts of one RGB LED.</source>
        <extracomment>The first paragraph of the software centre&apos;s description.</extracomment>
        <translation>يعرض Zarnov المخطط الكهربائي لدائرة مزج الألوان: ثلاث مراحل ترانزستورية، تُضبط كل منها ببوتنشيومتر، تقود الأجزاء الحمراء والخضراء والزرقاء من RGB LED واحد.</translation>
    </message>
    <message>
        <source>Students move the three sliders, click the drawn switch to power the circuit and watch the LED take the mixed colour, with the red, green and blue levels shown in decimal or hexadecimal and the names of well-known colours.</source>
        <extracomment>The second paragraph of the software centre&apos;s description.</extracomment>
        <translation>يحرّك الطلاب المنزلقات الثلاثة، وينقرون على المفتاح المرسوم لتغذية الدائرة، ويشاهدون الـLED يأخذ اللون الممزوج، مع عرض مستويات الأحمر والأخضر والأزرق بالنظام العشري أو الست عشري وأسماء الألوان المعروفة.</translation>
    </message>
    <message>
        <source>The circuit comes in two forms: a common cathode LED with NPN transistors and a common anode LED with PNP transistors. A help window explains how it works. Nothing is saved and nothing is sent anywhere.</source>
        <extracomment>The third paragraph of the software centre&apos;s description.</extracomment>
        <translation>تأتي الدائرة بشكلين: LED بمهبط مشترك مع ترانزستورات NPN، وLED بمصعد مشترك مع ترانزستورات PNP. وتشرح نافذة مساعدة طريقة عملها. لا يُحفظ شيء ولا يُرسل شيء إلى أي مكان.</translation>
    </message>
</context>
<context>
    <name>Colour</name>
    <message>
        <source>pink</source>
        <translation>وردي</translation>
    </message>
    <message>
        <source>hot pink</source>
        <translation>وردي فاقع</translation>
    </message>
    <message>
        <source>deep pink</source>
        <translation>وردي غامق</translation>
    </message>
    <message>
        <source>violet</source>
        <translation>بنفسجي</translation>
    </message>
    <message>
        <source>magenta</source>
        <translation>ماجنتا</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>أرجواني</translation>
    </message>
    <message>
        <source>dark violet</source>
        <translation>بنفسجي غامق</translation>
    </message>
    <message>
        <source>indigo</source>
        <translation>نيلي</translation>
    </message>
    <message>
        <source>red</source>
        <translation>أحمر</translation>
    </message>
    <message>
        <source>dark red</source>
        <translation>أحمر غامق</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>برتقالي</translation>
    </message>
    <message>
        <source>dark orange</source>
        <translation>برتقالي غامق</translation>
    </message>
    <message>
        <source>orange-red</source>
        <translation>أحمر برتقالي</translation>
    </message>
    <message>
        <source>gold</source>
        <translation>ذهبي</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>أصفر</translation>
    </message>
    <message>
        <source>light yellow</source>
        <translation>أصفر فاتح</translation>
    </message>
    <message>
        <source>khaki</source>
        <translation>كاكي</translation>
    </message>
    <message>
        <source>dark khaki</source>
        <translation>كاكي غامق</translation>
    </message>
    <message>
        <source>green-yellow</source>
        <translation>أخضر مصفر</translation>
    </message>
    <message>
        <source>lime</source>
        <translation>أخضر ليموني</translation>
    </message>
    <message>
        <source>light green</source>
        <translation>أخضر فاتح</translation>
    </message>
    <message>
        <source>green</source>
        <translation>أخضر</translation>
    </message>
    <message>
        <source>dark green</source>
        <translation>أخضر غامق</translation>
    </message>
    <message>
        <source>yellow-green</source>
        <translation>أصفر مخضر</translation>
    </message>
    <message>
        <source>teal</source>
        <translation>أزرق مخضر</translation>
    </message>
    <message>
        <source>cyan</source>
        <translation>سماوي</translation>
    </message>
    <message>
        <source>light cyan</source>
        <translation>سماوي فاتح</translation>
    </message>
    <message>
        <source>light blue</source>
        <translation>أزرق فاتح</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>أزرق</translation>
    </message>
    <message>
        <source>dark blue</source>
        <translation>أزرق غامق</translation>
    </message>
    <message>
        <source>tan</source>
        <translation>بني فاتح</translation>
    </message>
    <message>
        <source>brown</source>
        <translation>بني</translation>
    </message>
    <message>
        <source>maroon</source>
        <translation>كستنائي</translation>
    </message>
    <message>
        <source>white</source>
        <translation>أبيض</translation>
    </message>
    <message>
        <source>beige</source>
        <translation>بيج</translation>
    </message>
    <message>
        <source>light gray</source>
        <translation>رمادي فاتح</translation>
    </message>
    <message>
        <source>silver</source>
        <translation>فضي</translation>
    </message>
    <message>
        <source>dark gray</source>
        <translation>رمادي غامق</translation>
    </message>
    <message>
        <source>gray</source>
        <translation>رمادي</translation>
    </message>
    <message>
        <source>black</source>
        <translation>أسود</translation>
    </message>
</context>
<context>
    <name>DataFiles</name>
    <message>
        <source>Unable to open file &quot;%1&quot;: %2</source>
        <translation>تعذّر فتح الملف «%1»: %2</translation>
    </message>
    <message>
        <source>%1 MiB</source>
        <translation>%1 MiB</translation>
    </message>
    <message>
        <source>is not a regular file</source>
        <translation>ليس ملفًا عاديًا</translation>
    </message>
    <message>
        <source>is a directory</source>
        <translation>إنه مجلد</translation>
    </message>
    <message>
        <source>Unable to read file &quot;%1&quot;: %2</source>
        <translation>تعذّرت قراءة الملف «%1»: %2</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; is not a readable JPEG picture: %2</source>
        <translation>الملف «%1» ليس صورة JPEG قابلة للقراءة: %2</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; is larger than the limit of %2 for a picture</source>
        <translation>الملف «%1» أكبر من الحد المسموح به للصورة وهو %2</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>الملف فارغ</translation>
    </message>
    <message>
        <source>it does not hold JPEG data</source>
        <translation>لا يحتوي على بيانات JPEG</translation>
    </message>
    <message>
        <source>the JPEG data cannot be decoded</source>
        <translation>تعذّر فك ترميز بيانات JPEG</translation>
    </message>
    <message>
        <source>it declares %1 x %2 pixels, more than %3 x %3</source>
        <translation>يعلن عن %1 x %2 بكسل، أكثر من %3 x %3</translation>
    </message>
    <message>
        <source>the data is truncated</source>
        <translation>البيانات مبتورة</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; is larger than the limit of %2 for a text file</source>
        <translation>الملف «%1» أكبر من الحد المسموح به للملف النصي وهو %2</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; has more than the limit of %2 lines for a text file</source>
        <translation>الملف «%1» فيه أسطر أكثر من الحد المسموح به للملف النصي وهو %2 سطر</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; has a line longer than the limit of %2 characters for a text file: line %3</source>
        <translation>في الملف «%1» سطر أطول من الحد المسموح به للملف النصي وهو %2 حرف: السطر %3</translation>
    </message>
    <message>
        <source>it is stored in %1 scans, more than %2</source>
        <translation>إنها مخزّنة في %1 مسحًا، أي أكثر من %2</translation>
    </message>
    <message>
        <source>the data is damaged</source>
        <translation>البيانات تالفة</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; has a character of more than the limit of %2 parts (a letter with its combining marks, or joined emoji) for a text file: line %3</source>
        <translation>الملف «%1» فيه حرف يتجاوز حد %2 جزءًا لملف نصي (حرف مع علامات التشكيل المركّبة عليه، أو رموز تعبيرية موصولة): السطر %3</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; has a letter with more than the limit of %2 combining marks for a text file: line %3</source>
        <translation>الملف «%1» فيه حرف عليه أكثر من حد %2 علامات تشكيل مركّبة لملف نصي: السطر %3</translation>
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
        <translation>دائرة مزج الألوان</translation>
    </message>
    <message>
        <source>Learn how three transistor stages mix the colour of an RGB LED</source>
        <extracomment>The tooltip of the program in application menus: one short sentence, no full stop.</extracomment>
        <translation>تعلّم كيف تمزج ثلاث مراحل ترانزستورية لون RGB LED</translation>
    </message>
    <message>
        <source>electronics;transistor;RGB;LED;colour;color;circuit;</source>
        <extracomment>Words a search in the application menu finds the program by, each followed by a semicolon, the last one too; no other punctuation. Use your language&apos;s words; &quot;RGB&quot; and &quot;LED&quot; may stay.</extracomment>
        <translation>إلكترونيات;ترانزستور;RGB;LED;لون;ألوان;دائرة;</translation>
    </message>
</context>
<context>
    <name>LedDisplay</name>
    <message>
        <source> LED is off </source>
        <translation> الـLED مطفأ </translation>
    </message>
    <message>
        <source>LED off</source>
        <translation>الـLED مطفأ</translation>
    </message>
    <message>
        <source> LED color = %1 </source>
        <translation> لون الـLED = %1 </translation>
    </message>
    <message>
        <source>red %1, green %2, blue %3</source>
        <translation>أحمر %1، أخضر %2، أزرق %3</translation>
    </message>
    <message>
        <source>red %1, green %2, blue %3: %4</source>
        <translation>أحمر %1، أخضر %2، أزرق %3: %4</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>Unexpected error</source>
        <translation>خطأ غير متوقع</translation>
    </message>
    <message>
        <source>Looked in: %1</source>
        <translation>مكان البحث: %1</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>RTL</translation>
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
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>نص المساعدة</translation>
    </message>
    <message>
        <source>Electronics:</source>
        <translation>الإلكترونيات:</translation>
    </message>
    <message>
        <source>Simple simulation of a color mixing circuit with common anode or common cathode RBG LED.</source>
        <translation>محاكاة بسيطة لدائرة مزج الألوان باستخدام RGB LED بمصعد مشترك أو بمهبط مشترك.</translation>
    </message>
    <message>
        <source>Version 1.0, a classroom simulator of colour mixing with an RGB LED.</source>
        <translation>الإصدار 1.0، محاكٍ للصف الدراسي: مزج الألوان باستخدام RGB LED.</translation>
    </message>
    <message>
        <source>The help file could not be read.</source>
        <translation>تعذّرت قراءة ملف المساعدة.</translation>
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
        <translation>محاكاة</translation>
    </message>
    <message>
        <source>Reset all off</source>
        <translation>إطفاء الكل</translation>
    </message>
    <message>
        <source>Reset all on</source>
        <translation>إضاءة الكل</translation>
    </message>
    <message>
        <source>Reset red</source>
        <translation>الأحمر فقط</translation>
    </message>
    <message>
        <source>Reset green</source>
        <translation>الأخضر فقط</translation>
    </message>
    <message>
        <source>Reset blue</source>
        <translation>الأزرق فقط</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>خروج</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>خيارات</translation>
    </message>
    <message>
        <source>RGB LED type</source>
        <translation>نوع RGB LED</translation>
    </message>
    <message>
        <source>Common cathode</source>
        <translation>مهبط مشترك</translation>
    </message>
    <message>
        <source>Common anode</source>
        <translation>مصعد مشترك</translation>
    </message>
    <message>
        <source>RGB values display</source>
        <translation>عرض قيم RGB</translation>
    </message>
    <message>
        <source>Decimal</source>
        <translation>عشري</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translation>ست عشري</translation>
    </message>
    <message>
        <source>Disable LED brightness</source>
        <translation>تعطيل سطوع الـLED</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>اللغة</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>مساعدة</translation>
    </message>
    <message>
        <source>About</source>
        <translation>حول</translation>
    </message>
    <message>
        <source>P1 (red)</source>
        <translation>‏P1 (أحمر)</translation>
    </message>
    <message>
        <source>P2 (green)</source>
        <translation>‏P2 (أخضر)</translation>
    </message>
    <message>
        <source>P3 (blue)</source>
        <translation>‏P3 (أزرق)</translation>
    </message>
    <message>
        <source>P1 position</source>
        <translation>موضع P1</translation>
    </message>
    <message>
        <source>P2 position</source>
        <translation>موضع P2</translation>
    </message>
    <message>
        <source>P3 position</source>
        <translation>موضع P3</translation>
    </message>
    <message>
        <source>Red value</source>
        <translation>قيمة الأحمر</translation>
    </message>
    <message>
        <source>Green value</source>
        <translation>قيمة الأخضر</translation>
    </message>
    <message>
        <source>Blue value</source>
        <translation>قيمة الأزرق</translation>
    </message>
    <message>
        <source>Switch S</source>
        <translation>المفتاح S</translation>
    </message>
    <message>
        <source>RGB LED</source>
        <translation>RGB LED</translation>
    </message>
    <message>
        <source>closed</source>
        <translation>مغلق</translation>
    </message>
    <message>
        <source>open</source>
        <translation>مفتوح</translation>
    </message>
    <message>
        <source>Common anode RGB LED</source>
        <translation>‏RGB LED بمصعد مشترك</translation>
    </message>
    <message>
        <source>Common cathode RGB LED</source>
        <translation>‏RGB LED بمهبط مشترك</translation>
    </message>
    <message>
        <source>About &quot;Zarnov&quot;</source>
        <translation>حول «Zarnov»</translation>
    </message>
    <message>
        <source>Electronics simulation: Simple Quorvel.</source>
        <translation>محاكاة إلكترونية: Quorvel البسيط.</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <extracomment>The switch&apos;s name, its state and the LED&apos;s state, spoken by a screen reader.</extracomment>
        <translation>%1، %2، %3</translation>
    </message>
    <message>
        <source>%1, position %2</source>
        <translation>%1، الموضع %2</translation>
    </message>
    <message>
        <source>Copy circuit picture</source>
        <translation>نسخ صورة الدائرة</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>تكبير</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>تصغير</translation>
    </message>
    <message>
        <source>Actual size</source>
        <translation>الحجم الفعلي</translation>
    </message>
    <message>
        <source>Common anode: supply rails swapped, PNP 8550 transistors, all pots at 0</source>
        <translation>مصعد مشترك: خطا التغذية متبادلان، ترانزستورات PNP 8550، كل البوتنشيومترات على 0</translation>
    </message>
    <message>
        <source>Common cathode: supply rails as at start, NPN 8050 transistors, all pots at 0</source>
        <translation>مهبط مشترك: خطا التغذية كما في البداية، ترانزستورات NPN 8050، كل البوتنشيومترات على 0</translation>
    </message>
    <message>
        <source>Decimal: values in decimal from the next change</source>
        <translation>عشري: القيم بالنظام العشري ابتداءً من التغيير التالي</translation>
    </message>
    <message>
        <source>Hexadecimal: values in hexadecimal from the next change</source>
        <translation>ست عشري: القيم بالنظام الست عشري ابتداءً من التغيير التالي</translation>
    </message>
    <message>
        <source>LED brightness disabled: the LED solid from the next change</source>
        <translation>سطوع الـLED معطّل: الـLED ممتلئ ابتداءً من التغيير التالي</translation>
    </message>
    <message>
        <source>LED brightness enabled: dim colours hatched from the next change</source>
        <translation>سطوع الـLED مفعّل: الألوان الخافتة مظلّلة ابتداءً من التغيير التالي</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>The switch&apos;s state, then the LED&apos;s, as a screen reader reads them on the switch.</extracomment>
        <translation>%1، %2</translation>
    </message>
    <message>
        <source>P%1 to %2</source>
        <translation>‏P%1 على %2</translation>
    </message>
    <message>
        <source>no pot moved</source>
        <translation>لم يتحرك أي بوتنشيومتر</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a preset&apos;s menu item, then the pots it moved</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 menu</source>
        <translation>قائمة %1</translation>
    </message>
    <message>
        <source>Zoom %1 %</source>
        <translation>التكبير %1٪</translation>
    </message>
    <message>
        <source>Circuit picture copied</source>
        <translation>تم نسخ صورة الدائرة</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Usage: zarnov (no options; it reads power_supply.jpg, power_supply2.jpg and help.txt from the current folder)</source>
        <translation>الاستخدام: zarnov (بلا خيارات؛ يقرأ power_supply.jpg و power_supply2.jpg و help.txt من المجلد الحالي)</translation>
    </message>
    <message>
        <source>zarnov needs a graphical display (X11 or Wayland) to show its window.</source>
        <translation>يحتاج zarnov إلى شاشة رسومية (X11 أو Wayland) لعرض نافذته.</translation>
    </message>
    <message>
        <source>zarnov: cannot connect to the display &quot;%1&quot;</source>
        <translation>تعذّر على zarnov الاتصال بخادم العرض «%1»</translation>
    </message>
    <message>
        <source>zarnov: cannot connect to the display: the Qt platform &quot;%1&quot; cannot start</source>
        <translation>تعذّر على zarnov الاتصال بخادم العرض: لا يمكن تشغيل منصة Qt «%1»</translation>
    </message>
</context>
</TS>
