// SPDX-License-Identifier: MIT
// The words of the desktop entry and of the AppStream metadata, marked here for the translation
// files and never compiled. The build writes each finished translation into the installed files
// beside the English text (tools/desktoptexts), which must be the same, word for word, as in
// org.zarnov.Zarnov.desktop.in and org.zarnov.Zarnov.metainfo.xml; the build stops where not.
#define QT_TRANSLATE_NOOP(context, text) text

[[maybe_unused]] const char* const desktopEntry[] = {
    //: The program's name in the desktop's application menu. Keep "Zarnov" unless your
    //: language writes names in a script of its own.
    QT_TRANSLATE_NOOP("DesktopEntry", "Zarnov"),
    //: What the program is, shown under or beside its name in application menus: a few words,
    //: at most about 30 characters, capitalised as a title is in your language.
    QT_TRANSLATE_NOOP("DesktopEntry", "Colour Mixing Circuit"),
    //: The tooltip of the program in application menus: one short sentence, no full stop.
    QT_TRANSLATE_NOOP(
        "DesktopEntry", "Learn how three transistor stages mix the colour of an RGB LED"),
    //: Words a search in the application menu finds the program by, each followed by a
    //: semicolon, the last one too; no other punctuation. Use your language's words; "RGB" and
    //: "LED" may stay.
    QT_TRANSLATE_NOOP("DesktopEntry", "electronics;transistor;RGB;LED;colour;color;circuit;"),
};

[[maybe_unused]] const char* const appStream[] = {
    //: The one line a software centre shows under the program's name: at most about 60
    //: characters, no full stop at the end.
    QT_TRANSLATE_NOOP("AppStream", "Learn how transistors mix the colour of an RGB LED"),
    //: The first paragraph of the software centre's description.
    QT_TRANSLATE_NOOP("AppStream",
        "Zarnov shows the schematic of a colour-mixing circuit: three transistor stages, each "
        "set by a potentiometer, drive the red, green and blue parts of one RGB LED."),
    //: The second paragraph of the software centre's description.
    QT_TRANSLATE_NOOP("AppStream",
        "Students move the three sliders, click the drawn switch to power the circuit and "
        "watch the LED take the mixed colour, with the red, green and blue levels shown in "
        "decimal or hexadecimal and the names of well-known colours."),
    //: The third paragraph of the software centre's description.
    QT_TRANSLATE_NOOP("AppStream",
        "The circuit comes in two forms: a common cathode LED with NPN transistors and a "
        "common anode LED with PNP transistors. A help window explains how it works. Nothing "
        "is saved and nothing is sent anywhere."),
};
